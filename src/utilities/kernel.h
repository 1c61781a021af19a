#pragma once

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

using Kernel = CGAL::Epick;
using Point_2 = Kernel::Point_2;
using Point_3 = Kernel::Point_3;
using Sphere_3 = Kernel::Sphere_3;
using Triangle_3 = Kernel::Triangle_3;
using Vector_3 = Kernel::Vector_3;
using Weighted_point_3 = Kernel::Weighted_point_3;

/// Centre and radius.
using MedialBall = std::pair<Point_3, double>;

/// The corners of a triangle as 0-based positions in a point list.
using IndexTriple = std::array<std::size_t, 3>;

inline double square(double x) {
    return x * x;
}

inline double dot(const Vector_3& a, const Vector_3& b) {
    return a * b;
}

inline double length(const Vector_3& v) {
    return std::sqrt(v.squared_length());
}

inline Vector_3 normalized(const Vector_3& v) {
    return v / length(v);
}

inline double distanceBetween(const Point_3& a, const Point_3& b) {
    return length(a - b);
}

/// Perpendicular to the triangle and twice as long as its area; zero if it has none.
inline Vector_3 areaNormal(const Point_3& a, const Point_3& b, const Point_3& c) {
    return CGAL::cross_product(b - a, c - a);
}

/// Where on the segment from a to b (0 to 1) the point nearest to p lies; 1 if a equals b.
inline double nearestOnSegment(const Point_3& p, const Point_3& a, const Point_3& b) {
    const double t = dot(p - a, b - a) / (b - a).squared_length();
    return t < 1 ? std::max(0.0, t) : 1;
}

/// The point of the triangle's outline nearest to p. Ties go to the edge ab, then to bc.
inline Point_3 nearestOnEdges(const Point_3& p, const Point_3& a, const Point_3& b,
                              const Point_3& c) {
    const auto onEdge = [&p](const Point_3& from, const Point_3& to) {
        return from + nearestOnSegment(p, from, to) * (to - from);
    };
    return std::min({onEdge(a, b), onEdge(b, c), onEdge(c, a)},
                    [&p](const Point_3& x, const Point_3& y) {
                        return (x - p).squared_length() < (y - p).squared_length();
                    });
}

inline Point_3 minCorner(const CGAL::Bbox_3& box) {
    return {box.xmin(), box.ymin(), box.zmin()};
}

inline Point_3 maxCorner(const CGAL::Bbox_3& box) {
    return {box.xmax(), box.ymax(), box.zmax()};
}

/// 0 inside the box.
inline double squaredDistanceToBox(const Point_3& p, const CGAL::Bbox_3& box) {
    double sum = 0;
    for (int axis = 0; axis < 3; ++axis) {
        sum += square(p[axis] - std::clamp(p[axis], box.min(axis), box.max(axis)));
    }
    return sum;
}

/// Entry i of a flat list of x, y, z triples.
template <typename PointOrVector>
PointOrVector tripleAt(const std::vector<double>& xyz, std::size_t i) {
    return {xyz[3 * i], xyz[3 * i + 1], xyz[3 * i + 2]};
}

template <typename PointOrVector>
void appendTriple(std::vector<double>& xyz, const PointOrVector& p) {
    xyz.insert(xyz.end(), {p.x(), p.y(), p.z()});
}

template <typename Triple>
bool repeatsACorner(const Triple& corners) {
    return corners[0] == corners[1] || corners[1] == corners[2] || corners[0] == corners[2];
}
