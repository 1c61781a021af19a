/*
 * Loads small meshes through the topology code and checks the refiner, the coordinates and the
 * console text that come out. Faulty option tags are reported but leave a usable refiner with
 * default options, whereas faulty faces, coordinates, creases, corners and holes give no refiner
 * at all. Most tests append lines to a common two-triangle sheet, so numbers in the messages
 * continue from its four vertices and two faces.
 */
#include "subdivision/far_utils.h"
#include "subdivision/meshLoader.h"
#include "support/shapes.h"
#include "support/workspace.h"

namespace {

/// Two triangles; the vertices 1 and 3 share no edge.
const std::string sheetVertices = "v 0 0 0\nv 1 0 0\nv 1 1 0.1\nv 0 1 0\n";
const std::string sheet = sheetVertices + "f 1 2 3\nf 1 3 4\n";

// Loads a text once and keeps all that came of it. The workspace lives only during construction,
// so nothing may go back to the mesh file later. The refiner is null when the mesh was refused.
struct Loaded {
    explicit Loaded(const std::string& text, Sdc::SchemeType scheme = Sdc::SCHEME_LOOP) {
        const MeshWorkspace workspace(text);
        console = captureConsole([&] {
            refiner.reset(
                tutorial::createTopologyRefiner("inputMeshes/mesh.obj", scheme, positions, uvs));
        });
    }

    std::unique_ptr<Far::TopologyRefiner> refiner;
    std::vector<double> positions;
    // Starts with filler, so that a test expecting an empty list also proves that the loader
    // cleared it.
    std::vector<double> uvs = {7, 7};
    Console console;
};

} // namespace

TEST(Topology, TagsSetTheSchemeOptions) {
    struct Case {
        std::string tags;
        std::array<int, 4> options; // vertex boundary, face-varying, creasing, triangle weights
        std::string message;
        Sdc::SchemeType scheme = Sdc::SCHEME_LOOP;
    };
    const std::array defaults = {1, 5, 0, 0};
    // Of two boundary tags the last one decides: argument 1 leaves option 2. The tag number in a
    // message counts from zero and includes unknown tags, so the one after "x" is number 1. The
    // last case uses a value outside the scheme enumeration, which is reported yet still loads.
    const std::vector<Case> cases = {
        {"", defaults, ""},
        {"t interpolateboundary 1/0/0 0\nt interpolateboundary 1/0/0 1", {2, 5, 0, 0}, ""},
        {"t interpolateboundary 1/0/0 3", defaults, "unknown interpolate boundary : 3\n"},
        {"t x 0/0/0\nt interpolateboundary 2/0/0 1 1", defaults,
         "expecting 1 integer for \"interpolateboundary\" tag n. 1\n"},
        {"t facevaryinginterpolateboundary 1/0/0 3\nt creasemethod 0/0/1 chaikin",
         {1, 3, 1, 0},
         ""},
        {"t facevaryingpropagatecorners 0/0/0", defaults,
         "expecting single int argument for \"facevaryingpropagatecorners\"\n"},
        {"t creasemethod 0/0/0", defaults, "the \"creasemethod\" tag expects a string argument\n"},
        {"t creasemethod 0/0/1 Chaikin", defaults,
         "the \"creasemethod\" tag only accepts \"normal\" or \"chaikin\" as value (Chaikin)\n"},
        {"t smoothtriangles 0/0/1 smooth", defaults,
         "the \"smoothtriangles\" tag can only be applied to Catmark meshes\n"},
        {"t smoothtriangles 0/0/1 smooth",
         {1, 5, 0, 1},
         "unknown Sdc::SchemeType : 3\n",
         static_cast<Sdc::SchemeType>(3)},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.tags);
        const Loaded loaded(sheet + expected.tags, expected.scheme);
        // Has to hold for the faulty tags too, since the options are read through this pointer.
        ASSERT_TRUE(loaded.refiner);
        const Sdc::Options options = loaded.refiner->GetSchemeOptions();
        EXPECT_EQ((std::array<int, 4>{
                      options.GetVtxBoundaryInterpolation(), options.GetFVarLinearInterpolation(),
                      options.GetCreasingMethod(), options.GetTriangleSubdivision()}),
                  expected.options);
        EXPECT_EQ(loaded.console.out, expected.message);
    }
}

TEST(Topology, TagsSetSharpnessAndHoles) {
    // With several sharpness values, a crease pair uses the one at the position of its first
    // integer: (0,1) takes 2.5 and (1,2), starting at position 2, takes 4, so 9 is passed over.
    // The fifth integer has no partner and is ignored. The negative sharpness of (2,3) ends as 0,
    // and the corner tag's only value serves its second vertex as well.
    const Loaded loaded(shapes::tetrahedron().objText() +
                        "t crease 5/3/0 0 1 1 2 3 2.5 9 4\nt crease 2/1/0 2 3 -1\n"
                        "t corner 2/1/0 0 3 4\nt hole 1/0/0 2");
    ASSERT_TRUE(loaded.refiner);
    const Far::TopologyLevel& base = loaded.refiner->GetLevel(0);
    EXPECT_EQ(base.GetEdgeSharpness(base.FindEdge(0, 1)), 2.5);
    EXPECT_EQ(base.GetEdgeSharpness(base.FindEdge(1, 2)), 4);
    EXPECT_EQ(base.GetEdgeSharpness(base.FindEdge(2, 3)), 0);
    EXPECT_EQ(base.GetVertexSharpness(3), 4);
    EXPECT_EQ(base.GetVertexSharpness(1), 0);
    EXPECT_TRUE(base.IsFaceHole(2));
    EXPECT_FALSE(base.IsFaceHole(1));
}

