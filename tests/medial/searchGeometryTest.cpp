/*
 * Checks the small numeric parts of the nearest point search: pseudo-inverse, point to triangle
 * distance, segment intersection, cutting a step at the border, and the two kinds of step. The
 * expected values are worked out by hand or taken from CGAL, and cases on either side of a
 * tolerance show where it ends.
 */
#include "medial/searchSteps.h"
#include "support/workspace.h"

#include <glm/geometric.hpp>

#include <random>

TEST(SearchGeometry, PseudoInverseDropsWhatHasNoRank) {
    const auto invert = [](const Eigen::MatrixXd& m) {
        return LoopMedialPoints::pseudoInverse(m, 0x1p-52);
    };
    const Eigen::MatrixXd full{{1, 2}, {0, 3}, {-1, 1}};
    EXPECT_TRUE((invert(full) * full).isIdentity(1e-14));

    const Eigen::MatrixXd parallel{{1, 2}, {2, 4}, {2, 4}};
    // The second column is twice the first, so the rank is 1. The pseudo-inverse is then the
    // transpose over the sum of squared entries, 45.
    EXPECT_TRUE(invert(parallel).isApprox(parallel.transpose() / 45, 1e-14));
    EXPECT_EQ(invert(Eigen::MatrixXd::Zero(3, 2)), Eigen::MatrixXd::Zero(2, 3));
}

TEST(SearchGeometry, ClosestPointOnTriangleAgreesWithTheKernel) {
    std::mt19937 random(1);
    std::uniform_real_distribution<double> coordinate(-1, 1);
    const auto anyPoint = [&] {
        return Point_3{coordinate(random), coordinate(random), coordinate(random)};
    };
    for (int i = 0; i < 1000; ++i) {
        const Point_3 p = anyPoint(), a = anyPoint(), b = anyPoint(), c = anyPoint();
        const auto [weightA, weightB, distance] =
            LoopMedialPoints::closestPointOnTriangle(p, a, b, c);
        EXPECT_NEAR(square(distance), CGAL::squared_distance(p, Triangle_3(a, b, c)), 1e-10);
        EXPECT_NEAR(distanceBetween(p, CGAL::barycenter(a, weightA, b, weightB, c)), distance,
                    1e-9);
    }

    // Here the weight of b equals x. Slightly negative weights are kept, and beyond about 1e-9 the
    // point is moved onto the edge.
    const auto weightOfB = [](double x) {
        return std::get<1>(
            LoopMedialPoints::closestPointOnTriangle({x, 0.5, 1}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
    };
    EXPECT_EQ(weightOfB(-5e-10), -5e-10) << "still counts as inside";
    EXPECT_EQ(weightOfB(-2e-9), 0);
}

TEST(SearchGeometry, SegmentsAgainstTheLowerEdge) {
    const glm::dvec2 untouched(-1, -1);
    // Each case holds start, end and expected point, where untouched means no intersection. A
    // segment along the edge gives its end, clamped to the edge: 0.7 stays, 1.5 becomes 1 and -0.2
    // becomes 0. A start a hair below the edge counts as lying on it, but a crossing just past its
    // end does not count.
    const std::vector<std::array<glm::dvec2, 3>> cases = {
        {{{0.5, 0.5}, {0.5, -0.5}, {0.5, 0}}},
        {{{1, 1}, {1, -1}, {1, 0}}},
        {{{1 + 1e-13, 1}, {1 + 1e-13, -1}, untouched}},
        {{{0.5, -5e-13}, {0.5, -1}, {0.5, -5e-13}}},
        {{{0.5, 0.5}, {0.5, 0.1}, untouched}},
        {{{0.2, 0}, {0.7, 0}, {0.7, 0}}},
        {{{0.2, 0}, {1.5, 0}, {1, 0}}},
        {{{-0.5, 0}, {-0.2, 0}, {0, 0}}},
        {{{0, 0.5}, {1, 0.5}, untouched}},
        {{{0.5, 0}, {0.5, 0}, untouched}},
    };
    for (const auto& [from, to, expected] : cases) {
        glm::dvec2 out = untouched;
        EXPECT_EQ(LoopMedialPoints::intersectLineSegments(from, to, {0, 0}, {1, 0}, out),
                  expected != untouched);
        EXPECT_EQ(out, expected) << from.x << ", " << from.y << " to " << to.x << ", " << to.y;
    }
}

TEST(SearchSteps, AStepIsCutWhereItLeavesTheTriangle) {
    // The second argument is the target, not an offset: halfway to (0.5, -0.25) the line meets v =
    // 0 at u = 0.375.
    EXPECT_EQ(cutAtBorder({0.25, 0.25}, {0.5, -0.25}), glm::dvec2(0.375, 0));
    EXPECT_EQ(cutAtBorder({0.25, 0.25}, {-0.25, 0.5}), glm::dvec2(0, 0.375));
    EXPECT_EQ(cutAtBorder({0.25, 0.25}, {1.25, 1.25}), glm::dvec2(0.5, 0.5));
    EXPECT_EQ(cutAtBorder({0.25, 0.25}, {1 + 5e-13, 0}), glm::dvec2(1, 0));
}

TEST(SearchSteps, NewtonUsesTheBendingOnlyWhereItLeadsToAMinimum) {
    ClosestPointSolution at;
    at.du = {1, 0, 0};
    at.dv = {0, 2, 0};
    at.diff = {1, 2, 1};
    at.duu = {0, 0, 1};
    // The slopes are 1 and 4. Bending adds diff · duu = 1 to du · du = 1, so the step is -1/2 and
    // -4/4.
    EXPECT_EQ(newtonStep(at).step, glm::dvec2(-0.5, -1));
    EXPECT_EQ(newtonStep(at).conditionNumber, 2);

    at.duu = {0, 0, -3};
    // Now bending would give 1 - 3 = -2, which leads to no minimum. It is dropped, leaving the
    // Gauss-Newton step.
    EXPECT_EQ(newtonStep(at).step, glm::dvec2(-1, -1));
    EXPECT_EQ(newtonStep(at).conditionNumber, 4);
    EXPECT_LT(glm::distance(gaussNewtonStep(at), glm::dvec2(-1, -1)), 1e-14);
    EXPECT_THAT(tangentialResidual(at, 1e-6), testing::Optional(std::sqrt(5.0)));
    // The limit drops derivatives that are too short. At 1.5 only dv, of length 2, is left, and at
    // 2 neither is.
    EXPECT_THAT(tangentialResidual(at, 1.5), testing::Optional(2));
    EXPECT_FALSE(tangentialResidual(at, 2));

    at.du = {1e-4, 0, 0};
    at.dv = at.duu = CGAL::NULL_VECTOR;
    EXPECT_LT(glm::distance(newtonStep(at).step, glm::dvec2(-1e-12, 0)), 1e-24);
    // Gauss-Newton divides the slope 1e-4 by the square 1e-8, while Newton's step stays tiny.
    EXPECT_LT(glm::distance(gaussNewtonStep(at), glm::dvec2(-1e4, 0)), 1e-9);
}
