/*
 * Builds the triangulation in three steps: insert the points, force the constraints in as edges,
 * and read the finite faces back as indices. The vertex handles link the steps, since `vertices`
 * leads from an index to its handle and `indexOf` leads back.
 */
#include "sampling/LoopEpsSampling.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Constrained_triangulation_plus_2.h>

#include <iostream>
#include <unordered_map>

namespace {

using Triangulation =
    CGAL::Constrained_triangulation_plus_2<CGAL::Constrained_Delaunay_triangulation_2<Kernel>>;
using Vertex = Triangulation::Vertex_handle;

void insertConstraint(Triangulation& triangulation, const std::vector<Vertex>& vertices,
                      std::size_t a, std::size_t b) {
    // A negative index arrives here as a huge unsigned value, so this one upper bound rejects it
    // too.
    if (std::max(a, b) >= vertices.size()) {
        std::cerr << "[build_cdt] Warning: skipping invalid constraint (" << a << "," << b
                  << ") index out of range.\n";
    } else if (a == b) {
        std::cerr
            << "[build_cdt] Warning: skipping degenerate constraint with identical endpoints (" << a
            << ").\n";
    } else if (vertices[a] != vertices[b]) {
        // Equal points share one vertex, so two different indices may still name the same place;
        // such a constraint has no length and is dropped without a warning.
        triangulation.insert_constraint(vertices[a], vertices[b]);
    }
}

} // namespace

std::vector<std::vector<int>>
LoopEpsSampling::buildCDT(const std::vector<Point_2>& points,
                          const std::vector<std::pair<int, int>>& constraints) {
    Triangulation triangulation;
    std::vector<Vertex> vertices;
    std::unordered_map<Vertex, int> indexOf;
    for (int i = 0; i < std::ssize(points); ++i) {
        vertices.push_back(triangulation.insert(points[i]));
        // Inserting a point that is already there returns the existing vertex, and this assignment
        // then overwrites its index with the later one.
        indexOf[vertices.back()] = i;
    }
    for (const auto& [a, b] : constraints) {
        insertConstraint(triangulation, vertices, a, b);
    }

    std::vector<std::vector<int>> triangles;
    // With fewer than three distinct points, or with all of them on one line, there are no faces
    // and the result is empty.
    if (triangulation.dimension() == 2) {
        for (const auto face : triangulation.finite_face_handles()) {
            triangles.push_back(
                {indexOf[face->vertex(0)], indexOf[face->vertex(1)], indexOf[face->vertex(2)]});
        }
    }
    return triangles;
}
