/*
 * Provides the medial axis, either from the two files of an earlier run or by computing it. The
 * computation finds the medial balls, saves their centres as point clouds, reads back the welded
 * tesselation that was written along the way, and connects the balls of each side with that mesh's
 * topology. Files are found again through the run stem, so the same levels and tolerance exponent
 * lead to the same stored axis.
 */
#include "driver/stages.h"
#include "medial/LoopMedialPoints.h"
#include "medial/medialAxis.h"
#include "utilities/fatalError.h"
#include "utilities/helper.h"
#include "utilities/runNames.h"
#include "utilities/stopwatch.h"

#include <CGAL/Surface_mesh.h>

#include <filesystem>
#include <iomanip>

namespace {

/// The inner medial axis of the test torus is a circle of this radius round the origin.
constexpr double testTorusRadius = 3;

std::string sideName(const RunParameters& run, const std::string& side) {
    return run.runStem + "_" + side;
}

std::string storedAxis(const RunParameters& run, const std::string& side) {
    return runNames::medialAxis(sideName(run, side));
}

bool isStored(const RunParameters& run) {
    // With an error code, exists does not throw: a path that cannot be examined counts as not
    // stored, and the axis is computed anew.
    std::error_code error;
    return std::filesystem::exists(storedAxis(run, "inner"), error) &&
           std::filesystem::exists(storedAxis(run, "outer"), error);
}

MedialAxis loadMedialAxis(const RunParameters& run) {
    MedialAxis axis;
    // The stored triangles do not carry the control mesh's diameter, which the sampling stage
    // needs for its tolerances, so it is read from the mesh itself.
    axis.diameter = readControlMeshDiameter(runNames::controlMesh(run.inputFile));
    std::cout << "\nLoading medial axis from file.";
    std::tie(axis.innerMedialTriangles, axis.outerMedialTriangles) =
        loadMedialTriangles(storedAxis(run, "inner"), storedAxis(run, "outer"));
    return axis;
}

void writePointClouds(const RunParameters& run, const LoopMedialPoints& balls) {
    std::cout << "\n  ";
    helper::savePointsToObj(balls.innerMedialSpheres, runNames::medialPoints(run.runStem, "inner"));
    std::cout << "\n  ";
    helper::savePointsToObj(balls.outerMedialSpheres, runNames::medialPoints(run.runStem, "outer"));
}

Surface_mesh readWeldedTesselation(const RunParameters& run, const LoopMedialPoints& balls) {
    const std::string path = runNames::tesselation(run.baseName, run.sphereShrinkingLevel);
    Surface_mesh mesh;
    // What a failed write has left may be readable, but it is not this run's tesselation.
    const std::optional<std::string> problem =
        balls.weldedTesselationWritten ? readPolygonMesh(path, mesh) : "it could not be written";
    // The optional holds a description of what went wrong; an empty one means that the mesh has
    // been read.
    if (problem) {
        std::cerr << "\nERROR: cannot read file " << path << "\n  " << *problem << '\n';
        std::exit(failureStatus);
    }
    return mesh;
}

MedialAxis triangulateBalls(const RunParameters& run, const LoopMedialPoints& balls,
                            MissingResults& missing) {
    const Surface_mesh mesh = readWeldedTesselation(run, balls);
    // The triangles are returned even if their file could not be written, so the later stages can
    // still work with them. The failure is merely noted.
    const auto triangulateSide = [&](const std::vector<MedialBall>& list, const std::string& side) {
        bool written = false;
        auto triangles =
            triangulateMedialPointsFromTesselation(list, mesh, sideName(run, side), &written);
        missing.noteUnless(written, storedAxis(run, side));
        return triangles;
    };

    std::cout << "\nTriangulating inner and outer Medial Points with topology of limit surface "
                 "tesselation";
    // The clock starts after the mesh has been read, so the reported time covers the ball
    // computation and the two triangulations but not the file access before them.
    const Stopwatch stopwatch;
    MedialAxis axis;
    axis.innerMedialTriangles = triangulateSide(balls.innerMedialSpheres, "inner");
    axis.outerMedialTriangles = triangulateSide(balls.outerMedialSpheres, "outer");
    axis.medialAxisTime = balls.medialPointsSeconds + stopwatch.seconds();
    axis.diameter = balls.diameter;

    myfunc(balls.innerMedialSpheres, mesh, sideName(run, "inner"));
    return axis;
}

// Takes the root mean square of how far the centres' distances from the origin miss the expected
// radius. Centres at distances 3.1 and 2.9 give 0.1.
void printTorusError(const std::vector<MedialBall>& innerBalls) {
    double sum = 0;
    for (const auto& [center, radius] : innerBalls) {
        sum += square(length(center - CGAL::ORIGIN) - testTorusRadius);
    }
    std::cout << std::setprecision(17)
              << "\nTORUS RMSE = " << std::sqrt(sum / static_cast<double>(innerBalls.size()));
}

MedialAxis computeMedialAxis(const RunParameters& run, MissingResults& missing) {
    printStepBanner(1, "Calculate Medial Points");
    LoopMedialPoints balls(run.inputFile, run.sphereShrinkingLevel, run.newtonStartLevel,
                           run.toleranceExponent, /*runParallel=*/true, /*unusedFlag=*/false,
                           /*useGaussNewton=*/run.derivative == 1);
    writePointClouds(run, balls);
    std::cout << "\nFinished medial points calculation.";
    // This must come before the triangulation, which would otherwise receive infinite or undefined
    // values. The point clouds are already written and keep the values as computed.
    replaceNonFiniteValues(balls.outerMedialSpheres);

    printStepBanner(2, "Triangulation of medial Axis");
    MedialAxis axis = triangulateBalls(run, balls, missing);

    if (run.inputFile.starts_with("testTorus")) {
        printTorusError(balls.innerMedialSpheres);
        // The process ends here and never reaches a later stage's check, so failed writes have to
        // be reported now.
        missing.failIfAny();
        std::exit(0);
    }
    return axis;
}

} // namespace

MedialAxis runMedialAxisStage(const RunParameters& run, MissingResults& missing) {
    // The mode "axis" computes the axis even if it is stored, which makes it the way to renew the
    // files.
    return run.mode != "axis" && isStored(run) ? loadMedialAxis(run)
                                               : computeMedialAxis(run, missing);
}
