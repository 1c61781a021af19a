#pragma once

#include "subdivision/SubdivSurfEvaluator.h"

#include <array>
#include <vector>

/// An edge of the unit triangle, with a parameter t from 0 to 1 along it.
struct BorderEdge {
    glm::dvec2 start;
    glm::dvec2 direction;

    glm::dvec2 at(double t) const { return start + t * direction; }
};

/// The edges as the border search runs along them: v = 0, u = 0 and u + v = 1.
constexpr std::array<BorderEdge, 3> searchEdges = {
    {{{0, 0}, {1, 0}}, {{0, 0}, {0, 1}}, {{0, 1}, {1, -1}}}};

/// For each of the `searchEdges`, the surface at evenly spread parameters from 0 to 1.
using BorderSamples = std::array<std::vector<Point_3>, 3>;

/// The points from which every border search on the patch starts, whatever its ball.
BorderSamples sampleBorder(const SubdivSurfEvaluator& evaluator, int patch, int newtonStartLevel);
