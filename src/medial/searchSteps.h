#pragma once

// The moves of the nearest-point search on a patch, in the parameter plane.

#include "medial/searchCommon.h"

struct NewtonStep {
    glm::dvec2 step;
    double conditionNumber;
};

/// Towards the minimum of the squared distance. Where its Hessian is not positive definite, the
/// second derivatives are left out.
NewtonStep newtonStep(const ClosestPointSolution& at);

/// Towards the nearest point of the tangent plane.
glm::dvec2 gaussNewtonStep(const ClosestPointSolution& at);

/// Where the step from `inside` to `outside` leaves the unit triangle.
glm::dvec2 cutAtBorder(const glm::dvec2& inside, const glm::dvec2& outside);

/// The length of the part of `at.diff` in the tangent plane. Tangents no longer than the tolerance
/// are left out, and if both are, there is no residual.
std::optional<double> tangentialResidual(const ClosestPointSolution& at, double tolerance);
