#include "driver/stages.h"
#include "utilities/FileManagement.h"
#include "utilities/fatalError.h"
#include "utilities/runNames.h"

#include <csignal>
#include <iostream>
#include <new>

namespace {

void createOutputFolders() {
    std::cout << "Checking if output folders have to be created";
    const std::string created = FileManagement::ensureOutputFoldersExist(
        runNames::outputFolder, runNames::outputSubfolders);
    if (created == "error") {
        exitWithMessage("\n  ERROR: Cannot create folder in cwd: " + runNames::outputFolder);
    }
    if (!created.empty()) {
        std::cout << "\n  Created new folder(s) in cwd/" << runNames::outputFolder << ": "
                  << created;
    }
}

void runMode(const RunParameters& run) {
    MissingResults missing;
    const MedialAxis axis = runMedialAxisStage(run, missing);
    if (run.mode == "sampling") {
        runSamplingStage(run, axis, missing);
    } else if (run.mode == "analysis") {
        runAnalysisStage(run, axis, missing);
    } else {
        missing.failIfAny();
        printFinished();
    }
}

} // namespace

int main(int argc, char** argv) {
    // A file-size limit is to fail a write, which gets reported, and not to kill the process.
    std::signal(SIGXFSZ, SIG_IGN);

    printProgramBanner();
    const RunParameters run = parseArguments(argc, argv);
    createOutputFolders();
    try {
        runMode(run);
    } catch (const std::bad_alloc&) {
        exitWithMessage("\nERROR: Out of memory. Use lower levels or a larger epsilon.\n");
    }
    return 0;
}
