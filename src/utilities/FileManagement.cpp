/*
 * Creates output folders and describes the outcome in plain strings, which callers compare or
 * print. The file system calls take an error code, so a failure there turns into an answer and not
 * an exception. Both larger functions build on ensureDirectoryExists.
 */
#include "utilities/FileManagement.h"

#include "utilities/runNames.h"

namespace fs = std::filesystem;

namespace FileManagement {

std::string ensureDirectoryExists(const fs::path& path) {
    std::error_code error;
    if (fs::exists(path, error)) {
        return "existed";
    }
    // A failed existence test also answers false, so the error is checked before anything is
    // created. Missing parent folders are created too.
    return !error && fs::create_directories(path, error) ? "created" : "error";
}

std::string ensureOutputFoldersExist(const std::string& folder,
                                     const std::vector<std::string>& subfolders) {
    if (ensureDirectoryExists(folder) == "error") {
        return "error";
    }
    std::string created;
    for (const std::string& subfolder : subfolders) {
        const std::string answer = ensureDirectoryExists(fs::path(folder) / subfolder);
        if (answer == "error") {
            // Stops at the first failure; folders created up to then remain.
            return "error";
        }
        if (answer == "created") {
            created += subfolder + " ";
        }
    }
    return created;
}

std::string checkIfTesselatedPatchesExist(const std::string& name, int level) {
    const std::string meshFolder = runNames::meshPatchFolder(name);
    // Handled before the level's folder so that the message names the folder that failed.
    if (ensureDirectoryExists(meshFolder) == "error") {
        return "\nERROR:  " + meshFolder + " cannot be created";
    }

    const std::string folder = runNames::levelPatchFolder(name, level);
    if (ensureDirectoryExists(folder) != "error") {
        std::error_code error;
        const bool empty = fs::is_empty(folder, error);
        // A folder that cannot be inspected falls through to the error text below.
        if (!error) {
            return empty ? folder : std::string(patchesPresentPrefix) + " in " + folder;
        }
    }
    return "\nERROR: " + folder + " cannot be created";
}

} // namespace FileManagement
