/*
 * Prints a last message, flushes it and ends the process through std::exit with a status.
 */
#include "utilities/fatalError.h"

#include <cstdlib>
#include <iostream>

void exitWithMessage(const std::string& text) {
    std::cout << text << std::flush;
    std::exit(failureStatus);
}

void exitWithError(int status, const std::string& text) {
    std::cout << "\n\n" << text << '\n' << std::flush;
    std::exit(status);
}
