/*
 * Reads single vertices out of the flat number lists of a tesselated patch. Each accessor checks
 * the index against the list it reads, so asking for a derivative that was never filled in ends
 * the run instead of reading past the end.
 */
#include "medial/TesselatedPatch.h"

#include "utilities/fatalError.h"

namespace {

void checkIndex(int i, std::size_t count, const char* accessor) {
    // The cast turns a negative index into a huge one, so this one comparison rejects both -1 and
    // an index equal to the count.
    if (static_cast<std::size_t>(i) >= count) {
        exitWithMessage("\nERROR: index for TesselatedPatch::" + std::string(accessor) +
                        "() too large");
    }
}

template <typename PointOrVector>
PointOrVector checkedTriple(const std::vector<double>& xyz, int i, const char* accessor) {
    checkIndex(i, xyz.size() / 3, accessor);
    return tripleAt<PointOrVector>(xyz, i);
}

} // namespace

glm::dvec2 TesselatedPatch::outCoords(int i) const {
    checkIndex(i, vertexCoords.size() / 2, "outCoords");
    return {vertexCoords[2 * i], vertexCoords[2 * i + 1]};
}

Point_3 TesselatedPatch::outPos(int i) const {
    return checkedTriple<Point_3>(vertexPositions, i, "outPos");
}

Vector_3 TesselatedPatch::getDu(int i) const {
    return checkedTriple<Vector_3>(du, i, "getDu");
}

Vector_3 TesselatedPatch::getDv(int i) const {
    return checkedTriple<Vector_3>(dv, i, "getDv");
}

Vector_3 TesselatedPatch::getDuu(int i) const {
    return checkedTriple<Vector_3>(duu, i, "getDuu");
}

Vector_3 TesselatedPatch::getDuv(int i) const {
    return checkedTriple<Vector_3>(duv, i, "getDuv");
}

Vector_3 TesselatedPatch::getDvv(int i) const {
    return checkedTriple<Vector_3>(dvv, i, "getDvv");
}
