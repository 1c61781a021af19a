/*
 * Compares an evaluator of Loop limit surfaces with references it can't influence or with its own
 * lower-order results: closed-form limits at corners, finite differences, the neighbouring patch
 * on a shared edge, and a single-threaded run. The fixture hands a shape's text to a workspace,
 * loads the mesh from there into a refiner with control points, and builds the evaluator from
 * both. Patch numbers and corner numbers index the shape's own face list, so loading has to keep
 * the order of faces and corners.
 */
#include "subdivision/ParameterTriangle.h"
#include "subdivision/controlMesh.h"
#include "subdivision/meshLoader.h"
#include "support/geometry.h"
#include "support/shapes.h"
#include "support/workspace.h"

#include <numbers>
#include <thread>

namespace {

class LimitSurface : public testing::TestWithParam<TestShape> {
protected:
    // Members are initialised in order of declaration: the workspace has to exist before the
    // relative path is loaded, the mesh before it is passed to the loader, and the topology before
    // the evaluator reads it.
    MeshWorkspace workspace{GetParam().objText()};
    Polyhedron_3 mesh;
    LoopTopology topology = loadControlMesh("inputMeshes/mesh.obj", mesh);
    SubdivSurfEvaluator evaluator{*topology.refiner, topology.controlPointPositions};

    /// Loop's limit mask inside, and that of the cubic B-spline on the border.
    Point_3 closedFormLimit(int vertex) const {
        const Far::TopologyLevel& base = topology.refiner->GetLevel(0);
        const std::vector<Point_3> points = topology.controlPoints();
        const bool onBorder = base.IsVertexBoundary(vertex);
        const int n = base.GetVertexEdges(vertex).size();
        // With n = 6 the cosine is 1/2, so beta is (5/8 - 1/4) / 6 = 1/16 and each neighbour
        // weighs 1 / (6 + 6) = 1/12, which leaves 1/2 for the vertex itself. On the border two
        // neighbours of 1/6 leave 2/3.
        const double beta =
            (5.0 / 8 - square(3.0 / 8 + std::cos(2 * std::numbers::pi / n) / 4)) / n;
        const double weight = onBorder ? 1.0 / 6 : 1 / (n + 3 / (8 * beta));

        Point_3 limit = points[vertex];
        for (const int edge : base.GetVertexEdges(vertex)) {
            // A border vertex depends on its border neighbours alone, so its inner edges are
            // skipped.
            if (!onBorder || base.IsEdgeBoundary(edge)) {
                const Far::ConstIndexArray ends = base.GetEdgeVertices(edge);
                // The sum of both ends minus this vertex is the index of the other end. Adding
                // weighted differences keeps the total weight at 1 for each valence.
                limit += weight * (points[ends[0] + ends[1] - vertex] - points[vertex]);
            }
        }
        return limit;
    }
};

// The bipyramids put valences 5, 6, 8 and 13 at their tips, the tetrahedron has valence 3 and the
// torus 6 throughout, while the single triangle and the fans bring in borders.
INSTANTIATE_TEST_SUITE_P(, LimitSurface,
                         testing::Values(shapes::tetrahedron(), shapes::bipyramid(5),
                                         shapes::bipyramid(6), shapes::bipyramid(8),
                                         shapes::bipyramid(13), shapes::torus(), shapes::triangle(),
                                         shapes::fans(), shapes::example("saddle"),
                                         shapes::example("lobes160")),
                         rowName);

} // namespace

TEST_P(LimitSurface, CornersAreTheClosedFormLimitPositions) {
    for (int patch = 0; patch < evaluator.patchCount(); ++patch) {
        for (int i = 0; i < 3; ++i) {
            EXPECT_LT(distanceBetween(evaluator.evaluateAsPoint(patch, unitTriangle.corners()[i]),
                                      closedFormLimit(GetParam().faces[patch][i])),
                      1e-9);
        }
    }
}

