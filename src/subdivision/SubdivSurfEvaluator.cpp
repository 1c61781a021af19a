#include "subdivision/SubdivSurfEvaluator.h"

#include "utilities/parallel.h"

#include <glm/gtc/type_ptr.hpp>

#include <limits>

namespace {

constexpr int pointSize = 3;

/// What the library writes one position or derivative into. It stays NaN without a surface.
struct Xyz {
    static constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    double values[pointSize] = {nan, nan, nan};

    Point_3 point() const { return {values[0], values[1], values[2]}; }
    Vector_3 vector() const { return {values[0], values[1], values[2]}; }
};

Bfr::SurfaceFactory::Options makeSurfaceOptions() {
    return Bfr::SurfaceFactory::Options()
        .SetApproxLevelSmooth(SubdivSurfEvaluator::approximationLevel)
        .SetApproxLevelSharp(SubdivSurfEvaluator::approximationLevel);
}

/// Whether the library evaluates there in the last piece at a corner, or in a larger one that holds
/// it. A point on the seam counts as the library counts it.
bool liesInLastPiece(const glm::dvec2& uv) {
    constexpr double size = 1.0 / (1 << SubdivSurfEvaluator::approximationLevel);
    return uv.x + uv.y < size || uv.x >= 1 - size || uv.y >= 1 - size;
}

} // namespace

SubdivSurfEvaluator::SubdivSurfEvaluator(const Far::TopologyRefiner& refiner,
                                         const std::vector<double>& controlPointPositions)
    : controlPointPositions(controlPointPositions), surfaceOptions(makeSurfaceOptions()),
      surfaceFactory(refiner, surfaceOptions), patches(surfaceFactory.GetNumFaces()) {
    // In order, so that what the factory caches cannot depend on the timing of threads.
    for (int patch = 0; patch < patchCount(); ++patch) {
        if (surfaceFactory.InitVertexSurface(patch, &patches[patch].surface)) {
            patches[patch].patchPoints.resize(pointSize * surface(patch).GetNumPatchPoints());
        }
    }
    parallelFor(patches.size(), [this](std::size_t patch) {
        if (PreparedPatch& prepared = patches[patch]; prepared.surface.IsValid()) {
            prepared.surface.PreparePatchPoints(this->controlPointPositions.data(), pointSize,
                                                prepared.patchPoints.data(), pointSize);
        }
    });
}

bool SubdivSurfEvaluator::hasSurface(int patch) const {
    return patch >= 0 && patch < patchCount() && surface(patch).IsValid();
}

SubDivSurfEvalResult SubdivSurfEvaluator::evaluate(const int& patch,
                                                   const std::vector<double>& uv) const {
    SubDivSurfEvalResult result;
    result.patch = patch;
    result.valid = hasSurface(patch);
    result.uv = uv;
    if (!result.valid) {
        return result;
    }

    for (auto* list :
         {&result.limitPositions, &result.du, &result.dv, &result.duu, &result.duv, &result.dvv}) {
        list->reserve(uv.size() / 2 * pointSize);
    }
    for (std::size_t i = 0; i + 1 < uv.size(); i += 2) {
        const SurfaceJet jet = evaluateJet(patch, {uv[i], uv[i + 1]});
        appendTriple(result.limitPositions, jet.position);
        appendTriple(result.du, jet.du);
        appendTriple(result.dv, jet.dv);
        appendTriple(result.duu, jet.duu);
        appendTriple(result.duv, jet.duv);
        appendTriple(result.dvv, jet.dvv);
    }
    return result;
}

SubDivSurfEvalResult SubdivSurfEvaluator::evaluate(const int& patch, const glm::dvec2& uv) const {
    return evaluate(patch, std::vector{uv.x, uv.y});
}

Point_3 SubdivSurfEvaluator::evaluateAsPoint(const int& patch, const glm::dvec2& uv) const {
    Xyz position;
    if (hasSurface(patch)) {
        surface(patch).Evaluate(glm::value_ptr(uv), patches[patch].patchPoints.data(), pointSize,
                                position.values);
    }
    return position.point();
}

SurfaceJet SubdivSurfEvaluator::evaluateJet(int patch, const glm::dvec2& uv) const {
    const bool valid = hasSurface(patch);
    Xyz position, du, dv, duu, duv, dvv;
    if (valid) {
        surface(patch).Evaluate(glm::value_ptr(uv), patches[patch].patchPoints.data(), pointSize,
                                position.values, du.values, dv.values, duu.values, duv.values,
                                dvv.values);
    }

    SurfaceJet jet{position.point(), du.vector(),  dv.vector(),
                   duu.vector(),     duv.vector(), dvv.vector()};
    if (valid && patches[patch].secondDerivativesAreNegated(uv, jet)) {
        jet.duu = -jet.duu;
        jet.duv = -jet.duv;
        jet.dvv = -jet.dvv;
    }
    return jet;
}

// OpenSubdiv 3.5 splits an irregular triangle into regular pieces, and on those that stand upside
// down (the middle one of every four) it answers all second derivatives with the wrong sign. It
// does not tell which piece it used, so we look at which way the first derivatives really change.
// That stays right with a library that has no such fault.
bool SubdivSurfEvaluator::PreparedPatch::secondDerivativesAreNegated(const glm::dvec2& uv,
                                                                     const SurfaceJet& jet) const {
    // A piece at a corner stands upright, and the last one's approximate Duv would mislead us.
    if (surface.IsRegular() || liesInLastPiece(uv)) {
        return false;
    }

    // Far below the smallest piece and far above rounding; along the axis that bends more, and
    // away from the long edge.
    const double size = uv.x + uv.y < 0.999999 ? 1e-7 : -1e-7;
    const bool alongU = jet.duu.squared_length() >= jet.dvv.squared_length();
    const glm::dvec2 step = alongU ? glm::dvec2(size, 0) : glm::dvec2(0, size);

    const glm::dvec2 nearby = uv + step;
    Xyz position, du, dv;
    surface.Evaluate(glm::value_ptr(nearby), patchPoints.data(), pointSize, position.values,
                     du.values, dv.values);

    const double agreement = dot(du.vector() - jet.du, step.x * jet.duu + step.y * jet.duv) +
                             dot(dv.vector() - jet.dv, step.x * jet.duv + step.y * jet.dvv);
    return agreement < 0;
}
