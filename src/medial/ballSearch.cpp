// The medial ball of one sample, by bisection of its radius.

#include "medial/LoopMedialPoints.h"
#include "medial/sampleNormal.h"

#include <set>

namespace {

using Solution = LoopMedialPoints::ClosestPointSolution;

constexpr double outerLimitInDiameters = 10;
constexpr double noDistance = std::numeric_limits<float>::max();

/// The radius at which the ball holds all control points of the patch; 0 if it never does.
double radiusHolding(const LoopMedialPoints& surface, int patch, const Point_3& footPoint,
                     const Vector_3& normal) {
    double radius = 0;
    for (const int index : surface.sphereShrinkingPatches[patch].controlPointIndices) {
        const Vector_3 offset = surface.controlPoints[index] - footPoint;
        const double height = dot(offset, -normal);
        if (height <= 0) {
            return 0;
        }
        radius = std::max(radius, 0.5 * offset.squared_length() / height);
    }
    return radius;
}

bool hullMeetsBall(const Polyhedron_3& hull, const Point_3& center, double radius) {
    bool inside = true;
    for (auto facet = hull.facets_begin(); facet != hull.facets_end(); ++facet) {
        const Triangle_3 triangle = triangleOf(*facet);
        if (CGAL::squared_distance(center, triangle) <= square(radius)) {
            return true;
        }
        inside &=
            CGAL::orientation(triangle[0], triangle[1], triangle[2], center) == CGAL::NEGATIVE;
    }
    return inside;
}

struct Contact {
    double distance = noDistance;
    int patch = -1;
    Solution solution;
};

Contact examine(const LoopMedialPoints& surface, std::set<int> candidatePatches,
                const Point_3& center, double radius) {
    std::vector<const BoxWithId*> boxes;
    surface.patchBoxTree.all_intersected_primitives(Sphere_3(center, square(radius)),
                                                    std::back_inserter(boxes));
    for (const BoxWithId* box : boxes) {
        if (hullMeetsBall(surface.patchHulls[box->patchId], center, radius)) {
            candidatePatches.insert(box->patchId);
        }
    }

    Contact best;
    for (const int patch : candidatePatches) {
        const TesselatedPatch& tesselation = surface.newtonStartPatches[patch];
        for (int vertex = 0; vertex < tesselation.vertexCount(); ++vertex) {
            const double sqDist = CGAL::squared_distance(tesselation.outPos(vertex), center);
            if (sqDist < surface.squaredInnerRadius(radius)) {
                best.distance = std::sqrt(sqDist);
                best.patch = patch;
                best.solution.closerThanRadius = true;
            }
        }
    }
    for (const int patch : candidatePatches) {
        if (best.solution.closerThanRadius) {
            break;
        }
        const Solution found =
            surface.findPointCloserThanRadiusOrClosestPointOnPatch(center, patch, radius, {-1, -1});
        if (found.valid && std::sqrt(found.sqDist) < best.distance) {
            best = {std::sqrt(found.sqDist), patch, found};
        }
    }
    return best;
}

} // namespace

LoopMedialPoints::CalculationResultMedialPoint
LoopMedialPoints::findMedialPoint(const int& patch, const int& vertex, bool outer) const {
    const TesselatedPatch& tesselation = sphereShrinkingPatches[patch];
    CalculationResultMedialPoint ball;
    ball.patch = patch;
    ball.footPointIdx = vertex;
    ball.du = tesselation.getDu(vertex);
    ball.dv = tesselation.getDv(vertex);
    ball.footPoint = tesselation.outPos(vertex);
    ball.footPointUV = tesselation.outCoords(vertex);
    ball.normal = sampleNormal(*this, patch, vertex).value() * (outer ? -1 : 1);

    double startRadius = outer ? outerLimitInDiameters * diameter : diameter;
    std::set<int> candidatePatches;
    for (int k = 0; k < std::ssize(sphereShrinkingPatches); ++k) {
        const double bound = radiusHolding(*this, k, ball.footPoint, ball.normal);
        if (bound > 0 && bound < startRadius) {
            startRadius = bound;
            candidatePatches = {k};
        } else if (bound == startRadius) {
            candidatePatches.insert(k);
        }
    }

    double lower = 0;
    double upper = startRadius;
    ball.radius = startRadius;
    while (ball.iterations < maxIterations) {
        const double radius = ball.lastRadius = ball.radius;
        candidatePatches.insert(patch);
        const Contact contact =
            examine(*this, candidatePatches, ball.footPoint - radius * ball.normal, radius);
        ball.dist2Surf = contact.distance;
        ball.closestPatch = contact.patch;
        (contact.solution.closerThanRadius ? upper : lower) = radius;
        ball.radius = (lower + upper) * 0.5;
        if (std::abs(radius - ball.radius) < pointTolerance) {
            ball.newtonSteps = contact.solution.newtonSteps;
            ball.newtonDeltaUV = std::hypot(contact.solution.deltaUV.x, contact.solution.deltaUV.y);
            break;
        }
        candidatePatches.clear();
        ++ball.iterations;
    }
    ball.center = ball.footPoint - ball.radius * ball.normal;
    return ball;
}
