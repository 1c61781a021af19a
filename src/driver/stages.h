#pragma once

#include "driver/arguments.h"
#include "driver/console.h"
#include "utilities/kernel.h"

#include <vector>

/// What every mode needs of the medial axis.
struct MedialAxis {
    std::vector<Triangle_3> innerMedialTriangles;
    std::vector<Triangle_3> outerMedialTriangles;
    double diameter = 0;       ///< The diagonal of the control mesh's bounding box.
    double medialAxisTime = 0; ///< In seconds; 0 if it was loaded.
};

/// Loads the medial axis of an earlier run if both its files exist and the mode is not "axis", and
/// otherwise computes and stores it. Computing it for the test torus ends the run.
MedialAxis runMedialAxisStage(const RunParameters& run, MissingResults& missing);

/// Samples and re-meshes the surface, and prints the closing lines. If faces have collapsed, the
/// files are still written but the run fails.
void runSamplingStage(const RunParameters& run, const MedialAxis& axis, MissingResults& missing);

/// Appends the local feature size of a tesselation's vertices to the mesh's CSV file, and prints
/// the closing lines.
void runAnalysisStage(const RunParameters& run, const MedialAxis& axis, MissingResults& missing);
