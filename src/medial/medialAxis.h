#pragma once

#include "utilities/polygonMesh.h"

#include <string>
#include <vector>

// A medial axis is the surface tesselation with vertex k moved to the centre of ball k. Its files
// are named by the run stem followed by "_inner" or "_outer". Fewer balls than vertices end the
// run.

/// Answers one triangle per face and stores them for later runs; an earlier file is replaced only
/// by a complete one, and `written`, if given, learns whether that happened.
/// Throws std::runtime_error on a face that is not a triangle.
std::vector<Triangle_3> triangulateMedialPointsFromTesselation(const std::vector<MedialBall>& balls,
                                                               const Surface_mesh& mesh,
                                                               const std::string& name,
                                                               bool* written = nullptr);

/// Answers and writes the medial axis as a polygon mesh, the "medial mesh".
Surface_mesh myfunc(const std::vector<MedialBall>& balls, const Surface_mesh& mesh,
                    const std::string& name);

/// Reads the inner and the outer triangles that an earlier run stored. Ends the run if a file is
/// damaged.
std::pair<std::vector<Triangle_3>, std::vector<Triangle_3>>
loadMedialTriangles(const std::string& innerPath, const std::string& outerPath);

/// Replaces every coordinate and radius that is NaN or infinite by a huge finite value.
void replaceNonFiniteValues(std::vector<MedialBall>& balls);
