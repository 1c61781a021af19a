#include "medial/TouchingBalls.h"

namespace {

/// Steers the tree's traversal. Boxes nearer to the centre come first, as they shrink the ball
/// most.
struct ShrinkingTraversal {
    using Priority = double;
    using Node = CGAL::AABB_node<PatchBoxTree::AABB_traits>;

    const std::function<double(int, double)>& shrink;
    double margin;
    double radius;
    Point_3 center;

    static bool go_further() { return true; }

    std::pair<bool, Priority> do_intersect_with_priority(const TouchingBalls& /*balls*/,
                                                         const Node& node) const {
        const double sqDist = squaredDistanceTo(node.bbox());
        return {reaches(sqDist), -sqDist};
    }

    bool do_intersect(const TouchingBalls& /*balls*/, const Node& node) const {
        return reaches(squaredDistanceTo(node.bbox()));
    }

    void intersection(const TouchingBalls& balls, const BoxWithIdPrimitive& primitive) {
        if (reaches(squaredDistanceTo(primitive.datum()))) {
            radius = shrink(primitive.id()->patchId, radius);
            center = balls.centerAt(radius);
        }
    }

    bool reaches(double sqDist) const { return sqDist <= square(radius + margin); }

    double squaredDistanceTo(const CGAL::Bbox_3& box) const {
        double sum = 0;
        for (int axis = 0; axis < 3; ++axis) {
            sum += square(center[axis] - std::clamp(center[axis], box.min(axis), box.max(axis)));
        }
        return sum;
    }
};

} // namespace

double shrinkOverPatches(const PatchBoxTree& tree, const TouchingBalls& balls, double radius,
                         double margin, const std::function<double(int, double)>& shrink) {
    ShrinkingTraversal traversal{shrink, margin, radius, balls.centerAt(radius)};
    tree.traversal_with_priority(balls, traversal);
    return traversal.radius;
}
