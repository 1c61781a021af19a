#pragma once

// What the nearest-point searches on a patch and on its border share.

#include "medial/LoopMedialPoints.h"

#include <boost/math/tools/minima.hpp>

#include <numbers>

using ClosestPointSolution = LoopMedialPoints::ClosestPointSolution;

/// Parameters this close together, or to an edge of the unit triangle, count as equal or as on it.
constexpr double parameterTolerance = 1e-12;

/// Curvatures and determinants below this are too small to divide by.
constexpr double singularThreshold = 1e-12;

constexpr int maxNewtonSteps = 500;

/// The distances of parameters from the lines of the unit triangle's edges.
struct EdgeDistances {
    explicit EdgeDistances(const glm::dvec2& uv)
        : toUZero(std::abs(uv.x)), toVZero(std::abs(uv.y)),
          toDiagonal(std::abs(1 - uv.x - uv.y) / std::numbers::sqrt2) {}

    double toUZero, toVZero, toDiagonal;
};

/// Moves the solution to `uv` on the patch, with all that follows from the surface there.
inline void moveSolution(ClosestPointSolution& solution, const SubdivSurfEvaluator& evaluator,
                         int patch, const glm::dvec2& uv, const Point_3& center,
                         double squaredInnerRadius) {
    const SurfaceJet jet = evaluator.evaluateJet(patch, uv);
    solution.uv = uv;
    solution.surfacePoint = jet.position;
    solution.du = jet.du;
    solution.dv = jet.dv;
    solution.duu = jet.duu;
    solution.duv = jet.duv;
    solution.dvv = jet.dvv;
    solution.diff = jet.position - center;
    solution.sqDist = solution.diff.squared_length();
    solution.closerThanRadius = solution.sqDist < squaredInnerRadius;
}

/// The argument and the value of a local minimum in the interval, by Brent's method.
template <typename Objective>
std::pair<double, double> minimize(const Objective& objective, double from, double to) {
    constexpr int bitsOfPrecision = 20;
    return boost::math::tools::brent_find_minima(objective, from, to, bitsOfPrecision);
}
