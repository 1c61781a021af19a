#pragma once

#include "utilities/kernel.h"

#include <algorithm>
#include <span>

/// A flat cylinder round a nearly plane set of points.
///
/// A ball's centre sees the surface near the ball face on, where distances differ only in second
/// order. A box or a sphere is too thick to tell such pieces apart; a disc is not.
class BoundingDisc {
public:
    BoundingDisc() = default;

    /// Holds the convex hull of the points and all within `margin` of it. Any `normal` will do,
    /// even zero, but the disc is thin only if it fits the points.
    BoundingDisc(std::span<const Point_3> points, const Vector_3& normal, double margin);

    double squaredDistanceTo(const Point_3& p) const {
        const auto [height, distanceFromAxis] = cylindricalCoordinates(p);
        return square(std::max(std::abs(height) - halfThickness, 0.0)) +
               square(std::max(distanceFromAxis - radius, 0.0));
    }

private:
    std::pair<double, double> cylindricalCoordinates(const Point_3& p) const {
        const Vector_3 offset = p - center;
        const double height = dot(offset, axis);
        return {height, length(offset - height * axis)};
    }

    Point_3 center = CGAL::ORIGIN;
    Vector_3 axis{0, 0, 1};
    double radius = 0;
    double halfThickness = 0;
};
