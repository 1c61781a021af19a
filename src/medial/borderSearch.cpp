// The point of a patch's border edge nearest to a ball's centre.

#include "medial/BorderEdge.h"
#include "medial/searchCommon.h"

#include <span>

namespace {

/// Stands in for the length of a shorter tangent.
constexpr double shortestTangent = 1e-12;

/// An index into `searchEdges`.
int nearestEdge(const glm::dvec2& uv) {
    const auto [toUZero, toVZero, toDiagonal] = EdgeDistances(uv);
    // The tests run in a fixed order, so a point equally far from two edges gets a definite one: 0
    // goes before 1, and 1 before 2.
    if (toVZero <= toUZero && toVZero <= toDiagonal) {
        return 0;
    }
    return toUZero <= toVZero && toUZero <= toDiagonal ? 1 : 2;
}

/// The edge parameter of sample i, the samples being evenly spread from 0 to 1.
double sampleParameter(std::span<const Point_3> samples, std::size_t i) {
    // Needs at least two samples, as one would mean dividing by zero. Of five samples, number 1
    // lies at 0.25.
    return static_cast<double>(i) / static_cast<double>(samples.size() - 1);
}

/// The edge parameter of the point nearest to p on the polyline through the samples.
double nearestOnPolyline(std::span<const Point_3> samples, const Point_3& p) {
    double nearestSqDist = std::numeric_limits<double>::max();
    double t = 0;
    for (std::size_t k = 0; k + 1 < samples.size(); ++k) {
        const Point_3& from = samples[k];
        const Point_3& to = samples[k + 1];
        // A segment without length has no direction to project on, so its start stands for it.
        const double along = from == to ? 0 : nearestOnSegment(p, from, to);
        const double sqDist = CGAL::squared_distance(p, from + along * (to - from));
        if (sqDist < nearestSqDist) {
            nearestSqDist = sqDist;
            const double first = sampleParameter(samples, k);
            // Halfway along segment 2 of five samples this gives 0.5 + 0.5 * 0.25 = 0.625.
            t = first + along * (sampleParameter(samples, k + 1) - first);
        }
    }
    return t;
}

/// Descends on the distance along one edge.
struct EdgeDescent {
    const LoopMedialPoints& surface;
    int patch;
    const BorderEdge& edge;
    const Point_3& center;
    double squaredInnerRadius;
    ClosestPointSolution& solution;

    void moveTo(double t) const {
        moveSolution(solution, *surface.evaluator, patch, edge.at(t), center, squaredInnerRadius);
        solution.onBorder = true;
    }

    // Leaves the solution alone, so that parameters can be tried before one is taken.
    double borderEdgeObjective(double t) const {
        return CGAL::squared_distance(surface.evaluator->evaluateAsPoint(patch, edge.at(t)),
                                      center);
    }

    /// Answers why it stopped.
    std::string_view runFrom(double t) const {
        for (int iteration = 0; iteration < maxNewtonSteps; ++iteration) {
            moveTo(t);
            if (solution.closerThanRadius) {
                return "inside the ball";
            }

            const auto [tangent, bending] = derivativesAlong(solution, edge.direction);
            // Half the derivative of the squared distance by t. Divided by the tangent's length it
            // is the part of the offset along the edge, a length that can be compared with the
            // point tolerance.
            const double slope = dot(solution.diff, tangent);
            if (std::abs(slope) / std::max(length(tangent), shortestTangent) <
                surface.pointTolerance) {
                return "converged";
            }
            double curvature = dot(solution.diff, bending) + tangent.squared_length();
            // With little or negative curvature a Newton step would overshoot or climb. The
            // squared tangent alone is never negative, so its step leads downhill.
            if (curvature < singularThreshold) {
                curvature = tangent.squared_length();
            }
            if (curvature < singularThreshold) {
                return "flat edge";
            }

            // With t = 0.5, slope 2 and curvature 2 the proposal is -0.5, which is clamped to 0;
            // the search then runs between 0 and 0.5.
            const double proposed = t - slope / curvature;
            const double next = std::clamp(proposed, 0.0, 1.0);
            const bool clamped = next != proposed;
            if (clamped && std::abs(t - next) < parameterTolerance) {
                return "reached a corner";
            }
            // A clamped step is never taken as it is, since the minimum may lie before the end of
            // the edge.
            const bool helps = !clamped && borderEdgeObjective(next) <= solution.sqDist;
            t = helps ? next : minimumBetween(t, next);
        }
        return "iteration limit";
    }

    double minimumBetween(double a, double b) const {
        const auto objective = [this](double t) { return borderEdgeObjective(t); };
        return minimize(objective, std::min(a, b), std::max(a, b)).first;
    }
};

} // namespace

// Level 2 gives five samples per edge. They are stored in the order of searchEdges, because the
// search uses one index for both.
BorderSamples sampleBorder(const SubdivSurfEvaluator& evaluator, int patch, int newtonStartLevel) {
    BorderSamples border;
    for (std::size_t edge = 0; edge < border.size(); ++edge) {
        std::vector<Point_3>& samples = border[edge];
        samples.resize(2 * newtonStartLevel + 1);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            samples[i] =
                evaluator.evaluateAsPoint(patch, searchEdges[edge].at(sampleParameter(samples, i)));
        }
    }
    return border;
}

// Only the edge nearest to where the patch search ended is searched.
ClosestPointSolution
LoopMedialPoints::findClosestPointOnBorder(const int& patch, const Point_3& center, double radius,
                                           const ClosestPointSolution& patchSolution) const {
    const int edge = nearestEdge(patchSolution.uv);
    ClosestPointSolution solution = patchSolution;
    const EdgeDescent descent{*this,   patch, searchEdges[edge], center, squaredInnerRadius(radius),
                              solution};

    const std::vector<Point_3>& samples = shortcutsOf(patch).borderSamples[edge];
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // One sample inside the ball settles the question, so the first is taken, though it need
        // not be the nearest.
        if (CGAL::squared_distance(center, samples[i]) < descent.squaredInnerRadius) {
            descent.moveTo(sampleParameter(samples, i));
            solution.status = "sample inside the ball";
            return solution;
        }
    }
    solution.status = descent.runFrom(nearestOnPolyline(samples, center));
    return solution;
}
