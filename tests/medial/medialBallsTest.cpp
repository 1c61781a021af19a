/*
 * Checks the medial balls that LoopMedialPoints finds by shrinking a ball which touches the
 * surface at a sample. Parameterised tests run over several shapes and judge the balls in three
 * ways: against dense surface points, against a slow search without shortcuts, and against a
 * second configuration of the same class. Further tests check the bounds that let patches and
 * facets be skipped, and the nearest point search on a single patch. Fixtures write the mesh file
 * first and then build the surface from it.
 */
#include "medial/LoopMedialPoints.h"
#include "support/geometry.h"
#include "support/shapes.h"
#include "support/workspace.h"

#include <glm/geometric.hpp>

namespace {

using Result = LoopMedialPoints::CalculationResultMedialPoint;

/// The bisection without any shortcut: every patch is looked at for the start radius, and every
/// candidate is searched in every step.
class PlainSearch {
public:
    // Bisects between lower, where the ball was empty, and upper, where it was hit or has its
    // start size. The first test is made at the start radius itself; if that ball is empty, both
    // limits meet and the radius stays exactly as it was. With a start of 8, a hit leads to 4, an
    // empty ball there to 6, and a hit there to 5. The step that ends the loop is not counted in
    // iterations.
    PlainSearch(const LoopMedialPoints& surface, const Result& sample, bool outer)
        : surface(surface), sample(sample), upper(startRadius(outer)), radius(upper) {
        for (double lower = 0;; ++iterations) {
            const double tested = radius;
            (isHit(tested) ? upper : lower) = tested;
            radius = (lower + upper) * 0.5;
            if (std::abs(tested - radius) < surface.pointTolerance) {
                break;
            }
        }
    }

private:
    // Finds a ball that surely holds a whole patch, as a larger one need not be tried.
    double startRadius(bool outer) const {
        // The limit where no patch gives a smaller bound.
        double smallest = surface.diameter * (outer ? 10 : 1);
        for (const TesselatedPatch& patch : surface.sphereShrinkingPatches) {
            double bound = 0;
            for (const int index : patch.controlPointIndices) {
                const Vector_3 d = surface.controlPoints[index] - sample.footPoint;
                const double height = dot(d, -sample.normal);
                // A ball that touches the foot point and also passes through a control point at
                // offset d has radius |d|² / (2 * height). An offset of length 2 at height 1 gives
                // 2. A point on or behind the tangent plane is never reached, so its patch sets no
                // bound.
                bound = std::max(bound, height > 0 ? 0.5 * d.squared_length() / height : HUGE_VAL);
            }
            // The largest value within a patch makes the ball hold all its control points, and
            // being convex also their hull. One such patch is enough, hence the smallest value
            // over the patches.
            smallest = std::min(smallest, bound);
        }
        return smallest;
    }

    // Tells whether the ball can meet the convex hull of the patch's control points.
    bool isCandidate(int patch, const Sphere_3& ball) const {
        const Polyhedron_3& hull = surface.patchHulls[patch];
        bool near = false;
        bool inside = true;
        for (auto facet = hull.facets_begin(); facet != hull.facets_end(); ++facet) {
            const Triangle_3 t = triangleOf(*facet);
            near |= CGAL::squared_distance(ball.center(), t) <= ball.squared_radius();
            // A ball deep within the hull touches no facet, so near alone would miss it. The
            // facets face outwards, which puts an inner point on the negative side of each.
            inside &= CGAL::orientation(t[0], t[1], t[2], ball.center()) == CGAL::NEGATIVE;
        }
        // The sample's own patch is searched in any case, since the foot point on it touches the
        // ball.
        return patch == sample.patch ||
               (CGAL::do_intersect(ball, surface.patchBoxes[patch].bbox) && (near || inside));
    }

