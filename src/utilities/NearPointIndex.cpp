/*
 * Looks up near points in an R-tree. Each point is stored with its number, and a query first
 * collects the entries within a box, then tests their true distance. The kernel's points are
 * converted to Boost's on the way in and back again for the distance.
 */
#include "utilities/NearPointIndex.h"

#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/geometry/strategies/strategies.hpp>
#include <boost/iterator/function_output_iterator.hpp>

namespace geometry = boost::geometry;

namespace {

using IndexPoint = geometry::model::point<double, 3, geometry::cs::cartesian>;
using Entry = std::pair<IndexPoint, std::size_t>;

IndexPoint toIndexPoint(const Point_3& p) {
    return {p.x(), p.y(), p.z()};
}

Point_3 toPoint(const IndexPoint& p) {
    return {p.get<0>(), p.get<1>(), p.get<2>()};
}

} // namespace

// A type of its own, so that the header can declare it without including Boost.
struct NearPointIndex::Tree : geometry::index::rtree<Entry, geometry::index::linear<16>> {};

NearPointIndex::NearPointIndex(double tolerance)
    : tolerance(tolerance), tree(std::make_unique<Tree>()) {}

// Defined here because the unique_ptr needs the complete Tree to delete it.
NearPointIndex::~NearPointIndex() = default;

void NearPointIndex::add(const Point_3& point) {
    // The size before the insertion is the new point's number, so the first gets 0. This holds
    // because entries are never removed.
    tree->insert(Entry(toIndexPoint(point), tree->size()));
}

// The box only narrows down the points to look at, with room to spare. Distance and number decide,
// so the answer is that of a scan over all points.
std::optional<std::size_t> NearPointIndex::firstNear(const Point_3& point) const {
    const Vector_3 reach = 2 * Vector_3(tolerance, tolerance, tolerance);
    const geometry::model::box box(toIndexPoint(point - reach), toIndexPoint(point + reach));

    std::optional<std::size_t> first;
    const auto consider = [&](const Entry& entry) {
        const auto& [position, number] = entry;
        // The tree reports hits in no useful order, so numbers are compared: hits 7 and then 3
        // give 3.
        if (distanceBetween(toPoint(position), point) < tolerance && (!first || number < *first)) {
            first = number;
        }
    };
    tree->query(geometry::index::intersects(box), boost::make_function_output_iterator(consider));
    return first;
}
