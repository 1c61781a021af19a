// The point of a patch nearest to a ball's centre.

#include "medial/searchSteps.h"

#include <glm/geometric.hpp>

namespace {

/// How far a start that rounding has put outside the triangle is moved in.
constexpr double startNudge = 2e-12;

/// A start farther outside than this comes from a tesselation triangle without area.
constexpr double largestStartError = 1e-8;

// Longer than any step within the parameter triangle, whose longest side measures about 1.41.
constexpr glm::dvec2 noStepYet(10, 10);
// The search interval starts at 1 and is halved each round, so this allows at most 40 rounds.
constexpr double shortestLineSearch = 1e-12;
constexpr int maxStalledSteps = 100;

bool liesOnBorder(const glm::dvec2& uv) {
    const EdgeDistances distances(uv);
    return std::min({distances.toUZero, distances.toVZero, distances.toDiagonal}) <
           parameterTolerance;
}

glm::dvec2 nudgedInside(glm::dvec2 uv) {
    // Read before the coordinates change. A point beyond the corner at (0, 0) cannot also lie past
    // the diagonal.
    const bool bothNegative = uv.x < 0 && uv.y < 0;
    uv.x += uv.x < 0 ? startNudge : 0;
    uv.y += uv.y < 0 ? startNudge : 0;
    // The nudge comes off both coordinates: a sum of 1 + 1e-12 becomes 1 - 3e-12.
    return !bothNegative && uv.x + uv.y > 1 ? uv - startNudge : uv;
}

/// The parameters of the point of the patch's tesselation that is nearest to the centre.
glm::dvec2 chooseStart(const LoopMedialPoints& surface, int patch, const Point_3& center) {
    const TesselatedPatch& tesselation = surface.newtonStartPatches[patch];
    const FacetBounds::FacetPoint nearest =
        surface.shortcutsOf(patch).facetBounds.nearestPoint(tesselation, center);
    const auto corner = [&](int i) {
        return tesselation.outCoords(tesselation.localFacets[3 * nearest.facet + i]);
    };
    const glm::dvec2 uv = nearest.weightA * corner(0) + nearest.weightB * corner(1) +
                          (1 - nearest.weightA - nearest.weightB) * corner(2);
    const bool plausible = uv.x > -largestStartError && uv.y > -largestStartError &&
                           uv.x + uv.y < 1 + largestStartError;
    // Weights from a triangle without area can be far off or NaN. NaN fails every comparison
    // above, so it too leads to the mean of the corners.
    return plausible ? nudgedInside(uv) : (corner(0) + corner(1) + corner(2)) / 3.0;
}

/// Descends on the distance within the parameter triangle.
class PatchDescent {
public:
    PatchDescent(const LoopMedialPoints& surface, const ClosestPointSolution& start, double radius)
        : surface(surface), squaredInnerRadius(surface.squaredInnerRadius(radius)), current(start) {
    }

    ClosestPointSolution run() {
        // The first step is computed from the values at the start, so these must be evaluated
        // before the loop.
        moveTo(current.uv);
        current.onBorder = liesOnBorder(current.uv);
        std::string_view stop = current.closerThanRadius ? "started inside the ball" : goOn;
        while (stop == goOn) {
            stop = iterate();
        }
        current.status = stop;
        return current;
    }

private:
    static constexpr std::string_view goOn{};

    /// Answers why the descent stops, or `goOn`.
    std::string_view iterate() {
        // Kept whole, since the new distance is measured against it and a failed step is undone
        // from it.
        previous = current;
        proposeStep();
        if (const glm::dvec2 uv = current.uv; uv.x <= 0 || uv.y <= 0 || uv.x + uv.y >= 1) {
            current.onBorder = true;
            // A second push outwards ends the descent here; the caller goes on along the border.
            if (previous.onBorder) {
                return "pushed against the border";
            }
            current.uv = cutAtBorder(previous.uv, uv);
            current.deltaUV = current.uv - previous.uv;
        }

        stepTo(current.uv);
        if (current.sqDist > previous.sqDist && !searchAlongStep()) {
            current = previous;
            return "line search failed";
        }
        if (current.closerThanRadius) {
            return "inside the ball";
        }
        return current.onBorder ? "reached the border" : checkConvergence();
    }

