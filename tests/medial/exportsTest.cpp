/*
 * Checks the sphere files, the medial axis files and the distance queries on the medial axis. The
 * export tests write small inputs in a workspace, read the text back and compare chosen lines, so
 * they pin down vertex order, face order and index offsets. The tree tests compare with distances
 * worked out directly, on triangles that have shrunk to segments and points.
 */
#include "medial/MedialTree.h"
#include "medial/medialAxis.h"
#include "medial/sphereExport.h"
#include "support/workspace.h"

#include <CGAL/Surface_mesh.h>

#include <random>

TEST(SphereExport, NumbersTheVerticesThroughTheWholeFile) {
    const Workspace workspace;
    const std::vector<SphereData> spheres = {{{1, 2, 3}, 0.5}, {{0, 0, 0}, HUGE_VAL}};
    ASSERT_TRUE(save_spheres_to_obj("spheres.obj", spheres, 16, 16));

    const std::vector<std::string> lines = split(readText("spheres.obj"));
    ASSERT_EQ(lines.size(), 2 * (289 + 512));
    // Vertex lines are indexed as row * 17 + column: row 0 is the top pole, and row 8, column 4 is
    // a quarter turn along the equator. Faces count from 1 through the whole file, so the second
    // sphere's first face starts at 290. Its sampled vertex lies off the axes, where an infinite
    // radius makes all three coordinates infinite.
    const std::map<int, std::string> expected = {{0, "v 1.000000 2.000000 3.500000"},
                                                 {8 * 17 + 4, "v 1.000000 2.500000 3.000000"},
                                                 {288, "v 1.000000 2.000000 2.500000"},
                                                 {289, "f 1 18 19"},
                                                 {290, "f 1 19 2"},
                                                 {800, "f 271 289 272"},
                                                 {801 + 18, "v inf inf inf"},
                                                 {801 + 289, "f 290 307 308"}};
    for (const auto& [index, line] : expected) {
        EXPECT_EQ(lines[index], line);
    }

    const Console console = captureConsole([&] {
        EXPECT_FALSE(save_spheres_to_obj("no/file", spheres, 16, 16));
        // On Linux this device opens but refuses the data, so the failure shows up only when
        // writing.
        EXPECT_FALSE(save_spheres_to_obj("/dev/full", spheres, 16, 16));
    });
    EXPECT_EQ(console.out, "");
    EXPECT_THAT(console.err, StartsWith("Failed to open no/file for writing.\n\nERROR"));
}

TEST(SphereExport, ClosedSpheresShareTheirPoles) {
    std::vector<Vec3> vertices;
    std::vector<std::vector<int>> faces;
    generateUnitSphereMesh(4, vertices, faces);
    // Two poles and three rings of eight vertices make 26.
    EXPECT_EQ(vertices.size(), 26);
    std::map<std::pair<int, int>, int> edgeUses;
    for (const std::vector<int>& face : faces) {
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(length(vertices.at(face[i])), 1, 1e-15);
            // Sorting the two ends makes both directions of an edge count under one key.
            ++edgeUses[std::minmax(face[i], face[(i + 1) % 3])];
        }
    }
    // The 48 triangles have 144 sides. In a closed mesh two triangles share each edge, which
    // leaves 72; a repeated pole or seam would leave edges used once.
    EXPECT_EQ(edgeUses.size(), 72);
    EXPECT_THAT(edgeUses, testing::Each(testing::Pair(testing::_, 2)));

    const Workspace workspace;
    EXPECT_TRUE(generateSpheresOFF({{{0, 0, 0}, 1}, {{1, 2, 3}, 0.5}}, "spheres.off", 2));
    const std::vector<std::string> lines = split(readText("spheres.off"));
    ASSERT_EQ(lines.size(), 2 + 12 + 16);
    EXPECT_THAT((std::array{lines[1], lines[8], lines[9], lines[14], lines[18], lines[29]}),
                ElementsAre("12 16 0", "1 2.5 3", "1.5 2 3", "3 0 1 2", "3 5 2 1", "3 11 7 10"));
}