    // Looks for surface inside the ball of radius r and starts its records anew, so after the
    // constructor they describe the last radius tested, not the final midpoint.
    bool isHit(double r) {
        const Point_3 center = sample.footPoint - r * sample.normal;
        vertexContacts.clear();
        searchContacts.clear();
        nearest = HUGE_VAL;
        for (int patch = 0; patch < surface.evaluator->patchCount(); ++patch) {
            if (!isCandidate(patch, Sphere_3(center, r * r))) {
                continue;
            }
            const TesselatedPatch& tesselation = surface.newtonStartPatches[patch];
            for (int i = 0; i < tesselation.vertexCount(); ++i) {
                const double sqDist = CGAL::squared_distance(tesselation.outPos(i), center);
                // The foot point lies on the sphere itself. Without the tolerance, rounding could
                // make it a hit on its own ball.
                if (sqDist < square(r - surface.collisionTolerance)) {
                    vertexContacts[patch] = std::sqrt(sqDist);
                }
            }
            // The start (-1, -1) lies outside the parameter triangle and stands for no given
            // start.
            const auto found =
                surface.findPointCloserThanRadiusOrClosestPointOnPatch(center, patch, r, {-1, -1});
            nearest = std::min(nearest, std::sqrt(found.sqDist));
            if (found.closerThanRadius) {
                searchContacts[patch] = std::sqrt(found.sqDist);
            }
        }
        return !vertexContacts.empty() || !searchContacts.empty();
    }

    // The order of these members matters: startRadius reads surface and sample to set upper, and
    // radius copies upper. Both references must outlive the object.
    const LoopMedialPoints& surface;
    const Result& sample;
    double upper;

public:
    double radius;
    int iterations = 0;

    // What the last step found: the hits by patch, and the least distance.
    std::map<int, double> vertexContacts;
    std::map<int, double> searchContacts;
    double nearest = 0;
};

class MedialBalls : public testing::TestWithParam<TestShape> {
protected:
    // Declared before surface, whose constructor needs the mesh file in place.
    MeshWorkspace workspace{GetParam().objText()};
    LoopMedialPoints surface{"mesh.obj", 3, 6, 6, true, false, false};

    // Computes the inner and the outer ball afresh at each distinct sample. The 3 must match the
    // first level given to surface, or the vertex numbers would not fit the patches.
    void forEachBall(const std::function<void(const Result&, bool outer)>& check) const {
        const auto samples = collectUniqueTesselationVertices(surface.sphereShrinkingPatches,
                                                              surface.controlFacets, 3);
        for (const auto& [patch, vertex] : samples.origins) {
            for (const bool outer : {false, true}) {
                SCOPED_TRACE(testing::Message() << "patch " << patch << ", vertex " << vertex
                                                << (outer ? ", outer" : ", inner"));
                check(surface.findMedialPoint(patch, vertex, outer), outer);
            }
        }
    }
};

INSTANTIATE_TEST_SUITE_P(, MedialBalls,
                         testing::Values(shapes::tetrahedron(), shapes::bipyramid(9),
                                         shapes::torus(), shapes::triangle(), shapes::fans(),
                                         shapes::flatSheet(), shapes::overlappingBodies(),
                                         shapes::example("needle"), shapes::example("saddle")),
                         rowName);

} // namespace

TEST_P(MedialBalls, AreEmptyAndCannotGrow) {
    const std::vector<Point_3> dense = surfacePoints(*surface.evaluator, 50);
    const double diameter = surface.diameter;
    forEachBall([&](const Result& ball, bool outer) {
        EXPECT_NEAR(distanceBetween(ball.center, ball.footPoint), ball.radius, 1e-12 * diameter);
        // The slack allows for the tolerance of the search.
        EXPECT_GT(distanceToNearest(ball.center, dense), ball.radius - 5e-4 * diameter);

        // A ball that kept the largest allowed size was stopped by nothing, so there is no contact
        // to look for.
        if (ball.radius != (outer ? 10 : 1) * diameter) {
            // With a diameter of 1, a radius of 0.5 grows to 0.511. The centre moves along the
            // normal, so the larger ball still touches the foot point.
            const double larger = 1.02 * ball.radius + 1e-3 * diameter;
            const auto holdsOneOf = [&](const std::vector<Point_3>& points) {
                return distanceToNearest(ball.footPoint - larger * ball.normal, points) <
                       larger - 0.5 * surface.collisionTolerance;
            };
            // A tiny ball, or a shallow contact, needs a closer look.
            EXPECT_TRUE(holdsOneOf(dense) || holdsOneOf(surfacePoints(*surface.evaluator, 600)));
        }
    });
}

