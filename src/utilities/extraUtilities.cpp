/*
 * Small helpers for prefixes, decimal magnitudes, tolerant searches and number texts. The find
 * functions scan linearly and share one template, which gives the lowest matching index or -1.
 * Their comparison is strict, so a tolerance of 0 matches nothing.
 */
#include "utilities/extraUtilities.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace {

template <typename Entry, typename Predicate>
int firstIndexWhere(const std::vector<Entry>& entries, Predicate matches) {
    const auto match = std::find_if(entries.begin(), entries.end(), matches);
    return match == entries.end() ? -1 : static_cast<int>(match - entries.begin());
}

} // namespace

bool starts_with(const std::string& text, const std::string& prefix) {
    return text.starts_with(prefix);
}

int orderOfMagnitude(double x) {
    // Rounding down, not towards zero, gives 2 for 250 and -2 for 0.05, whose logarithm is about
    // -1.3. Values next to zero get a fixed answer, since the logarithm of 0 is minus infinity and
    // has no int value.
    return std::abs(x) < 1e-16 ? -14 : static_cast<int>(std::floor(std::log10(std::abs(x))));
}

namespace helper {

int find(const std::vector<Point_3>& points, const Point_3& query, double tolerance) {
    return firstIndexWhere(points,
                           [&](const Point_3& p) { return distanceBetween(p, query) < tolerance; });
}

int find(const std::vector<Weighted_point_3>& points, const Point_3& query, double tolerance) {
    return firstIndexWhere(points, [&](const Weighted_point_3& p) {
        // Only the position is compared; the weight plays no part.
        return distanceBetween(p.point(), query) < tolerance;
    });
}

int find(const std::vector<double>& values, double query, double tolerance) {
    return firstIndexWhere(values,
                           [&](double value) { return std::abs(value - query) < tolerance; });
}

std::string toString(float value, int precision) {
    std::ostringstream stream;
    stream << std::fixed << std::setprecision(precision) << value;
    std::string text = stream.str();

    const std::size_t point = text.find('.');
    const std::size_t lastSignificant = text.find_last_not_of('0');
    // "1.500" is cut to "1.5". In "2.000" the last character other than 0 is the point itself, so
    // the text stays whole, as does one without a point, such as "10".
    if (point != std::string::npos && lastSignificant > point) {
        text.erase(lastSignificant + 1);
    }
    return text;
}

} // namespace helper
