// Spheres as closed meshes in OFF form. No mode of the program writes them.

#include "medial/sphereExport.h"
#include "utilities/outputFile.h"

#include <numbers>

// Builds the sphere from two poles and n - 1 rings of 2n vertices. For n = 3 that makes 2 + 2 * 6
// = 14 vertices and 6 + 12 + 6 = 24 triangles. Both lists stay empty if n is below 2, as there
// would be no ring.
void generateUnitSphereMesh(int n, std::vector<Vec3>& vertices,
                            std::vector<std::vector<int>>& faces) {
    vertices.clear();
    faces.clear();
    if (n < 2) {
        return;
    }

    const int slices = 2 * n;
    vertices.emplace_back(0, 1, 0);
    for (int i = 1; i < n; ++i) {
        const double polar = i * std::numbers::pi / n;
        for (int j = 0; j < slices; ++j) {
            const double azimuth = j * 2 * std::numbers::pi / slices;
            vertices.emplace_back(std::sin(polar) * std::cos(azimuth), std::cos(polar),
                                  std::sin(polar) * std::sin(azimuth));
        }
    }
    vertices.emplace_back(0, -1, 0);

    const int lastRing = n - 2;
    const int southPole = static_cast<int>(vertices.size()) - 1;
    // The 1 skips the north pole, and the remainder joins the last slice to the first: with six
    // slices at(1, 6) is 7, the same as at(1, 0).
    const auto at = [slices](int ring, int slice) { return 1 + ring * slices + slice % slices; };
    for (int j = 0; j < slices; ++j) {
        faces.push_back({0, at(0, j), at(0, j + 1)});
    }
    for (int ring = 0; ring < lastRing; ++ring) {
        for (int j = 0; j < slices; ++j) {
            faces.push_back({at(ring, j), at(ring + 1, j), at(ring, j + 1)});
            faces.push_back({at(ring + 1, j), at(ring + 1, j + 1), at(ring, j + 1)});
        }
    }
    // The ring corners are swapped against the north cap, so that faces sharing an edge run along
    // it in opposite directions.
    for (int j = 0; j < slices; ++j) {
        faces.push_back({southPole, at(lastRing, j + 1), at(lastRing, j)});
    }
}

bool generateSpheresOFF(const std::vector<SphereData>& spheres, const std::string& path, int n) {
    std::vector<Vec3> vertices;
    std::vector<std::vector<int>> faces;
    generateUnitSphereMesh(n, vertices, faces);

    return writeFile(path, {"", ""}, [&](std::ostream& out) {
        out << "OFF\n"
            << spheres.size() * vertices.size() << ' ' << spheres.size() * faces.size() << " 0\n";
        writeItems(out, spheres.size(), [&](TextBuffer& text, std::size_t k) {
            for (const Vec3& vertex : vertices) {
                text.coordinates(spheres[k].center + spheres[k].radius * vertex) << '\n';
            }
        });
        writeItems(out, spheres.size(), [&](TextBuffer& text, std::size_t k) {
            for (const std::vector<int>& face : faces) {
                text << face.size();
                for (const int index : face) {
                    // Sphere k's vertices follow those of the k spheres before it: with 14
                    // vertices each, index 3 of sphere 2 becomes 31.
                    text << ' ' << k * vertices.size() + index;
                }
                text << '\n';
            }
        });
    });
}