TEST_P(LimitSurface, DerivativesMatchFiniteDifferences) {
    // Many of these lie on the seams between the library's pieces, and some deep in a corner.
    std::vector<glm::dvec2> parameters;
    for (const glm::dvec2& uv : parameterGrid(16)) {
        // Drops the three corners of the triangle, where second derivatives need not be bounded,
        // but keeps the other border points.
        if (uv.x < 1 && uv.y < 1 && uv.x + uv.y > 0) {
            parameters.insert(parameters.end(), {uv, uv * 0.93, uv * 0.11});
        }
    }

    constexpr double h = 1e-7;
    for (int patch = 0; patch < evaluator.patchCount(); ++patch) {
        for (const glm::dvec2& uv : parameters) {
            // For points on the border, a step of h can leave the triangle, for example to u =
            // -1e-7, so this test needs the evaluator to accept parameters slightly outside.
            const auto at = [&](double u, double v) {
                return evaluator.evaluateJet(patch, uv + glm::dvec2(u, v));
            };
            // Takes the raw difference over 2h and divides by it here. The 1 in the denominator
            // makes the error absolute for small derivatives and relative for large ones: an error
            // of 0.001 on a length of 99 counts as 1e-5.
            const auto mismatch = [](const Vector_3& derivative, const Vector_3& difference) {
                return length(derivative - difference / (2 * h)) / (1 + length(derivative));
            };
            const SurfaceJet jet = at(0, 0), right = at(h, 0), left = at(-h, 0), up = at(0, h),
                             down = at(0, -h);
            // First derivatives are checked against positions, and second ones against the first
            // derivatives, since differencing positions twice at this h would drown in rounding.
            ASSERT_THAT((std::array{mismatch(jet.du, right.position - left.position),
                                    mismatch(jet.dv, up.position - down.position),
                                    mismatch(jet.duu, right.du - left.du),
                                    mismatch(jet.duv, up.du - down.du),
                                    mismatch(jet.dvv, up.dv - down.dv)}),
                        testing::Each(testing::Lt(1e-4)))
                << "patch " << patch << " at " << uv.x << ", " << uv.y;
        }
    }
}

TEST_P(LimitSurface, SecondDerivativesKeepTheirSignInTheLastPieceAtACorner) {
    // Only along an edge are they exact there.
    constexpr double lastPiece = 1.0 / (1 << SubdivSurfEvaluator::approximationLevel);
    constexpr double h = 1e-8;
    // Each edge vector points from its corner into the patch, so stepping forward by h stays on
    // the triangle.
    const std::vector<std::pair<glm::dvec2, glm::dvec2>> cornersAndEdges = {
        {{0, 0}, {1, 0}}, {{0, 0}, {0, 1}}, {{1, 0}, {-1, 0}}, {{0, 1}, {0, -1}}};
    for (int patch = 0; patch < evaluator.patchCount(); ++patch) {
        for (const auto& [corner, edge] : cornersAndEdges) {
            // Zero is the corner itself; the other two values lie near the start and the end of
            // the last piece.
            for (const double t : {0.0, 0.1 * lastPiece, 0.9 * lastPiece}) {
                const glm::dvec2 uv = corner + t * edge;
                const auto [first, second] =
                    derivativesAlong(evaluator.evaluateJet(patch, uv), edge);
                // The difference is one-sided because at t = 0 there is no patch behind the
                // corner.
                const Vector_3 ahead =
                    derivativesAlong(evaluator.evaluateJet(patch, uv + h * edge), edge).first;
                // The tolerance is coarse, yet a flipped sign is off by twice the length and fails
                // unless the derivative is tiny.
                ASSERT_LT(length(second - (ahead - first) / h), 1e-2 * (1 + length(second)))
                    << "patch " << patch << " at " << uv.x << ", " << uv.y;
            }
        }
    }
}

