// Gathers the patches' samples in one list, in which those on an edge belong to both its patches.

#include "sampling/LoopEpsSampling.h"
#include "utilities/NearPointIndex.h"
#include "utilities/progress.h"

// Sorts each sample by its parameters into one of the three borders or the interior. Only border
// samples are compared with earlier ones; an interior midpoint that two pieces share is stored
// twice, and `buildCDT` uses the later copy.
void LoopEpsSampling::registerSamples() {
    NearPointIndex registered(pointTolerance);
    const std::vector<Facet> facets = facetsOf(controlMesh);
    for (std::size_t patch = 0; patch < facets.size(); ++patch) {
        showProgress(patch, facets.size());
        const auto halfedges = halfedgesOf(facets[patch]);

        // The first three samples are the corners, which `triangulate` adds.
        for (std::size_t i = 3; i < patchSamples[patch].size(); ++i) {
            const glm::dvec2 uv = patchSampleUVs[patch][i];
            const Point_3& point = patchSamples[patch][i];
            const int level = patchSampleLevels[patch][i];
            if (uv.x < newtonTolerance) {
                // Halfedge 0 runs from (0, 1) to (0, 0), so a sample at (0, 0.25) has t = 0.75.
                // Halfedge 1 then runs to (1, 0) and halfedge 2 back to (0, 1).
                registerBorderSample(halfedges[0], 1 - uv.y, point, level, registered);
            } else if (uv.y < newtonTolerance) {
                registerBorderSample(halfedges[1], uv.x, point, level, registered);
            } else if (uv.x + uv.y > 1 - newtonTolerance) {
                registerBorderSample(halfedges[2], uv.y, point, level, registered);
            } else {
                facetInteriorIndices[facets[patch]].push_back(
                    registerPoint(point, level, registered));
                facetInteriorUVs[facets[patch]].push_back(uv);
            }
        }
    }
}

// The index and `globalSamples` must grow together, because `registerBorderSample` uses the
// position of a match in one as an index into the other.
int LoopEpsSampling::registerPoint(const Point_3& point, int level, NearPointIndex& registered) {
    registered.add(point);
    globalSamples.push_back(point);
    globalSampleLevels.push_back(level);
    return static_cast<int>(globalSamples.size()) - 1;
}

void LoopEpsSampling::registerBorderSample(Halfedge halfedge, double t, const Point_3& point,
                                           int level, NearPointIndex& registered) {
    // The halfedge that gets the first sample holds the list for the whole edge. A sample from the
    // other side is turned round to fit, so its t = 0.25 is stored as 0.75.
    if (edgeSampleParams.contains(halfedge->opposite())) {
        halfedge = halfedge->opposite();
        t = 1 - t;
    }
    std::vector<double>& parameters = edgeSampleParams[halfedge];
    std::vector<int>& indices = edgeSampleIndices[halfedge];

    // The tolerance is a length, so for a large mesh it says nothing about parameters on its own.
    for (std::size_t j = 0; j < parameters.size(); ++j) {
        if (t == parameters[j] ||
            (std::abs(t - parameters[j]) < pointTolerance &&
             distanceBetween(point, globalSamples[indices[j]]) < pointTolerance)) {
            return;
        }
    }

    // A point already registered elsewhere is reused with its old level, but its parameter still
    // goes into this edge's list. Both lists must get one entry each, as they are read in
    // parallel.
    const auto match = registered.firstNear(point);
    indices.push_back(match ? static_cast<int>(*match) : registerPoint(point, level, registered));
    parameters.push_back(t);
}
