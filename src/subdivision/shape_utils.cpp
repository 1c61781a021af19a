/*
 * Builds a shape from OBJ text, one line at a time. parseObj tries the keywords in turn and
 * appends what it reads to the shape's flat lists. Tag lines are left to parseTag, whose null
 * answer passes the line on to the material keywords. The current material is carried from line to
 * line, so a "usemtl" line affects only the faces after it.
 */
#include "subdivision/shape_utils.h"

#include "subdivision/LineReader.h"

namespace {

constexpr std::size_t longestTagName = 63;

/// Appends all of the values or none.
template <std::size_t Count>
void appendCoordinates(LineReader& fields, std::vector<float>& coordinates) {
    // Reading into a temporary array first keeps the list's length a multiple of Count, on which
    // the counts and the vertex numbering rely.
    if (std::array<float, Count> values{}; fields.read(values)) {
        coordinates.insert(coordinates.end(), values.begin(), values.end());
    }
}

void appendFace(LineReader& fields, Shape& shape) {
    // In the order of the numbers within a corner: one read as 3, 7, 2 appends 2, 6 and 1 to the
    // vertex, texture and normal lists.
    const std::array lists = {&shape.faceVIndices, &shape.faceVtIndices, &shape.faceVnIndices};
    int corners = 0;
    fields.skipBlanks();
    for (std::vector<int> numbers; fields.readToken(numbers); ++corners) {
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            lists[i]->push_back(numbers[i] - 1);
        }
    }
    shape.faceSizes.push_back(corners);
}

template <typename Value>
bool readTagValues(LineReader& fields, int count, std::vector<Value>& values) {
    for (int i = 0; i < count; ++i) {
        // A failed read leaves its new element behind, which does no harm because parseTag then
        // discards the whole tag.
        if (!fields.readToken(values.emplace_back())) {
            return false;
        }
    }
    return true;
}

} // namespace

Shape* Shape::parseObj(const char* text, Scheme scheme, bool leftHanded, bool parseMaterials) {
    auto shape = std::make_unique<Shape>();
    shape->scheme = scheme;
    shape->leftHanded = leftHanded;
    unsigned short currentMaterial = noMaterial;

    forEachLine(text, [&](const std::string& line) {
        LineReader fields(line.c_str());
        std::string name;
        // The blank keeps "vt" and "vn" lines out of this branch.
        if (fields.skip("v ")) {
            appendCoordinates<3>(fields, shape->vCoords);
        } else if (fields.skip("vt")) {
            appendCoordinates<2>(fields, shape->vtCoords);
        } else if (fields.skip("vn")) {
            appendCoordinates<3>(fields, shape->vnCoords);
        } else if (fields.skip("f ")) {
            appendFace(fields, *shape);
            // Without any loaded material the list stays empty instead of being filled with
            // noMaterial.
            if (!shape->materials.empty()) {
                shape->faceMaterials.push_back(currentMaterial);
            }
        } else if (std::unique_ptr<tag> parsed{tag::parseTag(line.c_str())}) {
            shape->tags.push_back(std::move(parsed));
        } else if (parseMaterials && fields.skip("mtllib") && fields.read(name)) {
            shape->loadMaterialLibrary(name);
        } else if (parseMaterials && fields.skip("usemtl") && fields.read(name)) {
            // An unknown name gives noMaterial, so the faces that follow do not keep the previous
            // material.
            currentMaterial = shape->findMaterial(name);
        }
    });
    return shape.release();
}

Shape* Shape::parseObj(const ShapeDesc& desc, bool parseMaterials) {
    return parseObj(desc.objText.c_str(), desc.scheme, desc.leftHanded, parseMaterials);
}

Shape::tag* Shape::tag::parseTag(const char* line) {
    LineReader fields(line);
    if (!fields.skip("t ")) {
        return nullptr;
    }
    fields.skipBlanks();

    auto parsed = std::make_unique<tag>();
    std::vector<int> counts;
    // The order of the conditions matters: there must be exactly three counts before they are
    // indexed, and the values are consumed as integers, then floats, then words. Anything after
    // the last expected value is ignored.
    const bool complete = fields.readToken(parsed->name) && parsed->name.size() <= longestTagName &&
                          fields.readToken(counts) && counts.size() == 3 &&
                          readTagValues(fields, counts[0], parsed->intArgs) &&
                          readTagValues(fields, counts[1], parsed->floatArgs) &&
                          readTagValues(fields, counts[2], parsed->stringArgs);
    return complete ? parsed.release() : nullptr;
}
