// The real program, on good input.

#include "medial/LoopMedialPoints.h"
#include "support/shapes.h"
#include "support/workspace.h"

#include <map>

namespace {

void provide(const TestShape& shape, const std::string& name = "m") {
    writeText("inputMeshes/" + name + ".obj", shape.objText());
}

// std::stod skips leading blanks and stops at the first character that is no part of the number. A
// label that is not found gives NAN, which fails the caller's comparison too, without an
// exception.
double numberAfter(const std::string& text, const std::string& label) {
    const std::size_t at = text.find(label);
    EXPECT_NE(at, std::string::npos) << label << " is missing from\n" << text;
    return at == std::string::npos ? NAN : std::stod(text.substr(at + label.size()));
}

/// Without progress lines, and with # for every time and thread count.
std::string steadyText(std::string text) {
    // A progress line runs from a carriage return through its percent sign. The search starts over
    // after each one, as erasing moves the rest of the text.
    for (auto at = text.find('\r'); at != std::string::npos; at = text.find('\r')) {
        text.erase(at, text.find('%', at) + 1 - at);
    }
    // "ook " stands for both "took " and "Took ". What follows a label, up to the next blank or
    // line end, becomes one #, so "took 0.35 sec" turns into "took # sec".
    for (const std::string label : {"ook ", "supports ", "sampling:\n0,"}) {
        for (auto at = text.find(label); at != std::string::npos; at = text.find(label, at)) {
            at += label.size();
            text.replace(at, text.find_first_of(" \n", at) - at, 1, '#');
        }
    }
    return text;
}

// The keys are relative to the current folder, so the maps of two workspaces can be compared.
std::map<std::string, std::string> filesOfRun() {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(".")) {
        if (entry.is_regular_file()) {
            files[entry.path()] = readText(entry.path());
        }
    }
    return files;
}

// The blank after the last asterisk of the title line belongs to the expected output, so an editor
// that strips blanks at line ends breaks the comparison.
const std::string opening = R"(***************************************************
* EPSILON SAMPLING OF LOOP SUBDIVISION SURFACES * 
***************************************************
Checking if output folders have to be created)";

} // namespace

TEST(CommandLine, AWrongModeOrCountGivesTheUsageTextAndLeavesNoTrace) {
    const Workspace workspace;
    // After the empty case come two with a number too few, one with a number too many, and a mode
    // with a capital letter. No mesh is provided, so the usage text has to come before the mesh is
    // needed.
    for (const char* arguments : {"", "axis m.obj 4 8 2", "sampling m.obj 4 8 2 6",
                                  "analysis m.obj 4 8 2 6 4 4", "Sampling m.obj 4 8 2 6 1"}) {
        const ProgramRun run = runProgram(arguments);
        EXPECT_EQ(run.status, 0);
        EXPECT_THAT(run.out, EndsWith("for analaysis: tesselation level for analysis \n\n" +
                                      std::string(99, '-') + "\n"));
        EXPECT_FALSE(fs::exists("outputMeshes"));
    }
}

TEST(CommandLine, AnUnreadableNumberIsNamed) {
    const Workspace workspace;
    // 2147483648 is one above the largest int. 1e39 would fit into a double but not into a float,
    // so epsilon has the range of a float.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"axis m.obj four 8 2 6",
         "tesselation level for sphere shrinking \"four\" is not a number"},
        {"axis m.obj 4 8 2 2147483648", "tolerance exponent \"2147483648\" is out of range"},
        {"sampling m.obj 4 8 2 6 half", "epsilon \"half\" is not a number"},
        {"sampling m.obj 4 8 2 6 1e39", "epsilon \"1e39\" is out of range"}};
    for (const auto& [arguments, message] : cases) {
        const ProgramRun run = runProgram(arguments);
        EXPECT_EQ(run.status, 255);
        EXPECT_THAT(run.out, HasSubstr("\nERROR: The " + message));
        EXPECT_FALSE(fs::exists("outputMeshes"));
    }
}

