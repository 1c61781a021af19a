#include "medial/MedialTree.h"

#include "utilities/fatalError.h"

#include <CGAL/AABB_traits.h>
#include <CGAL/AABB_tree.h>
#include <CGAL/AABB_triangle_primitive.h>

namespace {

using Primitive = CGAL::AABB_triangle_primitive<Kernel, std::vector<Triangle_3>::const_iterator>;
using Traits = CGAL::AABB_traits<Kernel, Primitive>;

/// Steers a traversal that ends at the first triangle within a distance. It measures triangles as
/// the tree's nearest-point query does, and skips only boxes that lie beyond the distance.
struct AnyTriangleWithin {
    double distance;
    bool found = false;

    bool go_further() const { return !found; }

    bool do_intersect(const Point_3& point, const CGAL::AABB_node<Traits>& node) const {
        return reaches(point, node.bbox());
    }

    void intersection(const Point_3& point, const Primitive& primitive) {
        const Triangle_3& triangle = primitive.datum();
        found = reaches(point, triangle.bbox()) &&
                distanceBetween(point, Kernel::Construct_projected_point_3()(triangle, point)) <=
                    distance;
    }

    bool reaches(const Point_3& point, const CGAL::Bbox_3& box) const {
        constexpr double roomForRounding = 1.000001;
        return squaredDistanceToBox(point, box) <= square(distance) * roomForRounding;
    }
};

} // namespace

struct MedialTree::Tree : CGAL::AABB_tree<Traits> {};

MedialTree::MedialTree(const std::vector<Triangle_3>& triangles) : tree(std::make_unique<Tree>()) {
    if (triangles.empty()) {
        exitWithMessage("\nERROR: The medial axis has no triangles\n");
    }
    tree->rebuild(triangles.begin(), triangles.end());
    tree->accelerate_distance_queries();
}

MedialTree::~MedialTree() = default;

double MedialTree::distanceTo(const Point_3& point) const {
    return distanceBetween(point, tree->closest_point(point));
}

bool MedialTree::isFartherThan(const Point_3& point, double distance) const {
    AnyTriangleWithin search{distance};
    tree->traversal(point, search);
    return !search.found;
}

double localFeatureSizeAt(const Point_3& point, const MedialTree& inner, const MedialTree& outer) {
    return std::min(inner.distanceTo(point), outer.distanceTo(point));
}
