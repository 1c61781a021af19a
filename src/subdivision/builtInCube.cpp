// The mesh that stands in for an empty path. The program itself always names a file.

#include "subdivision/meshLoader.h"

#include <opensubdiv/far/topologyDescriptor.h>

#include <array>

namespace {

// clang-format off
constexpr std::array positions = {
    -0.5, -0.5,  0.5,   0.5, -0.5,  0.5,   -0.5,  0.5,  0.5,   0.5,  0.5,  0.5,
    -0.5,  0.5, -0.5,   0.5,  0.5, -0.5,   -0.5, -0.5, -0.5,   0.5, -0.5, -0.5};
constexpr std::array uvs = {
    0.05, 0.05,   0.35, 0.15,   0.65, 0.15,   0.95, 0.05,
    0.05, 0.35,   0.35, 0.45,   0.65, 0.45,   0.95, 0.35,
    0.05, 0.65,   0.35, 0.55,   0.65, 0.55,   0.95, 0.65,
    0.05, 0.95,   0.35, 0.85,   0.65, 0.85,   0.95, 0.95};

constexpr std::array faceSizes = {4, 4, 4, 4, 4, 4};
constexpr std::array positionIndices = {
    0, 1, 3, 2,     2, 3, 5, 4,   4, 5, 7, 6,   6, 7, 1, 0,   1, 7, 5, 3,       6, 0, 2, 4};
// Runs in step with positionIndices, one texture pair per face corner. A vertex may take different
// pairs in different faces: vertex 0 takes pair 9 in the first face and pair 7 in the fourth. That
// is why these indices need a channel of their own.
constexpr std::array uvIndices = {
    9, 10, 14, 13,  4, 0, 1, 5,   5, 1, 2, 6,   6, 2, 3, 7,   10, 11, 15, 14,   8, 9, 13, 12};
// clang-format on

} // namespace

Far::TopologyRefiner* tutorial::dfltTopologyRefiner(std::vector<double>& controlPointPositions,
                                                    std::vector<double>& controlPointUVs) {
    Far::TopologyDescriptor::FVarChannel uvChannel;
    uvChannel.numValues = uvs.size() / 2;
    uvChannel.valueIndices = uvIndices.data();

    Far::TopologyDescriptor cube;
    cube.numVertices = positions.size() / 3;
    cube.numFaces = faceSizes.size();
    cube.numVertsPerFace = faceSizes.data();
    cube.vertIndicesPerFace = positionIndices.data();
    cube.numFVarChannels = 1;
    // The descriptor holds plain pointers, to the arrays above and to the local uvChannel, so
    // Create must read it before this function returns.
    cube.fvarChannels = &uvChannel;

    Sdc::Options options;
    // The cube is closed, with two faces at each of its edges, so this rule for mesh boundaries
    // has nothing to act on here.
    options.SetVtxBoundaryInterpolation(Sdc::Options::VTX_BOUNDARY_EDGE_ONLY);
    options.SetFVarLinearInterpolation(Sdc::Options::FVAR_LINEAR_CORNERS_ONLY);

    // Drops whatever the lists held before.
    controlPointPositions.assign(positions.begin(), positions.end());
    controlPointUVs.assign(uvs.begin(), uvs.end());
    using Factory = Far::TopologyRefinerFactory<Far::TopologyDescriptor>;
    return Factory::Create(cube, Factory::Options(Sdc::SCHEME_CATMARK, options));
}