TEST(CommandLine, NumbersAreReadAsFarAsTheyGoAndClamped) {
    const Workspace workspace;
    provide(shapes::tetrahedron());
    // The numbers are taken as 1, 3, 1 and 6: -3 is raised to 1, 3.9 ends at the point and 6x at
    // the letter. The runs below confirm this, as their level 0 also becomes 1 and they find the
    // axis files already there.
    EXPECT_EQ(runProgram("axis m.obj -3 3.9 +1 6x ignored too").status, 0);
    // nan and -0.5 give way to 1.0, which 1x gives by its leading digit.
    for (const std::string epsilon : {"nan", "-0.5", "1x"}) {
        EXPECT_THAT(runProgram("sampling m.obj 0 3 7 6 " + epsilon).out,
                    testing::AllOf(HasSubstr("Loading medial axis"),
                                   HasSubstr("m_tessLevels=1_3_tol=6_remeshed_eps=1.0.obj")));
    }
}

TEST(CommandLine, OnlyTheDerivative1SelectsGaussNewtonSteps) {
    const MeshWorkspace workspace(shapes::bipyramid(5).objText());
    const std::string debugFile = "LoopMedialAxisDebugOutput.csv";
    // Constructing the object runs the search and rewrites the debug file, so the file has to be
    // read before the next call.
    const auto searchesWith = [&](bool useGaussNewton) {
        const LoopMedialPoints balls("mesh.obj", 2, 3, 6, true, false, useGaussNewton);
        return readText(debugFile);
    };
    const std::string gaussNewton = searchesWith(true);
    const std::string newton = searchesWith(false);
    // If the two texts were equal, the comparisons below could not tell which steps the program
    // took.
    ASSERT_NE(gaussNewton, newton);

    for (const int derivative : {1, 2, 7}) {
        EXPECT_EQ(runProgram("axis mesh.obj 2 3 " + std::to_string(derivative) + " 6").status, 0);
        EXPECT_EQ(readText(debugFile), derivative == 1 ? gaussNewton : newton) << derivative;
    }
}

