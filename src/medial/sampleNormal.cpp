#include "medial/sampleNormal.h"

namespace {

/// The rounding error of a derivative, generously, relative to the size of the coordinates. Next to
/// an irregular vertex, differences of coordinates are scaled up a thousandfold.
constexpr double derivativeNoise = 1e-11;

/// How far to move towards the middle of the patch, as fractions of the way, in the order tried.
constexpr std::array inwardShifts = {1e-3, 1e-2, 1e-1, 1.0};

} // namespace

Vector_3 sampleNormal(const LoopMedialPoints& surface, int patch, int vertex) {
    const TesselatedPatch& tesselation = surface.sphereShrinkingPatches[patch];
    Vector_3 du = tesselation.getDu(vertex);
    Vector_3 dv = tesselation.getDv(vertex);

    const double coordinateSize =
        length(tesselation.outPos(vertex) - CGAL::ORIGIN) + surface.diameter;
    const auto spanAPlane = [&] {
        return length(CGAL::cross_product(du, dv)) >
               derivativeNoise * coordinateSize * (length(du) + length(dv));
    };

    const glm::dvec2 uv = tesselation.outCoords(vertex);
    for (auto shift = inwardShifts.begin(); !spanAPlane(); ++shift) {
        if (shift == inwardShifts.end()) {
            return CGAL::NULL_VECTOR;
        }
        const SurfaceJet inside =
            surface.evaluator->evaluateJet(patch, uv + *shift * (glm::dvec2(1.0 / 3) - uv));
        du = inside.du;
        dv = inside.dv;
    }
    return normalized(CGAL::cross_product(du, dv));
}
