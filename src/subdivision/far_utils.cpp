/*
 * Supplies the hooks that turn a parsed Shape into the base level of an OpenSubdiv refiner. Create
 * calls them in a fixed order: sizes first, then the vertices of each face, then tags, then
 * texture coordinates. The first hook checks coordinates and face indices before anything is
 * stored, so the next one can copy vertex indices without looking at them again. Tags come after
 * the faces because a crease is looked up as an edge, and edges exist only once the faces are
 * known. A hook that answers false makes Create give up and answer null.
 */
#include "subdivision/far_utils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace {

bool isIndexBelow(int index, int count) {
    return index >= 0 && index < count;
}

// These two checks count vertices and faces from 1, as an OBJ file does.

bool hasFiniteCoordinates(const Shape& shape) {
    // The index runs over single numbers, three per vertex, so entry 7 belongs to vertex 7 / 3 + 1
    // = 3.
    for (std::size_t i = 0; i < shape.vCoords.size(); ++i) {
        if (!std::isfinite(shape.vCoords[i])) {
            std::printf("\nvertex %zu has a coordinate that is not finite in single precision\n",
                        i / 3 + 1);
            return false;
        }
    }
    return true;
}

bool hasUsableFaces(const Shape& shape) {
    if (shape.faceCount() == 0) {
        std::puts("\nthe mesh has no faces");
        return false;
    }
    // One iterator runs through the corners of all faces, so faceSizes must add up to no more than
    // the length of faceVIndices.
    auto corner = shape.faceVIndices.begin();
    for (int face = 0; face < shape.faceCount(); ++face) {
        if (shape.faceSizes[face] < 3) {
            std::printf("\nface %d has fewer than three corners\n", face + 1);
            return false;
        }
        for (const auto end = corner + shape.faceSizes[face]; corner != end; ++corner) {
            if (!isIndexBelow(*corner, shape.vertexCount())) {
                std::printf("\nface %d names vertex %d, but the vertices are numbered 1 to %d\n",
                            face + 1, *corner + 1, shape.vertexCount());
                return false;
            }
        }
    }
    return true;
}

bool hasTextureIndexAtEveryCorner(const Shape& shape) {
    // The sizes are compared first, so a mesh with texture indices at only some of its corners is
    // turned down as a whole.
    return shape.faceVtIndices.size() == shape.faceVIndices.size() &&
           std::all_of(shape.faceVtIndices.begin(), shape.faceVtIndices.end(),
                       [&](int index) { return isIndexBelow(index, shape.textureCoordCount()); });
}

/// Deals one index per corner out to the lists that `cornersOf(face)` answers.
template <typename CornersOf>
void assignCorners(const Shape& shape, const std::vector<int>& indices, CornersOf cornersOf) {
    auto entries = indices.begin();
    for (int face = 0; face < shape.faceCount(); ++face) {
        // The array refers to the refiner's own storage, so the copy below fills in the base level
        // directly.
        Far::IndexArray corners = cornersOf(face);
        std::copy_n(entries, corners.size(), corners.begin());
        // Turns the face over but keeps its first corner: 0, 1, 2, 3 becomes 0, 3, 2, 1. Vertex
        // and texture indices both pass through here, so they stay matched.
        if (shape.leftHanded) {
            std::reverse(corners.begin() + 1, corners.end());
        }
        entries += corners.size();
    }
}

/// The sharpness that goes with the tag's integer at `position`. A single float serves them all.
std::optional<float> sharpnessAt(const Shape::tag& tag, std::size_t position) {
    // With a single float, index 0 serves every position. With none, index 0 is already out of
    // range and the tag counts as faulty.
    const std::size_t index = tag.floatArgs.size() > 1 ? position : 0;
    if (index >= tag.floatArgs.size()) {
        std::printf("missing sharpness for %s tag (%d)\n", tag.name.c_str(), tag.intArgs[position]);
        return std::nullopt;
    }
    // A negative sharpness counts as 0, which is smooth.
    return std::max(0.0F, tag.floatArgs[index]);
}

/// Derives from the factory because only a factory may edit a refiner's base level.
class TagAssignment : Far::TopologyRefinerFactory<Shape> {
public:
    explicit TagAssignment(Far::TopologyRefiner& refiner) : refiner(refiner) {}

