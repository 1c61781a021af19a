#pragma once

// Small general-purpose operations; no mode of the program uses them.

#include "utilities/kernel.h"

#include <string>
#include <vector>

bool starts_with(const std::string& text, const std::string& prefix);

/// The decimal exponent of x; -14 for anything smaller than 1e-16 in magnitude.
int orderOfMagnitude(double x);

namespace helper {

/// The index of the first entry strictly closer to the query than the tolerance, or -1.
int find(const std::vector<Point_3>& points, const Point_3& query, double tolerance);
int find(const std::vector<Weighted_point_3>& points, const Point_3& query, double tolerance);
int find(const std::vector<double>& values, double query, double tolerance);

/// Fixed notation without the zeros after the last significant decimal. A whole number keeps all
/// its decimals.
std::string toString(float value, int precision);

} // namespace helper
