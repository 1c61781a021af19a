/*
 * Prints the banners and closing line of a run and keeps the list of results that could not be
 * written. Stages note failures as they go and call failIfAny before they announce success.
 */
#include "driver/console.h"

#include "utilities/fatalError.h"
#include "utilities/runNames.h"

#include <iostream>

void printProgramBanner() {
    const std::string stars(51, '*');
    std::cout << stars << "\n* EPSILON SAMPLING OF LOOP SUBDIVISION SURFACES * \n" << stars << '\n';
}

void printStepBanner(int step, const std::string& title) {
    // The frame is as wide as this line: step 3 with the title "Epsilon Sampling" gives 28 stars.
    const std::string line = "* STEP " + std::to_string(step) + ": " + title + " *";
    const std::string stars(line.size(), '*');
    std::cout << "\n\n" << stars << '\n' << line << '\n' << stars << std::flush;
}

void printFinished() {
    std::cout << "\n\nFINISHED - see folder \"" << runNames::outputFolder << "\" for results.\n\n";
}

void MissingResults::noteUnless(bool written, const std::string& path) {
    if (!written) {
        paths.push_back(path);
    }
}

// If this returns, no failure has been noted so far.
void MissingResults::failIfAny() const {
    if (paths.empty()) {
        return;
    }
    std::string text = "ERROR: These results could not be written:";
    for (const std::string& path : paths) {
        text += "\n  " + path;
    }
    exitWithError(failureStatus, text);
}
