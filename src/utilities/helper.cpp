/*
 * Turns points and triangles into OBJ or OFF text and leaves opening, reporting and cleaning up to
 * `writeFile`. The public OBJ writers for indexed faces share one template, so both kinds of face
 * give the same text. Long lists go through `writeItems`, which formats items on several threads,
 * so the formatting lambdas just read the shared vectors and write to the buffer they are given.
 */
#include "utilities/helper.h"

#include "utilities/levelColors.h"

#include <algorithm>
#include <numeric>

namespace helper {
namespace {

void writeObjVertices(std::ostream& out, const std::vector<Point_3>& points) {
    writeItems(out, points.size(), [&](TextBuffer& text, std::size_t i) {
        (text << "v ").coordinates(points[i]) << '\n';
    });
}

// `Face` needs no more than an index operator for the positions 0 to 2. Shorter faces would be
// read past their end.
template <typename Face>
bool writeObj(const std::string& path, const std::vector<Point_3>& points,
              const std::vector<Face>& faces, WriteMode mode) {
    const auto writeContent = [&](std::ostream& out) {
        writeObjVertices(out, points);
        writeItems(out, faces.size(), [&](TextBuffer& text, std::size_t i) {
            const Face& face = faces[i];
            // OBJ numbers vertices from 1, so the face 0, 1, 2 becomes "f 1 2 3".
            text << "f " << face[0] + 1 << ' ' << face[1] + 1 << ' ' << face[2] + 1 << '\n';
        });
    };
    return writeFile(path, {"OBJ file written to: " + path, cannotOpenForWriting(path)},
                     writeContent, mode);
}

} // namespace

bool savePointsToObj(const std::vector<Point_3>& points, const std::string& path) {
    const WriteMessages messages{"OBJ file written to " + path,
                                 "ERROR: Cannot open file " + path + " for writing."};
    return writeFile(path, messages, [&](std::ostream& out) { writeObjVertices(out, points); });
}

bool savePointsToObj(const std::vector<MedialBall>& balls, const std::string& path) {
    return savePointsToObj(centersOf(balls), path);
}

bool triangleSoupToObj(const std::string& path, const std::vector<Point_3>& points,
                       const std::vector<IndexTriple>& faces, WriteMode mode) {
    return writeObj(path, points, faces, mode);
}

bool triangleSoupToObj(const std::string& path, const std::vector<Point_3>& points,
                       const std::vector<std::vector<int>>& faces) {
    return writeObj(path, points, faces, WriteMode::overwrite);
}

bool triangleSoupToOFF(const std::string& path, const std::vector<Point_3>& points,
                       const std::vector<std::vector<int>>& faces, const std::vector<int>& levels) {
    const auto writeContent = [&](std::ostream& out) {
        // The third number is the count of edges, which the OFF format lets a writer leave at 0.
        out << "OFF\n" << points.size() << ' ' << faces.size() << " 0\n";
        writeItems(out, points.size(),
                   [&](TextBuffer& text, std::size_t i) { text.coordinates(points[i]) << '\n'; });
        writeItems(out, faces.size(), [&](TextBuffer& text, std::size_t i) {
            const std::vector<int>& face = faces[i];
            // `levels` is indexed by point, not by face, and must reach as far as the indices do.
            // Corners with the levels 0, 2 and 1 give the face the colour of level 2.
            const auto [red, green, blue] = subdivisionLevelColor(
                std::max({levels[face[0]], levels[face[1]], levels[face[2]]}));
            // OFF indices start at 0, so they are written unchanged. The leading 3 is the number
            // of corners.
            text << "3 " << face[0] << ' ' << face[1] << ' ' << face[2] << ' ' << red << ' '
                 << green << ' ' << blue << '\n';
        });
    };
    return writeFile(path, {"\nOFF file written to: " + path, cannotOpenForWriting(path)},
                     writeContent);
}

std::vector<Point_3> centersOf(const std::vector<MedialBall>& balls) {
    std::vector<Point_3> centers;
    centers.reserve(balls.size());
    for (const auto& [center, radius] : balls) {
        centers.push_back(center);
    }
    return centers;
}

std::vector<int> sortAndGetIndices(std::vector<double>& values) {
    std::vector<int> indices(values.size());
    std::iota(indices.begin(), indices.end(), 0);
    // The indices are sorted first, while `values` still has its old order for the comparison to
    // look up. The values 3, 1, 2 give the indices 1, 2, 0. Equal values keep their earlier order.
    // A NaN would break the ordering that both sorts rely on.
    std::stable_sort(indices.begin(), indices.end(),
                     [&](int i, int j) { return values[i] < values[j]; });
    std::sort(values.begin(), values.end());
    return indices;
}

} // namespace helper
