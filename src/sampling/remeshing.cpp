// Triangulates the samples of each patch in a flat layout of that patch.

#include "sampling/LoopEpsSampling.h"
#include "utilities/helper.h"
#include "utilities/parallel.h"

#include <iostream>

namespace {

using Faces = std::vector<std::vector<int>>;

/// A triangle whose height is a smaller part of its longest side is lost in rounding.
constexpr double flattestLayout = 1e-6;

/// Maps parameters into a plane triangle with the corners (0, 0), (base, 0) and (offset, height).
struct Layout {
    double base = 1;
    double offset = 0;
    double height = 1;

    Point_2 operator()(const glm::dvec2& uv) const {
        return {uv.x * base + uv.y * offset, uv.y * height};
    }
};

/// Congruent to the triangle of the corners or, if they span none, to the parameter triangle.
Layout layoutFor(const Point_3& p0, const Point_3& p1, const Point_3& p2) {
    const double base = distanceBetween(p1, p0);
    const double offset = dot((p1 - p0) * (1 / base), p2 - p0);
    const double height = std::sqrt((p2 - p0).squared_length() - square(offset));

    const double longest = std::max({base, distanceBetween(p2, p0), distanceBetween(p2, p1)});
    return base * height > flattestLayout * square(longest) ? Layout{base, offset, height}
                                                            : Layout{};
}

/// The parameters at t on border edge i, which ends at corner i.
glm::dvec2 borderParameters(int edge, double t) {
    const std::array<glm::dvec2, 3> onEachEdge = {{{0, 1 - t}, {t, 0}, {1 - t, t}}};
    return onEachEdge[edge];
}

/// The samples of one patch: its border, counter-clockwise from just after corner 2 round to that
/// corner, and then its interior.
struct FlatPatch {
    Layout layout;
    std::vector<Point_2> localPoints;
    std::vector<int> localToGlobal;
    std::array<int, 3> corners{}; ///< Their local indices.

    void add(const glm::dvec2& uv, int globalIndex) {
        localPoints.push_back(layout(uv));
        localToGlobal.push_back(globalIndex);
    }

    std::vector<std::pair<int, int>> borderPolygon() const {
        std::vector<std::pair<int, int>> segments = {{corners[2], 0}};
        for (int j = 0; j < corners[2]; ++j) {
            segments.emplace_back(j, j + 1);
        }
        return segments;
    }

    /// Rounding bends the edges a little, which leaves slivers along them.
    bool liesOnOneEdge(const std::vector<int>& triangle) const {
        const auto allAre = [&](auto onEdge) {
            return std::all_of(triangle.begin(), triangle.end(), onEdge);
        };
        return allAre([&](int i) { return i <= corners[0] || i == corners[2]; }) ||
               allAre([&](int i) { return i >= corners[0] && i <= corners[1]; }) ||
               allAre([&](int i) { return i >= corners[1] && i <= corners[2]; });
    }
};

template <typename Key, typename Value>
std::vector<Value> entryOrEmpty(const std::map<Key, std::vector<Value>>& lists, const Key& key) {
    const auto entry = lists.find(key);
    return entry == lists.end() ? std::vector<Value>() : entry->second;
}

/// Adds the samples of a border edge in order, and last the corner that it ends at.
void addEdge(FlatPatch& flat, const LoopEpsSampling& sampling, int edge,
             LoopEpsSampling::Halfedge halfedge, int cornerIndex) {
    const auto key = sampling.edgeSampleParams.contains(halfedge) ? halfedge : halfedge->opposite();
    std::vector<double> parameters = entryOrEmpty(sampling.edgeSampleParams, key);
    std::vector<int> indices = entryOrEmpty(sampling.edgeSampleIndices, key);
    if (key != halfedge) {
        for (double& t : parameters) {
            t = 1 - t;
        }
    }
    parameters.push_back(1);
    indices.push_back(cornerIndex);

    const std::vector<int> order = helper::sortAndGetIndices(parameters);
    for (std::size_t j = 0; j < order.size(); ++j) {
        flat.add(borderParameters(edge, parameters[j]), indices[order[j]]);
    }
    flat.corners[edge] = static_cast<int>(flat.localPoints.size()) - 1;
}

/// The patch's corners stand in `globalSamples` from `firstCorner` on.
FlatPatch layOutPatch(const LoopEpsSampling& sampling, LoopEpsSampling::Facet facet,
                      int firstCorner) {
    const Point_3* const corners = &sampling.globalSamples[firstCorner];
    FlatPatch flat;
    flat.layout = layoutFor(corners[0], corners[1], corners[2]);

    const auto halfedges = halfedgesOf(facet);
    for (int edge = 0; edge < 3; ++edge) {
        addEdge(flat, sampling, edge, halfedges[edge], firstCorner + edge);
    }

    const std::vector<glm::dvec2> interiorUVs = entryOrEmpty(sampling.facetInteriorUVs, facet);
    const std::vector<int> interiorIndices = entryOrEmpty(sampling.facetInteriorIndices, facet);
    for (std::size_t i = 0; i < interiorUVs.size(); ++i) {
        flat.add(interiorUVs[i], interiorIndices[i]);
    }
    return flat;
}

/// The faces, with indices into `globalSamples`.
Faces triangulatePatch(const FlatPatch& flat) {
    Faces faces = LoopEpsSampling::buildCDT(flat.localPoints, flat.borderPolygon());
    std::erase_if(faces, [&](const std::vector<int>& face) { return flat.liesOnOneEdge(face); });
    for (std::vector<int>& face : faces) {
        if (repeatsACorner(face)) {
            std::cout << "\n\nERROR in local Triangle: local triangle contains same vertex twice";
        }
        for (int& index : face) {
            index = flat.localToGlobal[index];
        }
        if (repeatsACorner(face)) {
            std::cout << "\n\nERROR in global Triangle: Same index twice";
        }
    }
    return faces;
}

} // namespace

std::tuple<Faces, std::vector<Point_3>, std::vector<int>> LoopEpsSampling::triangulate() {
    const std::vector<Facet> facets = facetsOf(controlMesh);
    const std::size_t firstCorner = globalSamples.size();
    for (const std::vector<Point_3>& samples : patchSamples) {
        // A patch's first three samples are its corners.
        globalSamples.insert(globalSamples.end(), samples.begin(), samples.begin() + 3);
        globalSampleLevels.insert(globalSampleLevels.end(), 3, 0);
    }

    std::vector<Faces> patchFaces(facets.size());
    parallelFor(facets.size(), [&](std::size_t patch) {
        patchFaces[patch] = triangulatePatch(
            layOutPatch(*this, facets[patch], static_cast<int>(firstCorner + 3 * patch)));
    });

    Faces faces;
    for (Faces& more : patchFaces) {
        std::move(more.begin(), more.end(), std::back_inserter(faces));
    }
    return {std::move(faces), globalSamples, globalSampleLevels};
}
