#pragma once

#include "utilities/kernel.h"

#include <memory>
#include <optional>

/// Finds points that count as equal among those added so far, which are numbered from 0.
class NearPointIndex {
public:
    explicit NearPointIndex(double tolerance);
    ~NearPointIndex();

    void add(const Point_3& point);

    /// The lowest number of a point strictly closer than the tolerance.
    std::optional<std::size_t> firstNear(const Point_3& point) const;

private:
    struct Tree;

    double tolerance;
    std::unique_ptr<Tree> tree;
};
