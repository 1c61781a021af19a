#pragma once

#include "medial/BoundingDisc.h"
#include "medial/TesselatedPatch.h"

#include <vector>

/// Finds the facet of a tesselated patch that is nearest to a point, measuring only a few of them.
///
/// A facet lies within its disc. If that is farther away than a facet already measured, the facet
/// can be neither the nearest nor tied with it.
class FacetBounds {
public:
    /// A point of a facet, by the barycentric weights of the facet's first two corners.
    struct FacetPoint {
        int facet = 0;
        double weightA = 0;
        double weightB = 0;
        double distance = 0;
    };

    FacetBounds() = default;

    /// `margin` is to cover rounding errors.
    FacetBounds(const TesselatedPatch& patch, double margin);

    /// Of equally near facets the first wins. The patch is the one given to the constructor.
    FacetPoint nearestPoint(const TesselatedPatch& patch, const Point_3& p) const;

private:
    std::vector<BoundingDisc> discs;
};
