/*
 * Reads a control mesh twice, once into a subdivision refiner and once into a polygon mesh, and
 * ends the run with a message unless both readings match. The vertices are compared first, because
 * the comparison of faces numbers the mesh's vertices in the order that the first check has
 * confirmed. Both comparisons answer a problem text or nothing, and loadControlMesh turns a
 * problem into the exit. A shorter path measures the diameter from the polygon mesh without
 * building a topology.
 */
#include "subdivision/controlMesh.h"

#include "subdivision/meshLoader.h"
#include "utilities/fatalError.h"

#include <opensubdiv/bfr/refinerSurfaceFactory.h>

#include <limits>
#include <unordered_map>

namespace {

using Problem = std::optional<std::string>;

const std::string layoutHint = " (lines must begin with their keyword and use blanks, not tabs)";

/// The topology holds single-precision coordinates, the polygon mesh double-precision ones.
bool equalInSinglePrecision(const Point_3& a, const Point_3& b) {
    using Float = std::numeric_limits<float>;
    // The tolerance grows with the distance from the origin, as float rounding does: at distance
    // 1000 it is about 0.00012. The added minimum keeps it above zero for a point at the origin
    // itself.
    return distanceBetween(a, b) <= Float::epsilon() * length(a - CGAL::ORIGIN) + Float::min();
}

Problem compareVertices(const LoopTopology& topology, const Polyhedron_3& mesh) {
    const std::vector<Point_3> points = topology.controlPoints();
    // With both ends given, std::equal also fails when the counts differ.
    if (!std::equal(points.begin(), points.end(), mesh.points_begin(), mesh.points_end(),
                    equalInSinglePrecision)) {
        return "its vertices can be read in two ways" + layoutHint;
    }
    return std::nullopt;
}

Problem compareFaces(const Far::TopologyRefiner& refiner, const Polyhedron_3& mesh) {
    const Far::TopologyLevel& base = refiner.GetLevel(0);
    const auto facets = facetsOf(mesh);
    // Equal counts also keep facets[face] within range in the loop below.
    if (std::ssize(facets) != base.GetNumFaces()) {
        return "its faces can be counted in two ways" + layoutHint;
    }

    std::unordered_map<Polyhedron_3::Vertex_const_handle, int> vertexNumbers;
    for (auto vertex = mesh.vertices_begin(); vertex != mesh.vertices_end(); ++vertex) {
        // The size is taken before the insertion, so numbers start at 0 and follow the mesh's
        // vertex order, as the topology's indices do.
        vertexNumbers.emplace(vertex, static_cast<int>(vertexNumbers.size()));
    }
    const auto endsAt = [&](Polyhedron_3::Halfedge_const_handle halfedge, int vertex) {
        return vertexNumbers.at(halfedge->vertex()) == vertex;
    };

    const Bfr::RefinerSurfaceFactory<> surfaces(refiner);
    for (int face = 0; face < base.GetNumFaces(); ++face) {
        const std::string name = "face " + std::to_string(face + 1);
        const auto halfedges = halfedgesOf(facets[face]);
        const Far::ConstIndexArray corners = base.GetFaceVertices(face);
        if (!facets[face]->is_triangle() || corners.size() != 3) {
            return name + " is not a triangle";
        }
        // A halfedge's vertex is the one it points to. The starting corner counts too: corners 0,
        // 1, 2 against 1, 2, 0 is a mismatch, since it would shift the patch's parameters against
        // the facet.
        if (!std::equal(halfedges.begin(), halfedges.end(), corners.begin(), endsAt)) {
            return (name + " can be read in two ways") += layoutHint;
        }
        if (!surfaces.FaceHasLimitSurface(face)) {
            return name + " has no limit surface";
        }
    }
    return std::nullopt;
}

double positiveDiameter(const std::string& path, const std::vector<Point_3>& points) {
    const double diameter = diameterOf(points);
    if (diameter <= 0) {
        exitWithMessage("\nERROR: All vertices of the control mesh " + path + " lie in one point");
    }
    return diameter;
}

} // namespace

std::vector<Point_3> LoopTopology::controlPoints() const {
    std::vector<Point_3> points;
    for (std::size_t i = 0; i < controlPointPositions.size() / 3; ++i) {
        points.push_back(tripleAt<Point_3>(controlPointPositions, i));
    }
    return points;
}

LoopTopology loadControlMesh(const std::string& path, Polyhedron_3& mesh) {
    LoopTopology topology;
    std::vector<double> controlPointUVs;
    topology.refiner.reset(tutorial::createTopologyRefiner(
        path, Sdc::SCHEME_LOOP, topology.controlPointPositions, controlPointUVs));
    if (!topology.refiner) {
        exitWithMessage("\nERROR: Could not create topology for provided control mesh " + path);
    }
    readMeshOrExit(path, mesh);

    if (const Problem problem = compareVertices(topology, mesh)) {
        exitWithUnreadableMesh(path, *problem);
    }
    if (const Problem problem = compareFaces(*topology.refiner, mesh)) {
        exitWithUnreadableMesh(path, *problem);
    }
    // Called only for its exit on a zero diameter; the value is dropped.
    positiveDiameter(path, topology.controlPoints());
    return topology;
}

double readControlMeshDiameter(const std::string& path) {
    Polyhedron_3 mesh;
    readMeshOrExit(path, mesh);
    // These points are in double precision, while loadControlMesh measures the topology's
    // single-precision ones, so the two diameters can differ slightly.
    return positiveDiameter(path, {mesh.points_begin(), mesh.points_end()});
}

void readMeshOrExit(const std::string& path, Polyhedron_3& mesh) {
    if (const Problem problem = readPolygonMesh(path, mesh)) {
        exitWithUnreadableMesh(path, *problem);
    }
}

void exitWithUnreadableMesh(const std::string& path, const std::string& reason) {
    exitWithMessage("\nERROR: Cannot read control mesh obj file " + path + "\n  " + reason + "\n");
}

double diameterOf(const std::vector<Point_3>& points) {
    const CGAL::Bbox_3 box = CGAL::bbox_3(points.begin(), points.end());
    return distanceBetween(maxCorner(box), minCorner(box));
}

// A larger exponent gives a tighter tolerance: diameter 2 and exponent 6 give 0.000002.
double pointToleranceFor(double diameter, int toleranceExponent) {
    return diameter * std::pow(10.0, -static_cast<double>(toleranceExponent));
}
