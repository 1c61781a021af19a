// Writers for inspecting intermediate geometry; no mode of the program uses them.

#include "utilities/helper.h"

namespace helper {

// The indices in the faces stay valid, because point i of the input is also entry i of the lifted
// list.
bool triangleSoupToObj(const std::string& path, const std::vector<Point_2>& points,
                       const std::vector<std::vector<int>>& faces) {
    std::vector<Point_3> lifted;
    lifted.reserve(points.size());
    for (const Point_2& p : points) {
        lifted.emplace_back(p.x(), p.y(), 0.0);
    }
    return triangleSoupToObj(path, lifted, faces);
}

bool saveTrianglesAsObj(const std::map<int, Triangle_3>& triangles, const std::string& path) {
    TextBuffer text;
    std::size_t written = 0;
    for (const auto& [key, triangle] : triangles) {
        for (int corner = 0; corner < 3; ++corner) {
            (text << "v ").coordinates(triangle[corner]) << '\n';
        }
        // OBJ counts vertices from 1 through the whole file. The second triangle starts with
        // `written` at 3 and so names the vertices 4, 5 and 6.
        text << "f " << written + 1 << ' ' << written + 2 << ' ' << written + 3 << '\n';
        written += 3;
    }
    return writeFile(path, {"OBJ file written to " + path, "Error: Cannot open file " + path},
                     [&](std::ostream& out) { out << text.view(); });
}

} // namespace helper
