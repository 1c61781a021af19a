/*
 * Decides whether balls from a one-parameter family, given by their radius, contain a point of the
 * surface. The constructor narrows the surface once to the patches that can matter up to the start
 * radius, and isHit then answers many radii from that list, reordering it as it learns which patch
 * hits. findContact gathers its patches afresh from the box tree and also tells where the surface
 * was met. Both try stored vertices before the costly nearest-point search.
 */
#include "medial/BallProbe.h"

namespace {

/// A vertex this many collision tolerances deep is inside the ball, whatever the rounding.
constexpr double certainDepth = 1.1;

/// Lets the search on a patch choose where to start.
constexpr glm::dvec2 anyStart(-1, -1);

/// A hull without facets always meets the ball, and a flat one does for any centre behind it.
bool hullMeetsBall(const Polyhedron_3& hull, const Point_3& center, double radius) {
    // The first test finds a ball that touches or crosses a facet. A small ball deep inside the
    // hull touches none, and the second test finds it because its centre then lies behind all
    // facets.
    const auto isWithinRadius = [&](const Polyhedron_3::Facet& facet) {
        return CGAL::squared_distance(center, triangleOf(facet)) <= square(radius);
    };
    const auto facesAway = [&](const Polyhedron_3::Facet& facet) {
        const Triangle_3 corners = triangleOf(facet);
        // Corners (0,0,0), (1,0,0) and (0,1,0) face up, so a centre at (0,0,-1) lies behind them
        // and the orientation is negative. This relies on facets that are oriented outwards.
        return CGAL::orientation(corners[0], corners[1], corners[2], center) == CGAL::NEGATIVE;
    };
    return std::any_of(hull.facets_begin(), hull.facets_end(), isWithinRadius) ||
           std::all_of(hull.facets_begin(), hull.facets_end(), facesAway);
}

void moveToFront(std::vector<int>& patches, int patch) {
    const auto position = std::find(patches.begin(), patches.end(), patch);
    if (position != patches.end()) {
        // The others keep their order: moving 9 to the front of 5, 2, 9 gives 9, 5, 2.
        std::rotate(patches.begin(), position, position + 1);
    }
}

} // namespace

// The surface is kept by reference and must outlive the probe.
BallProbe::BallProbe(const LoopMedialPoints& surface, int ownPatch, const TouchingBalls& balls,
                     double startRadius)
    : surface(surface), ownPatch(ownPatch), balls(balls) {
    collectNearbyPatches(startRadius);
}

// Take the smallest ball that has a tesselation vertex well inside it. That vertex hits all larger
// balls, and only patches that reach this ball can hit a smaller one. So one walk through the box
// tree serves the whole bisection.
void BallProbe::collectNearbyPatches(double startRadius) {
    // The inner ball of a radius below the tolerance sticks out of the ball by up to that much.
    const double margin = surface.collisionTolerance;
    const auto isNearby = [&](int patch, double radius) {
        return mayComeWithin(patch, ballOf(radius), radius + margin);
    };

    // The sample's own patch stays the first guess if no vertex shrinks the radius.
    int limitingPatch = ownPatch;
    const auto shrinkToVertices = [&](int patch, double radius) {
        if (!isNearby(patch, radius)) {
            return radius;
        }
        // The patch is listed for the radius known at this moment. Later patches may shrink it
        // further, so the list can hold too many patches until the final limit is known.
        nearbyPatches.push_back(patch);
        const std::vector<double>& positions = surface.newtonStartPatches[patch].vertexPositions;
        for (std::size_t i = 0; i < positions.size() / 3; ++i) {
            // Asking for slightly more than the tolerance keeps the vertex inside despite
            // rounding: a tolerance of 0.01 asks for a depth of 0.011.
            const double reaching = balls.radiusReaching(tripleAt<Point_3>(positions, i),
                                                         certainDepth * surface.collisionTolerance);
            if (reaching < radius) {
                radius = reaching;
                limitingPatch = patch;
            }
        }
        return radius;
    };

    const double limit =
        shrinkOverPatches(surface.patchBoxTree, balls, startRadius, margin, shrinkToVertices);
    std::erase_if(nearbyPatches, [&](int patch) { return !isNearby(patch, limit); });
    moveToFront(nearbyPatches, limitingPatch);
}

