/*
 * Tests the adaptive sampling of a surface and its remeshing: the samples have to lie dense enough
 * for the local feature size, and the new mesh has to keep the topology, orientation, area and
 * volume. The mesh is written to a workspace first, then the medial axis is calculated or set to
 * one point, and the sampling is built from both. The helpers count edges and follow the
 * refinement a second time from its samples. Further tests cover the order of the samples, large
 * units and collapsed patches.
 */
#include "medial/LoopMedialPoints.h"
#include "sampling/LoopEpsSampling.h"
#include "subdivision/ParameterTriangle.h"
#include "support/geometry.h"
#include "support/shapes.h"
#include "support/workspace.h"

#include <set>

namespace {

struct Axis {
    std::vector<Triangle_3> inner;
    std::vector<Triangle_3> outer;
};

Axis computeAxis() {
    const LoopMedialPoints balls("mesh.obj", 4, 8, 6, true, false, false);
    Axis axis;
    // The numbers of the welded vertices are also those of the medial balls, so one surface
    // triangle gives an inner and an outer axis triangle at the same index.
    for (const auto& [a, b, c] :
         weldTesselation(balls.sphereShrinkingPatches, balls.pointTolerance).triangles) {
        const auto triangle = [a = a, b = b, c = c](const std::vector<MedialBall>& side) {
            return Triangle_3(side[a].first, side[b].first, side[c].first);
        };
        axis.inner.push_back(triangle(balls.innerMedialSpheres));
        axis.outer.push_back(triangle(balls.outerMedialSpheres));
    }
    return axis;
}

/// Makes the feature size the distance to one point.
Axis axisAt(const Point_3& p) {
    return {{{p, p, p}}, {{p, p, p}}};
}

// The tolerance and the minimum height are given as parts of the diameter, so a scaled mesh is
// sampled in the same way.
LoopEpsSampling sample(const Axis& axis, double epsilon, double minHeightInDiameters = 1e-3) {
    const double diameter = readControlMeshDiameter("inputMeshes/mesh.obj");
    return {"mesh.obj", "run",   axis.inner,
            axis.outer, epsilon, 1e-6 * diameter,
            8,          false,   minHeightInDiameters * diameter,
            1e-12};
}

struct Connectivity {
    int eulerCharacteristic = 0;
    int borderEdges = 0;
    int edgesUsedTwiceOneWay = 0;
};

template <typename Face>
Connectivity connectivityOf(const std::vector<Face>& faces) {
    Connectivity result;
    std::set<int> vertices;
    std::set<std::pair<int, int>> halfedges;
    for (const Face& face : faces) {
        for (int i = 0; i < 3; ++i) {
            vertices.insert(face[i]);
            // emplace fails for a halfedge already present, which means that two faces run along
            // an edge in the same direction.
            result.edgesUsedTwiceOneWay += !halfedges.emplace(face[i], face[(i + 1) % 3]).second;
        }
    }
    for (const auto& [from, to] : halfedges) {
        result.borderEdges += !halfedges.contains({to, from});
    }
    // An inner edge has two halfedges and a border edge one, so adding the border edges counts
    // each edge twice. A tetrahedron has 12 halfedges and 6 edges, and 4 - 6 + 4 = 2. A lone
    // triangle has 3 halfedges, 3 of them borders, and 3 - 3 + 1 = 1.
    const auto edges = (halfedges.size() + result.borderEdges) / 2;
    result.eulerCharacteristic = static_cast<int>(vertices.size() - edges + faces.size());
    return result;
}

/// The copies of a control vertex that the patches append last are merged by the control mesh.
void expectTopologyOf(const TestShape& shape, std::vector<std::vector<int>> faces,
                      std::size_t pointCount) {
    // The last points are three corners for each patch, in the order of the faces. The copy at
    // offset 7 is corner 1 of face 2 and takes the number of that control vertex, so patches that
    // meet there share it.
    const int firstCorner = static_cast<int>(pointCount - 3 * shape.faces.size());
    for (std::vector<int>& face : faces) {
        for (int& index : face) {
            if (const int corner = index - firstCorner; corner >= 0) {
                index = firstCorner + shape.faces[corner / 3][corner % 3];
            }
        }
    }
    const Connectivity remeshed = connectivityOf(faces);
    const Connectivity control = connectivityOf(shape.faces);
    EXPECT_EQ(remeshed.edgesUsedTwiceOneWay, 0);
    EXPECT_EQ(remeshed.eulerCharacteristic, control.eulerCharacteristic);
    // Refinement splits border edges, so their number may differ and just their presence is
    // compared.
    EXPECT_EQ(remeshed.borderEdges == 0, control.borderEdges == 0);
}

class Sampling : public testing::TestWithParam<TestShape> {
protected:
    static constexpr double epsilon = 0.5;
    // Members are initialized in this order, and it must stay so: the axis and the sampling read
    // the mesh file that the workspace provides, and the sampling takes the axis.
    MeshWorkspace workspace{GetParam().objText()};
    Axis axis = computeAxis();
    LoopEpsSampling sampling = sample(axis, epsilon);

