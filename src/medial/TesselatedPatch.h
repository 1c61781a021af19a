#pragma once

#include "utilities/kernel.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

/// What to tesselate, how finely, and where to write it.
struct OpenSubdivArgs {
    std::string inputPath;
    std::string outputPath;
    int schemeType = 2; ///< 2 is Loop.
    int tessRate = 1;   ///< Segments per patch edge.
    bool quads = false;
};

/// One patch tesselated at a rate N. The 3N border vertices come first, counter-clockwise, with the
/// corners at 0, N and 2N; the interior vertices follow.
struct TesselatedPatch {
    std::vector<double> vertexCoords; ///< u, v per vertex
    /// x, y, z per vertex
    std::vector<double> vertexPositions, du, dv, duu, duv, dvv;
    std::vector<int> globalFacets; ///< `localFacets` in the numbering of all patches together.
    std::vector<int> controlPointIndices; ///< The control vertices that influence the patch.
    std::vector<int> localFacets;         ///< Three vertex indices per facet.

    int vertexCount() const { return static_cast<int>(vertexPositions.size() / 3); }
    int facetCount() const { return static_cast<int>(localFacets.size() / 3); }

    /// These end the run if there is no vertex i.
    glm::dvec2 outCoords(int i) const;
    Point_3 outPos(int i) const;
    Vector_3 getDu(int i) const;
    Vector_3 getDv(int i) const;
    Vector_3 getDuu(int i) const;
    Vector_3 getDuv(int i) const;
    Vector_3 getDvv(int i) const;

    std::array<Point_3, 3> facetCorners(int facet) const {
        const auto corner = [&](int i) {
            return tripleAt<Point_3>(vertexPositions, localFacets[3 * facet + i]);
        };
        return {corner(0), corner(1), corner(2)};
    }
};
