#pragma once

#include "subdivision/openSubdiv.h"
#include "subdivision/shape_utils.h"

#include <opensubdiv/far/topologyRefinerFactory.h>

/// The scheme options that the shape's tags ask for. A faulty tag is reported on standard output
/// and changes nothing.
Sdc::Options GetSdcOptions(const Shape& shape);

/// The hooks through which `TopologyRefinerFactory<Shape>::Create` reads a shape. One that fails
/// says why on standard output.
namespace OpenSubdiv::OPENSUBDIV_VERSION::Far {

template <>
bool TopologyRefinerFactory<Shape>::resizeComponentTopology(TopologyRefiner& newRefiner,
                                                            const Shape& mesh);
template <>
bool TopologyRefinerFactory<Shape>::assignComponentTopology(TopologyRefiner& newRefiner,
                                                            const Shape& mesh);
template <>
bool TopologyRefinerFactory<Shape>::assignComponentTags(TopologyRefiner& newRefiner,
                                                        const Shape& mesh);
template <>
bool TopologyRefinerFactory<Shape>::assignFaceVaryingTopology(TopologyRefiner& newRefiner,
                                                              const Shape& mesh);
template <>
void TopologyRefinerFactory<Shape>::reportInvalidTopology(TopologyError errCode, const char* msg,
                                                          const Shape& mesh);

} // namespace OpenSubdiv::OPENSUBDIV_VERSION::Far
