/*
 * Reads a file as raw bytes, so line ends arrive unchanged.
 */
#include "utilities/inputFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

std::optional<std::string> readTextFile(const std::string& path) {
    std::error_code error;
    std::ifstream in(path, std::ios::binary);
    // On Linux a folder can be opened as a stream too, so it is turned away here.
    if (!in || std::filesystem::is_directory(path, error)) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}