TEST_P(MedialBalls, AreThoseOfTheSearchWithoutShortcuts) {
    forEachBall([&](const Result& ball, bool outer) {
        const PlainSearch plain(surface, ball, outer);
        // Exact equality is meant: both searches halve the same interval, and a single different
        // answer about a hit would lead to another radius.
        EXPECT_EQ(ball.radius, plain.radius);
        EXPECT_EQ(ball.iterations, plain.iterations);

        // Vertex contacts take precedence over those of the search. Several patches may be hit in
        // the last step, and any one of them is accepted.
        const auto& hits =
            plain.vertexContacts.empty() ? plain.searchContacts : plain.vertexContacts;
        if (hits.empty()) {
            EXPECT_EQ(ball.dist2Surf, plain.nearest);
        } else {
            EXPECT_THAT(hits, testing::Contains(testing::Pair(ball.closestPatch, ball.dist2Surf)));
        }
    });
}

TEST_P(MedialBalls, AgreeWithGaussNewtonStepsOnOneThread) {
    // The last flag selects the Gauss-Newton steps, as in the NearestPoint tests.
    const LoopMedialPoints other("mesh.obj", 3, 6, 6, false, false, true);
    // The loop below compares balls by index, which needs the same samples in the same order.
    ASSERT_EQ(other.surfaceSamples, surface.surfaceSamples);
    const std::vector<Point_3> dense = surfacePoints(*surface.evaluator, 50);

    // A ball that hugs the surface can grow by some percent and barely cut into it, so a few radii
    // differ. Those balls must be empty all the same.
    std::size_t differing = 0;
    for (const auto side :
         {&LoopMedialPoints::innerMedialSpheres, &LoopMedialPoints::outerMedialSpheres}) {
        for (std::size_t k = 0; k < surface.surfaceSamples.size(); ++k) {
            const auto& [center, radius] = (other.*side)[k];
            differing += std::abs(radius - (surface.*side)[k].second) > 1e-4 * surface.diameter;
            EXPECT_GT(distanceToNearest(center, dense), radius - 5e-4 * surface.diameter) << k;
        }
    }
    // One ball in twenty may differ over both sides: with 100 samples that is 10 of 200.
    EXPECT_LE(differing, 2 * surface.surfaceSamples.size() / 20);
}

TEST_P(MedialBalls, BoundsHoldTheirPatchAndFindItsNearestFacet) {
    const std::vector<Point_3> queries = surfacePoints(*surface.evaluator, 1);
    for (int patch = 0; patch < surface.evaluator->patchCount(); ++patch) {
        const auto& shortcuts = surface.shortcutsOf(patch);
        for (const glm::dvec2& uv : parameterGrid(23)) {
            // Shrinking the grid towards the corner (0, 0) tests the bounds close to that corner
            // too.
            for (const double zoom : {1.0, 1e-2, 1e-3}) {
                ASSERT_TRUE(shortcuts.bounds.mayComeWithin(
                    surface.evaluator->evaluateAsPoint(patch, zoom * uv), 0));
            }
        }

        const TesselatedPatch& tesselation = surface.newtonStartPatches[patch];
        for (const Point_3& p : queries) {
            std::pair nearest(HUGE_VAL, 0);
            for (int facet = 0; facet < tesselation.facetCount(); ++facet) {
                const auto [a, b, c] = tesselation.facetCorners(facet);
                // Pairs compare by distance and then by index, so of equally near facets the
                // lowest wins. The facet bounds must settle ties in the same way.
                nearest = std::min(
                    nearest,
                    {std::get<2>(LoopMedialPoints::closestPointOnTriangle(p, a, b, c)), facet});
            }
            ASSERT_EQ(shortcuts.facetBounds.nearestPoint(tesselation, p).facet, nearest.second);
        }
    }
}