    void proposeStep() {
        if (surface.useGaussNewton) {
            current.deltaUV = gaussNewtonStep(previous);
        } else {
            const NewtonStep newton = newtonStep(previous);
            current.deltaUV = newton.step;
            current.conditionNumber = newton.conditionNumber;
        }
        current.uv = previous.uv + current.deltaUV;
    }

    /// After a step that led away from the centre, looks for a nearer point on ever shorter parts
    /// of it. Answers whether it found one.
    bool searchAlongStep() {
        const glm::dvec2 direction = current.uv - previous.uv;
        const auto lineSearchObjective = [&](double t) {
            const glm::dvec2 uv = previous.uv + t * direction;
            return CGAL::squared_distance(surface.evaluator->evaluateAsPoint(current.patch, uv),
                                          current.queryPoint);
        };

        double intervalEnd = 1;
        double t = 0;
        double sqDist = 0;
        do {
            std::tie(t, sqDist) = minimize(lineSearchObjective, 0, intervalEnd);
            intervalEnd /= 2;
        } while (glm::length(direction) * t >= parameterTolerance && sqDist > previous.sqDist &&
                 intervalEnd > shortestLineSearch);
        // An equal distance ends the loop above but counts as failure, so a successful search
        // always gains.
        if (sqDist >= previous.sqDist) {
            return false;
        }

        current.deltaUV = t * direction;
        // The trials computed distances only, so the chosen point is now evaluated in full.
        stepTo(previous.uv + current.deltaUV);
        // The full step may have been cut at the border, but a shorter part of it can end inside.
        current.onBorder = liesOnBorder(current.uv);
        return true;
    }

    std::string_view checkConvergence() {
        const double tolerance = surface.pointTolerance;
        const auto residual = tangentialResidual(current, tolerance);
        current.residual = residual.value_or(-1);
        if (surface.useGaussNewton &&
            glm::distance(current.uv, previous.uv) <= parameterTolerance) {
            return "converged";
        }
        if (residual && *residual < tolerance) {
            return "residual below tolerance";
        }

        // Plain distances, not squares, because the tolerance is a length.
        const double gain = std::abs(std::sqrt(current.sqDist) - std::sqrt(previous.sqDist));
        // A single larger gain starts the count anew, so only the 101st small gain in a row stops
        // the descent.
        stalledSteps = gain < tolerance ? stalledSteps + 1 : 0;
        if (stalledSteps > maxStalledSteps) {
            return "stalled";
        }
        // Each round that goes on passes here, so this count is what bounds the loop in run.
        return ++current.newtonSteps == maxNewtonSteps ? "iteration limit" : goOn;
    }

    // Taken by value, because run passes current.uv, which is part of the very solution being
    // rewritten.
    void moveTo(glm::dvec2 uv) {
        moveSolution(current, *surface.evaluator, current.patch, uv, current.queryPoint,
                     squaredInnerRadius);
    }

    // Needs the previous solution to be set, so run uses moveTo for the start.
    void stepTo(glm::dvec2 uv) {
        moveTo(uv);
        current.surfacePointStep = previous.surfacePoint - current.surfacePoint;
    }

    const LoopMedialPoints& surface;
    const double squaredInnerRadius;
    ClosestPointSolution current;
    ClosestPointSolution previous;
    int stalledSteps = 0;
};

} // namespace

// Descends inside the patch first and turns to the border only if the descent ended there without
// getting inside the ball. The border's answer is taken only if it is nearer, so the result is
// never farther away than what the descent found.
ClosestPointSolution LoopMedialPoints::findPointCloserThanRadiusOrClosestPointOnPatch(
    const Point_3& center, const int& patch, double radius, const glm::dvec2& uvInit) const {
    ClosestPointSolution start;
    start.patch = patch;
    start.queryPoint = center;
    start.deltaUV = noStepYet;
    start.valid = evaluator->hasSurface(patch);
    if (!start.valid) {
        return start;
    }
    // A negative coordinate asks for a start from the tesselation.
    start.uv = uvInit.x >= 0 && uvInit.y >= 0 ? uvInit : chooseStart(*this, patch, center);

    const ClosestPointSolution found = PatchDescent(*this, start, radius).run();
    if (found.closerThanRadius || !found.onBorder) {
        return found;
    }
    const ClosestPointSolution onBorder = findClosestPointOnBorder(patch, center, radius, found);
    return onBorder.sqDist < found.sqDist ? onBorder : found;
}
