/*
 * Samples the surface with the density that epsilon asks for, triangulates the samples and writes
 * the new mesh in two formats. Constructing the LoopEpsSampling does the sampling, and
 * remeshAndWrite then takes the triangles from it. The run succeeds only if the files were written
 * and no face has collapsed.
 */
#include "driver/stages.h"
#include "sampling/LoopEpsSampling.h"
#include "utilities/fatalError.h"
#include "utilities/helper.h"
#include "utilities/levelColors.h"
#include "utilities/runNames.h"
#include "utilities/stopwatch.h"

namespace {

// Relative to the size of the mesh: a diameter of 2 gives a smallest height of 0.002.
constexpr double minTriangleHeightInDiameters = 0.001;
constexpr double newtonTolerance = 1e-12;

/// Answers how many faces have collapsed, because the tolerance has welded distinct samples.
std::size_t remeshAndWrite(const RunParameters& run, LoopEpsSampling& sampling,
                           MissingResults& missing) {
    std::cout << "\nTringulating samples using Delaunay Triangulation for each patch";
    // Faces hold indices into the points, and the levels serve to colour the OFF file and its
    // legend.
    const auto [faces, points, levels] = sampling.triangulate();

    const std::string objPath = runNames::remeshedSurface(run.runStem, run.epsilon, ".obj");
    const std::string offPath = runNames::remeshedSurface(run.runStem, run.epsilon, ".off");
    std::cout << "\n  ";
    missing.noteUnless(helper::triangleSoupToObj(objPath, points, faces), objPath);
    missing.noteUnless(helper::triangleSoupToOFF(offPath, points, faces, levels), offPath);
    // The legend spans the levels up to the highest one, so there must be at least one level to
    // take the maximum of.
    helper::writeSubdivisionColorLegendPNG(offPath,
                                           *std::max_element(levels.begin(), levels.end()));
    std::cout << "\n# Sample points: " << points.size();
    // A face such as (4, 7, 4) names a corner twice and has no area. It stays in the files and is
    // only counted here.
    return std::count_if(faces.begin(), faces.end(), repeatsACorner<std::vector<int>>);
}

} // namespace

void runSamplingStage(const RunParameters& run, const MedialAxis& axis, MissingResults& missing) {
    printStepBanner(3, "Epsilon Sampling");
    const Stopwatch stopwatch;
    // The point tolerance and the smallest triangle height scale with the diameter, so a mesh and
    // an enlarged copy of it are treated alike. The Newton tolerance is passed on unscaled.
    LoopEpsSampling sampling(
        run.inputFile, run.runStem, axis.innerMedialTriangles, axis.outerMedialTriangles,
        run.epsilon, pointToleranceFor(axis.diameter, run.toleranceExponent), run.newtonStartLevel,
        /*unusedFlag=*/false, minTriangleHeightInDiameters * axis.diameter, newtonTolerance);
    const double samplingTime = stopwatch.seconds();
    std::cout << "\nEpsilon Sampling took " << samplingTime << " sec";

    printStepBanner(4, "Triangulate Epsilon Sampling");
    if (const std::size_t collapsedFaces = remeshAndWrite(run, sampling, missing)) {
        std::cout << "\nERROR: " << collapsedFaces
                  << " faces of the re-meshed surface have collapsed. Use a larger tolerance "
                     "exponent.\n";
        // Unwritten files are listed first, which already ends the run with an error. If there are
        // none, the collapsed faces alone make it fail.
        missing.failIfAny();
        std::exit(failureStatus);
    }

    missing.failIfAny();
    printFinished();
    std::cout << "runtimes: medialAxis, sampling:\n"
              << axis.medialAxisTime << ',' << samplingTime << std::endl;
}
