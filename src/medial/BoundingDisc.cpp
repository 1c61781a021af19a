/*
 * Fits the disc by centring it on the points' bounding box, measuring heights and axis distances
 * from there, and then shifting it along the axis to the middle of the heights.
 */
#include "medial/BoundingDisc.h"

BoundingDisc::BoundingDisc(std::span<const Point_3> points, const Vector_3& normal, double margin) {
    // A zero, tiny or non-finite normal cannot be normalized, so the default axis stays.
    if (std::isnormal(normal.squared_length())) {
        axis = normalized(normal);
    }
    const CGAL::Bbox_3 box = CGAL::bbox_3(points.begin(), points.end());
    center = CGAL::midpoint(minCorner(box), maxCorner(box));

    double lowest = std::numeric_limits<double>::infinity();
    double highest = -lowest;
    for (const Point_3& p : points) {
        const auto [height, distanceFromAxis] = cylindricalCoordinates(p);
        lowest = std::min(lowest, height);
        highest = std::max(highest, height);
        radius = std::max(radius, distanceFromAxis);
    }
    // Heights from -1 to 3 shift the centre by 1 and give a half thickness of 2; distances from
    // the axis do not change.
    center += (lowest + highest) / 2 * axis;
    halfThickness = (highest - lowest) / 2 + margin;
    radius += margin;
}
