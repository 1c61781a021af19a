#pragma once

#include <optional>
#include <string>

/// The whole file, or nothing if it cannot be opened.
std::optional<std::string> readTextFile(const std::string& path);
