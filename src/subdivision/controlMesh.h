#pragma once

#include "subdivision/openSubdiv.h"
#include "utilities/polygonMesh.h"

#include <memory>
#include <string>
#include <vector>

/// A control mesh as the subdivision library sees it.
struct LoopTopology {
    std::unique_ptr<Far::TopologyRefiner> refiner;
    std::vector<double> controlPointPositions; ///< x, y, z per vertex

    std::vector<Point_3> controlPoints() const;
};

/// Reads a control mesh both as a Loop topology and, into the empty `mesh`, as a polygon mesh.
/// Ends the run unless the two agree: afterwards patch k is facet k, corner for corner, every patch
/// has a limit surface, and the diameter is positive.
LoopTopology loadControlMesh(const std::string& path, Polyhedron_3& mesh);

/// The diameter of a control mesh from its polygon mesh alone. Ends the run unless it is positive.
double readControlMeshDiameter(const std::string& path);

/// Reads a control mesh or a stored medial axis, or ends the run.
void readMeshOrExit(const std::string& path, Polyhedron_3& mesh);
[[noreturn]] void exitWithUnreadableMesh(const std::string& path, const std::string& reason);

/// The length of the diagonal of the points' bounding box.
double diameterOf(const std::vector<Point_3>& points);

/// The distance below which two points of a mesh count as one.
double pointToleranceFor(double diameter, int toleranceExponent);
