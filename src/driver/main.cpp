#include "driver/stages.h"
#include "utilities/FileManagement.h"
#include "utilities/fatalError.h"
#include "utilities/runNames.h"

#include <cerrno>
#include <csignal>
#include <exception>
#include <iostream>
#include <mutex>
#include <new>

namespace {

constexpr const char* outOfMemory =
    "\nERROR: Out of memory. Use lower levels or a larger epsilon.\n";

/// TBB's threads start one another. If the stack of the next finds no room, they throw where
/// nothing can catch it.
void reportThreadsWithoutMemory() {
    static const std::terminate_handler abortAsUsual = std::set_terminate([] {
        if (errno != ENOMEM) {
            abortAsUsual();
        }
        static std::mutex firstThreadOnly;
        const std::lock_guard lock(firstThreadOnly);
        std::cout << outOfMemory << std::flush;
        std::_Exit(failureStatus); // Other threads still use what std::exit would destroy.
    });
}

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
    reportThreadsWithoutMemory();

    printProgramBanner();
    const RunParameters run = parseArguments(argc, argv);
    createOutputFolders();
    try {
        runMode(run);
    } catch (const std::bad_alloc&) {
        exitWithMessage(outOfMemory);
    }
    return 0;
}
