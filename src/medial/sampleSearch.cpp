// The search over all samples, and its debug file.

#include "medial/LoopMedialPoints.h"
#include "medial/sampleNormal.h"
#include "utilities/fatalError.h"
#include "utilities/outputFile.h"
#include "utilities/parallel.h"
#include "utilities/progress.h"
#include "utilities/runNames.h"

#include <thread>

namespace {

using Result = LoopMedialPoints::CalculationResultMedialPoint;

// The two searches for one sample: `inner` comes from findMedialPoint with false as its last
// argument, `outer` with true. The braces in findSampleMedialPoints rely on this order of the
// fields.
struct SampleResults {
    Result inner;
    Result outer;
};

// Runs over all samples before the first search, so that a patch without a normal ends the run
// early and not in the middle of the work. Faces are counted from 1 in the message: patch 0 is
// reported as face 1.
void requireNormals(const LoopMedialPoints& surface, const std::vector<PatchVertex>& workItems) {
    for (const auto& [patch, vertex] : workItems) {
        if (sampleNormal(surface, patch, vertex) == CGAL::NULL_VECTOR) {
            exitWithMessage("\nERROR: The limit surface of face " + std::to_string(patch + 1) +
                            " has no area, and so no normal\n");
        }
    }
}

// A row begins with its line break because the header ends without one. The fields must keep the
// header's order: the radius column holds `lastRadius`, delta is how far the final radius is from
// it, and the closing semicolon leaves the Marked column empty.
void formatDebugRow(TextBuffer& row, const Result& ball) {
    row << '\n' << ball.patch << ';' << ball.footPointIdx << ';';
    row << ball.footPointUV.x << ',' << ball.footPointUV.y << ';' << ball.iterations << ';';
    row << ball.lastRadius << ';' << ball.dist2Surf << ';';
    row << std::abs(ball.radius - ball.lastRadius) << ';' << ball.closestPatch << ';';
    row << ball.newtonSteps << ';' << ball.newtonDeltaUV << ';';
    row.coordinates(ball.footPoint, ',') << ';';
    row.coordinates(ball.du, ',') << ';';
    row.coordinates(ball.dv, ',') << ';';
    row.coordinates(ball.normal) << ';';
}

// Takes its rows from the inner results only.
bool writeDebugFile(const std::vector<SampleResults>& results) {
    const WriteMessages messages{"", "\nERROR: Could not open " + runNames::debugFile + "\n",
                                 std::cout};
    return writeFile(runNames::debugFile, messages, [&](std::ostream& out) {
        out << "patch;footPointIdx;footPointUV;#iterations;radius;dist2Surf;delta;closestPatch;"
               "#NewtonSteps;NewtonDeltaUV;Footpoint;dU;dV;Normal;Marked";
        writeItems(out, results.size(),
                   [&](TextBuffer& row, std::size_t k) { formatDebugRow(row, results[k].inner); });
    });
}

} // namespace

void LoopMedialPoints::findMedialPoints() {
    const UniqueVertices samples =
        collectUniqueTesselationVertices(sphereShrinkingPatches, controlFacets,
                                         sphereShrinkingLevel, visitedHalfedges, visitedVertices);
    surfaceSamples.insert(surfaceSamples.end(), samples.positions.begin(), samples.positions.end());
    const std::vector<PatchVertex>& workItems = samples.origins;
    requireNormals(*this, workItems);
    std::cout << "(System supports " << std::thread::hardware_concurrency() << " threads)\n";

    // Has its full size before the loop, so each k assigns only its own slot. The threads need no
    // lock for it, and the order does not depend on which of them finishes first.
    std::vector<SampleResults> results(workItems.size());
    ProgressCounter progress(workItems.size());
    const auto findSampleMedialPoints = [&](std::size_t k) {
        progress.countItem();
        const auto [patch, vertex] = workItems[k];
        results[k] = {findMedialPoint(patch, vertex, false), findMedialPoint(patch, vertex, true)};
    };
    if (runParallel) {
        parallelFor(workItems.size(), findSampleMedialPoints);
    } else {
        for (std::size_t k = 0; k < workItems.size(); ++k) {
            progress.drawIfDue(k + 1);
            findSampleMedialPoints(k);
        }
    }

    // Done after the loop and in sample order, so the spheres line up with the positions appended
    // to `surfaceSamples` above.
    for (const auto& [inner, outer] : results) {
        innerMedialSpheres.emplace_back(inner.center, inner.radius);
        outerMedialSpheres.emplace_back(outer.center, outer.radius);
    }
    debugFileWritten = writeDebugFile(results);
}
