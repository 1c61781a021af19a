// The real program, on input and output that is unusual or broken.

#include "support/shapes.h"
#include "support/workspace.h"

namespace {

const std::string meshPath = "inputMeshes/m.obj";
const std::string vertices = "v 1 1 1\nv 1 -1 -1\nv -1 1 -1\nv -1 -1 1\n";
// These faces use the edges of the open side as 2 to 3, 3 to 4 and 4 to 2. The closing face has to
// run the other way, hence 2 4 3 and not 2 3 4.
const std::string threeFaces = "f 1 2 3\nf 1 3 4\nf 1 4 2\n";
const std::string tetrahedron = vertices + threeFaces + "f 2 4 3\n";

const std::string axisFolder = "outputMeshes/medialAxisTriangulations/";
// The name holds the two levels and the tolerance exponent from the arguments "2 3 2 6", but not
// the third number. The three commands below agree in all four, so the axis files that one of them
// writes are the ones another looks for.
const std::string innerAxis = axisFolder + "m_tessLevels=2_3_tol=6_inner_medialAxis.obj";
const std::string outerAxis = axisFolder + "m_tessLevels=2_3_tol=6_outer_medialAxis.obj";
const std::string csv = "outputAnalysisLFS/m_tol=6_LFS.csv";

const std::string axisRun = "axis m.obj 2 3 2 6";
const std::string analysisRun = "analysis m.obj 2 3 2 6 2";
const std::string samplingRun = "sampling m.obj 2 3 2 6 1";

void expectFailure(const ProgramRun& run, const std::string& reason) {
    EXPECT_EQ(run.status, 255) << run.out << run.err;
    EXPECT_THAT(run.out + run.err, testing::AllOf(HasSubstr("ERROR"), HasSubstr(reason)));
    EXPECT_THAT(run.out, Not(HasSubstr("FINISHED")));
}

// Error output does not count as a failure here, since a run may report a lost side file there and
// still succeed.
void expectSuccess(const ProgramRun& run) {
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("FINISHED"));
}

// The limit holds for each file on its own, not for their sum. The text is a command prefix for
// runProgram.
std::string limitedTo(std::size_t bytesPerFile) {
    return "prlimit --fsize=" + std::to_string(bytesPerFile);
}

// A folder cannot be opened for writing as a file, whatever rights the user has, so this also
// works for root. An earlier file has to go first because create_directories does not replace it.
void putFolderInPlaceOf(const std::string& path) {
    fs::remove_all(path);
    fs::create_directories(path);
}

/// Starts from the files of an "analysis" run on the tetrahedron.
class AfterAGoodRun : public testing::Test {
protected:
    // This leaves both axis files in place, so later analysis and sampling runs load the axis,
    // while axis runs calculate it anew.
    void SetUp() override {
        writeText(meshPath, tetrahedron);
        expectSuccess(runProgram(analysisRun));
        earlierResults = results();
    }

    static std::string results() {
        return readText(innerAxis) + readText(outerAxis) + readText(csv);
    }

    // The folder holds the inner and the outer axis and the inner medial mesh. A temporary file
    // left beside them would raise the count to 4.
    void expectEarlierResultsIntact() const {
        EXPECT_EQ(results(), earlierResults);
        EXPECT_EQ(std::distance(fs::directory_iterator(axisFolder), {}), 3) << "no leftovers";
    }

    Workspace workspace;
    // Set once in SetUp, so a test that overwrites an axis file has to put the old text back
    // before it calls expectEarlierResultsIntact.
    std::string earlierResults;
};

} // namespace

