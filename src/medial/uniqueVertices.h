#pragma once

#include "medial/TesselatedPatch.h"
#include "utilities/polygonMesh.h"

#include <unordered_map>
#include <vector>

// Neighbouring patches both hold the vertices of their common border. There are two ways to keep
// each vertex once: by the control mesh's adjacency, and by distance. Both go patch by patch and
// vertex by vertex and keep the first occurrence, so they agree if the tolerance is sensible.

/// A patch and a vertex index within it.
using PatchVertex = std::pair<int, int>;

struct UniqueVertices {
    std::vector<Point_3> positions;
    std::vector<PatchVertex> origins; ///< Where each position was taken from.
};

/// A facet's halfedge, with its edge number (0 to 2) and the facet's index.
using VisitedHalfedges =
    std::unordered_map<Polyhedron_3::Halfedge_const_handle, std::pair<int, int>>;
/// A control vertex, with the first facet that has it as a corner.
using VisitedVertices = std::unordered_map<Polyhedron_3::Vertex_const_handle, int>;

/// Selects by adjacency. Patch k, tesselated at `rate`, belongs to `facets[k]`.
UniqueVertices
collectUniqueTesselationVertices(const std::vector<TesselatedPatch>& patches,
                                 const std::vector<Polyhedron_3::Facet_const_handle>& facets,
                                 int rate);

/// The same, keeping the records of what has been handled in the caller's maps.
UniqueVertices
collectUniqueTesselationVertices(const std::vector<TesselatedPatch>& patches,
                                 const std::vector<Polyhedron_3::Facet_const_handle>& facets,
                                 int rate, VisitedHalfedges& visitedHalfedges,
                                 VisitedVertices& visitedVertices);

struct WeldedTesselation {
    UniqueVertices vertices;
    std::vector<IndexTriple> triangles;
};

/// Selects by distance: a vertex merges with the first kept one closer than the tolerance.
WeldedTesselation weldTesselation(const std::vector<TesselatedPatch>& patches, double tolerance);
