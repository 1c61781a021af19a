#pragma once

#include "utilities/kernel.h"

#include <memory>
#include <vector>

/// Measures distances to one side of the medial axis. Safe from several threads.
class MedialTree {
public:
    /// The triangles must outlive the tree. Ends the run if there are none.
    explicit MedialTree(const std::vector<Triangle_3>& triangles);
    ~MedialTree();

    double distanceTo(const Point_3& point) const;

    /// Whether `distanceTo(point)` exceeds the distance, for much less work.
    bool isFartherThan(const Point_3& point, double distance) const;

private:
    struct Tree;
    std::unique_ptr<Tree> tree;
};

/// The distance from a surface point to the nearer side of the medial axis.
double localFeatureSizeAt(const Point_3& point, const MedialTree& inner, const MedialTree& outer);