TEST_F(AfterAGoodRun, BadControlMeshesAreRefusedInEveryMode) {
    struct Case {
        std::string text;
        std::string whenComputing;
        // Members are initialized in the order of declaration, so a case with two strings expects
        // its one message from all three modes.
        std::string whenLoading = whenComputing;
    };
    const std::string noTopology = "Could not create topology";
    const std::string unreadable = "Cannot read control mesh obj file inputMeshes/m.obj\n  ";
    const std::vector<Case> cases = {
        {"", "no faces"},
        {vertices, "no faces"},
        {std::string("\x7F"
                     "ELF\0\1\xFF\n",
                     8),
         noTopology, "line 1 is damaged"},
        {vertices + threeFaces + "f 2 4", "fewer than three corners", "face 4 lacks"},
        {vertices + "f 1 2 3 4\n", "triang"},
        {vertices + "f 0 1 2\n", "names vertex 0", "does not exist"},
        {vertices + "f 1 2 5\n", "names vertex 5", "does not exist"},
        {vertices + "f -1 -2 -3\n", "names vertex -1"},
        {vertices + "f 1 2 2\n", unreadable + "face 1 lacks or repeats"},
        {vertices + threeFaces + "f 2 3 4\n", unreadable + "face 4"},
        {tetrahedron + "v 3 3 3\nf 1 2 5\n", "non-manifold"},
        {tetrahedron + "v 3 3 3\nv 3 4 3\nf 1 5 6\n", "non-manifold"},
        {"v nan 0 0\n" + tetrahedron, "vertex 1 has a coordinate", "line 1 is damaged"},
        {"v 1e39 0 0\n" + tetrahedron, "not finite in single precision"},
        {"v 1 1 1\nv 1 1 1\nv 1 1 1\nf 1 2 3\n", "lie in one point"},
        {tetrahedron + "t crease 2/1/0 0 1 2\n", unreadable + "line 9"},
        {vertices + threeFaces + "f\t2 4 3\n", unreadable + "its faces can be counted in two ways"},
        {"v\t5 5 5\n" + tetrahedron, unreadable + "its vertices can be read in two ways"},
    };
    for (const Case& mesh : cases) {
        SCOPED_TRACE(mesh.text);
        writeText(meshPath, mesh.text);
        expectFailure(runProgram(axisRun), mesh.whenComputing);
        expectFailure(runProgram(analysisRun), mesh.whenLoading);
        expectFailure(runProgram(samplingRun), mesh.whenLoading);
    }

    writeText(meshPath, "v 0 0 0\nv 1 0 0\nv 3.1 0 0\nf 1 2 3\n");
    expectFailure(runProgram(axisRun), "face 1 has no area");
    fs::remove(meshPath);
    expectFailure(runProgram(axisRun), "Error:  Cannot open Obj file 'inputMeshes/m.obj'\n");
    // A folder at this path exists, so a check for existence alone would let it through.
    putFolderInPlaceOf(meshPath);
    expectFailure(runProgram(axisRun), "Cannot open Obj file");
    expectFailure(runProgram(samplingRun), unreadable + "it cannot be opened");
    expectEarlierResultsIntact();
}

TEST_F(AfterAGoodRun, OrdinaryExportsGiveTheSameAxis) {
    // In the last variant the vertex in front moves the face numbers up by one, from 1 2 3 to 2 3
    // 4, and the two points that no face uses lie inside the tetrahedron.
    const std::vector<std::string> variants = {
        replaced(tetrahedron, "\n", "\r\n"),
        "# " + std::string(1000, 'x') + "\nmtllib none.mtl\no body\n" + vertices +
            "vt 0 0\nvn 0 0 1\ng all\nusemtl red\ns 1\n"
            "f 1/1/1 2/1/1 3/1/1\nf 1/1/1 3/1/1 4/1/1\nf 1/1/1 4/1/1 2/1/1\nf 2/1/1 4/1/1 3/1/1\n",
        vertices + "vn 0 0 1\nf 1//1 2//1 3//1\nf 1//1 3//1 4//1 \nf  1/7 4/7 2/7\nf 2 4 3",
        "v 0 0 0\n" + vertices + "v 0.5 0 0\nf 2 3 4\nf 2 4 5\nf 2 5 3\nf 3 5 4\n",
    };
    for (const std::string& text : variants) {
        SCOPED_TRACE(text);
        writeText(meshPath, text);
        expectSuccess(runProgram(axisRun));
        expectEarlierResultsIntact();
        // This run loads the axis, so it takes the variant through the other way of reading a
        // mesh.
        expectSuccess(runProgram(samplingRun));
    }
}

TEST(UnusualMeshes, OpenFlatAndDisconnectedOnesWork) {
    for (const TestShape& shape : {shapes::triangle(), shapes::flatSheet(), shapes::fans()}) {
        // A new workspace for each shape keeps a run from loading the axis of the shape before it,
        // whose files would have the same names.
        const Workspace workspace;
        writeText(meshPath, shape.objText());
        const ProgramRun run = runProgram(samplingRun);
        expectSuccess(run);
        // The largest float prints as 3.40282e+38, so the pattern also finds a number that was
        // left at that bound.
        EXPECT_THAT(run.out + readText(innerAxis) + readText(outerAxis),
                    Not(testing::ContainsRegex("ERROR|nan|inf|e\\+38")));
    }
}

