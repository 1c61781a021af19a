#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// Creates the folders of a run below the working directory. Nothing here prints or ends the run.
namespace FileManagement {

/// How the answer of `checkIfTesselatedPatchesExist` begins when it is not a folder to write into.
constexpr std::string_view patchesPresentPrefix = "files already present";
constexpr std::string_view errorPrefix = "\nERROR";

/// Answers "existed" (for any kind of file), "created" or "error".
std::string ensureDirectoryExists(const std::filesystem::path& path);

/// Answers "error", or the names of the sub-folders that it created, each followed by a blank.
std::string ensureOutputFoldersExist(const std::string& folder,
                                     const std::vector<std::string>& subfolders);

/// Prepares the folder for the per-patch files of one mesh and level. Answers its path if it is
/// empty, and otherwise a notice or an error text that begins with one of the prefixes above.
std::string checkIfTesselatedPatchesExist(const std::string& name, int level);

} // namespace FileManagement