TEST(MedialBallAtACorner, HasAProperSizeWhereTheDerivativesAreParallel) {
    const MeshWorkspace workspace(shapes::example("saddle").objText());
    const LoopMedialPoints surface("mesh.obj", 2, 4, 6, true, false, false);
    // At level 2, vertex 2 is the corner (1, 0) and vertex 4 the corner (0, 1).
    for (const auto& [patch, vertex] : {std::pair{7, 4}, {24, 2}}) {
        for (const bool outer : {false, true}) {
            const Result ball = surface.findMedialPoint(patch, vertex, outer);
            // Confirms that the case is the intended one: with parallel derivatives their cross
            // product gives no usable normal. A wrong normal would tilt the ball into the surface
            // and make it small.
            ASSERT_LT(length(CGAL::cross_product(ball.du, ball.dv)), 1e-9);
            EXPECT_GT(ball.radius, 0.5 * surface.diameter);
        }
    }
}

class NearestPoint : public testing::TestWithParam<bool> {
protected:
    MeshWorkspace workspace{shapes::bipyramid(5).objText()};
    LoopMedialPoints surface{"mesh.obj", 1, 2, 9, true, false, GetParam()};
};

INSTANTIATE_TEST_SUITE_P(GaussNewton, NearestPoint, testing::Bool());

TEST_P(NearestPoint, IsTheFootOfAPointAboveThePatch) {
    for (const glm::dvec2 uv :
         {glm::dvec2(0.3, 0.35), glm::dvec2(0.15, 0.2), glm::dvec2(0.2, 0.6)}) {
        const SurfaceJet foot = surface.evaluator->evaluateJet(0, uv);
        // Moving 0.1 along the normal makes foot the nearest point, at a known distance.
        const Point_3 above =
            foot.position + 0.1 * normalized(CGAL::cross_product(foot.du, foot.dv));
        const auto search = [&](double radius, const glm::dvec2& start) {
            return surface.findPointCloserThanRadiusOrClosestPointOnPatch(above, 0, radius, start);
        };
        for (const glm::dvec2 start : {glm::dvec2(-1, -1), glm::dvec2(0.3, 0.3)}) {
            // A point within the collision tolerance of the sphere is not inside the ball.
            const auto found = search(0.1 + 0.9 * surface.collisionTolerance, start);
            EXPECT_FALSE(found.closerThanRadius);
            EXPECT_LT(glm::distance(found.uv, uv), 1e-7);
            EXPECT_LE(found.newtonSteps, GetParam() ? 20 : 5);
            // A hit must be nearer than the radius less the tolerance. With 0.9 tolerances added
            // the limit falls just below 0.1, and with 1.1 just above it.
            EXPECT_TRUE(search(0.1 + 1.1 * surface.collisionTolerance, start).closerThanRadius);
        }
        // A radius of 5 already holds the first point looked at, so the search returns before a
        // step and deltaUV keeps its initial value.
        EXPECT_EQ(search(5, {-1, -1}).deltaUV, glm::dvec2(10, 10)) << "no step from a start inside";
    }
    // The bipyramid has ten faces, 0 to 9, so patch 10 does not exist.
    EXPECT_FALSE(
        surface.findPointCloserThanRadiusOrClosestPointOnPatch({0, 0, 0}, 10, 1, {-1, -1}).valid);
}

TEST_P(NearestPoint, LiesOnTheBorderForAPointBesideThePatch) {
    for (int patch = 1; patch < surface.evaluator->patchCount(); ++patch) {
        const Point_3 beside = surface.evaluator->evaluateAsPoint(patch, {0.3, 0.45});
        // A radius of 0 keeps the search from stopping early at a point inside the ball, so it
        // runs on to the nearest one.
        const auto found =
            surface.findPointCloserThanRadiusOrClosestPointOnPatch(beside, 0, 0, {-1, -1});
        const double expected = distanceToNearest(beside, patchPoints(*surface.evaluator, 0, 300));
        EXPECT_TRUE(found.onBorder) << patch;
        EXPECT_NEAR(std::sqrt(found.sqDist), expected, 1e-5) << patch;
    }
}