TEST_F(AfterAGoodRun, DamagedAxisFilesAreRefused) {
    const std::string good = readText(outerAxis);
    // The outer axis has ten vertices, one for each welded vertex of level 2, so 11 is the first
    // number without a vertex.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "no faces"},
        {good.substr(0, good.find('f') + 16), "cut short"},
        {good.substr(0, good.rfind('f')), "cut short"},
        {good.substr(0, good.size() - 3), "lacks or repeats a corner"},
        {good + "f 0 1 2\n", "does not exist"},
        {good + "f 1 2 11\n", "does not exist"},
        {"v nan 0 0\n" + good, "line 1 is damaged"},
        {"v 1e300 0 0\n" + good, "not finite"},
    };
    for (const auto& [text, reason] : cases) {
        writeText(outerAxis, text);
        const ProgramRun run = runProgram(analysisRun);
        expectFailure(run, reason);
        EXPECT_THAT(run.out, HasSubstr("\nERROR: Cannot read control mesh obj file " + outerAxis));
    }
    writeText(outerAxis, good);
    expectEarlierResultsIntact();
}

TEST_F(AfterAGoodRun, ExtremeArgumentsAreRefusedOrWork) {
    // These numbers still fit into an int, so they get past the reading of the arguments and have
    // to be refused by later checks.
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"axis m.obj 100000 3 2 6", "level 100000 is too large"},
        {"axis m.obj 2 2147483647 2 6", "do not fit into 32 bits"},
        {"analysis m.obj 2 3 2 6 100000", "level 100000 is too large"},
        {"axis m.obj 2 3 2 0", "Use a larger tolerance exponent"},
        {"axis m.obj 2 3 2 -2147483648", "Use a larger tolerance exponent"},
        {"axis m.obj 3 3 2 18", "Use a smaller tolerance exponent"},
        {"sampling m.obj 2 3 2 2147483647 1", "Use a smaller tolerance exponent"},
    };
    for (const auto& [arguments, reason] : refused) {
        expectFailure(runProgram(arguments), reason);
    }
    // Samples cannot lie close enough for an epsilon of 1e-30, so the refinement has to end by its
    // other limit, the minimum height of a triangle.
    for (const std::string epsilon : {"1e-30", "3e38", "inf"}) {
        expectSuccess(runProgram("sampling m.obj 2 3 2 6 " + epsilon));
    }
    expectEarlierResultsIntact();
}

TEST(CoarseTolerance, CollapsedFacesAreWrittenButFailTheRun) {
    const Workspace workspace;
    writeText(meshPath, shapes::example("needle").objText());
    const ProgramRun run = runProgram("sampling m.obj 4 8 2 3 0.5");
    // The number is counted in the run's own output, so the summary is held to the single reports
    // without fixing how many faces collapse.
    const std::size_t collapsed = countOf(run.out, "ERROR in global Triangle");
    expectFailure(run,
                  "\nERROR: " + std::to_string(collapsed) +
                      " faces of the re-meshed surface have collapsed. Use a larger tolerance");
    EXPECT_TRUE(fs::exists("outputMeshes/epsMeshes/m_tessLevels=4_8_tol=3_remeshed_eps=0.5.off"));
}

TEST(TooLittleMemory, IsReportedFromParallelLoops) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The address sanitizer cannot start in a limited address space.";
#endif
    const Workspace workspace;
    writeText(meshPath, shapes::example("lobes160").objText());
    // The axis is calculated without a limit, so that the limited runs below can load it.
    expectSuccess(runProgram(axisRun));

    // Too little for the samples, and too little for the stacks of several threads.
    for (const std::string& limit :
         {"ulimit -v 40000; taskset -c " + std::to_string(sched_getcpu()),
          std::string("ulimit -v 20000;")}) {
        // ulimit counts in units of 1024 bytes, so 40000 is about 41 MB. It is built into the
        // shell and holds for what the shell starts next, hence the semicolon in the prefix.
        // taskset gets the core of the calling thread because core 0 may not be open to this
        // process.
        expectFailure(runProgram("sampling m.obj 2 3 2 6 0.001", limit), "\nERROR: Out of memory");
    }
}

