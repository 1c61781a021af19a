/*
 * Checks how control faces are cut into triangles and how the vertices of neighbouring patches are
 * merged. Counts are compared with formulas over corners, edges and faces, and written files with
 * exact text. A mesh with a hole shows which numbering follows the faces and which follows the
 * patches present.
 */
#include "medial/tesselation.h"
#include "medial/LoopMedialPoints.h"
#include "subdivision/meshLoader.h"
#include "support/shapes.h"
#include "support/workspace.h"

TEST(Tesselation, KeepsEveryVertexOnceByAdjacencyAndByDistanceAlike) {
    for (const TestShape& shape :
         {shapes::bipyramid(5), shapes::torus(), shapes::example("saddle")}) {
        const MeshWorkspace workspace(shape.objText());
        Polyhedron_3 mesh;
        const LoopTopology topology = loadControlMesh("inputMeshes/mesh.obj", mesh);
        for (const int rate : {1, 2, 5}) {
            const auto patches = tesselateLevel(topology, "mesh.obj", rate);
            // Vertex numbers run around the border, so the corners of a patch are 0, rate and 2 *
            // rate.
            EXPECT_EQ(patches[0].outCoords(rate), glm::dvec2(1, 0));
            EXPECT_EQ(patches[0].outCoords(2 * rate), glm::dvec2(0, 1));

            const auto unique = collectUniqueTesselationVertices(patches, facetsOf(mesh), rate);
            // Each corner counts once, each edge adds rate - 1 vertices and each face its inner
            // ones. A rate of 5 gives 4 per edge and 4 * 3 / 2 = 6 per face.
            EXPECT_EQ(unique.positions.size(),
                      mesh.size_of_vertices() + mesh.size_of_halfedges() / 2 * (rate - 1) +
                          mesh.size_of_facets() * (rate - 1) * (rate - 2) / 2);
            const WeldedTesselation welded = weldTesselation(patches, 1e-9);
            // Merging by distance must also keep the same patch and vertex as representative, not
            // just the same number of them.
            EXPECT_EQ(welded.vertices.origins, unique.origins);
            EXPECT_EQ(welded.triangles.size(), mesh.size_of_facets() * rate * rate);
        }
    }
}

TEST(Tesselation, SkipsHolesAndNumbersItsFilesByFace) {
    const MeshWorkspace workspace(shapes::tetrahedron().objText() + "t hole 1/0/0 1");
    // The tag makes face 1 a hole, leaving faces 0, 2 and 3.
    std::vector<double> points;
    std::vector<double> uvs;
    const std::unique_ptr<Far::TopologyRefiner> refiner(
        tutorial::readTopologyRefiner("inputMeshes/mesh.obj", Sdc::SCHEME_LOOP, points, uvs));
    const OpenSubdivArgs args{"", "level.obj", 2, 1, false};

    LoopMedialPoints::tesselateToObj(*refiner, points, args, "files already present in .", false);
    // This must be checked before the next call, which writes patch files to the same folder.
    EXPECT_FALSE(fs::exists("patch0.obj"));
    const auto [patches, positions, normals] =
        LoopMedialPoints::tesselateToObj(*refiner, points, args, ".", true);

    ASSERT_EQ(patches.size(), 3);
    // At level 1 a patch has three vertices, so the second patch present, face 2, starts at
    // position 3.
    EXPECT_EQ(tripleAt<Point_3>(positions, 3), patches[1].outPos(0));
    EXPECT_THAT(patches[1].globalFacets, ElementsAre(3, 4, 5));
    // The normals are indexed by face, so the hole keeps an empty entry.
    EXPECT_THAT(normals[1], IsEmpty());
    EXPECT_LT(length(normals[0].at(2) - normalized({1, 1, -1})), 1e-9);

    // The tetrahedron's limit corners are a fifth of its vertices, with normals along them.
    const std::string face2 = "g baseFace_2\nv 0.200000 0.200000 0.200000\n"
                              "v -0.200000 -0.200000 0.200000\nv 0.200000 -0.200000 -0.200000\n"
                              "vn 0.577350 0.577350 0.577350\nvn -0.577350 -0.577350 0.577350\n"
                              "vn 0.577350 -0.577350 -0.577350\n";
    // A patch file numbers its vertices from 1. In the common file face 2 follows the three
    // vertices of face 0 and starts at 4.
    EXPECT_EQ(readText("patch2.obj"), face2 + "f  1//1 2//2 3//3\n");
    EXPECT_THAT(readText("level.obj"), HasSubstr(face2 + "f  4//4 5//5 6//6\n"));
    EXPECT_FALSE(fs::exists("patch1.obj"));
}

TEST(Tesselation, AnIndexOutOfRangeEndsTheRun) {
    TesselatedPatch patch;
    // One coordinate pair and one triple leave 0 as the only valid index. A negative index ends
    // the run with the same message as one too large.
    patch.vertexCoords = {0, 0};
    patch.duv = {1, 2, 3};
    EXPECT_EQ(patch.getDuv(0), Vector_3(1, 2, 3));
    expectExit([&] { patch.outCoords(1); }, 255,
               "index for TesselatedPatch::outCoords.. too large");
    expectExit([&] { patch.getDuv(-1); }, 255, "index for TesselatedPatch::getDuv.. too large");
}
