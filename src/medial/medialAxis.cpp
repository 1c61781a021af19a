/*
 * Turns medial balls and a surface tesselation into triangles and meshes, and stores or reloads
 * them. Ball k belongs to the k-th vertex in the mesh's iteration order; the functions that take a
 * mesh rely on that and first check that there are enough balls. Reloaded sides are checked
 * against each other before their triangles are handed out.
 */
#include "medial/medialAxis.h"

#include "subdivision/controlMesh.h"
#include "utilities/fatalError.h"
#include "utilities/helper.h"
#include "utilities/runNames.h"

#include <CGAL/Surface_mesh.h>
#include <CGAL/boost/graph/IO/OBJ.h>

#include <limits>
#include <stdexcept>

namespace {

// A surplus of balls is accepted; no face refers to it.
void requireBallPerVertex(const std::vector<MedialBall>& balls, const Surface_mesh& mesh) {
    if (balls.size() < mesh.number_of_vertices()) {
        exitWithMessage("\nERROR: The tesselation has more vertices than there are medial balls\n");
    }
}

std::vector<IndexTriple> faceIndicesOf(const Surface_mesh& mesh) {
    // A vertex's own index is not its number if others have been removed.
    std::vector<std::size_t> vertexNumbers(num_vertices(mesh));
    // The loop passes over removed vertices. If vertex 1 of 0, 1 and 2 is gone, vertex 2 gets
    // number 1, which is also the place of its ball.
    std::size_t count = 0;
    for (const auto vertex : mesh.vertices()) {
        vertexNumbers[vertex] = count++;
    }

    std::vector<IndexTriple> faceIndices;
    faceIndices.reserve(mesh.number_of_faces());
    for (const auto face : mesh.faces()) {
        IndexTriple& corners = faceIndices.emplace_back();
        auto halfedge = mesh.halfedge(face);
        for (std::size_t& corner : corners) {
            corner = vertexNumbers[mesh.target(halfedge)];
            halfedge = mesh.next(halfedge);
        }
        // After three steps a triangle is back at its first halfedge, while a face with four
        // corners is still one short.
        if (halfedge != mesh.halfedge(face)) {
            throw std::runtime_error("Non-triangular face detected");
        }
        // Such a face is reported but stays in the list.
        if (repeatsACorner(corners)) {
            std::cout << "\n  ERROR [triangulateMedialAxisFromTesselation]: Triangle has 2 "
                         "identical vertices";
        }
    }
    return faceIndices;
}

/// The faces stand at the end of a file. They use every vertex, and the two sides of one
/// tesselation have equally many.
void requireAllFaces(const std::string& path, const Polyhedron_3& side,
                     const Polyhedron_3& otherSide) {
    const bool hasBareVertex =
        std::any_of(side.vertices_begin(), side.vertices_end(),
                    [](const auto& vertex) { return vertex.halfedge() == nullptr; });
    // Lost faces need not leave a bare vertex, so the counts are compared too: of two sides with
    // 50 vertices each, one with 90 faces falls short of one with 96. Different vertex counts mean
    // different tesselations, which say nothing about each other.
    const bool fallsShort = side.size_of_vertices() == otherSide.size_of_vertices() &&
                            side.size_of_facets() < otherSide.size_of_facets();
    if (hasBareVertex || fallsShort) {
        exitWithUnreadableMesh(path, "faces are missing, as if it were cut short");
    }
}

std::vector<Triangle_3> trianglesOf(const Polyhedron_3& mesh) {
    std::vector<Triangle_3> triangles;
    triangles.reserve(mesh.size_of_facets());
    std::transform(mesh.facets_begin(), mesh.facets_end(), std::back_inserter(triangles),
                   triangleOf);
    return triangles;
}

} // namespace

std::vector<Triangle_3> triangulateMedialPointsFromTesselation(const std::vector<MedialBall>& balls,
                                                               const Surface_mesh& mesh,
                                                               const std::string& name,
                                                               bool* written) {
    requireBallPerVertex(balls, mesh);
    // This may throw, so it comes before anything is written.
    const std::vector<IndexTriple> faceIndices = faceIndicesOf(mesh);
    const std::vector<Point_3> medialCenters = helper::centersOf(balls);

    std::cout << "\n  ";
    const bool complete = helper::triangleSoupToObj(runNames::medialAxis(name), medialCenters,
                                                    faceIndices, WriteMode::replaceWhenComplete);
    if (written) {
        *written = complete;
    }

    std::vector<Triangle_3> triangles;
    triangles.reserve(faceIndices.size());
    // Built from memory, so the result does not depend on whether the file was written.
    for (const auto& [a, b, c] : faceIndices) {
        triangles.emplace_back(medialCenters[a], medialCenters[b], medialCenters[c]);
    }
    return triangles;
}

Surface_mesh myfunc(const std::vector<MedialBall>& balls, const Surface_mesh& mesh,
                    const std::string& name) {
    requireBallPerVertex(balls, mesh);
    Surface_mesh medialMesh = mesh;
    auto ball = balls.begin();
    // The faces stay as copied. Only the points change, in the same vertex order that
    // faceIndicesOf counts in.
    for (const auto vertex : medialMesh.vertices()) {
        medialMesh.point(vertex) = (ball++)->first;
    }

    const std::string path = runNames::medialMesh(name);
    const WriteMessages messages{"\n  Saved medial mesh as " + path,
                                 "\n  ERROR [myfunc]: Could not write " + path, std::cout};
    writeFile(path, messages, [&](std::ostream& out) { CGAL::IO::write_OBJ(out, medialMesh); });
    return medialMesh;
}

std::pair<std::vector<Triangle_3>, std::vector<Triangle_3>>
loadMedialTriangles(const std::string& innerPath, const std::string& outerPath) {
    Polyhedron_3 inner;
    Polyhedron_3 outer;
    readMeshOrExit(innerPath, inner);
    readMeshOrExit(outerPath, outer);
    // Both files must be read by now, as each side is the measure for the other.
    requireAllFaces(innerPath, inner, outer);
    requireAllFaces(outerPath, outer, inner);
    return {trianglesOf(inner), trianglesOf(outer)};
}

void replaceNonFiniteValues(std::vector<MedialBall>& balls) {
    const auto finite = [](double value) -> double {
        // About 3.06e38, so it still fits when narrowed to float. NaN and both infinities get this
        // same positive value, one coordinate at a time.
        constexpr float huge = 0.9F * std::numeric_limits<float>::max();
        return std::isfinite(value) ? value : huge;
    };
    for (auto& [center, radius] : balls) {
        center = {finite(center.x()), finite(center.y()), finite(center.z())};
        radius = finite(radius);
    }
}