TEST_P(LimitSurface, NeighboursAgreeOnTheirCommonEdge) {
    const auto corners = unitTriangle.corners();
    std::map<std::array<int, 3>, Point_3> seen; // by the edge's ends, and the step from the first
    constexpr int steps = 7;
    for (int patch = 0; patch < evaluator.patchCount(); ++patch) {
        const std::array<int, 3>& face = GetParam().faces[patch];
        for (int i = 0; i < 3; ++i) {
            const int j = (i + 1) % 3;
            for (int step = 0; step <= steps; ++step) {
                const double t = static_cast<double>(step) / steps;
                const Point_3 p =
                    evaluator.evaluateAsPoint(patch, (1 - t) * corners[i] + t * corners[j]);
                seen[{face[i], face[j], step}] = p;
                // Neighbours with the same orientation run along their common edge in opposite
                // directions, so step 2 from one end is step 5 from the other. The comparison
                // happens when the second patch arrives; a border edge finds no partner.
                if (const auto other = seen.find({face[j], face[i], steps - step});
                    other != seen.end()) {
                    EXPECT_LT(distanceBetween(p, other->second), 1e-12);
                }
            }
        }
    }
}

TEST_P(LimitSurface, ManyThreadsGetWhatOneGets) {
    const auto evaluateAll = [&] {
        std::vector<double> values;
        for (int patch = 0; patch < evaluator.patchCount(); ++patch) {
            for (const glm::dvec2& uv : parameterGrid(9)) {
                appendTriple(values, evaluator.evaluateAsPoint(patch, uv));
                appendTriple(values, evaluator.evaluateJet(patch, uv).duv);
            }
        }
        return values;
    };
    // Sized before the threads start, so that each thread can write its own element through a
    // reference that stays valid.
    std::vector<std::vector<double>> results(8);
    {
        // The inner scope joins the threads at its closing brace, before the results are read.
        std::vector<std::jthread> threads;
        threads.reserve(results.size());
        for (auto& result : results) {
            threads.emplace_back([&] { result = evaluateAll(); });
        }
    }
    // The reference run comes last, so the threads are the first to call this evaluator and would
    // meet any state it fills on demand. Values must be equal exactly, without a tolerance.
    EXPECT_THAT(results, testing::Each(evaluateAll()));
}

TEST(Evaluator, ListsFollowTheParametersAndStayEmptyForAHole) {
    const MeshWorkspace workspace(shapes::tetrahedron().objText() + "t hole 1/0/0 2");
    std::vector<double> positions;
    std::vector<double> uvs;
    const std::unique_ptr<Far::TopologyRefiner> refiner(
        tutorial::readTopologyRefiner("inputMeshes/mesh.obj", Sdc::SCHEME_LOOP, positions, uvs));
    const SubdivSurfEvaluator evaluator(*refiner, positions);

    // Holds the pairs (0.5, 0.5) and (0.3, 0.4) and an odd value that makes no pair. Two points
    // give six coordinates, while the result's uv list still returns all five numbers.
    const std::vector parameters = {0.5, 0.5, 0.3, 0.4, 0.9};
    const SubDivSurfEvalResult result = evaluator.evaluate(1, parameters);
    const SurfaceJet second = evaluator.evaluateJet(1, {0.3, 0.4});
    EXPECT_TRUE(result.valid);
    EXPECT_EQ(result.uv, parameters);
    ASSERT_EQ(result.limitPositions.size(), 6);
    EXPECT_EQ(tripleAt<Point_3>(result.limitPositions, 1),
              evaluator.evaluateAsPoint(1, {0.3, 0.4}));
    EXPECT_EQ(tripleAt<Vector_3>(result.duv, 1), second.duv);
    EXPECT_EQ(tripleAt<Vector_3>(evaluator.evaluate(1, glm::dvec2(0.3, 0.4)).dvv, 0), second.dvv);

    // Face 2, counted from zero, is the hole: the result is marked invalid and has no positions,
    // but still repeats the parameters.
    const SubDivSurfEvalResult hole = evaluator.evaluate(2, parameters);
    EXPECT_FALSE(hole.valid);
    EXPECT_EQ(hole.uv, parameters);
    EXPECT_THAT(hole.limitPositions, IsEmpty());
}
