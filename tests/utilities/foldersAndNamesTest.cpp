/*
 * Pins the exact names built for runs and the exact answers of the functions that create output
 * folders. Those functions report through their returned text, so success, refusal and failure are
 * told apart by string comparison. Within a folder test each step builds on what earlier steps
 * left on disk, so their order matters.
 */
#include "support/workspace.h"
#include "utilities/FileManagement.h"
#include "utilities/runNames.h"

using namespace FileManagement;

TEST(RunNames, BaseNameDropsFourCharactersIfItHasThem) {
    EXPECT_EQ(runNames::baseName("mesh.off"), "mesh");
    EXPECT_EQ(runNames::baseName(".obj"), "");
    EXPECT_EQ(runNames::baseName("ab"), "ab");
    EXPECT_EQ(runNames::runStem("bunny", 4, 8, -2), "bunny_tessLevels=4_8_tol=-2");
}

TEST(RunNames, EpsilonKeepsOneToSixDecimals) {
    // 0.1F widens to slightly more than 0.1, which six decimals hide; 1e-7 rounds to zero and
    // keeps one decimal.
    const std::vector<std::pair<double, std::string>> cases = {
        {1, "1.0"}, {2.5, "2.5"}, {100, "100.0"}, {0.1F, "0.1"}, {0.05, "0.05"}, {1e-7, "0.0"}};
    for (const auto& [epsilon, text] : cases) {
        EXPECT_EQ(runNames::epsilonText(epsilon), text);
    }
}

TEST(Folders, OnlyMissingSubfoldersAreCreatedAndNamed) {
    const Workspace workspace;
    EXPECT_EQ(ensureOutputFoldersExist("out", {"b", "a"}), "b a ");
    // A plain file takes the name too, so the next call leaves it out of its answer.
    writeText("out/file", "");
    EXPECT_EQ(ensureOutputFoldersExist("out", {"a", "file", "c"}), "c ");
    // Nothing can be created below a plain file, and the failure stops the call before "later".
    EXPECT_EQ(ensureOutputFoldersExist("out", {"file/below", "later"}), "error");
    EXPECT_FALSE(fs::exists("out/later"));
}

TEST(Folders, PatchFolderIsOfferedOnlyWhileItIsEmpty) {
    const Workspace workspace;
    const std::string folder = "outputMeshes/tesselatedPatches/m/tesselationLevel=3";
    EXPECT_EQ(checkIfTesselatedPatchesExist("m", 3), folder);
    // The first call created the folder; still empty, it is offered again.
    EXPECT_EQ(checkIfTesselatedPatchesExist("m", 3), folder);
    writeText(folder + "/patch0.obj", "");
    EXPECT_EQ(checkIfTesselatedPatchesExist("m", 3), "files already present in " + folder);

    writeText("outputMeshes/tesselatedPatches/file", "");
    EXPECT_EQ(checkIfTesselatedPatchesExist("file", 3),
              "\nERROR: outputMeshes/tesselatedPatches/file/tesselationLevel=3 cannot be created");
    EXPECT_EQ(checkIfTesselatedPatchesExist("file/m", 3),
              "\nERROR:  outputMeshes/tesselatedPatches/file/m cannot be created");
}
