#pragma once

#include "utilities/kernel.h"

#include <glm/vec2.hpp>

/// The matrix of a Newton step on half the squared distance between a surface and a point.
struct SymmetricMatrix2 {
    double uu, uv, vv;

    /// The part that depends on the first derivatives only.
    static SymmetricMatrix2 gram(const Vector_3& du, const Vector_3& dv) {
        return {dot(du, du), dot(du, dv), dot(dv, dv)};
    }

    /// Completes the Gram matrix to the Hessian; `diff` leads from the point to the surface.
    SymmetricMatrix2 plusBending(const Vector_3& diff, const Vector_3& duu, const Vector_3& duv,
                                 const Vector_3& dvv) const {
        return {uu + dot(diff, duu), uv + dot(diff, duv), vv + dot(diff, dvv)};
    }

    double determinant() const { return uu * vv - uv * uv; }

    /// The vector that the matrix maps to b.
    glm::dvec2 solve(const glm::dvec2& b) const {
        return glm::dvec2(vv * b.x - uv * b.y, uu * b.y - uv * b.x) / determinant();
    }
};
