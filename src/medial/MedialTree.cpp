#include "medial/MedialTree.h"

#include "utilities/fatalError.h"

#include <CGAL/AABB_traits.h>
#include <CGAL/AABB_tree.h>
#include <CGAL/AABB_triangle_primitive.h>

#include <limits>

namespace {

using Primitive = CGAL::AABB_triangle_primitive<Kernel, std::vector<Triangle_3>::const_iterator>;
using Traits = CGAL::AABB_traits<Kernel, Primitive>;

/// A triangle whose height is a smaller part of its length has no reliable plane, and no point
/// noticeably off its edges.
constexpr double thinnestTriangle = 1e-8;

// Along a tube the medial triangles collapse to segments. On those the tree's own closest_point
// (CGAL 5.5) picks a wrong edge or trusts a plane made of rounding errors, and answers too much.
double squaredDistanceToTriangle(const Point_3& p, const Triangle_3& triangle) {
    const Vector_3 normal = areaNormal(triangle[0], triangle[1], triangle[2]);
    double longestSquared = 0;
    bool overInterior = true;
    for (int i = 0; i < 3; ++i) {
        const Point_3& from = triangle[i];
        const Point_3& to = triangle[i + 1];
        longestSquared = std::max(longestSquared, (to - from).squared_length());
        overInterior = overInterior && dot(areaNormal(from, to, p), normal) > 0;
    }
    if (overInterior && length(normal) > thinnestTriangle * longestSquared) {
        return square(dot(normalized(normal), p - triangle[0]));
    }
    return (p - nearestOnEdges(p, triangle[0], triangle[1], triangle[2])).squared_length();
}

/// Steers the tree's traversal towards the nearest triangle, passing over boxes beyond `sqDist`.
struct NearestTriangleSearch {
    using Priority = double;
    using Node = CGAL::AABB_node<Traits>;

    double sqDist; ///< At first the limit of the search, then that of the nearest triangle so far.
    bool firstWillDo; ///< Ends the search at the first triangle within the limit.
    bool found = false;

    bool go_further() const { return !(found && firstWillDo); }

    std::pair<bool, Priority> do_intersect_with_priority(const Point_3& p, const Node& node) const {
        const double toBox = squaredDistanceToBox(p, node.bbox());
        return {toBox <= sqDist, -toBox};
    }

    bool do_intersect(const Point_3& p, const Node& node) const {
        return do_intersect_with_priority(p, node).first;
    }

    void intersection(const Point_3& p, const Primitive& primitive) {
        if (squaredDistanceToBox(p, primitive.datum().bbox()) <= sqDist) {
            const double toTriangle = squaredDistanceToTriangle(p, primitive.datum());
            found = found || toTriangle <= sqDist;
            sqDist = std::min(sqDist, toTriangle);
        }
    }
};

} // namespace

struct MedialTree::Tree : CGAL::AABB_tree<Traits> {};

MedialTree::MedialTree(const std::vector<Triangle_3>& triangles) : tree(std::make_unique<Tree>()) {
    if (triangles.empty()) {
        exitWithMessage("\nERROR: The medial axis has no triangles\n");
    }
    tree->rebuild(triangles.begin(), triangles.end());
}

MedialTree::~MedialTree() = default;

double MedialTree::distanceTo(const Point_3& point) const {
    NearestTriangleSearch search{.sqDist = std::numeric_limits<double>::infinity(),
                                 .firstWillDo = false};
    tree->traversal_with_priority(point, search);
    return std::sqrt(search.sqDist);
}

bool MedialTree::isFartherThan(const Point_3& point, double distance) const {
    NearestTriangleSearch search{.sqDist = square(distance), .firstWillDo = true};
    tree->traversal_with_priority(point, search);
    return !search.found;
}

double localFeatureSizeAt(const Point_3& point, const MedialTree& inner, const MedialTree& outer) {
    return std::min(inner.distanceTo(point), outer.distanceTo(point));
}
