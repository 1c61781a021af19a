/*
 * Walks a box tree with a ball that shrinks on the way. The tree asks the traversal for a priority
 * and a reach test per node and hands over leaf boxes; a leaf still in reach passes the current
 * radius to the callback. The answer becomes the radius for later tests, so the walk prunes more
 * as it goes on.
 */
#include "medial/TouchingBalls.h"

namespace {

/// Steers the tree's traversal. Boxes near the centre shrink the ball most, so they come first.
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
        const double sqDist = squaredDistanceToBox(center, node.bbox());
        return {reaches(sqDist), -sqDist};
    }

    bool do_intersect(const TouchingBalls& /*balls*/, const Node& node) const {
        return reaches(squaredDistanceToBox(center, node.bbox()));
    }

    void intersection(const TouchingBalls& balls, const BoxWithIdPrimitive& primitive) {
        // The ball may have shrunk since the tree tested the node above, so the leaf's box is
        // tested again.
        if (reaches(squaredDistanceToBox(center, primitive.datum()))) {
            radius = shrink(primitive.id()->patchId, radius);
            // A stale centre would make later tests measure from the wrong ball.
            center = balls.centerAt(radius);
        }
    }

    bool reaches(double sqDist) const { return sqDist <= square(radius + margin); }
};

} // namespace

double shrinkOverPatches(const PatchBoxTree& tree, const TouchingBalls& balls, double radius,
                         double margin, const std::function<double(int, double)>& shrink) {
    ShrinkingTraversal traversal{shrink, margin, radius, balls.centerAt(radius)};
    tree.traversal_with_priority(balls, traversal);
    return traversal.radius;
}
