#pragma once

#include "utilities/kernel.h"

#include <CGAL/Polyhedron_3.h>
#include <CGAL/Surface_mesh/Surface_mesh_fwd.h>

#include <optional>
#include <string>

using Polyhedron_3 = CGAL::Polyhedron_3<Kernel>;
using Surface_mesh = CGAL::Surface_mesh<Point_3>;

/// Reads an OBJ file into an empty mesh, repairing and reordering nothing: vertex i and face k are
/// those of the file, and a face's halfedge ends at its first corner.
/// Answers what is wrong with the file, or nothing on success.
[[nodiscard]] std::optional<std::string> readPolygonMesh(const std::string& path,
                                                         Polyhedron_3& mesh);
[[nodiscard]] std::optional<std::string> readPolygonMesh(const std::string& path,
                                                         Surface_mesh& mesh);

/// The facets in the order of the file.
std::vector<Polyhedron_3::Facet_const_handle> facetsOf(const Polyhedron_3& mesh);

/// Halfedge i ends at corner i of the facet, and carries border edge i of the facet's patch.
std::array<Polyhedron_3::Halfedge_const_handle, 3>
halfedgesOf(Polyhedron_3::Facet_const_handle facet);

/// The facet's first, second and last corner.
Triangle_3 triangleOf(const Polyhedron_3::Facet& facet);
