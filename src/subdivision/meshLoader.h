#pragma once

#include "subdivision/openSubdiv.h"

#include <string>
#include <vector>

/// Each operation answers a new refiner that the caller owns, holding the base level only. It fills
/// `controlPointPositions` with x, y, z per vertex, and `controlPointUVs` with u, v per texture
/// coordinate if the faces have texture indices.
namespace tutorial {

/// Reads an OBJ file, whose coordinates count in single precision. Answers null, after a message on
/// the error stream, if the file gives no topology.
Far::TopologyRefiner* readTopologyRefiner(const std::string& path, Sdc::SchemeType scheme,
                                          std::vector<double>& controlPointPositions,
                                          std::vector<double>& controlPointUVs);

/// The built-in Catmull-Clark cube.
Far::TopologyRefiner* dfltTopologyRefiner(std::vector<double>& controlPointPositions,
                                          std::vector<double>& controlPointUVs);

/// Reads the file, or takes the built-in cube if the path is empty.
Far::TopologyRefiner* createTopologyRefiner(const std::string& path, Sdc::SchemeType scheme,
                                            std::vector<double>& controlPointPositions,
                                            std::vector<double>& controlPointUVs);

} // namespace tutorial
