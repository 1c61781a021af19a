/*
 * Builds the meshes used by the tests as vertex lists and zero-based corner triples, either by
 * formula or from example files. The numbering shifts by one on the way to and from OBJ text, and
 * combined shapes renumber the corners of the part they add.
 */
#include "support/shapes.h"

#include "support/workspace.h"

#include <cmath>
#include <numbers>
#include <sstream>

std::string TestShape::objText() const {
    std::ostringstream text;
    // Nine significant digits are kept, so a reloaded mesh can differ slightly from the one in
    // memory.
    text.precision(9);
    for (const glm::dvec3& v : vertices) {
        text << "v " << v.x << ' ' << v.y << ' ' << v.z << '\n';
    }
    for (const auto& [a, b, c] : faces) {
        text << "f " << a + 1 << ' ' << b + 1 << ' ' << c + 1 << '\n';
    }
    return text.str();
}

TestShape TestShape::scaled(double factor) const {
    TestShape shape = *this;
    for (glm::dvec3& v : shape.vertices) {
        v *= factor;
    }
    return shape;
}

namespace shapes {
namespace {

double turn(int step, int steps) {
    return 2 * std::numbers::pi * step / steps;
}

void append(TestShape& shape, const TestShape& other, const glm::dvec3& shift) {
    // Taken before any vertex is added, as this is what the new corners are shifted by: after 9
    // vertices, corner 2 becomes 11. The two shapes must be distinct objects, since the loop
    // appends while it reads.
    const int first = static_cast<int>(shape.vertices.size());
    for (const glm::dvec3& v : other.vertices) {
        shape.vertices.push_back(v + shift);
    }
    for (const auto& [a, b, c] : other.faces) {
        shape.faces.push_back({first + a, first + b, first + c});
    }
}

} // namespace

TestShape example(const std::string& name) {
    TestShape shape{name, {}, {}};
    std::istringstream in(readText(EXAMPLE_MESH_FOLDER "/" + name + ".obj"));
    std::string keyword;
    // Expects a keyword and three plain numbers each time and stops at the first mismatch, such as
    // a comment or a corner with slashes. Any keyword but "v" is taken as a face.
    for (glm::dvec3 values; in >> keyword >> values.x >> values.y >> values.z;) {
        if (keyword == "v") {
            shape.vertices.push_back(values);
        } else {
            const glm::ivec3 corners(values - 1.0);
            shape.faces.push_back({corners.x, corners.y, corners.z});
        }
    }
    return shape;
}

TestShape tetrahedron() {
    return {"tetrahedron",
            {{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}},
            {{0, 1, 2}, {0, 2, 3}, {0, 3, 1}, {1, 3, 2}}};
}

TestShape bipyramid(int valence) {
    TestShape shape{"bipyramid" + std::to_string(valence), {{0, 0, 1}, {0.1, 0, -0.7}}, {}};
    for (int i = 0; i < valence; ++i) {
        const double angle = turn(i, valence);
        shape.vertices.emplace_back(std::cos(angle), 1.3 * std::sin(angle), 0.3 * (i % 2));
        // Ring vertices start at 2, after the two tips. With valence 5 the last one, i = 4, wraps
        // round to 2. The lower face lists the ring edge the other way round, so both faces are
        // oriented alike.
        const int next = 2 + (i + 1) % valence;
        shape.faces.push_back({2 + i, next, 0});
        shape.faces.push_back({next, 2 + i, 1});
    }
    return shape;
}

TestShape torus() {
    constexpr int around = 6;
    constexpr int across = 4;
    // Wraps in both directions, so at(6, 4) is vertex 0 again. The loops below add vertices in
    // this same order, which makes i * 4 + j the index of each.
    const auto at = [](int i, int j) { return i % around * across + j % across; };
    TestShape shape{"torus", {}, {}};
    for (int i = 0; i < around; ++i) {
        for (int j = 0; j < across; ++j) {
            const double radius = 3 + 1.5 * std::cos(turn(j, across));
            shape.vertices.emplace_back(radius * std::cos(turn(i, around)),
                                        radius * std::sin(turn(i, around)),
                                        1.5 * std::sin(turn(j, across)));
            shape.faces.push_back({at(i, j), at(i + 1, j), at(i + 1, j + 1)});
            shape.faces.push_back({at(i, j), at(i + 1, j + 1), at(i, j + 1)});
        }
    }
    return shape;
}

TestShape triangle() {
    return {"triangle", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0.25}}, {{0, 1, 2}}};
}

TestShape fans() {
    TestShape cone = bipyramid(7);
    // Removes the lower faces, which end in tip 1, and leaves an open cone. The tip itself stays
    // in the list unused, so the other indices remain right.
    std::erase_if(cone.faces, [](const auto& face) { return face[2] == 1; });
    TestShape shape = cone;
    shape.name = "fans";
    // Done after the copy, so the first fan keeps its seven faces round an inner tip, while the
    // second has five and its tip lies on the border.
    cone.faces.resize(5);
    append(shape, cone, {3, 0, 0.5});
    return shape;
}

TestShape flatSheet() {
    TestShape shape = example("saddle");
    shape.name = "flatSheet";
    for (glm::dvec3& v : shape.vertices) {
        v.z = 0;
    }
    return shape;
}

TestShape overlappingBodies() {
    TestShape shape = bipyramid(5);
    shape.name = "overlappingBodies";
    // The bodies intersect in space but share no vertices: the second one's numbering starts at 7.
    append(shape, bipyramid(4), {0.4, 0.1, 0.2});
    return shape;
}

} // namespace shapes