    bool assignCreases(const Shape::tag& tag) {
        // An odd last integer has no partner and is ignored: 4, 5, 9 gives only the edge from 4 to
        // 5.
        for (std::size_t i = 0; i + 1 < tag.intArgs.size(); i += 2) {
            const int from = tag.intArgs[i];
            const int to = tag.intArgs[i + 1];
            // Both ends are checked before the lookup, which takes them as indices into the base
            // level. A bad index and a missing edge then share one message.
            const int edge = isVertex(from) && isVertex(to) ? findBaseEdge(refiner, from, to)
                                                            : Far::INDEX_INVALID;
            if (edge == Far::INDEX_INVALID) {
                std::printf("cannot find edge for crease tag (%d,%d)\n", from, to);
                return false;
            }
            const auto sharpness = sharpnessAt(tag, i);
            if (!sharpness) {
                return false;
            }
            setBaseEdgeSharpness(refiner, edge, *sharpness);
        }
        return true;
    }

    bool assignCorners(const Shape::tag& tag) {
        for (std::size_t i = 0; i < tag.intArgs.size(); ++i) {
            const int vertex = tag.intArgs[i];
            if (!isVertex(vertex)) {
                std::printf("cannot find vertex for corner tag (%d)\n", vertex);
                return false;
            }
            const auto sharpness = sharpnessAt(tag, i);
            if (!sharpness) {
                return false;
            }
            setBaseVertexSharpness(refiner, vertex, *sharpness);
        }
        return true;
    }

    // A face marked here has no limit surface, so loadControlMesh ends the run on a mesh with such
    // a face.
    bool assignHoles(const Shape::tag& tag) {
        for (const int face : tag.intArgs) {
            if (!isIndexBelow(face, getNumBaseFaces(refiner))) {
                std::printf("cannot find face for hole tag (%d)\n", face);
                return false;
            }
            setBaseFaceHole(refiner, face, true);
        }
        return true;
    }

private:
    bool isVertex(int index) const { return isIndexBelow(index, getNumBaseVertices(refiner)); }

    Far::TopologyRefiner& refiner;
};

} // namespace

namespace OpenSubdiv::OPENSUBDIV_VERSION::Far {

template <>
bool TopologyRefinerFactory<Shape>::resizeComponentTopology(TopologyRefiner& newRefiner,
                                                            const Shape& mesh) {
    if (!hasFiniteCoordinates(mesh) || !hasUsableFaces(mesh)) {
        return false;
    }
    setNumBaseFaces(newRefiner, mesh.faceCount());
    for (int face = 0; face < mesh.faceCount(); ++face) {
        setNumBaseFaceVertices(newRefiner, face, mesh.faceSizes[face]);
    }
    setNumBaseVertices(newRefiner, mesh.vertexCount());
    return true;
}

template <>
bool TopologyRefinerFactory<Shape>::assignComponentTopology(TopologyRefiner& newRefiner,
                                                            const Shape& mesh) {
    assignCorners(mesh, mesh.faceVIndices,
                  [&](int face) { return getBaseFaceVertices(newRefiner, face); });
    return true;
}

template <>
bool TopologyRefinerFactory<Shape>::assignComponentTags(TopologyRefiner& newRefiner,
                                                        const Shape& mesh) {
    TagAssignment assignment(newRefiner);
    for (const auto& tag : mesh.tags) {
        // Creases and corners are applied in this pass and holes in the next. Tags with other
        // names pass without effect.
        if ((tag->name == "crease" && !assignment.assignCreases(*tag)) ||
            (tag->name == "corner" && !assignment.assignCorners(*tag))) {
            return false;
        }
    }
    return std::all_of(mesh.tags.begin(), mesh.tags.end(), [&](const auto& tag) {
        return tag->name != "hole" || assignment.assignHoles(*tag);
    });
}

template <>
bool TopologyRefinerFactory<Shape>::assignFaceVaryingTopology(TopologyRefiner& newRefiner,
                                                              const Shape& mesh) {
    // The surface does not depend on texture coordinates, so faulty ones are only left out.
    if (hasTextureIndexAtEveryCorner(mesh)) {
        // Without this channel, readTopologyRefiner hands out no texture coordinates.
        const int channel = createBaseFVarChannel(newRefiner, mesh.textureCoordCount());
        assignCorners(mesh, mesh.faceVtIndices,
                      [&](int face) { return getBaseFaceFVarValues(newRefiner, face, channel); });
    }
    return true;
}

template <>
void TopologyRefinerFactory<Shape>::reportInvalidTopology(TopologyError /*errCode*/,
                                                          const char* msg, const Shape& /*mesh*/) {
    // The fixed format prints the message as it is, even with a percent sign in it.
    Warning("%s", msg);
}

} // namespace OpenSubdiv::OPENSUBDIV_VERSION::Far
