#include "utilities/NearPointIndex.h"

struct NearPointIndex::Tree : std::vector<Point_3> {};

NearPointIndex::NearPointIndex(double tolerance)
    : tolerance(tolerance), tree(std::make_unique<Tree>()) {}

NearPointIndex::~NearPointIndex() = default;

void NearPointIndex::add(const Point_3& point) {
    tree->push_back(point);
}

std::optional<std::size_t> NearPointIndex::firstNear(const Point_3& point) const {
    for (std::size_t i = 0; i < tree->size(); ++i) {
        if (distanceBetween((*tree)[i], point) < tolerance) {
            return i;
        }
    }
    return std::nullopt;
}
