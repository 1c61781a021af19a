// Points, segments and triangles, as the nearest-point search needs them.

#include "medial/searchCommon.h"
#include "utilities/SymmetricMatrix2.h"

#include <glm/geometric.hpp>

namespace {

/// A projection whose barycentric weights are out of range by no more than this counts as inside.
constexpr double barycentricBand = 1e-9;

/// The weights of a, b and c at a point in their plane.
std::array<double, 3> barycentricWeights(const Point_3& p, const Point_3& a, const Point_3& b,
                                         const Point_3& c) {
    // Solves the 2x2 normal equations for the weights of b and c; the weight of a is what is
    // missing to 1. At p = a the right-hand side is zero, which gives 1, 0, 0.
    const Vector_3 ab = b - a;
    const Vector_3 ac = c - a;
    const glm::dvec2 weights =
        SymmetricMatrix2::gram(ab, ac).solve({dot(p - a, ab), dot(p - a, ac)});
    return {1 - weights.x - weights.y, weights.x, weights.y};
}

// The normal need not have unit length, as the division by its squared length makes up for it. For
// the plane 2z - 2 = 0 and p = (0, 0, 3), the factor is (6 - 2) / 4 = 1, and p moves by (0, 0, 2)
// to z = 1.
Point_3 projectOntoPlane(const Point_3& p, const Kernel::Plane_3& plane) {
    const Vector_3 normal = plane.orthogonal_vector();
    return p - normal * ((dot(normal, p - CGAL::ORIGIN) + plane.d()) / normal.squared_length());
}

double cross(const glm::dvec2& a, const glm::dvec2& b) {
    return a.x * b.y - a.y * b.x;
}

// Expects parallel segments and a q of nonzero length. They can only meet if p1 lies on the line
// of q, which its distance from its foot on that line decides.
bool intersectParallelSegments(const glm::dvec2& p1, const glm::dvec2& p2, const glm::dvec2& q1,
                               const glm::dvec2& q2, glm::dvec2& out) {
    const glm::dvec2 dq = q2 - q1;
    const glm::dvec2 foot = q1 + glm::dot(p1 - q1, dq) / glm::dot(dq, dq) * dq;
    if (glm::distance(foot, p1) >= parameterTolerance) {
        return false;
    }

    const double toFirst = glm::distance(p2, q1);
    const double toSecond = glm::distance(p2, q2);
    if (glm::length(dq) >= std::max(toFirst, toSecond)) {
        out = p2;
    } else {
        // Here p2 lies beyond an end of q, and the nearer end is taken. With q from (0, 0) to (1,
        // 0) and p2 = (1.5, 0), the distances are 1.5 and 0.5, so the result is (1, 0).
        out = toSecond > toFirst ? q1 : q2;
    }
    return true;
}

} // namespace

std::tuple<double, double, double> LoopMedialPoints::closestPointOnTriangle(const Point_3& p,
                                                                            const Point_3& a,
                                                                            const Point_3& b,
                                                                            const Point_3& c) {
    // The projection is the answer if it falls into the triangle; otherwise the nearest point is
    // on an edge. Only the weights of a and b are returned, and that of c is 1 minus both.
    Point_3 nearest = projectOntoPlane(p, Kernel::Plane_3(a, b, c));
    std::array<double, 3> weights = barycentricWeights(nearest, a, b, c);
    const bool inside = std::all_of(weights.begin(), weights.end(), [](double weight) {
        return weight >= -barycentricBand && weight <= 1 + barycentricBand;
    });
    if (!inside) {
        nearest = nearestOnEdges(p, a, b, c);
        weights = barycentricWeights(nearest, a, b, c);
    }
    return {weights[0], weights[1], distanceBetween(p, nearest)};
}

bool LoopMedialPoints::intersectLineSegments(glm::dvec2 p1, glm::dvec2 p2, glm::dvec2 q1,
                                             glm::dvec2 q2, glm::dvec2& out) {
    const glm::dvec2 dp = p2 - p1;
    const glm::dvec2 dq = q2 - q1;
    // Both directions are scaled to unit length, so the tolerance applies to the sine of the angle
    // between them, whatever the lengths of the segments.
    if (std::abs(cross(dp / glm::length(dp), dq / glm::length(dq))) < parameterTolerance) {
        return intersectParallelSegments(p1, p2, q1, q2, out);
    }

    // A segment of length zero makes these NaN, which passes no comparison.
    const double t = cross(q1 - p1, dq) / cross(dp, dq);
    // Both follow from p1 + t dp = q1 + s dq by taking the cross product with dq or dp. From
    // (0.25, 0.25) to (0.25, -0.25) against (0, 0) to (1, 0), t is 0.5 and s is 0.25, and they
    // meet at (0.25, 0).
    const double s = cross(q1 - p1, dp) / cross(dp, dq);
    const bool crosses = t > -parameterTolerance && s > -parameterTolerance && t <= 1 && s <= 1;
    if (crosses) {
        // A t just below zero has passed the test, and the clamp keeps the result from lying
        // behind p1. Without a crossing `out` stays as it was.
        out = p1 + std::max(t, 0.0) * dp;
    }
    return crosses;
}