TEST(Topology, FaultyMeshesAreRefusedWithTheReason) {
    // Faces and vertices in the messages count from one, but tag arguments from zero, so hole 2
    // would be a third face. 1e39 is finite as a double but overflows single precision. The crease
    // with two values fails because its second pair, starting at position 2, needs a third.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"f 1 2 5", "face 3 names vertex 5"},
        {"f 0 1 2", "face 3 names vertex 0"},
        {"f 1 2", "face 3 has fewer than three corners"},
        {"v 0 nan 0", "vertex 5 has a coordinate that is not finite"},
        {"v 1e39 0 0", "vertex 5 has a coordinate that is not finite"},
        {"t crease 2/1/0 1 3 2", "cannot find edge for crease tag (1,3)\n"},
        {"t crease 2/1/0 -5 99 2", "cannot find edge for crease tag (-5,99)\n"},
        {"t crease 4/2/0 0 1 1 2 3 4", "missing sharpness for crease tag"},
        {"t corner 1/1/0 4 2", "cannot find vertex for corner tag (4)\n"},
        {"t corner 1/0/0 0", "missing sharpness for corner tag"},
        {"t hole 1/0/0 2", "cannot find face for hole tag (2)\n"},
    };
    for (const auto& [line, reason] : cases) {
        const Loaded loaded(sheet + line);
        EXPECT_FALSE(loaded.refiner) << line;
        // The reason goes to standard output, and the general error to standard error.
        EXPECT_THAT(loaded.console.out, HasSubstr(reason));
        EXPECT_EQ(loaded.console.err, "Error:  Unable to construct TopologyRefiner from Obj file "
                                      "'inputMeshes/mesh.obj'\n");
    }
}

TEST(Topology, TextureIndicesGiveAChannelOnlyIfAllAreUsable) {
    const std::string start = sheetVertices + "vt 0 0.5\nvt 1 0.25\nf 1/1 2/2 3/1\n";
    EXPECT_THAT(Loaded(start + "f 1/1 3/1 4/2").uvs, ElementsAre(0, 0.5, 1, 0.25));
    // These fail in turn for corners without a texture index, an index past the two given, and
    // index 0. One such corner discards the whole channel, also for the sound first face, but the
    // mesh still loads.
    for (const char* face : {"f 1 3 4", "f 1/1 3/1 4/3", "f 1/0 3/1 4/1"}) {
        const Loaded loaded(start + face);
        ASSERT_TRUE(loaded.refiner) << face;
        EXPECT_THAT(loaded.uvs, IsEmpty());
        EXPECT_THAT(loaded.positions, ElementsAre(0, 0, 0, 1, 0, 0, 1, 1, 0.1F, 0, 1, 0));
    }
}

TEST(Topology, LeftHandedFacesAreReversedRoundTheirFirstCorner) {
    const std::unique_ptr<Shape> shape(
        Shape::parseObj((sheetVertices + "f 1 2 3 4").c_str(), Scheme::catmark, true, false));
    const std::unique_ptr<Far::TopologyRefiner> refiner(
        Far::TopologyRefinerFactory<Shape>::Create(*shape));
    const Far::ConstIndexArray corners = refiner->GetLevel(0).GetFaceVertices(0);
    // Corners 0 1 2 3 turn into 0 3 2 1, which flips the orientation while the face still starts
    // at the same vertex.
    EXPECT_THAT(std::vector(corners.begin(), corners.end()), ElementsAre(0, 3, 2, 1));
}

TEST(Topology, AnEmptyPathGivesAClosedCube) {
    std::vector<double> positions;
    std::vector<double> uvs;
    const std::unique_ptr<Far::TopologyRefiner> cube(
        tutorial::createTopologyRefiner("", Sdc::SCHEME_LOOP, positions, uvs));
    // The built-in cube brings its own scheme, so the Loop scheme passed in has no effect.
    EXPECT_EQ(cube->GetSchemeType(), Sdc::SCHEME_CATMARK);
    EXPECT_EQ(uvs.size(), 32);

    const Far::TopologyLevel& base = cube->GetLevel(0);
    ASSERT_EQ(base.GetNumEdges(), 12);
    for (int edge = 0; edge < 12; ++edge) {
        const Far::ConstIndexArray ends = base.GetEdgeVertices(edge);
        double length = 0;
        for (int axis = 0; axis < 3; ++axis) {
            // Sums the differences over the axes: an edge of the unit cube gives exactly 1, a
            // diagonal across a face would give 2. The checked access throws if there are too few
            // positions.
            length += std::abs(positions.at(3 * ends[0] + axis) - positions.at(3 * ends[1] + axis));
        }
        EXPECT_EQ(length, 1);
        EXPECT_FALSE(base.IsEdgeBoundary(edge) || base.IsEdgeNonManifold(edge));
    }
}
