#include "medial/MedialTree.h"

#include "utilities/fatalError.h"

#include <CGAL/AABB_traits.h>
#include <CGAL/AABB_tree.h>
#include <CGAL/AABB_triangle_primitive.h>

namespace {

using Primitive = CGAL::AABB_triangle_primitive<Kernel, std::vector<Triangle_3>::const_iterator>;

} // namespace

struct MedialTree::Tree : CGAL::AABB_tree<CGAL::AABB_traits<Kernel, Primitive>> {};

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

double localFeatureSizeAt(const Point_3& point, const MedialTree& inner, const MedialTree& outer) {
    return std::min(inner.distanceTo(point), outer.distanceTo(point));
}
