#pragma once

#include "medial/patchBoxTree.h"

#include <functional>

/// The balls that touch the surface at one point from one side. Each holds all the smaller ones.
struct TouchingBalls {
    Point_3 footPoint;
    Vector_3 normal; ///< Of unit length, from the centres to the foot point.

    Point_3 centerAt(double radius) const { return footPoint - radius * normal; }

    /// The least radius at which p lies `depth` deep in the ball; infinite if it never does.
    double radiusReaching(const Point_3& p, double depth = 0) const {
        const Vector_3 offset = p - footPoint;
        const double height = dot(offset, -normal) - depth;
        return height > 0 ? 0.5 * (offset.squared_length() - square(depth)) / height
                          : std::numeric_limits<double>::infinity();
    }
};

/// Shrinks a ball from `radius` on and answers its final radius. `shrink(patch, radius)` answers a
/// radius that is no larger; it is called at least for every patch whose box comes within `margin`
/// of the final ball. The others can be passed over because the balls are nested.
double shrinkOverPatches(const PatchBoxTree& tree, const TouchingBalls& balls, double radius,
                         double margin, const std::function<double(int, double)>& shrink);