    /// Whether the refinement may have ended at the minimum height at these parameters: the piece
    /// round them that was not split any further is lower than that.
    bool endedAtMinimumHeight(int patch, const glm::dvec2& uv) const {
        const auto& samples = sampling.patchSampleUVs[patch];
        const auto isSample = [&](const glm::dvec2& p) {
            // Midpoints come from halving 0 and 1, which is exact in binary, so coordinates can be
            // compared for equality.
            return std::find(samples.begin(), samples.end(), p) != samples.end();
        };
        const auto holdsUV = [&](const ParameterTriangle& t) {
            const auto point = [](const glm::dvec2& p) { return Point_2(p.x, p.y); };
            return !Kernel::Triangle_2(point(t.a), point(t.b), point(t.c))
                        .has_on_unbounded_side(point(uv));
        };
        const auto at = [&](const glm::dvec2& p) {
            return sampling.evaluator->evaluateAsPoint(patch, p);
        };

        // Follows the pieces that hold uv from the whole patch downwards. The walk ends at a piece
        // below the minimum height, or at one whose midpoints are not all samples and which was
        // therefore not split. The parameters must lie inside the unit triangle, or no part is
        // found.
        for (ParameterTriangle piece = unitTriangle;;) {
            const Point_3 a = at(piece.a), b = at(piece.b), c = at(piece.c);
            const double longest = std::max({length(a - b), length(b - c), length(c - a)});
            if (length(areaNormal(a, b, c)) / longest < sampling.minTriangleHeight) {
                return true;
            }
            if (const auto m = piece.midpoints(); !std::all_of(m.begin(), m.end(), isSample)) {
                return false;
            }
            const auto parts = piece.split();
            piece = *std::find_if(parts.begin(), parts.end(), holdsUV);
        }
    }
};

INSTANTIATE_TEST_SUITE_P(, Sampling,
                         testing::Values(shapes::tetrahedron(), shapes::bipyramid(9),
                                         shapes::torus(), shapes::example("needle"),
                                         shapes::example("saddle")),
                         rowName);

} // namespace

TEST_P(Sampling, EnclosingSpheresHoldTheirPattern) {
    std::vector<ParameterTriangle> pieces = {unitTriangle};
    // Splitting the whole and then its four parts gives 1 + 4 + 16 = 21 pieces. An index is used
    // because insert may move the elements of the vector.
    for (std::size_t i = 0; i < 5; ++i) {
        const auto parts = pieces[i].split();
        pieces.insert(pieces.end(), parts.begin(), parts.end());
    }
    const SubdivSurfEvaluator& surface = *sampling.evaluator;
    for (int patch = 0; patch < surface.patchCount(); ++patch) {
        for (const ParameterTriangle& piece : pieces) {
            const auto [centerUV, radius] = sampling.approximateSmallestPatchEnclosingSphere(
                patch, {piece.a, piece.b, piece.c});
            double farthest = 0;
            for (const glm::dvec2& st : parameterGrid(8)) {
                farthest =
                    std::max(farthest, distanceBetween(surface.evaluateAsPoint(patch, piece.at(st)),
                                                       surface.evaluateAsPoint(patch, centerUV)));
            }
            ASSERT_GE(radius, farthest);
            ASSERT_LT(radius, 1.05 * farthest);
        }
    }
}

TEST_P(Sampling, EverySurfacePointHasASampleWithinEpsilonTimesItsFeatureSize) {
    for (int patch = 0; patch < sampling.evaluator->patchCount(); ++patch) {
        for (const glm::dvec2& gridPoint : parameterGrid(37)) {
            // This moves the grid strictly inside the patch: (0, 0) goes to (0.00002, 0.00002),
            // and points with u + v = 1 get the sum 0.99994.
            const glm::dvec2 uv = 0.9999 * gridPoint + 0.00002;
            const Point_3 p = sampling.evaluator->evaluateAsPoint(patch, uv);
            const double featureSize =
                localFeatureSizeAt(p, sampling.innerMedialTree, sampling.outerMedialTree);
            // Above 1 the nearest sample is too far away. Samples of neighboring patches are left
            // out, which makes the test stricter.
            const double gap =
                distanceToNearest(p, sampling.patchSamples[patch]) / (epsilon * featureSize);
            ASSERT_TRUE(gap <= 1 || endedAtMinimumHeight(patch, uv))
                << gap << " times too far on patch " << patch << " at " << uv.x << ", " << uv.y;
        }
    }
}

