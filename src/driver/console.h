#pragma once

#include <string>
#include <vector>

void printProgramBanner();
void printStepBanner(int step, const std::string& title);

/// The closing line of the modes whose results lie in the output folder.
void printFinished();

/// The result files of a run that could not be written. Unlike side files, they fail the run, but
/// only at its end, so that everything else is still computed and saved.
class MissingResults {
public:
    void noteUnless(bool written, const std::string& path);

    /// Ends the process with an error if any file is missing.
    void failIfAny() const;

private:
    std::vector<std::string> paths;
};
