/*
 * Runs the whole sampling from the constructor: it loads the control mesh, builds the evaluator
 * for its limit surface, tesselates the patches, refines them in parallel, writes the raw cloud
 * and finally registers the samples. The order matters, because refinement probes each patch
 * through the evaluator and the tesselation, and registration reads the per-patch lists that
 * refinement fills.
 */
#include "sampling/LoopEpsSampling.h"

#include "medial/tesselation.h"
#include "utilities/helper.h"
#include "utilities/parallel.h"
#include "utilities/runNames.h"

#include <iostream>

LoopEpsSampling::LoopEpsSampling(const std::string& inputFile, const std::string& runStem,
                                 const std::vector<Triangle_3>& innerMedialTriangles,
                                 const std::vector<Triangle_3>& outerMedialTriangles,
                                 double epsilon, double pointTolerance, int tessLevel,
                                 bool unusedFlag, double minTriangleHeight, double newtonTolerance)
    : pointTolerance(pointTolerance), newtonTolerance(newtonTolerance),
      innerMedialTree(innerMedialTriangles), outerMedialTree(outerMedialTriangles),
      unusedFlag(unusedFlag), tessLevel(tessLevel), minTriangleHeight(minTriangleHeight) {
    topology = loadControlMesh(runNames::controlMesh(inputFile), controlMesh);
    evaluator =
        std::make_shared<SubdivSurfEvaluator>(*topology.refiner, topology.controlPointPositions);
    tesselatedPatches = tesselateLevel(topology, inputFile, tessLevel);

    std::cout << "\nCreating Epsilon = " << epsilon << " Sampling of patches\n";
    const std::size_t patchCount = controlMesh.size_of_facets();
    // The outer vectors get their full size before the parallel loop, so each task appends only to
    // its own patch's lists and needs no lock.
    patchSamples.resize(patchCount);
    patchSampleUVs.resize(patchCount);
    patchSampleLevels.resize(patchCount);
    parallelForWithProgress(
        patchCount, [&](std::size_t patch) { samplePatch(static_cast<int>(patch), epsilon); });
    // Written before registration, so a point on a shared edge can appear once for each patch that
    // sampled it.
    writeSampleCloud(runNames::sampleCloud(runStem, epsilon));

    std::cout << "\nPreparing triangulation (registering samples on edge handles)\n";
    registerSamples();
}

void LoopEpsSampling::writeSampleCloud(const std::string& path) const {
    std::vector<Point_3> cloud;
    for (const std::vector<Point_3>& samples : patchSamples) {
        cloud.insert(cloud.end(), samples.begin(), samples.end());
    }
    std::cout << "\n  ";
    helper::savePointsToObj(cloud, path);
}