TEST(Runs, ConsoleTextOfTheThreeModes) {
    const Workspace workspace;
    provide(shapes::tetrahedron());
    const auto textOf = [](const std::string& arguments) {
        const ProgramRun run = runProgram(arguments);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        return replaced(replaced(steadyText(run.out), "outputMeshes/", "~/"),
                        "m_tessLevels=2_3_tol=6", "RUN");
    };

    // This run has to come first, since the two after it expect its axis and patch files. The 20
    // spheres are two for each of the ten vertices of level 2, which are four corners and six edge
    // midpoints. The tolerance exponent 6 gives 1e-6 times the diameter 3.4641, and ten times that
    // for collisions with the mesh.
    EXPECT_EQ(textOf("axis m.obj 2 3 2 6"), opening + R"(
  Created new folder(s) in cwd/outputMeshes: epsMeshes epsSampling medialAxisPointClouds medialAxisTriangulations medialSpheres surfaceTesselations tesselatedPatches errorAnalysis 

***********************************
* STEP 1: Calculate Medial Points *
***********************************
Loaded inputMeshes/m.obj as control mesh with 4 vertices, and 4 faces (= #patches).
Creating tesselated patches as obj files
  Created new folder ~/tesselatedPatches/m/tesselationLevel=2
  Created new folder ~/tesselatedPatches/m/tesselationLevel=3
Saved tesselations of subdivision surface as 
  ~/surfaceTesselations/m_tesselationLevel2.obj
  ~/surfaceTesselations/m_tesselationLevel3.obj
Tolerance for double comparision in mesh = 3.4641e-06
Tolerance for sphere collision with mesh = 3.4641e-05
Diameter Of Control Surface: 3.4641
Creating index based OBJ file of limit surface tesselation
  OBJ file written to: ~/surfaceTesselations/m_tesselationLevel2.obj
Creating convex hulls of patches (with spatial query structures) ...  took # sec for 4 patches.
Finding medial points of subsdivision surface tesselation, (System supports # threads)
 - Finished. Took # sec. for 20 spheres of the subdivision surface tesselation.
Created Debug File LoopMedialAxisDebugOutput.csv
Saving Medial Spheres & Points as OBJ files
  OBJ file written to: ~/medialSpheres/m_tessLevels_2_3_tol=6_innerSpheres.obj
  OBJ file written to: ~/medialSpheres/m_tessLevels_2_3_tol=6_outerSpheres.obj
  OBJ file written to ~/medialAxisPointClouds/RUN_innerMedialPoints.obj
  OBJ file written to ~/medialAxisPointClouds/RUN_outerMedialPoints.obj
Finished medial points calculation.

****************************************
* STEP 2: Triangulation of medial Axis *
****************************************
Triangulating inner and outer Medial Points with topology of limit surface tesselation
  OBJ file written to: ~/medialAxisTriangulations/RUN_inner_medialAxis.obj
  OBJ file written to: ~/medialAxisTriangulations/RUN_outer_medialAxis.obj
  Saved medial mesh as ~/medialAxisTriangulations/RUN_inner_medialMesh.obj

FINISHED - see folder "outputMeshes" for results.

)");

    const std::string loading = opening + R"(
Loading medial axis from file.)";
    const std::string patchesPresent = R"(
  Not writing tesselated patches as obj files since files already present in ~/tesselatedPatches/m/tesselationLevel=3)";
    EXPECT_THAT(textOf("analysis m.obj 2 3 2 6 3"),
                testing::AllOf(StartsWith(loading + patchesPresent + R"( 
Calculating LFS for tesselation vertices (System supports # threads)

AVG LFS:0.)"),
                               EndsWith("\n\nFINISHED\n\n")));

    // With epsilon 100 the corners suffice, so the 12 sample points are three for each of the four
    // patches.
    EXPECT_EQ(textOf("sampling m.obj 2 3 2 6 100"), loading + R"(

****************************
* STEP 3: Epsilon Sampling *
****************************)" + patchesPresent + R"(
Creating Epsilon = 100 Sampling of patches

  OBJ file written to ~/epsSampling/RUN_eps=100.0_Sampling.obj
Preparing triangulation (registering samples on edge handles)

Epsilon Sampling took # sec

****************************************
* STEP 4: Triangulate Epsilon Sampling *
****************************************
Tringulating samples using Delaunay Triangulation for each patch
  OBJ file written to: ~/epsMeshes/RUN_remeshed_eps=100.0.obj
OFF file written to: ~/epsMeshes/RUN_remeshed_eps=100.0.offColor legend PNG written to: ~/epsMeshes/RUN_remeshed_eps=100.0_colorLegend.png
# Sample points: 12

FINISHED - see folder "outputMeshes" for results.

runtimes: medialAxis, sampling:
0,#
)");
}

TEST(Runs, DebugRowsDescribeTheInnerBallsInOrder) {
    const Workspace workspace;
    provide(shapes::tetrahedron());
    runProgram("axis m.obj 2 3 2 6");
    const auto rows = split(readText("LoopMedialAxisDebugOutput.csv"));
    const auto welded = split(readText("outputMeshes/surfaceTesselations/m_tesselationLevel2.obj"));
    ASSERT_EQ(rows.size(), 11);
    EXPECT_EQ(rows[0],
              "patch;footPointIdx;footPointUV;#iterations;radius;dist2Surf;delta;closestPatch;"
              "#NewtonSteps;NewtonDeltaUV;Footpoint;dU;dV;Normal;Marked");
    EXPECT_THAT(rows[3],
                testing::AllOf(StartsWith("0;2;1,0;"), EndsWith(";0.57735 -0.57735 -0.57735;")));
    for (std::size_t k = 1; k < rows.size(); ++k) {
        const auto columns = split(rows[k], ';');
        // The header names 15 columns, but a row ends with a semicolon and an empty last field,
        // which split does not return.
        ASSERT_EQ(columns.size(), 14);
        EXPECT_EQ("v " + replaced(columns[10], ",", " "), welded[k - 1]);
        // A medial ball touches the surface, so the distance of its center from the surface equals
        // its radius.
        EXPECT_NEAR(std::stod(columns[5]), std::stod(columns[4]), 1e-4);
    }
}

TEST(Runs, LaterRunsLoadTheAxisWhileBothItsFilesExist) {
    const Workspace workspace;
    provide(shapes::bipyramid(5));
    const ProgramRun computed = runProgram("analysis m.obj 3 4 2 6 2");
    // The third number, the derivative, differs here but is no part of the file names, so the axis
    // is loaded all the same.
    const ProgramRun loaded = runProgram("analysis m.obj 3 4 1 6 2");
    EXPECT_THAT(computed.out, HasSubstr("STEP 1"));
    EXPECT_THAT(loaded.out, Not(HasSubstr("STEP 1")));
    EXPECT_NEAR(numberAfter(loaded.out, "AVG LFS:"), numberAfter(computed.out, "AVG LFS:"), 2e-6);

    fs::remove("outputMeshes/medialAxisTriangulations/m_tessLevels=3_4_tol=6_outer_medialAxis.obj");
    // One lost file is enough to have the axis calculated again. This run restores it, so the next
    // line shows that axis mode calculates even when both files exist.
    EXPECT_THAT(runProgram("analysis m.obj 3 4 2 6 1").out, HasSubstr("STEP 1"));
    EXPECT_THAT(runProgram("axis m.obj 3 4 2 6").out, HasSubstr("STEP 1"));

    const auto lines = split(readText("outputAnalysisLFS/m_tol=6_LFS.csv"));
    // The three analysis runs appended a row each and the axis run none. The third field is the
    // analysis level, 2, 2 and 1, and not the derivative, which was 2, 1 and 2.
    ASSERT_THAT(lines,
                ElementsAre(StartsWith("3;4;2;"), StartsWith("3;4;2;"), StartsWith("3;4;1;")));
    const auto fields = split(lines[0], ';');
    // After three leading fields come the 22 points of level 2: the seven vertices of the
    // bipyramid and the midpoints of its fifteen edges.
    ASSERT_EQ(fields.size(), 3 + 7 + 15);
    double sum = 0;
    for (std::size_t i = 3; i < fields.size(); ++i) {
        sum += std::stod(fields[i]);
    }
    EXPECT_NEAR(sum / 22, numberAfter(computed.out, "AVG LFS:"), 2e-6);
}

TEST(Runs, FilesDoNotDependOnTheNumberOfCores) {
    const auto filesWith = [](const std::string& prefix) {
        const Workspace workspace;
        provide(shapes::torus());
        EXPECT_EQ(runProgram("sampling m.obj 3 5 2 6 0.4", prefix).status, 0);
        EXPECT_EQ(runProgram("analysis m.obj 3 5 2 6 4", prefix).status, 0);
        return filesOfRun();
    };
    const auto onAllCores = filesWith("");
    const auto onOneCore = filesWith("taskset -c " + std::to_string(sched_getcpu()));
    ASSERT_EQ(onAllCores.size(), onOneCore.size());
    // The sizes are equal and at() throws for an unknown path, so both maps hold the same paths.
    // EXPECT_TRUE keeps whole files out of the failure message.
    for (const auto& [path, content] : onAllCores) {
        EXPECT_TRUE(onOneCore.at(path) == content) << path;
    }
}

namespace {

/// Calculated separately, for the arguments 4 8 2 6, analysis level 4 and epsilon 0.5.
struct KnownFigures {
    const char* name;
    // Counted for one side of the surface. The run reports the balls of both, so 9216 for 4608.
    int samples;
    double meanFeatureSize;
    int samplePoints;
};

class Figures : public testing::TestWithParam<KnownFigures> {};

INSTANTIATE_TEST_SUITE_P(, Figures,
                         testing::Values(KnownFigures{"testTorus", 4608, 0.932321, 7776},
                                         KnownFigures{"needle", 162, 0.955828, 19570},
                                         KnownFigures{"lobes160", 1282, 0.187575, 29952}),
                         rowName);

} // namespace

TEST_P(Figures, AreReproduced) {
    const Workspace workspace;
    const KnownFigures known = GetParam();
    provide(shapes::example(known.name), known.name);
    const std::string arguments = std::string(known.name) + ".obj 4 8 2 6";

    const ProgramRun axis = runProgram("axis " + arguments);
    EXPECT_EQ(axis.status, 0);
    EXPECT_EQ(numberAfter(axis.out, "sec. for "), 2 * known.samples);
    // A mesh of this name makes the run print an error figure and leave out the closing message,
    // with status 0 all the same.
    if (arguments.starts_with("testTorus")) {
        EXPECT_NEAR(numberAfter(axis.out, "\nTORUS RMSE = "), 0.0340043, 3e-5);
        EXPECT_THAT(axis.out, Not(HasSubstr("FINISHED")));
    }
    // Both figures are compared in proportion: 0.1 percent for the mean and 1 percent for the
    // sample points, which is about 78 of 7776 for the torus.
    EXPECT_NEAR(numberAfter(runProgram("analysis " + arguments + " 4").out, "AVG LFS:"),
                known.meanFeatureSize, 0.001 * known.meanFeatureSize);
    EXPECT_NEAR(numberAfter(runProgram("sampling " + arguments + " 0.5").out, "# Sample points: "),
                known.samplePoints, 0.01 * known.samplePoints);
}
