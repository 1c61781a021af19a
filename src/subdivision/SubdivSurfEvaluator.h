#pragma once

#include "subdivision/openSubdiv.h"
#include "utilities/kernel.h"

#include <glm/vec2.hpp>
#include <opensubdiv/bfr/refinerSurfaceFactory.h>

#include <mutex>
#include <vector>

/// A point of the limit surface with its first and second derivatives.
struct SurfaceJet {
    Point_3 position;
    Vector_3 du, dv, duu, duv, dvv;
};

/// The first and second derivative along a straight line in the parameter plane, from anything
/// that has the five derivatives of a `SurfaceJet`.
template <typename Jet>
std::pair<Vector_3, Vector_3> derivativesAlong(const Jet& jet, const glm::dvec2& direction) {
    const double u = direction.x;
    const double v = direction.y;
    return {u * jet.du + v * jet.dv, u * u * jet.duu + 2 * u * v * jet.duv + v * v * jet.dvv};
}

/// The values at a list of parameters, each list with x, y, z per parameter pair.
struct SubDivSurfEvalResult {
    int patch = 0;
    bool valid = false; ///< False, with empty value lists, if the patch has no limit surface.
    std::vector<double> uv;
    std::vector<double> limitPositions, du, dv, duu, duv, dvv;
};

/// Evaluates the limit surface. Patch k is base face k, whose corners 0, 1 and 2 have the
/// parameters (0, 0), (1, 0) and (0, 1). All patches are prepared by the constructor, so every
/// other operation only reads and is safe from any number of threads.
class SubdivSurfEvaluator {
public:
    /// How often a patch is halved towards an irregular vertex before the rest is approximated.
    static constexpr int approximationLevel = 10;

    /// The refiner must outlive the evaluator; the positions (x, y, z per vertex) are copied.
    SubdivSurfEvaluator(const Far::TopologyRefiner& refiner,
                        const std::vector<double>& controlPointPositions);

    /// `uv` holds u, v per point; an odd last value is ignored.
    SubDivSurfEvalResult evaluate(const int& patch, const std::vector<double>& uv) const;
    SubDivSurfEvalResult evaluate(const int& patch, const glm::dvec2& uv) const;

    /// For inner loops: these two neither lock nor allocate, and agree on the position to the bit.
    /// All values are NaN on a patch without a limit surface.
    Point_3 evaluateAsPoint(const int& patch, const glm::dvec2& uv) const;
    SurfaceJet evaluateJet(int patch, const glm::dvec2& uv) const;

    int patchCount() const { return static_cast<int>(patches.size()); }
    bool hasSurface(int patch) const;

    /// The library's description of the patch: its parameterization and control points.
    const Bfr::Surface<double>& surface(int patch) const { return patches[patch].surface; }

private:
    using ThreadSafeCache =
        Bfr::SurfaceFactoryCacheThreaded<std::mutex, std::lock_guard<std::mutex>,
                                         std::lock_guard<std::mutex>>;

    struct PreparedPatch {
        Bfr::Surface<double> surface;
        std::vector<double> patchPoints;

        bool secondDerivativesAreNegated(const glm::dvec2& uv, const SurfaceJet& jet) const;
    };

    std::vector<double> controlPointPositions;
    Bfr::SurfaceFactory::Options surfaceOptions;
    Bfr::RefinerSurfaceFactory<ThreadSafeCache> surfaceFactory;
    std::vector<PreparedPatch> patches;
};
