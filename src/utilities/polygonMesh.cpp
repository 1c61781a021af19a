/*
 * Loads an OBJ file into either of two mesh types and answers with a description of the first
 * problem found, or nothing on success. `readMesh` parses the text into a plain soup of points and
 * faces, checks that soup and then builds the mesh. The order matters, since building looks up
 * vertices by index without checking. The functions at the end read facets, halfedges and corners
 * back out of a polyhedron.
 */
#include "utilities/polygonMesh.h"

#include "utilities/inputFile.h"

#include <CGAL/IO/OBJ.h>
#include <CGAL/Surface_mesh.h>
#include <CGAL/boost/graph/Euler_operations.h>

#include <algorithm>
#include <sstream>

// This does what CGAL::IO::read_polygon_mesh does, but in two steps with checks between them. That
// function crashes on some bad indices, refuses unused vertices and never says what is wrong.

namespace {

using Problem = std::optional<std::string>;

struct PolygonSoup {
    std::vector<Point_3> points;
    std::vector<std::vector<std::size_t>> faces;
};

Problem readSoup(const std::string& path, PolygonSoup& soup) {
    auto text = readTextFile(path);
    if (!text) {
        return "it cannot be opened";
    }
    // Tested after opening, so a missing file is reported as such whatever its name.
    if (CGAL::IO::internal::get_file_extension(path) != "obj") {
        return "its name does not end in .obj";
    }

    // With a line feed at its end, the reader sees the end of the text only if all lines were good.
    std::istringstream in(*text += '\n');
    // A refusal at the end of the text is not taken for a damaged line; a soup without faces is
    // then caught by `checkSoup`.
    if (!CGAL::IO::read_OBJ(in, soup.points, soup.faces) && !in.eof()) {
        const auto line = std::count(text->begin(), text->begin() + in.tellg(), '\n');
        return "line " + std::to_string(line) + " is damaged or of an unsupported kind";
    }
    return std::nullopt;
}

Problem checkSoup(const PolygonSoup& soup) {
    if (soup.faces.empty()) {
        return "it has no faces";
    }
    for (std::size_t i = 0; i < soup.points.size(); ++i) {
        const Point_3& p = soup.points[i];
        // A coordinate such as 1e39 is finite as a double but too large for a float, so it is
        // refused.
        if (!std::all_of(p.cartesian_begin(), p.cartesian_end(),
                         [](double x) { return std::isfinite(static_cast<float>(x)); })) {
            return "vertex " + std::to_string(i + 1) + " is not finite in single precision";
        }
    }
    for (std::size_t k = 0; k < soup.faces.size(); ++k) {
        for (const std::size_t index : soup.faces[k]) {
            // The indices are unsigned, so a negative one that was wrapped round is huge and fails
            // here too. The message counts faces from 1.
            if (index >= soup.points.size()) {
                return "face " + std::to_string(k + 1) + " names a vertex that does not exist";
            }
        }
    }
    return std::nullopt;
}

template <typename Mesh>
Problem buildMesh(const PolygonSoup& soup, Mesh& mesh) {
    using Graph = boost::graph_traits<Mesh>;
    std::vector<typename Graph::vertex_descriptor> vertices;
    // Entry i of `vertices` belongs to point i of the soup. Points that no face uses become
    // vertices as well.
    for (const Point_3& point : soup.points) {
        vertices.push_back(add_vertex(mesh));
        put(CGAL::vertex_point, mesh, vertices.back(), point);
    }

    std::vector<typename Graph::vertex_descriptor> corners;
    for (std::size_t k = 0; k < soup.faces.size(); ++k) {
        corners.clear();
        for (const std::size_t index : soup.faces[k]) {
            corners.push_back(vertices[index]);
        }
        // Faces are joined to those added before, so whether one fits can depend on their order.
        // On a refusal the mesh keeps what was added so far, and the caller should not use it.
        if (CGAL::Euler::add_face(corners, mesh) == Graph::null_face()) {
            return "face " + std::to_string(k + 1) +
                   " lacks or repeats a corner, is oriented against its neighbours, or makes the "
                   "mesh non-manifold";
        }
    }
    return std::nullopt;
}

template <typename Mesh>
Problem readMesh(const std::string& path, Mesh& mesh) {
    PolygonSoup soup;
    Problem problem = readSoup(path, soup);
    if (!problem) {
        problem = checkSoup(soup);
    }
    // The mesh is not touched until both earlier steps have passed. It is added to, not cleared,
    // so it should arrive empty.
    return problem ? problem : buildMesh(soup, mesh);
}

} // namespace

Problem readPolygonMesh(const std::string& path, Polyhedron_3& mesh) {
    return readMesh(path, mesh);
}

Problem readPolygonMesh(const std::string& path, Surface_mesh& mesh) {
    return readMesh(path, mesh);
}

// Makes facets reachable by number, in the order of the mesh. The handles refer into the mesh,
// which must outlive them.
std::vector<Polyhedron_3::Facet_const_handle> facetsOf(const Polyhedron_3& mesh) {
    std::vector<Polyhedron_3::Facet_const_handle> facets;
    for (auto facet = mesh.facets_begin(); facet != mesh.facets_end(); ++facet) {
        facets.push_back(facet);
    }
    return facets;
}

// Meant for triangles: of a facet with more sides, the halfedges after the third are left out.
std::array<Polyhedron_3::Halfedge_const_handle, 3>
halfedgesOf(Polyhedron_3::Facet_const_handle facet) {
    const auto first = facet->halfedge();
    return {first, first->next(), first->next()->next()};
}

// Corner i is the vertex to which entry i of `halfedgesOf` points. In a triangle the previous
// halfedge is also the one after next; in a larger facet it would lead to the last corner instead
// of the third.
Triangle_3 triangleOf(const Polyhedron_3::Facet& facet) {
    const auto first = facet.halfedge();
    return {first->vertex()->point(), first->next()->vertex()->point(),
            first->prev()->vertex()->point()};
}
