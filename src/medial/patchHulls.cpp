/*
 * Builds a convex hull and a bounding box from the control points of each patch, and ends the run
 * if a hull has a face that is not a triangle.
 */
#include "medial/LoopMedialPoints.h"
#include "utilities/fatalError.h"

#include <CGAL/convex_hull_3.h>

const std::vector<Polyhedron_3>&
LoopMedialPoints::createConvexHullsWithBoundingBoxes(const std::vector<Point_3>& points) {
    patchHulls.reserve(sphereShrinkingPatches.size());
    for (int patch = 0; patch < std::ssize(sphereShrinkingPatches); ++patch) {
        std::vector<Point_3> patchPoints;
        for (const int index : sphereShrinkingPatches[patch].controlPointIndices) {
            patchPoints.push_back(points[index]);
        }

        Polyhedron_3& hull = patchHulls.emplace_back();
        CGAL::convex_hull_3(patchPoints.begin(), patchPoints.end(), hull);
        if (!hull.is_pure_triangle()) {
            exitWithMessage("Face is not triangle! Cannot proceed");
        }
        // A tree built over these boxes refers to them by address, so it must wait until the list
        // is complete.
        patchBoxes.push_back({CGAL::bbox_3(patchPoints.begin(), patchPoints.end()), patch});
    }
    return patchHulls;
}
