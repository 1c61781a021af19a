#pragma once

#include <glm/vec2.hpp>

/// The point of the closed triangle a b c nearest to p. The triangle may run either way round.
glm::dvec2 closestPointOnTriangle2D(const glm::dvec2& p, const glm::dvec2& a, const glm::dvec2& b,
                                    const glm::dvec2& c);
