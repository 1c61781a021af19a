/*
 * Turns the command line into a RunParameters. The mode and the argument count are checked first,
 * because the later steps index argv without looking at its length. Numbers then pass through
 * small parsers that either return a usable value or end the process with a message, and the names
 * for output files are derived last from the parsed values.
 */
#include "driver/arguments.h"

#include "utilities/fatalError.h"
#include "utilities/runNames.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <utility>

namespace {

// argc counts the program name, so 7 means six arguments. The two modes that read argv[7] need
// exactly 8, while "axis" ignores whatever follows its sixth argument.
bool fitsAMode(int argc, const char* const* argv) {
    if (argc < 7) {
        return false;
    }
    const std::string mode = argv[1];
    return mode == "axis" || (argc == 8 && (mode == "sampling" || mode == "analysis"));
}

[[noreturn]] void rejectArgument(const std::string& name, const std::string& text,
                                 const std::string& problem) {
    exitWithMessage("\nERROR: The " + name + " \"" + text + "\" is " + problem + "\n");
}

/// Reads the number that the text begins with; whatever follows it is ignored.
int parseInteger(const std::string& name, const char* text) {
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    if (end == text) {
        rejectArgument(name, text, "not a number");
    }
    // strtoll clamps a number too long for it to the limits of long long, which lie outside int,
    // so this one test catches that case as well.
    if (!std::in_range<int>(value)) {
        rejectArgument(name, text, "out of range");
    }
    return static_cast<int>(value);
}

// Levels below 1 are raised to 1 and not rejected: both "0" and "-3" give 1.
int parseLevel(const std::string& purpose, const char* text) {
    return std::max(parseInteger("tesselation level for " + purpose, text), 1);
}

double parseEpsilon(const char* text) {
    char* end = nullptr;
    // strtof sets errno on a range error but does not clear it on success, so an older error would
    // otherwise be taken for one of this call.
    errno = 0;
    const float value = std::strtof(text, &end);
    if (end == text) {
        rejectArgument("epsilon", text, "not a number");
    }
    // As the value is read as a float, "1e50" is rejected here although a double could hold it.
    if (errno == ERANGE) {
        rejectArgument("epsilon", text, "out of range");
    }
    // Zero and negative numbers fall back to 1.
    return value > 0 ? value : 1.0;
}

} // namespace

RunParameters parseArguments(int argc, const char* const* argv) {
    if (!fitsAMode(argc, argv)) {
        printInfoAndExit();
    }

    RunParameters run;
    run.mode = argv[1];
    run.inputFile = argv[2];
    run.sphereShrinkingLevel = parseLevel("sphere shrinking", argv[3]);
    run.newtonStartLevel = parseLevel("Newton start points", argv[4]);
    run.derivative = parseInteger("derivative", argv[5]);
    run.toleranceExponent = parseInteger("tolerance exponent", argv[6]);
    if (run.mode == "sampling") {
        run.epsilon = parseEpsilon(argv[7]);
    } else if (run.mode == "analysis") {
        run.analysisLevel = parseLevel("analysis", argv[7]);
    }

    run.baseName = runNames::baseName(run.inputFile);
    // The stem needs the base name set just before. The derivative is not passed on, so runs that
    // differ only in it share a stem.
    run.runStem = runNames::runStem(run.baseName, run.sphereShrinkingLevel, run.newtonStartLevel,
                                    run.toleranceExponent);
    return run;
}

void printInfoAndExit() {
    const std::string rule = "\n" + std::string(99, '-');
    std::cout
        << rule
        << "\nIMPORTANT:\nApp only works if input mesh is .obj file, placed in folder "
           "\"inputMeshes\""
           "\nApp must be started with 4, 5 or 6 arguments in the following order:\n"
           "  1. Mode: \"axis\" for creating Medial Axis, \"sampling\" for Epsilon Sampling, "
           "\"analysis\" for error analysis\n"
           "  2. input file (default: bunny_low_poly.obj) expected to reside in folder  "
           "\"inputMeshes\" \n"
           "  3. tesselation level >0 for sphere shrinking (recommended: 4)\n"
           "  4. tesselation level >0 for Newton Start Points (recommended: 8)\n"
           "  5. Derivative to be used in Newton Scheme: 1 for Gauss-Newton with 1st derivative, "
           "2 for Newton with 2nd\n"
           "  6. Order of magnitude for tolerance of 3d point comparisons\n"
           "  7. for sampling: epsilon > 0 for Epsilon-Sampling, for analaysis: tesselation level "
           "for analysis \n"
        << rule << '\n';
    std::exit(0);
}
