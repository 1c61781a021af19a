/*
 * Computes the medial balls of a subdivision surface in a single run of the constructor. The
 * control mesh is loaded first, because the evaluator, both tesselations and the diameter derive
 * from it. The diameter then scales the tolerances for welding and collision and the margin of the
 * patch bounds. Before the search starts, the welded vertices are checked against the vertices
 * collected from the patches. Each step leaves its results in members that later steps read, so
 * the order of the calls matters.
 */
#include "medial/LoopMedialPoints.h"

#include "medial/outputSwitches.h"
#include "medial/sphereExport.h"
#include "medial/tesselation.h"
#include "utilities/fatalError.h"
#include "utilities/helper.h"
#include "utilities/parallel.h"
#include "utilities/runNames.h"
#include "utilities/stopwatch.h"

#include <iostream>

namespace {

// Relative to the size of the model, so that scaling a mesh scales the tolerance with it: a
// diameter of 3 gives 3e-5.
constexpr double collisionToleranceInDiameters = 1e-5;

/// Bounds are widened by far more than the searches overstep a patch's border, and by far more than
/// the rounding error of coordinates that lie away from the origin.
constexpr double boundsMarginInDiameters = 1e-7;
constexpr double boundsMarginInCoordinates = 1e-12;

// Only the exported sphere meshes depend on these two; the computed balls do not.
constexpr int sphereSectors = 16;
constexpr int sphereStacks = 16;

/// The medial axis pairs ball k with welded vertex k, so the two must be the same vertex.
void requireSameVertices(const std::vector<PatchVertex>& samples,
                         const std::vector<PatchVertex>& welded, int toleranceExponent) {
    if (samples == welded) {
        return;
    }
    // Both lists ascend, so the one with the lower entry at the first difference kept more there.
    const auto [sample, vertex] =
        std::mismatch(samples.begin(), samples.end(), welded.begin(), welded.end());
    // With samples 0, 1, 2 and welded 0, 2 the first difference is 1 against 2, so welding lost
    // vertex 1 and merged too much. With the lists swapped, welding kept a vertex too many. The
    // end checks come first because either list may be a prefix of the other, and its end must not
    // be dereferenced.
    const bool mergedTooMuch =
        vertex == welded.end() || (sample != samples.end() && *sample < *vertex);

    exitWithMessage("\nERROR: With the tolerance exponent " + std::to_string(toleranceExponent) +
                    (mergedTooMuch
                         ? ", distinct vertices of the tesselation are welded together. Use a "
                           "larger tolerance exponent (none helps if the surface touches itself).\n"
                         : ", neighbouring patches are not welded together. Use a smaller "
                           "tolerance exponent.\n"));
}

} // namespace

LoopMedialPoints::LoopMedialPoints(const std::string& inputFile, const int& sphereShrinkingLevel,
                                   const int& newtonStartLevel, int toleranceExponent,
                                   bool runParallel, bool unusedFlag, bool useGaussNewton)
    : sphereShrinkingLevel(sphereShrinkingLevel), newtonStartLevel(newtonStartLevel),
      runParallel(runParallel), unusedFlag(unusedFlag), useGaussNewton(useGaussNewton),
      toleranceExponent(toleranceExponent) {
    const std::string baseName = runNames::baseName(inputFile);
    loadSurface(runNames::controlMesh(inputFile));
    tesselateBothLevels(inputFile);
    // Has to precede the next two steps: welding takes `pointTolerance` and the bounds take
    // `diameter`, and both are 0 until they are set here.
    deriveTolerances();
    writeWeldedTesselation(baseName);
    buildSpatialStructures();
    runTimedSearch();
    if (saveMedialSpheres) {
        exportSpheres(baseName);
    }
}

void LoopMedialPoints::loadSurface(const std::string& inputPath) {
    topology = loadControlMesh(inputPath, controlMesh);
    std::cout << "\nLoaded " << inputPath << " as control mesh with "
              << controlMesh.size_of_vertices() << " vertices, and " << controlMesh.size_of_facets()
              << " faces (= #patches).";

    // These are handles into `controlMesh`, so they can be collected only once it is filled, and
    // they have to be collected again if it is ever reloaded.
    controlFacets = facetsOf(controlMesh);
    controlPoints = topology.controlPoints();
    evaluator =
        std::make_unique<SubdivSurfEvaluator>(*topology.refiner, topology.controlPointPositions);
}

void LoopMedialPoints::tesselateBothLevels(const std::string& inputFile) {
    std::cout << "\nCreating tesselated patches as obj files";
    std::string savedFiles;
    const auto tesselate = [&](int level) {
        // Starts as false, so a level whose file was not completed is left out of the list of
        // saved files.
        bool written = false;
        std::vector<TesselatedPatch> patches = tesselateLevel(topology, inputFile, level, &written);
        if (written) {
            savedFiles += "\n  " + runNames::tesselation(runNames::baseName(inputFile), level);
        }
        return patches;
    };
    sphereShrinkingPatches = tesselate(sphereShrinkingLevel);
    newtonStartPatches = tesselate(newtonStartLevel);

    if (saveSurfaceTesselations && !savedFiles.empty()) {
        std::cout << "\nSaved tesselations of subdivision surface as " << savedFiles;
    }
}

