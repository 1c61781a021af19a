/*
 * Samples patches at evenly spaced parameters, collects the points of one patch or of the whole
 * surface, and measures how far a point is from such a collection.
 */
#pragma once

#include "subdivision/SubdivSurfEvaluator.h"

#include <vector>

/// An even grid over the unit triangle, border included, with `rate` segments per edge.
inline std::vector<glm::dvec2> parameterGrid(int rate) {
    std::vector<glm::dvec2> grid;
    // Visits (rate + 1)(rate + 2) / 2 points, for example 6 for a rate of 2. The rate must be
    // positive, because it is also the divisor.
    for (int i = 0; i <= rate; ++i) {
        for (int j = 0; i + j <= rate; ++j) {
            grid.push_back(glm::dvec2(i, j) / static_cast<double>(rate));
        }
    }
    return grid;
}

inline std::vector<Point_3> patchPoints(const SubdivSurfEvaluator& evaluator, int patch, int rate) {
    std::vector<Point_3> points;
    for (const glm::dvec2& uv : parameterGrid(rate)) {
        points.push_back(evaluator.evaluateAsPoint(patch, uv));
    }
    return points;
}

inline std::vector<Point_3> surfacePoints(const SubdivSurfEvaluator& evaluator, int rate) {
    std::vector<Point_3> points;
    for (int patch = 0; patch < evaluator.patchCount(); ++patch) {
        const std::vector<Point_3> more = patchPoints(evaluator, patch, rate);
        points.insert(points.end(), more.begin(), more.end());
    }
    return points;
}

inline double distanceToNearest(const Point_3& p, const std::vector<Point_3>& points) {
    // Stays infinite for an empty list. Squares are compared, so one root at the end is enough.
    double sqDist = std::numeric_limits<double>::infinity();
    for (const Point_3& q : points) {
        sqDist = std::min(sqDist, (p - q).squared_length());
    }
    return std::sqrt(sqDist);
}
