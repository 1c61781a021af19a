#pragma once

#include "medial/BoundingDisc.h"
#include "subdivision/SubdivSurfEvaluator.h"

#include <vector>

/// Encloses a patch far more tightly than the hull of its control points does, so that a ball
/// search can pass over patches that cannot reach into the ball.
///
/// The bound is safe because the patch consists of quartic triangles, and each of those lies in the
/// convex hull of its Bezier points. That holds for Loop surfaces without creases. Only the last
/// speck at an irregular vertex is no quartic; its bound is a generous estimate.
class PatchBounds {
public:
    PatchBounds() = default;

    /// `margin` is to cover rounding errors.
    PatchBounds(const SubdivSurfEvaluator& evaluator, int patch, double margin);

    /// False only if every point of the patch lies farther from p than the distance.
    bool mayComeWithin(const Point_3& p, double distance) const {
        return mayComeWithin(p, square(distance), 0);
    }

private:
    bool mayComeWithin(const Point_3& p, double squaredDistance, std::size_t cell) const;

    /// A complete quadtree over the parameter triangle: cell i splits into 4i + 1 to 4i + 4.
    std::vector<BoundingDisc> discs;
};
