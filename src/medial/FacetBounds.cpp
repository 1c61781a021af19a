/*
 * Finds the point of a tesselated patch nearest to a given point without measuring every facet.
 * Each facet gets a disc that encloses it, and the distance to the disc is a lower bound for the
 * distance to the facet.
 */
#include "medial/FacetBounds.h"

#include "medial/LoopMedialPoints.h"

#include <boost/container/small_vector.hpp>

FacetBounds::FacetBounds(const TesselatedPatch& patch, double margin) {
    discs.reserve(patch.facetCount());
    for (int facet = 0; facet < patch.facetCount(); ++facet) {
        const std::array<Point_3, 3> corners = patch.facetCorners(facet);
        // Disc i belongs to facet i, so queries must pass the patch that the discs were built
        // from.
        discs.emplace_back(corners, areaNormal(corners[0], corners[1], corners[2]), margin);
    }
}

FacetBounds::FacetPoint FacetBounds::nearestPoint(const TesselatedPatch& patch,
                                                  const Point_3& p) const {
    const auto measure = [&](int facet) {
        const auto [a, b, c] = patch.facetCorners(facet);
        const auto [weightA, weightB, distance] =
            LoopMedialPoints::closestPointOnTriangle(p, a, b, c);
        return FacetPoint{facet, weightA, weightB, distance};
    };

    // The values are left uninitialized because the transform below fills them all. Up to 256
    // facets need no heap memory.
    boost::container::small_vector<double, 256> squaredBounds(discs.size(),
                                                              boost::container::default_init);
    std::transform(discs.begin(), discs.end(), squaredBounds.begin(),
                   [&p](const BoundingDisc& disc) { return disc.squaredDistanceTo(p); });
    const int likeliest = static_cast<int>(
        std::min_element(squaredBounds.begin(), squaredBounds.end()) - squaredBounds.begin());

    // Measuring the most promising facet first gives a small distance early, which rules out most
    // others. The patch must have at least one facet.
    FacetPoint nearest = measure(likeliest);
    for (int facet = 0; facet < patch.facetCount(); ++facet) {
        // With a nearest distance of 0.2, a squared bound of 0.09 exceeds 0.04 and the facet is
        // skipped. An equal bound is still measured, since it may tie.
        if (facet == likeliest || squaredBounds[facet] > square(nearest.distance)) {
            continue;
        }
        const FacetPoint other = measure(facet);
        // Ties go to the lower facet index, so the result does not depend on which facet was
        // measured first.
        if (std::tie(other.distance, other.facet) < std::tie(nearest.distance, nearest.facet)) {
            nearest = other;
        }
    }
    return nearest;
}
