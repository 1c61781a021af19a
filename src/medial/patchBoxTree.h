#pragma once

#include "utilities/kernel.h"

#include <CGAL/AABB_traits.h>
#include <CGAL/AABB_tree.h>
#include <boost/property_map/function_property_map.hpp>

/// The bounding box of a patch's control points.
struct BoxWithId {
    CGAL::Bbox_3 bbox;
    int patchId = 0;
};

/// Refers to a box, which must stay in place while the tree exists.
struct BoxWithIdPrimitive {
    using Id = const BoxWithId*;
    using Point = Point_3;
    using Datum = CGAL::Bbox_3;

    template <typename Iterator>
    explicit BoxWithIdPrimitive(Iterator entry) : box(&*entry) {}

    Id id() const { return box; }
    const Datum& datum() const { return box->bbox; }
    Point reference_point() const { return minCorner(box->bbox); }

    const BoxWithId* box;
};

/// The tree would ask a datum for its bbox(), which a box does not have.
struct BoxOfPrimitive {
    const CGAL::Bbox_3& operator()(const BoxWithId* box) const { return box->bbox; }
};

using PatchBoxTree = CGAL::AABB_tree<CGAL::AABB_traits<
    Kernel, BoxWithIdPrimitive, boost::function_property_map<BoxOfPrimitive, const BoxWithId*>>>;