TEST(MedialAxis, MovesTheTesselationToTheCentresAndLoadsBack) {
    const MeshWorkspace workspace("v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nf 2 3 1\nf 1 3 4\n");
    Surface_mesh mesh;
    ASSERT_FALSE(readPolygonMesh("inputMeshes/mesh.obj", mesh));
    // Ball i belongs to vertex i of the mesh, so both lists need the same order and length.
    const std::vector<MedialBall> balls = {
        {{1, 0, 5}, 1}, {{2, 0, 5}, 1}, {{3, 1, 5}, 1}, {{4, 0, 5}, 1}};

    const std::string stem = "outputMeshes/medialAxisTriangulations/run_inner";
    const auto triangles = triangulateMedialPointsFromTesselation(balls, mesh, "run_inner");
    const std::string vertexLines = "v 1 0 5\nv 2 0 5\nv 3 1 5\nv 4 0 5\n";
    EXPECT_EQ(readText(stem + "_medialAxis.obj"), vertexLines + "f 2 3 1\nf 1 3 4\n");
    // The first face is "2 3 1", so its first corner is the second ball's centre.
    EXPECT_EQ(triangles.at(0)[0], balls[1].first);

    EXPECT_EQ(myfunc(balls, mesh, "run_inner").number_of_faces(), 2);
    EXPECT_THAT(readText(stem + "_medialMesh.obj"), HasSubstr(vertexLines));
    EXPECT_EQ(loadMedialTriangles(stem + "_medialAxis.obj", stem + "_medialMesh.obj"),
              std::pair(triangles, triangles));

    writeText("quad.obj", vertexLines + "f 1 2 3 4\n");
    Surface_mesh quad;
    ASSERT_FALSE(readPolygonMesh("quad.obj", quad));
    // Reading accepts a face with four corners; the triangulation is what rejects it.
    EXPECT_THROW(triangulateMedialPointsFromTesselation(balls, quad, "quad"), std::runtime_error);
}

TEST(MedialAxis, NonFiniteValuesBecomeHuge) {
    // Minus infinity, NaN and infinity all turn into the same positive number, while the finite 2
    // stays.
    std::vector<MedialBall> balls = {{{-HUGE_VAL, 2, NAN}, HUGE_VAL}};
    replaceNonFiniteValues(balls);
    const double huge = 3.0625410183347117e38;
    EXPECT_EQ(balls[0], MedialBall({huge, 2, huge}, huge));
}

TEST(MedialTree, MeasuresToTrianglesThatHaveCollapsed) {
    // The medial axis of a tube or a ball consists of triangles that are segments or points.
    std::vector<Triangle_3> triangles(50, Triangle_3({9, 0, 0}, {9, 0, 0}, {9, 0, 0}));
    const auto onAxis = [](double t) { return CGAL::ORIGIN + t * Vector_3(0.3, 0.7, 0.1); };
    // Together these slivers cover the axis from 0 to 2. The third corner coincides with the first
    // for even i and lies halfway along for odd i, so both kinds of collapse occur.
    for (int i = 0; i < 20; ++i) {
        triangles.emplace_back(onAxis(0.1 * i), onAxis(0.1 * i + 0.1),
                               onAxis(0.1 * i + 0.05 * (i % 2)));
    }
    // Extends the covered axis from 2 to 3, which lets the expected distance use one segment from
    // 0 to 3.
    triangles.emplace_back(onAxis(3), onAxis(3), onAxis(2));
    const MedialTree tree(triangles);

    std::mt19937 random(1);
    std::uniform_real_distribution<double> coordinate(-3, 9);
    for (int i = 0; i < 2000; ++i) {
        const Point_3 p{coordinate(random), coordinate(random), coordinate(random)};
        const double expected =
            std::min(distanceBetween(p, {9, 0, 0}),
                     std::sqrt(CGAL::squared_distance(p, Kernel::Segment_3(onAxis(0), onAxis(3)))));
        ASSERT_NEAR(tree.distanceTo(p), expected, 1e-9);
        // The two limits enclose the true distance, so the yes-or-no query must change its answer
        // within 2e-9.
        ASSERT_TRUE(tree.isFartherThan(p, expected - 1e-9));
        ASSERT_FALSE(tree.isFartherThan(p, expected + 1e-9));
    }
}

TEST(MedialTree, NeedsTriangles) {
    expectExit(
        [] {
            MedialTree({}).distanceTo({0, 0, 0});
        },
        255, "ERROR: The medial axis has no triangles");
}