TEST_P(Sampling, RemeshingKeepsTopologyAndOrientation) {
    const auto [faces, points, levels] = sampling.triangulate();
    ASSERT_EQ(levels.size(), points.size());
    expectTopologyOf(GetParam(), faces, points.size());

    // Faces that joined the wrong points, or ran the wrong way, would change area or volume.
    const auto measure = [](const std::vector<Point_3>& vertices, const auto& triangles) {
        glm::dvec2 areaAndVolume(0);
        for (const auto& t : triangles) {
            const Vector_3 normal = areaNormal(vertices[t[0]], vertices[t[1]], vertices[t[2]]);
            // A face adds a signed cone with its apex at (0, 0, -1), so a flipped face counts with
            // the opposite sign. Constant factors cancel in the ratio.
            areaAndVolume +=
                glm::dvec2(length(normal), dot(normal, vertices[t[0]] - Point_3(0, 0, -1)));
        }
        return areaAndVolume;
    };
    const WeldedTesselation uniform = weldTesselation(sampling.tesselatedPatches, 1e-9);
    const glm::dvec2 ratio =
        measure(points, faces) / measure(uniform.vertices.positions, uniform.triangles);
    EXPECT_NEAR(ratio.x, 1, 0.05);
    EXPECT_NEAR(ratio.y, 1, 0.05);
}

TEST(SamplingOrder, CornersComeFirstAndThenTheMidpointsDepthFirst) {
    const MeshWorkspace workspace(shapes::triangle().objText());
    const Axis axis = axisAt({0.3, 0.3, 10});
    EXPECT_EQ(sample(axis, 1).patchSamples[0].size(), 3);

    const LoopEpsSampling sampling = sample(axis, 0.01);
    // Three corners, three midpoints of the whole patch, then three of the part with the corners
    // (0, 0.5), (0.5, 0.5) and (0, 1). Hence the level is i / 3.
    const std::vector<glm::dvec2> start = {{0, 0},      {1, 0},       {0, 1},
                                           {0.5, 0},    {0.5, 0.5},   {0, 0.5},
                                           {0.25, 0.5}, {0.25, 0.75}, {0, 0.75}};
    ASSERT_GT(sampling.patchSamples[0].size(), start.size());
    for (std::size_t i = 0; i < start.size(); ++i) {
        EXPECT_EQ(sampling.patchSampleUVs[0][i], start[i]) << i;
        EXPECT_EQ(sampling.patchSampleLevels[0][i], i / 3);
    }
}

TEST(SamplingScale, AMeshInLargeUnitsKeepsItsSamples) {
    std::vector<double> counts;
    for (const double scale : {1.0, 1e5}) {
        const MeshWorkspace workspace(shapes::bipyramid(5).scaled(scale).objText());
        const Axis axis = computeAxis();
        counts.push_back(static_cast<double>(sample(axis, 0.25).globalSamples.size()));
    }
    EXPECT_NEAR(counts[1], counts[0], 0.002 * counts[0]);
}

TEST(DegeneratePatches, EndTheRefinementEvenOnTheMedialAxis) {
    // A face that has collapsed to the one point of the medial axis, and one that is a segment.
    const MeshWorkspace workspace(
        "v 0 0 0\nv 0 0 0\nv 0 0 0\nv 0 0 0\nv 0 0 0\nv 1 2 3\nf 1 2 3\nf 4 5 6\n");
    // The feature size is zero at this point, so samples near it cannot satisfy epsilon, and the
    // minimum height has to stop the splitting.
    const Axis axis = axisAt({0, 0, 0});
    const LoopEpsSampling sampling = sample(axis, 1e-6, 0.02);
    EXPECT_EQ(sampling.patchSamples[0].size(), 3);
    EXPECT_THAT(sampling.patchSampleLevels[1], testing::Each(testing::Lt(8)));
}

TEST(DegeneratePatches, WithCollinearCornersStillCloseTheMesh) {
    // The last face has its vertices, and by symmetry of the rules its limit corners, on one line.
    TestShape shape = shapes::tetrahedron();
    shape.vertices = {{0, 0, 1}, {1, 0, 0}, {-1, 0, 0}, {0.25, 0, 0}};
    const MeshWorkspace workspace(shape.objText());
    const Axis axis = axisAt({0, 1, 0});
    LoopEpsSampling sampling = sample(axis, 0.2);
    // If these limit corners differed in height, the patch would not be the collapsed one that
    // this test is about.
    ASSERT_LT(std::abs(sampling.patchSamples[3][0].z() - sampling.patchSamples[3][2].z()), 1e-12);

    const auto [faces, points, levels] = sampling.triangulate();
    EXPECT_GT(faces.size(), 20);
    expectTopologyOf(shape, faces, points.size());
}
