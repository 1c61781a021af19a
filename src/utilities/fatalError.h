#pragma once

#include <string>

/// The exit status of every failed run; the shell sees it as 255.
constexpr int failureStatus = -1;

/// Prints the text on standard output and ends the process with `failureStatus`.
[[noreturn]] void exitWithMessage(const std::string& text);

/// Prints the text as a paragraph of its own on standard output and ends the process.
[[noreturn]] void exitWithError(int status, const std::string& text);