// Two passes keep the common case cheap: the first looks at stored vertices, and just the patches
// it could not settle go on to the search. The working list belongs to the object, so threads must
// not share a probe.
bool BallProbe::isHit(double radius) {
    const Ball ball = ballOf(radius);
    patchesInReach.clear();
    for (const int patch : nearbyPatches) {
        if (mayComeWithin(patch, ball, ball.innerRadius)) {
            if (lastVertexInside(patch, ball) && isCandidate(patch, ball)) {
                return true;
            }
            patchesInReach.push_back(patch);
        }
    }
    for (const int patch : patchesInReach) {
        if (search(patch, ball).closerThanRadius && isCandidate(patch, ball)) {
            // The next radius of a bisection is likely to be hit by the same patch. Reordering is
            // possible here because the loop runs over the other list.
            moveToFront(nearbyPatches, patch);
            return true;
        }
    }
    return false;
}

// The patches and their order depend on the ball alone and not on earlier calls of isHit, so the
// same radius gives the same contact.
BallProbe::Contact BallProbe::findContact(double radius) const {
    const Ball ball = ballOf(radius);
    const std::vector<int> patches = ownAndBoxedPatches(ball);
    for (const int patch : patches) {
        if (mayComeWithin(patch, ball, ball.innerRadius)) {
            const auto distance = lastVertexInside(patch, ball);
            if (distance && isCandidate(patch, ball)) {
                return {*distance, patch, {}};
            }
        }
    }

    Contact nearest;
    for (const int patch : patches) {
        // A patch whose bounds are 0.5 away cannot improve on a point found at 0.4 and is skipped.
        // The starting distance is huge, so the first patches are not ruled out by it.
        if (!mayComeWithin(patch, ball, nearest.distance) || !isCandidate(patch, ball)) {
            continue;
        }
        const auto found = search(patch, ball);
        // On a tie the earlier patch is kept. If no search yields a valid point, the patch stays
        // -1.
        if (found.valid && std::sqrt(found.sqDist) < nearest.distance) {
            nearest = {std::sqrt(found.sqDist), patch, found};
        }
        if (found.closerThanRadius) {
            break;
        }
    }
    return nearest;
}

BallProbe::Ball BallProbe::ballOf(double radius) const {
    return {balls.centerAt(radius), radius, surface.innerRadius(radius)};
}

std::vector<int> BallProbe::ownAndBoxedPatches(const Ball& ball) const {
    std::vector<const BoxWithId*> boxes;
    surface.patchBoxTree.all_intersected_primitives(Sphere_3(ball.center, square(ball.radius)),
                                                    std::back_inserter(boxes));
    // The own patch comes first and exactly once, whether or not the ball meets its box.
    std::vector<int> patches = {ownPatch};
    for (const BoxWithId* box : boxes) {
        if (box->patchId != ownPatch) {
            patches.push_back(box->patchId);
        }
    }
    return patches;
}

bool BallProbe::mayComeWithin(int patch, const Ball& ball, double distance) const {
    return surface.shortcutsOf(patch).bounds.mayComeWithin(ball.center, distance);
}

bool BallProbe::isCandidate(int patch, const Ball& ball) const {
    // The own patch needs no test. For the others the cheap box test comes before the walk over
    // the hull's facets.
    return patch == ownPatch ||
           (CGAL::do_intersect(Sphere_3(ball.center, square(ball.radius)),
                               surface.patchBoxes[patch].bbox) &&
            hullMeetsBall(surface.patchHulls[patch], ball.center, ball.radius));
}

/// Its distance from the centre.
std::optional<double> BallProbe::lastVertexInside(int patch, const Ball& ball) const {
    const std::vector<double>& positions = surface.newtonStartPatches[patch].vertexPositions;
    // Runs from the last vertex to the first and stops at the first one inside, which need not be
    // the nearest. The decrement within the condition lets the unsigned index reach 0 and handles
    // an empty patch.
    for (std::size_t i = positions.size() / 3; i-- > 0;) {
        const double sqDist = CGAL::squared_distance(tripleAt<Point_3>(positions, i), ball.center);
        if (sqDist < square(ball.innerRadius)) {
            return std::sqrt(sqDist);
        }
    }
    return std::nullopt;
}

LoopMedialPoints::ClosestPointSolution BallProbe::search(int patch, const Ball& ball) const {
    return surface.findPointCloserThanRadiusOrClosestPointOnPatch(ball.center, patch, ball.radius,
                                                                  anyStart);
}
