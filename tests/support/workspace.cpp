/*
 * Gives tests a throwaway working directory, plus ways to run code or the built program in it and
 * to look at the text and files that result. The working directory is process-wide state, so
 * relative paths here and in the code under test resolve inside the live Workspace. runProgram
 * parks both streams in files there, reads them back through readText and deletes them, so a test
 * sees only the program's own files.
 */
#include "support/workspace.h"

#include "utilities/FileManagement.h"
#include "utilities/inputFile.h"
#include "utilities/runNames.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

Workspace::Workspace() {
    std::string name = fs::temp_directory_path() / "loopsampler-test-XXXXXX";
    if (!mkdtemp(name.data())) {
        throw std::runtime_error("cannot create " + name);
    }
    // mkdtemp has by now replaced the X's inside name's own buffer, so this is the real folder.
    folder = name;
    fs::current_path(folder);
    fs::create_directory("inputMeshes");
}

Workspace::~Workspace() {
    // Step out before deleting; `previous` was recorded before the constructor body changed
    // directory.
    fs::current_path(previous);
    fs::remove_all(folder);
}

MeshWorkspace::MeshWorkspace(const std::string& objText) {
    writeText("inputMeshes/mesh.obj", objText);
    FileManagement::ensureOutputFoldersExist(runNames::outputFolder, runNames::outputSubfolders);
}

Console captureConsole(const std::function<void()>& action) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    action();
    return {testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}

// The inner pipe takes standard output, so only error text reaches the outer one. pipefail makes
// the status the program's instead of cat's. The arguments sit inside single quotes and must not
// contain one themselves.
ProgramRun runProgram(const std::string& arguments, const std::string& prefix) {
    // Through pipes, so that a file-size limit does not cut the console text short.
    const std::string command = "bash -o pipefail -c '{ (" + prefix + " \"" PROGRAM_PATH "\" " +
                                arguments + ") | cat >out.txt; } 2>&1 | cat >err.txt'";
    const int status = std::system(command.c_str());
    ProgramRun run{{readText("out.txt"), readText("err.txt")}, WEXITSTATUS(status)};
    fs::remove("out.txt");
    fs::remove("err.txt");
    return run;
}

void expectExit(const std::function<void()>& action, int status, const std::string& pattern) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto withOutputOnErrorStream = [&] {
        // EXPECT_EXIT matches the error stream only; this runs in the child, so the parent's
        // output stays put.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        action();
    };
    EXPECT_EXIT(withOutputOnErrorStream(), testing::ExitedWithCode(status), pattern);
}

std::string readText(const fs::path& path) {
    const auto text = readTextFile(path);
    EXPECT_TRUE(text) << "cannot read " << path;
    return text.value_or("");
}

void writeText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);) {
        parts.push_back(part);
    }
    return parts;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so replacing "a" by "aa" ends. `from` must not
    // be empty.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::size_t countOf(const std::string& text, const std::string& part) {
    // Counts without overlap: "aaa" holds "aa" once, (3 - 1) / 2.
    return (text.size() - replaced(text, part, "").size()) / part.size();
}
