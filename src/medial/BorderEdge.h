#pragma once

#include <glm/vec2.hpp>

#include <array>

/// An edge of the unit triangle, with a parameter t from 0 to 1 along it.
struct BorderEdge {
    glm::dvec2 start;
    glm::dvec2 direction;

    glm::dvec2 at(double t) const { return start + t * direction; }
};

/// The edges as the border search runs along them: v = 0, u = 0 and u + v = 1.
constexpr std::array<BorderEdge, 3> searchEdges = {
    {{{0, 0}, {1, 0}}, {{0, 0}, {0, 1}}, {{0, 1}, {1, -1}}}};
