#pragma once

#include "medial/BoundingDisc.h"
#include "subdivision/SubdivSurfEvaluator.h"

#include <vector>

/// Encloses a patch far more tightly than the hull of its control points does, so that a ball
/// search can pass over patches that cannot reach into the ball.
///
/// A Loop patch without creases consists of quartic triangles, and each of those lies in the convex
/// hull of its Bezier points, so there the bound is safe. The last speck at an irregular vertex is
/// no quartic, and its bound is an estimate. A contrived mesh of valence 40 escapes it, which
/// shifts a radius by 1e-5 of the diameter.
class PatchBounds {
public:
    PatchBounds() = default;

    /// `margin` is to cover rounding errors.
    PatchBounds(const SubdivSurfEvaluator& evaluator, int patch, double margin);

    /// False only if all that the bound encloses lies farther from p than the distance.
    bool mayComeWithin(const Point_3& p, double distance) const {
        return mayComeWithin(p, square(distance), 0);
    }

private:
    bool mayComeWithin(const Point_3& p, double squaredDistance, std::size_t cell) const;

    /// A complete quadtree over the parameter triangle: cell i splits into 4i + 1 to 4i + 4.
    std::vector<BoundingDisc> discs;
};
