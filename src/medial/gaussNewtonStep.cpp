/*
 * Answers the parameter step that brings a surface point nearest to its query point if the surface
 * is taken as its tangent plane. The normal part of the residual is dropped, and the
 * pseudo-inverse of the 3 x 2 matrix of tangents turns the rest into a step.
 */
#include "medial/searchSteps.h"

#include <Eigen/SVD>

namespace {

/// Lives on the stack. The thin decomposition insists on sizes that are set at run time.
using SmallMatrix = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::ColMajor, 3, 3>;

template <typename Matrix>
Matrix pseudoInverseOf(const Matrix& matrix, double eps) {
    const Eigen::JacobiSVD<Matrix> svd(matrix, Eigen::ComputeThinU | Eigen::ComputeThinV);
    const auto& values = svd.singularValues();
    const double cutOff =
        eps * static_cast<double>(std::max(matrix.rows(), matrix.cols())) * std::abs(values(0));
    // The reciprocal of a tiny singular value would be huge. Zero in its place keeps the step
    // finite if the tangents are parallel or vanish.
    const auto inverted =
        values.unaryExpr([cutOff](double value) { return value > cutOff ? 1 / value : 0; });
    return svd.matrixV() * inverted.asDiagonal() * svd.matrixU().transpose();
}

Eigen::Vector3d toEigen(const Vector_3& v) {
    return {v.x(), v.y(), v.z()};
}

} // namespace

Eigen::MatrixXd LoopMedialPoints::pseudoInverse(const Eigen::MatrixXd& matrix, double eps) {
    return pseudoInverseOf(matrix, eps);
}

glm::dvec2 gaussNewtonStep(const ClosestPointSolution& at) {
    Vector_3 residual = -at.diff;
    // Parallel tangents have no normal, so the residual then stays whole.
    if (const Vector_3 across = CGAL::cross_product(at.du, at.dv); across.squared_length() > 0) {
        const Vector_3 normal = normalized(across);
        residual -= normal * dot(normal, residual);
    }

    SmallMatrix jacobian(3, 2);
    jacobian << toEigen(at.du), toEigen(at.dv);
    const Eigen::Vector2d step =
        pseudoInverseOf(jacobian, std::numeric_limits<double>::epsilon()) * toEigen(residual);
    return {step.x(), step.y()};
}
