/*
 * Finds the nearest point by projecting p, seen from each corner, on the two sides that leave a.
 * The signs of these six dot products decide the region: corners come first, then edges, and what
 * is left is the inside, where p is its own answer.
 */
#include "sampling/closestPointOnTriangle2D.h"

#include <glm/geometric.hpp>

// Tests the Voronoi regions of the corners, then those of the edges.
glm::dvec2 closestPointOnTriangle2D(const glm::dvec2& p, const glm::dvec2& a, const glm::dvec2& b,
                                    const glm::dvec2& c) {
    const glm::dvec2 ab = b - a;
    const glm::dvec2 ac = c - a;
    struct Projections {
        double ab, ac;
    };
    const auto seenFrom = [&](const glm::dvec2& corner) {
        return Projections{glm::dot(ab, p - corner), glm::dot(ac, p - corner)};
    };
    const Projections fromA = seenFrom(a);
    const Projections fromB = seenFrom(b);
    const Projections fromC = seenFrom(c);

    if (fromA.ab <= 0 && fromA.ac <= 0) {
        return a;
    }
    if (fromB.ab >= 0 && fromB.ac <= fromB.ab) {
        return b;
    }
    if (fromC.ac >= 0 && fromC.ab <= fromC.ac) {
        return c;
    }

    // The first term has the sign of p's barycentric weight at c, whichever way the triangle runs.
    // For a = (0, 0), b = (1, 0), c = (0, 1) and p = (0.25, -1) it is -1, and the result is a +
    // 0.25 / (0.25 + 0.75) * ab = (0.25, 0).
    if (fromA.ab * fromB.ac - fromB.ab * fromA.ac <= 0 && fromA.ab >= 0 && fromB.ab <= 0) {
        return a + fromA.ab / (fromA.ab - fromB.ab) * ab;
    }
    if (fromC.ab * fromA.ac - fromA.ab * fromC.ac <= 0 && fromA.ac >= 0 && fromC.ac <= 0) {
        return a + fromA.ac / (fromA.ac - fromC.ac) * ac;
    }
    // Since c - b = ac - ab, these differences are the projections on side bc, measured from
    // either end, and no further dot products are needed.
    const double pastB = fromB.ac - fromB.ab;
    const double beforeC = fromC.ab - fromC.ac;
    if (fromB.ab * fromC.ac - fromC.ab * fromB.ac <= 0 && pastB >= 0 && beforeC >= 0) {
        return b + pastB / (pastB + beforeC) * (c - b);
    }
    return p;
}
