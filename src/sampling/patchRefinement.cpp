// The adaptive sampling of one patch.

#include "sampling/LoopEpsSampling.h"
#include "subdivision/ParameterTriangle.h"

namespace {

/// A last resort, far beyond the dozen levels that the minimum height allows an ordinary patch.
/// Midpoints of this level still lie well clear of the band that counts as the patch's border.
constexpr int maxLevel = 30;

/// NaN if a side has no length, or if rounding takes the cosine beyond 1.
double sineAt(const Point_3& corner, const Point_3& p, const Point_3& q) {
    const double cosine =
        dot(p - corner, q - corner) / (distanceBetween(p, corner) * distanceBetween(q, corner));
    return std::sqrt(1 - square(cosine));
}

/// An altitude that is NaN does not count.
bool hasAltitudeBelow(double height, const Point_3& a, const Point_3& b, const Point_3& c) {
    const double sineAtB = sineAt(b, a, c);
    return distanceBetween(a, b) * sineAtB < height || distanceBetween(c, b) * sineAtB < height ||
           distanceBetween(a, b) * sineAt(a, c, b) < height;
}

bool isFineEnough(const LoopEpsSampling& sampling, int patch, const ParameterTriangle& piece,
                  double epsilon) {
    const auto surfaceAt = [&](const glm::dvec2& uv) {
        return sampling.evaluator->evaluateAsPoint(patch, uv);
    };
    if (hasAltitudeBelow(sampling.minTriangleHeight, surfaceAt(piece.a), surfaceAt(piece.b),
                         surfaceAt(piece.c))) {
        return true;
    }

    const auto [centerUV, radius] =
        sampling.approximateSmallestPatchEnclosingSphere(patch, {piece.a, piece.b, piece.c});

    // A piece this small gets here only if its altitudes are NaN. On the medial axis it would
    // otherwise be split for ever.
    if (2 * radius < sampling.minTriangleHeight) {
        return true;
    }
    const Point_3 center = surfaceAt(centerUV);
    const double neededFeatureSize = (3.0 / epsilon) * radius;
    return sampling.innerMedialTree.isFartherThan(center, neededFeatureSize) &&
           sampling.outerMedialTree.isFartherThan(center, neededFeatureSize);
}

} // namespace

void LoopEpsSampling::samplePatch(int patch, double epsilon) {
    const auto addSamples = [&](const std::array<glm::dvec2, 3>& parameters, int level) {
        for (const glm::dvec2& uv : parameters) {
            patchSampleUVs[patch].push_back(uv);
            patchSamples[patch].push_back(evaluator->evaluateAsPoint(patch, uv));
            patchSampleLevels[patch].push_back(level);
        }
    };

    addSamples(unitTriangle.corners(), 0);
    std::vector<std::pair<ParameterTriangle, int>> subTriangleStack = {{unitTriangle, 0}};
    while (!subTriangleStack.empty()) {
        const auto [piece, level] = subTriangleStack.back();
        subTriangleStack.pop_back();
        if (level == maxLevel || isFineEnough(*this, patch, piece, epsilon)) {
            continue;
        }
        for (const ParameterTriangle& child : piece.split()) {
            subTriangleStack.emplace_back(child, level + 1);
        }
        addSamples(piece.midpoints(), level + 1);
    }
}
