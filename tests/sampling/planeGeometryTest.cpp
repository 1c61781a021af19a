/*
 * Checks two plane helpers of the sampling on small inputs whose answers can be worked out by
 * hand: the closest point on a triangle and the constrained Delaunay triangulation. Triangle lists
 * are first brought into one fixed form, because their order and starting corners carry no
 * meaning.
 */
#include "sampling/LoopEpsSampling.h"
#include "sampling/closestPointOnTriangle2D.h"
#include "support/workspace.h"

namespace {

/// Each triangle rotated to begin at its lowest index, and all of them sorted.
std::vector<std::vector<int>> canonical(std::vector<std::vector<int>> triangles) {
    for (std::vector<int>& t : triangles) {
        // Rotating keeps the winding, which sorting the corners would lose: 4 3 0 becomes 0 4 3.
        std::rotate(t.begin(), std::min_element(t.begin(), t.end()), t.end());
    }
    std::sort(triangles.begin(), triangles.end());
    return triangles;
}

} // namespace

TEST(ClosestPointOnTriangle2D, CoversEveryRegionInBothOrientations) {
    // One point inside, one beyond each corner and one beyond each edge.
    const std::vector<std::pair<glm::dvec2, glm::dvec2>> cases = {
        {{0.2, 0.3}, {0.2, 0.3}}, {{-1, -1}, {0, 0}},      {{2, -1}, {1, 0}},
        {{-1, 3}, {0, 1}},        {{0.25, -1}, {0.25, 0}}, {{-1, 0.25}, {0, 0.25}},
        {{1, 0.5}, {0.75, 0.25}}};
    for (const auto& [p, expected] : cases) {
        EXPECT_EQ(closestPointOnTriangle2D(p, {0, 0}, {1, 0}, {0, 1}), expected);
        EXPECT_EQ(closestPointOnTriangle2D(p, {1, 0}, {0, 0}, {0, 1}), expected);
    }
}

TEST(ConstrainedDelaunay, KeepsConstraintsAndUsesTheLastOfEqualPoints) {
    // Points 1 and 4 coincide, and the faces must name 4. Without a constraint the short diagonal
    // from 4 to 3 is chosen; the constraint forces the long one.
    const std::vector<Point_2> kite = {{0, 0}, {3, -1}, {6, 0}, {3, 1}, {3, -1}};
    EXPECT_THAT(canonical(LoopEpsSampling::buildCDT(kite, {})),
                ElementsAre(ElementsAre(0, 4, 3), ElementsAre(2, 3, 4)));
    EXPECT_THAT(canonical(LoopEpsSampling::buildCDT(kite, {{0, 2}})),
                ElementsAre(ElementsAre(0, 2, 3), ElementsAre(0, 4, 2)));
    EXPECT_THAT(LoopEpsSampling::buildCDT({{0, 0}, {1, 1}, {2, 2}}, {{0, 2}}), IsEmpty());

    // The pair 7, 7 is reported for its range, so that check comes first, and -1 wraps to the
    // largest 64-bit number. The pair 1, 4 joins equal points and gives no warning.
    const Console console = captureConsole([&] {
        EXPECT_EQ(LoopEpsSampling::buildCDT(kite, {{3, 3}, {7, 7}, {-1, 2}, {1, 4}}).size(), 2);
    });
    EXPECT_EQ(console.err,
              "[build_cdt] Warning: skipping degenerate constraint with identical endpoints (3).\n"
              "[build_cdt] Warning: skipping invalid constraint (7,7) index out of range.\n"
              "[build_cdt] Warning: skipping invalid constraint (18446744073709551615,2) index out "
              "of range.\n");
}
