#pragma once

#include "medial/TesselatedPatch.h"
#include "subdivision/controlMesh.h"

#include <string>
#include <vector>

/// Tesselates every patch of a run's control mesh and writes the level's files: the whole
/// tesselation, and one file per patch unless an earlier run has left those. Says on the console
/// which it is, and ends the run if the level is too large or its folder cannot be created.
/// `written`, if given, learns whether the file of the whole tesselation is complete.
std::vector<TesselatedPatch> tesselateLevel(const LoopTopology& topology,
                                            const std::string& inputFile, int level,
                                            bool* written = nullptr);
