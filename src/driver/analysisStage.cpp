/*
 * Measures the local feature size at the vertices of the tesselated surface and appends the values
 * as one line to a CSV file. The stage builds a tree for each side of the medial axis, collects
 * the points, measures them in parallel against both trees, prints the mean and writes the line.
 */
#include "driver/stages.h"
#include "medial/MedialTree.h"
#include "medial/tesselation.h"
#include "medial/uniqueVertices.h"
#include "utilities/FileManagement.h"
#include "utilities/outputFile.h"
#include "utilities/parallel.h"
#include "utilities/runNames.h"

#include <numeric>
#include <thread>

namespace {

// Neighbouring patches share vertices along their borders, so the positions are made unique;
// otherwise a shared vertex would weigh more than once in the mean.
std::vector<Point_3> collectAnalysisPoints(const RunParameters& run) {
    Polyhedron_3 controlMesh;
    const LoopTopology topology =
        loadControlMesh(runNames::controlMesh(run.inputFile), controlMesh);
    const std::vector<TesselatedPatch> patches =
        tesselateLevel(topology, run.inputFile, run.analysisLevel);
    return collectUniqueTesselationVertices(patches, facetsOf(controlMesh), run.analysisLevel)
        .positions;
}

std::vector<double> computeLocalFeatureSize(const std::vector<Point_3>& analysisPoints,
                                            const MedialTree& inner, const MedialTree& outer) {
    std::cout << " \nCalculating LFS for tesselation vertices (System supports "
              << std::thread::hardware_concurrency() << " threads)\n";
    // The slots exist before the loop starts and iteration i writes to slot i alone, so the
    // threads need no lock and the values keep the order of the points.
    std::vector<double> localFeatureSize(analysisPoints.size());
    parallelForWithProgress(analysisPoints.size(), [&](std::size_t i) {
        localFeatureSize[i] = localFeatureSizeAt(analysisPoints[i], inner, outer);
    });
    return localFeatureSize;
}

double meanOf(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

bool appendCsvLine(const std::string& path, const RunParameters& run,
                   const std::vector<double>& values) {
    TextBuffer line;
    // With levels 4, 8 and 2 the line begins with 4;8;2 and one column per vertex follows.
    line << run.sphereShrinkingLevel << ';' << run.newtonStartLevel << ';' << run.analysisLevel;
    for (const double value : values) {
        line << ';' << value;
    }
    line << '\n';

    FileManagement::ensureOutputFoldersExist(runNames::analysisFolder, {});
    return writeFile(
        path, {"", "\nERROR: Could not open file " + path},
        [&](std::ostream& out) { out << line.view(); }, WriteMode::append);
}

} // namespace

void runAnalysisStage(const RunParameters& run, const MedialAxis& axis, MissingResults& missing) {
    const MedialTree inner(axis.innerMedialTriangles);
    const MedialTree outer(axis.outerMedialTriangles);
    const std::vector<double> localFeatureSize =
        computeLocalFeatureSize(collectAnalysisPoints(run), inner, outer);
    std::cout << "\nAVG LFS:" << meanOf(localFeatureSize);

    const std::string path = runNames::analysis(run.baseName, run.toleranceExponent);
    missing.noteUnless(appendCsvLine(path, run, localFeatureSize), path);
    // This also reports files that the medial axis stage could not write, since both stages share
    // the list.
    missing.failIfAny();
    std::cout << "\n\nFINISHED\n\n";
}
