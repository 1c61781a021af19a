#pragma once

#include <glm/vec2.hpp>

#include <array>

/// A piece of a patch's parameter domain.
struct ParameterTriangle {
    glm::dvec2 a, b, c;

    /// Maps the unit triangle onto this one.
    glm::dvec2 at(const glm::dvec2& st) const {
        return (1 - st.x - st.y) * a + st.x * b + st.y * c;
    }

    /// The midpoints of the edges ab, bc and ac.
    std::array<glm::dvec2, 3> midpoints() const {
        return {0.5 * (a + b), 0.5 * (b + c), 0.5 * (a + c)};
    }

    /// The pieces at a, in the middle, at b and at c, all oriented like the whole.
    std::array<ParameterTriangle, 4> split() const {
        const auto [ab, bc, ac] = midpoints();
        return {{{a, ab, ac}, {ab, bc, ac}, {ab, b, bc}, {ac, bc, c}}};
    }

    std::array<glm::dvec2, 3> corners() const { return {a, b, c}; }
};

/// The whole domain, with the patch's corners 0, 1 and 2.
constexpr ParameterTriangle unitTriangle{{0, 0}, {1, 0}, {0, 1}};
