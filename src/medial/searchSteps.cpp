/*
 * Works out how a nearest-point search moves in the parameter plane of one patch, and how far it
 * still is from its goal. A step is derived from the derivatives stored in the current solution,
 * which must all belong to the same parameters. The step knows nothing of the triangle's border,
 * so a target outside has to be cut back separately. The residual measures what is left of the
 * difference vector along the surface, which vanishes at a nearest point in the interior. No state
 * is kept between calls.
 */
#include "medial/searchSteps.h"

#include "subdivision/ParameterTriangle.h"
#include "utilities/SymmetricMatrix2.h"

#include <glm/geometric.hpp>

namespace {

/// The length of the step against the gradient that is left when no matrix can be inverted.
constexpr double lastResortStep = 1e-12;

/// Adds a little to the diagonal of a nearly singular matrix.
SymmetricMatrix2 regularized(SymmetricMatrix2 m) {
    // The shift grows with the largest entry. For uu = 4 and zeros elsewhere it is 4e-12, which
    // lifts the determinant from 0 to about 1.6e-11, above the threshold. A zero matrix gets no
    // shift and stays singular, which newtonStep has to handle.
    if (std::abs(m.determinant()) < singularThreshold) {
        const double shift = singularThreshold * std::max({m.uu, m.vv, m.uv});
        m.uu += shift;
        m.vv += shift;
    }
    return m;
}

/// The larger eigenvalue over the smaller one.
double conditionNumberOf(const SymmetricMatrix2& m) {
    // The eigenvalues are (trace ± spread) / 2, and the halves cancel in the quotient. Rounding
    // can take the value under the root below zero when both are equal, hence the maximum.
    const double trace = m.uu + m.vv;
    const double spread = std::sqrt(std::max(0.0, square(trace) - 4 * m.determinant()));
    return (trace + spread) / (trace - spread);
}

/// Moves parameters that rounding has left just outside the triangle to its inside.
glm::dvec2 pulledInside(glm::dvec2 uv) {
    // Comes before the loop over the axes, since the subtraction lowers both coordinates and can
    // take one that was zero below it. Points further out than the tolerance are left alone.
    if (const double sum = uv.x + uv.y; sum > 1 && sum <= 1 + parameterTolerance) {
        uv -= parameterTolerance;
    }
    for (int axis = 0; axis < 2; ++axis) {
        if (uv[axis] < 0 && uv[axis] >= -parameterTolerance) {
            uv[axis] = parameterTolerance;
        }
    }
    return uv;
}

// Tries the edges v = 0, u = 0 and the diagonal in this order and stops at the first hit. If there
// is none, the answer is `to` itself, which cutAtBorder then draws back.
glm::dvec2 firstCrossing(const glm::dvec2& from, const glm::dvec2& to) {
    constexpr auto intersect = LoopMedialPoints::intersectLineSegments;
    const auto& [origin, uCorner, vCorner] = unitTriangle;
    glm::dvec2 crossing(-1, -1);
    const bool crosses = intersect(from, to, origin, uCorner, crossing) ||
                         intersect(from, to, origin, vCorner, crossing) ||
                         intersect(from, to, uCorner, vCorner, crossing);
    return crosses && crossing.x >= 0 ? crossing : to;
}

} // namespace

NewtonStep newtonStep(const ClosestPointSolution& at) {
    // Gradient and Hessian are those of half the squared distance. The factor 2 is missing from
    // both and cancels in the step.
    const glm::dvec2 gradient(dot(at.diff, at.du), dot(at.diff, at.dv));
    const SymmetricMatrix2 firstOrder = SymmetricMatrix2::gram(at.du, at.dv);
    const SymmetricMatrix2 hessian = firstOrder.plusBending(at.diff, at.duu, at.duv, at.dvv);

    // A symmetric 2x2 matrix is positive definite if its determinant and its first entry are
    // positive. Without this test the step could lead to a saddle or a maximum.
    const bool positiveDefinite =
        hessian.determinant() > singularThreshold && hessian.uu > singularThreshold;
    const SymmetricMatrix2 matrix = positiveDefinite ? hessian : regularized(firstOrder);

    if (std::abs(matrix.determinant()) < singularThreshold) {
        // Only the regularized matrix can get here, as the Hessian was chosen for its large
        // determinant. A zero gradient gives a zero step and not a division by zero.
        const double slope = glm::length(gradient);
        return {slope > 0 ? -lastResortStep * gradient / slope : glm::dvec2(0),
                conditionNumberOf(matrix)};
    }
    return {-matrix.solve(gradient), conditionNumberOf(matrix)};
}

glm::dvec2 cutAtBorder(const glm::dvec2& inside, const glm::dvec2& outside) {
    for (const glm::dvec2& corner : {unitTriangle.a, unitTriangle.c, unitTriangle.b}) {
        if (glm::distance(outside, corner) < parameterTolerance) {
            return corner;
        }
    }

    // Rounding may hide the crossing, or put it just outside.
    glm::dvec2 uv = firstCrossing(pulledInside(inside), outside);
    // Each pass halves the distance to `inside`, so the loop ends even if that point is itself
    // slightly out of range. From a distance of 1 it takes at most 40 passes.
    while ((uv.x < 0 || uv.y < 0 || uv.x + uv.y > 1) &&
           glm::distance(uv, inside) > parameterTolerance) {
        uv = (uv + inside) / 2.0;
    }
    return uv;
}

std::optional<double> tangentialResidual(const ClosestPointSolution& at, double tolerance) {
    if (length(at.du) > tolerance) {
        const Vector_3 along = normalized(at.du);
        // What is left of dv without its part along du, so that the two components are
        // perpendicular and add up by Pythagoras. For du = (2, 0, 0), dv = (1, 1, 0) and diff =
        // (3, 4, 5) they are 3 and 4, and the residual is 5.
        const Vector_3 across = at.dv - dot(along, at.dv) * along;
        const double sideways = length(across) > tolerance ? dot(normalized(across), at.diff) : 0;
        return std::sqrt(square(dot(along, at.diff)) + square(sideways));
    }
    if (length(at.dv) > tolerance) {
        return std::abs(dot(normalized(at.dv), at.diff));
    }
    return std::nullopt;
}