TEST(UnwritableOutput, FailsTheRunOnlyForResults) {
    struct Case {
        std::string arguments;
        std::string path;
        bool isResult;
    };
    const std::string stem = "m_tessLevels=2_3_tol=6";
    const std::string remeshed = "outputMeshes/epsMeshes/" + stem + "_remeshed_eps=1.0";
    // Level 2 of the tesselation counts as a result because the triangulation of the axis reads it
    // back, while level 3 is a side file.
    const std::vector<Case> cases = {
        {axisRun, innerAxis, true},
        {analysisRun, outerAxis, true},
        {samplingRun, outerAxis, true},
        {analysisRun, csv, true},
        {samplingRun, remeshed + ".obj", true},
        {samplingRun, remeshed + ".off", true},
        {axisRun, "outputMeshes/surfaceTesselations/m_tesselationLevel2.obj", true},
        {axisRun, "outputMeshes/surfaceTesselations/m_tesselationLevel3.obj", false},
        {axisRun, "LoopMedialAxisDebugOutput.csv", false},
        {axisRun, "outputMeshes/medialSpheres/m_tessLevels_2_3_tol=6_innerSpheres.obj", false},
        {axisRun, "outputMeshes/medialAxisPointClouds/" + stem + "_outerMedialPoints.obj", false},
        {axisRun, axisFolder + stem + "_inner_medialMesh.obj", false},
        {samplingRun, "outputMeshes/epsSampling/" + stem + "_eps=1.0_Sampling.obj", false},
        {samplingRun, remeshed + "_colorLegend.png", false},
    };
    for (const auto& [arguments, path, isResult] : cases) {
        SCOPED_TRACE(path);
        // In an empty workspace the analysis and sampling runs have to calculate the axis, which
        // is why they write the axis files at all.
        const Workspace workspace;
        writeText(meshPath, tetrahedron);
        putFolderInPlaceOf(path);
        const ProgramRun run = runProgram(arguments);
        isResult ? expectFailure(run, path) : expectSuccess(run);
        EXPECT_THAT(run.out + run.err, HasSubstr(path));
        // These phrases stand before a path when a file was written. The last one is for the
        // second tesselation file, whose path follows the first on a new line.
        for (const char* claim :
             {"written to ", "written to: ", "mesh as ", "Debug File ", ".obj\n  "}) {
            EXPECT_THAT(run.out, Not(HasSubstr(claim + path)));
        }
    }
}

TEST(UnwritableOutput, AFileInPlaceOfTheOutputFolder) {
    const Workspace workspace;
    writeText("outputMeshes", "");
    expectFailure(runProgram(axisRun), "\n  ERROR: Cannot create folder in cwd: outputMeshes");
}

TEST_F(AfterAGoodRun, SideFilesThatAreCutOffAreReportedAndRemoved) {
    // Level 30 makes the side files outgrow 10000 bytes, while the axis, which has the vertices of
    // level 2, still fits.
    const ProgramRun run = runProgram("axis m.obj 2 30 2 6", limitedTo(10000));
    expectSuccess(run);
    for (const std::string path :
         {"outputMeshes/medialSpheres/m_tessLevels_2_30_tol=6_innerSpheres.obj",
          "outputMeshes/surfaceTesselations/m_tesselationLevel30.obj",
          "outputMeshes/tesselatedPatches/m/tesselationLevel=30/patch0.obj"}) {
        EXPECT_THAT(run.err, HasSubstr("Could not write all of " + path));
        // A cut-off patch file must go, because a later run that finds the patch files present
        // does not write them again.
        EXPECT_FALSE(fs::exists(path)) << path;
    }
}

TEST_F(AfterAGoodRun, WritesThatFailPartWayDestroyNothing) {
    // The limit has room for the old table and just 10 bytes of the appended row.
    expectFailure(runProgram(analysisRun, limitedTo(fs::file_size(csv) + 10)),
                  "Could not write all of " + csv);
    expectFailure(runProgram(axisRun, limitedTo(200)),
                  "\nERROR: cannot read file outputMeshes/surfaceTesselations/");
    expectEarlierResultsIntact();

    // Just enough for the welded tesselation of a mesh whose outer axis takes more.
    writeText(meshPath, shapes::flatSheet().scaled(6).objText());
    const std::string sheetRun = "axis m.obj 1 3 2 6";
    expectSuccess(runProgram(sheetRun));
    const std::string sheetAxis = replaced(outerAxis, "=2_3", "=1_3");
    // This text shows whether the old file is given up before the new one is complete.
    writeText(sheetAxis, "earlier");
    const auto size = fs::file_size("outputMeshes/surfaceTesselations/m_tesselationLevel1.obj");
    expectFailure(runProgram(sheetRun, limitedTo(size)), "Could not write all of " + sheetAxis);
    EXPECT_EQ(readText(sheetAxis), "earlier");
    EXPECT_FALSE(fs::exists(axisFolder + "m_tessLevels=1_3_tol=6_inner_medialMesh.obj"));
    // Three files from the fixture, and the inner and outer axis of this sheet. Its medial mesh,
    // which the unlimited run had written, is gone.
    EXPECT_EQ(std::distance(fs::directory_iterator(axisFolder), {}), 5) << "no leftovers";
}
