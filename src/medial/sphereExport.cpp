/*
 * Writes spheres as triangle meshes into one OBJ file. The sines and cosines of the grid are
 * computed once and serve all spheres, which only scale and shift them. Each sphere puts out its
 * vertices and then its faces, and the faces find their vertices by counting those of the spheres
 * before, so both must go through the grid in the same order.
 */
#include "medial/sphereExport.h"

#include "utilities/outputFile.h"

#include <numbers>

namespace {

struct Angle {
    double sine;
    double cosine;
};

/// From 0 to `span`, both included.
std::vector<Angle> evenAngles(double span, int steps) {
    // Holds one entry more than there are steps: a full turn in 4 steps gives 0, 90, 180, 270 and
    // again 360 degrees. With no steps the division would give NaN.
    std::vector<Angle> angles;
    for (int i = 0; i <= steps; ++i) {
        const double angle = i * span / steps;
        angles.push_back({std::sin(angle), std::cos(angle)});
    }
    return angles;
}

class SphereGrid {
public:
    SphereGrid(int sectors, int stacks)
        : rows(evenAngles(std::numbers::pi, stacks)),
          columns(evenAngles(2 * std::numbers::pi, sectors)) {}

    // Goes from the pole at +z down to the one at -z, a full ring at a time. At a pole the ring
    // radius is zero, up to rounding, and the whole ring falls on one point.
    void formatVertices(TextBuffer& text, const SphereData& sphere) const {
        for (const Angle& row : rows) {
            const double ringRadius = sphere.radius * row.sine;
            for (const Angle& column : columns) {
                const Vector_3 offset(ringRadius * column.cosine, ringRadius * column.sine,
                                      sphere.radius * row.cosine);
                (text << "v ").coordinates<Fixed>(sphere.center + offset) << '\n';
            }
        }
    }

    void formatFaces(TextBuffer& text, std::size_t spheresBefore) const {
        // OBJ counts vertices from 1 and through the whole file. With 4 sectors and 2 stacks a
        // sphere has 3 * 5 = 15 vertices, so the third one starts at 31.
        const std::size_t firstVertex = 1 + spheresBefore * rows.size() * columns.size();
        for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
            for (std::size_t column = 0; column + 1 < columns.size(); ++column) {
                const std::size_t above = firstVertex + row * columns.size() + column;
                const std::size_t below = above + columns.size();
                // Both triangles run counterclockwise as seen from outside. In the rows at the
                // poles one of the two has no area, because two of its corners coincide.
                text << "f " << above << ' ' << below << ' ' << below + 1 << '\n';
                text << "f " << above << ' ' << below + 1 << ' ' << above + 1 << '\n';
            }
        }
    }

private:
    // Angles from the +z axis, 0 to pi, one for each ring.
    std::vector<Angle> rows;
    // Angles round the z axis; the last repeats the first and closes the seam.
    std::vector<Angle> columns;
};

} // namespace

bool save_spheres_to_obj(const std::string& path, const std::vector<SphereData>& spheres,
                         int sectors, int stacks) {
    const SphereGrid grid(sectors, stacks);
    const WriteMessages messages{"OBJ file written to: " + path,
                                 "Failed to open " + path + " for writing.\n"};
    return writeFile(path, messages, [&](std::ostream& out) {
        writeItems(out, spheres.size(), [&](TextBuffer& text, std::size_t k) {
            grid.formatVertices(text, spheres[k]);
            grid.formatFaces(text, k);
        });
    });
}
