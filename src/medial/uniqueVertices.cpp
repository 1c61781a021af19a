/*
 * Reduces the vertices of all patches to a list without repeats, and remembers for each the patch
 * and vertex it came from. One way marks the border vertices that an earlier facet has already
 * supplied and keeps the rest, which needs facets and patches in the same order. The other looks
 * up each position among those kept so far and also renumbers the triangles to the merged list.
 */
#include "medial/uniqueVertices.h"

#include "utilities/NearPointIndex.h"

namespace {

/// The vertex indices along each border edge, from its first corner up to but without its last.
std::array<std::vector<int>, 3> makeEdgeIndexSets(int rate) {
    // The border vertices come first and run round the patch, with the corners at 0, rate and 2 *
    // rate. At rate 4 the sets are 8 to 11, 0 to 3 and 4 to 7. Their order is that of the facet's
    // halfedges, and set i ends just before corner i * rate.
    std::array<std::vector<int>, 3> edgeIndexSets;
    for (int t = 0; t < rate; ++t) {
        edgeIndexSets[0].push_back(2 * rate + t);
        edgeIndexSets[1].push_back(t);
        edgeIndexSets[2].push_back(rate + t);
    }
    return edgeIndexSets;
}

// The only place that appends to the two lists, which keeps them equally long and in step.
void keep(UniqueVertices& kept, const std::vector<TesselatedPatch>& patches, int patch,
          int vertex) {
    kept.positions.push_back(patches[patch].outPos(vertex));
    kept.origins.emplace_back(patch, vertex);
}

} // namespace

UniqueVertices
collectUniqueTesselationVertices(const std::vector<TesselatedPatch>& patches,
                                 const std::vector<Polyhedron_3::Facet_const_handle>& facets,
                                 int rate) {
    VisitedHalfedges visitedHalfedges;
    VisitedVertices visitedVertices;
    return collectUniqueTesselationVertices(patches, facets, rate, visitedHalfedges,
                                            visitedVertices);
}

UniqueVertices
collectUniqueTesselationVertices(const std::vector<TesselatedPatch>& patches,
                                 const std::vector<Polyhedron_3::Facet_const_handle>& facets,
                                 int rate, VisitedHalfedges& visitedHalfedges,
                                 VisitedVertices& visitedVertices) {
    const auto edgeIndexSets = makeEdgeIndexSets(rate);
    UniqueVertices kept;
    for (int patch = 0; patch < std::ssize(patches); ++patch) {
        const auto halfedges = halfedgesOf(facets[patch]);
        std::vector<bool> skipped(patches[patch].vertexCount());
        for (int i = 0; i < 3; ++i) {
            // The neighbour across this edge has been handled and has kept its vertices, including
            // the corner where the set begins. On an open border the opposite halfedge belongs to
            // no facet, so the vertices stay.
            if (visitedHalfedges.contains(halfedges[i]->opposite())) {
                for (const int vertex : edgeIndexSets[i]) {
                    skipped[vertex] = true;
                }
            } else {
                visitedHalfedges[halfedges[i]] = {i, patch};
            }
            // Facets can share a corner without sharing an edge, so corners need their own record.
            // `emplace` fails if the vertex is already known, and then the corner is skipped.
            if (!visitedVertices.emplace(halfedges[i]->vertex(), patch).second) {
                skipped[i * rate] = true;
            }
        }

        // Inner vertices have indices from 3 * rate on and are never marked. Two triangles with a
        // common edge at rate 2 keep 6 and 6 - 3 = 3 vertices.
        for (int vertex = 0; vertex < patches[patch].vertexCount(); ++vertex) {
            if (!skipped[vertex]) {
                keep(kept, patches, patch, vertex);
            }
        }
    }
    return kept;
}

WeldedTesselation weldTesselation(const std::vector<TesselatedPatch>& patches, double tolerance) {
    WeldedTesselation welded;
    NearPointIndex keptPoints(tolerance);
    for (int patch = 0; patch < std::ssize(patches); ++patch) {
        std::vector<std::size_t> weldedIndex;
        for (int vertex = 0; vertex < patches[patch].vertexCount(); ++vertex) {
            const Point_3 position = patches[patch].outPos(vertex);
            const auto match = keptPoints.firstNear(position);
            // A new vertex gets the current length of the list as its number, so this must come
            // before `keep` makes it longer. The point index and the list grow together, which
            // lets a match serve as a number in the list.
            weldedIndex.push_back(match.value_or(welded.vertices.positions.size()));
            if (!match) {
                keptPoints.add(position);
                keep(welded.vertices, patches, patch, vertex);
            }
        }

        const std::vector<int>& corners = patches[patch].localFacets;
        // Expects facets of three corners. A triangle whose corners have merged stays in the list
        // with a repeated index.
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
            welded.triangles.push_back({weldedIndex[corners[i]], weldedIndex[corners[i + 1]],
                                        weldedIndex[corners[i + 2]]});
        }
    }
    return welded;
}