void LoopMedialPoints::deriveTolerances() {
    diameter = diameterOf(controlPoints);
    pointTolerance = pointToleranceFor(diameter, toleranceExponent);
    collisionTolerance = diameter * collisionToleranceInDiameters;
    std::cout << "\nTolerance for double comparision in mesh = " << pointTolerance
              << "\nTolerance for sphere collision with mesh = " << collisionTolerance
              << "\nDiameter Of Control Surface: " << diameter;
}

void LoopMedialPoints::writeWeldedTesselation(const std::string& baseName) {
    std::cout << "\nCreating index based OBJ file of limit surface tesselation\n  ";
    // Here vertices are merged by position within `pointTolerance`, whereas the samples below are
    // collected without any tolerance. Comparing the two results shows whether the tolerance suits
    // the mesh.
    const WeldedTesselation welded = weldTesselation(sphereShrinkingPatches, pointTolerance);
    weldedTesselationWritten =
        helper::triangleSoupToObj(runNames::tesselation(baseName, sphereShrinkingLevel),
                                  welded.vertices.positions, welded.triangles);

    const UniqueVertices samples = collectUniqueTesselationVertices(
        sphereShrinkingPatches, controlFacets, sphereShrinkingLevel);
    // Runs after the file has been written, so a run that ends here can leave the welded OBJ file
    // behind.
    requireSameVertices(samples.origins, welded.vertices.origins, toleranceExponent);
}

void LoopMedialPoints::buildSpatialStructures() {
    const Stopwatch stopwatch;
    std::cout << "\nCreating convex hulls of patches (with spatial query structures) ... ";
    createConvexHullsWithBoundingBoxes(controlPoints);
    // The boxes come from the call above. If they change later, the tree has to be rebuilt.
    patchBoxTree.rebuild(patchBoxes.cbegin(), patchBoxes.cend());
    // Keeps CGAL from building the additional KD-tree that supplies starting hints for distance
    // queries.
    patchBoxTree.do_not_accelerate_distance_queries();
    prepareShortcuts();
    std::cout << " took " << stopwatch.seconds() << " sec for " << patchHulls.size() << " patches.";
}

void LoopMedialPoints::prepareShortcuts() {
    // Sized before the loop, so that each parallel iteration assigns only its own entry and the
    // vector never reallocates meanwhile.
    shortcuts.resize(newtonStartPatches.size());
    parallelFor(shortcuts.size(), [this](std::size_t k) {
        const int patch = static_cast<int>(k);
        const TesselatedPatch& tesselation = newtonStartPatches[k];
        // One vertex can stand for the whole patch: the others are at most about a diameter
        // farther from the origin, which adds next to nothing to the second term. With a diameter
        // of 2 and a vertex 1000 away from the origin, the margin is 2e-7 + 1e-9 = 2.01e-7.
        const double margin =
            boundsMarginInDiameters * diameter +
            boundsMarginInCoordinates * length(tesselation.outPos(0) - CGAL::ORIGIN);
        shortcuts[k] = {PatchBounds(*evaluator, patch, margin), FacetBounds(tesselation, margin),
                        sampleBorder(*evaluator, patch, newtonStartLevel)};
    });
}

void LoopMedialPoints::runTimedSearch() {
    std::cout << "\nFinding medial points of subsdivision surface tesselation, ";
    // The measured time also covers the selection of the samples and the writing of the debug
    // file, since `findMedialPoints` does both.
    const Stopwatch stopwatch;
    findMedialPoints();
    medialPointsSeconds = stopwatch.seconds();
    std::cout << " - Finished. Took " << medialPointsSeconds << " sec. for "
              << outerMedialSpheres.size() + innerMedialSpheres.size()
              << " spheres of the subdivision surface tesselation.";
    if (debugFileWritten) {
        std::cout << "\nCreated Debug File " << runNames::debugFile;
    }
}

void LoopMedialPoints::exportSpheres(const std::string& baseName) const {
    const auto exportSide = [&](const std::vector<MedialBall>& balls, const std::string& side) {
        std::vector<SphereData> spheres;
        spheres.reserve(balls.size());
        for (const auto& [center, radius] : balls) {
            spheres.push_back({center, radius});
        }
        std::cout << "\n  " << std::flush;
        // Both levels, the tolerance exponent and the side go into the file name, which keeps the
        // inner and outer spheres apart.
        save_spheres_to_obj(runNames::medialSpheres(baseName, sphereShrinkingLevel,
                                                    newtonStartLevel, toleranceExponent, side),
                            spheres, sphereSectors, sphereStacks);
    };
    std::cout << "\nSaving Medial Spheres & Points as OBJ files";
    exportSide(innerMedialSpheres, "inner");
    exportSide(outerMedialSpheres, "outer");
}
