#pragma once

#include <string>

/// What the command line asks for.
struct RunParameters {
    std::string mode;      ///< "axis", "sampling" or "analysis"
    std::string inputFile; ///< The control mesh's name inside inputMeshes/.
    int sphereShrinkingLevel = 1;
    int newtonStartLevel = 1;
    int derivative = 2; ///< 1 selects Gauss-Newton steps, anything else Newton steps.
    int toleranceExponent = 0;
    double epsilon = 1.0;  ///< For "sampling" only.
    int analysisLevel = 1; ///< For "analysis" only.

    std::string baseName;
    std::string runStem;
};

/// Ends the process with the usage text if the mode or the number of arguments is wrong, and with
/// an error if a number cannot be read.
RunParameters parseArguments(int argc, const char* const* argv);

/// Prints the usage text and ends the process with status 0.
[[noreturn]] void printInfoAndExit();
