/*
 * Prints a percentage line that overwrites itself, at evenly spaced counts of an atomic counter.
 */
#include "utilities/progress.h"

#include <algorithm>
#include <cstdio>

void showProgress(std::size_t done, std::size_t total) {
    std::printf("\r  Progress: %6.1f%%",
                static_cast<double>(done) / static_cast<double>(total) * 100.0);
    // The line ends without a newline, so a buffered terminal could hold it back without the
    // flush.
    std::fflush(stdout);
}

// The minimum of 1 keeps drawIfDue from dividing by zero for totals under 100.
ProgressCounter::ProgressCounter(std::size_t total)
    : total(total), progressStep(std::max<std::size_t>(total / 100, 1)) {}

void ProgressCounter::countItem() {
    drawIfDue(++progressCounter);
}

void ProgressCounter::drawIfDue(std::size_t done) const {
    if (done % progressStep == 0) {
        showProgress(done, total);
    }
}
