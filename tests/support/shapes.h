#pragma once

#include <glm/vec3.hpp>

#include <array>
#include <ostream>
#include <string>
#include <vector>

/// A small control mesh. Its faces run counter-clockwise seen from outside.
struct TestShape {
    std::string name;
    std::vector<glm::dvec3> vertices;
    std::vector<std::array<int, 3>> faces;

    std::string objText() const;
    TestShape scaled(double factor) const;
};

inline void PrintTo(const TestShape& shape, std::ostream* out) {
    *out << shape.name;
}

namespace shapes {

/// One of the project's inputMeshes/, named without its extension.
TestShape example(const std::string& name);

TestShape tetrahedron();

/// Lopsided; two vertices of the given valence over a ring of valence 4.
TestShape bipyramid(int valence);

/// All vertices regular.
TestShape torus();

/// Open: three corners with one face each.
TestShape triangle();

/// Open: a vertex of valence 7, and one on the border with five faces.
TestShape fans();

/// Open, in the plane z = 0, so that all hulls are flat.
TestShape flatSheet();

/// Two components that pass through each other.
TestShape overlappingBodies();

} // namespace shapes
