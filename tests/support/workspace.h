#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

/// Is the working directory while it lives: a new temporary folder that holds inputMeshes/.
class Workspace {
public:
    Workspace();
    ~Workspace();

private:
    fs::path previous = fs::current_path();
    fs::path folder;
};

/// A workspace with the output folders and `mesh.obj`, for tests that construct a stage themselves.
struct MeshWorkspace : Workspace {
    explicit MeshWorkspace(const std::string& objText);
};

struct Console {
    std::string out;
    std::string err;
};

Console captureConsole(const std::function<void()>& action);

struct ProgramRun : Console {
    int status = 0; ///< As the shell sees it.
};

/// Runs the real program. `prefix` is shell text before it, such as "ulimit -f 8;".
ProgramRun runProgram(const std::string& arguments, const std::string& prefix = "");

/// Expects the action to end the process with the status, having printed a match of the pattern.
void expectExit(const std::function<void()>& action, int status, const std::string& pattern);

std::string readText(const fs::path& path);
void writeText(const fs::path& path, const std::string& text);
std::vector<std::string> split(const std::string& text, char separator = '\n');

/// Replaces every occurrence.
std::string replaced(std::string text, const std::string& from, const std::string& to);

std::size_t countOf(const std::string& text, const std::string& part);

/// Names the tests of a table after its rows.
inline const auto rowName = [](const auto& info) { return std::string(info.param.name); };
