#include "medial/PatchBounds.h"

#include "subdivision/ParameterTriangle.h"

#include <Eigen/LU>

namespace {

constexpr int shallowestTree = 3;
constexpr int deepestTree = 5;

/// Over all patches; that is 64 MB.
constexpr std::size_t cellBudget = 1 << 20;

std::size_t cellCountAt(int depth) {
    return ((std::size_t{4} << 2 * depth) - 1) / 3;
}

/// Every level makes the discs four times thinner. The large patches of a coarse mesh need that
/// most, and there it is affordable.
int treeDepthFor(int patchCount) {
    int depth = deepestTree;
    while (depth > shallowestTree && patchCount * cellCountAt(depth) > cellBudget) {
        --depth;
    }
    return depth;
}

constexpr int degree = 4;
constexpr int netSize = (degree + 1) * (degree + 2) / 2;

/// Finds the Bezier points of a quartic triangle from its values on a regular grid.
struct QuarticFit {
    std::array<glm::dvec2, netSize> grid{};
    Eigen::Matrix<double, netSize, netSize> valuesToBezier;

    QuarticFit() {
        std::vector<std::array<int, 3>> exponents;
        for (int i = 0; i <= degree; ++i) {
            for (int j = 0; i + j <= degree; ++j) {
                grid[exponents.size()] = glm::dvec2(i, j) / double{degree};
                exponents.push_back({i, j, degree - i - j});
            }
        }

        constexpr std::array<double, degree + 1> factorial = {1, 1, 2, 6, 24};
        const auto term = [&](double x, int n) { return std::pow(x, n) / factorial[n]; };
        Eigen::Matrix<double, netSize, netSize> bernstein;
        for (int row = 0; row < netSize; ++row) {
            const glm::dvec2 st = grid[row];
            for (int column = 0; column < netSize; ++column) {
                const auto [i, j, k] = exponents[column];
                bernstein(row, column) =
                    factorial[degree] * term(st.x, i) * term(st.y, j) * term(1 - st.x - st.y, k);
            }
        }
        valuesToBezier = bernstein.inverse();
    }
};

/// Collects points whose convex hull holds a piece of the patch, and fits the cells' discs to them.
struct Builder {
    const SubdivSurfEvaluator& evaluator;
    int patch;
    double margin;
    int treeDepth;
    std::vector<BoundingDisc>& discs;
    std::vector<Point_3> points{};

    void encloseCell(const ParameterTriangle& piece, std::size_t cell) {
        const std::size_t first = points.size();
        if (4 * cell + 1 < discs.size()) {
            std::size_t child = 4 * cell;
            for (const ParameterTriangle& part : piece.split()) {
                encloseCell(part, ++child);
            }
        } else {
            addHullPoints(piece, treeDepth);
        }
        const Vector_3 normal = areaNormal(at(piece.a), at(piece.b), at(piece.c));
        discs[cell] = BoundingDisc(std::span(points).subspan(first), normal, margin);
    }

    /// Only a piece at a corner of an irregular patch can fail to be one quartic.
    void addHullPoints(const ParameterTriangle& piece, int depth) {
        const bool atCorner =
            piece.a == unitTriangle.a || piece.b == unitTriangle.b || piece.c == unitTriangle.c;
        if (!atCorner || evaluator.surface(patch).IsRegular()) {
            addBezierPoints(piece);
        } else if (depth < SubdivSurfEvaluator::approximationLevel) {
            for (const ParameterTriangle& part : piece.split()) {
                addHullPoints(part, depth + 1);
            }
        } else {
            addCubeAround(piece);
        }
    }

    void addBezierPoints(const ParameterTriangle& piece) {
        static const QuarticFit fit;
        Eigen::Matrix<double, netSize, 3> values;
        for (int i = 0; i < netSize; ++i) {
            const Point_3 p = at(piece.at(fit.grid[i]));
            values.row(i) << p.x(), p.y(), p.z();
        }
        const Eigen::Matrix<double, netSize, 3> net = fit.valuesToBezier.lazyProduct(values);
        for (int i = 0; i < netSize; ++i) {
            points.emplace_back(net(i, 0), net(i, 1), net(i, 2));
        }
    }

    /// The last speck at an irregular vertex is rational. Its cube is an estimate with no room to
    /// spare: specks reach 0.999 of the half-width, and at a very high valence one can stick out.
    void addCubeAround(const ParameterTriangle& piece) {
        const Point_3 a = at(piece.a);
        const double size = distanceBetween(a, at(piece.b)) + distanceBetween(a, at(piece.c));
        const Vector_3 halfDiagonal(size, size, size);
        const Kernel::Iso_cuboid_3 cube(a - halfDiagonal, a + halfDiagonal, 0);
        for (int i = 0; i < 8; ++i) {
            points.push_back(cube[i]);
        }
    }

    Point_3 at(const glm::dvec2& uv) const { return evaluator.evaluateAsPoint(patch, uv); }
};

} // namespace

PatchBounds::PatchBounds(const SubdivSurfEvaluator& evaluator, int patch, double margin) {
    const int treeDepth = treeDepthFor(evaluator.patchCount());
    discs.resize(cellCountAt(treeDepth));
    Builder{evaluator, patch, margin, treeDepth, discs}.encloseCell(unitTriangle, 0);
}

bool PatchBounds::mayComeWithin(const Point_3& p, double squaredDistance, std::size_t cell) const {
    if (discs[cell].squaredDistanceTo(p) > squaredDistance) {
        return false;
    }
    const std::size_t firstChild = 4 * cell + 1;
    if (firstChild >= discs.size()) {
        return true;
    }
    for (std::size_t child = firstChild; child < firstChild + 4; ++child) {
        if (mayComeWithin(p, squaredDistance, child)) {
            return true;
        }
    }
    return false;
}
