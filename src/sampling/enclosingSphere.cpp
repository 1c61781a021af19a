// A small sphere round a piece of a patch.

#include "sampling/LoopEpsSampling.h"
#include "sampling/closestPointOnTriangle2D.h"
#include "subdivision/ParameterTriangle.h"
#include "utilities/SymmetricMatrix2.h"

#include <glm/geometric.hpp>

#include <limits>

namespace {

constexpr int maxIterations = 500;
constexpr int coarseEdgeSamples = 10;

/// The point of a set whose farthest point is nearest.
struct OneCenter {
    std::size_t centerIndex = 0;
    std::size_t farIndex = 0;
    double squaredRadius = std::numeric_limits<double>::infinity();
};

/// Ties go to the lowest index.
OneCenter discreteOneCenter(const std::vector<Point_3>& points) {
    OneCenter best;
    for (std::size_t i = 0; i < points.size(); ++i) {
        OneCenter candidate{i, 0, -1};
        // A candidate's radius only grows, so it is out as soon as it reaches the best one's.
        for (std::size_t j = 0; j < points.size() && candidate.squaredRadius < best.squaredRadius;
             ++j) {
            const double sqDist = CGAL::squared_distance(points[j], points[i]);
            if (sqDist > candidate.squaredRadius) {
                candidate = {i, j, sqDist};
            }
        }
        if (candidate.squaredRadius < best.squaredRadius) {
            best = candidate;
        }
    }
    return best;
}

/// The lengths of a search's last three steps; those not taken yet count as 0.
class RecentSteps {
public:
    void add(double stepLength) { lengths = {lengths[1], lengths[2], stepLength}; }
    double mean() const { return (lengths[0] + lengths[1] + lengths[2]) / 3; }

private:
    std::array<double, 3> lengths{};
};

/// Newton searches for surface points at which the distance from the centre is stationary. They may
/// as well end at a near point as at a far one, so their results can only ever raise the radius.
class FarPointSearch {
public:
    FarPointSearch(const LoopEpsSampling& sampling, int patch, const Point_3& centerPoint)
        : sampling(sampling), patch(patch), centerPoint(centerPoint) {}

    /// The squared distance at the end of a search within the piece.
    double refineInteriorDistance(const ParameterTriangle& piece, glm::dvec2 uv) const {
        RecentSteps stepLengths;
        for (int iteration = 1; iteration <= maxIterations; ++iteration) {
            const auto step = interiorStep(uv);
            if (!step) {
                break;
            }
            uv = closestPointOnTriangle2D(uv + *step, piece.a, piece.b, piece.c);
            stepLengths.add(glm::length(*step));
            if (iteration >= 3 && stepLengths.mean() < sampling.newtonTolerance) {
                break;
            }
        }
        return squaredDistanceAt(uv);
    }

    /// The squared distance at the end of a search along an edge.
    double refineEdgeDistance(const glm::dvec2& start, const glm::dvec2& end) {
        const glm::dvec2 direction = end - start;
        double t = farthestCoarseSample(start, direction);
        double base = t;
        for (int iteration = 1;; ++iteration) {
            const SurfaceJet jet = sampling.evaluator->evaluateJet(patch, start + t * direction);
            const auto [tangent, bending] = derivativesAlong(jet, direction);
            const Vector_3 diff = jet.position - centerPoint;
            const double slope = dot(diff, tangent);
            const double curvature = dot(diff, bending) + dot(tangent, tangent);
            if (std::abs(slope) < sampling.pointTolerance) {
                break;
            }

            base = std::abs(curvature) >= sampling.pointTolerance ? t : 2 * t - base;
            const double next = std::clamp(base - slope / curvature, 0.0, 1.0);
            edgeStepLengths.add(std::abs(next - base));
            if (edgeStepLengths.mean() < sampling.newtonTolerance || iteration == maxIterations) {
                break;
            }
            t = next;
        }
        return squaredDistanceAt(start + t * direction);
    }

private:
    double squaredDistanceAt(const glm::dvec2& uv) const {
        return CGAL::squared_distance(sampling.evaluator->evaluateAsPoint(patch, uv), centerPoint);
    }

    /// None if the distance is stationary already, or if no matrix can be inverted.
    std::optional<glm::dvec2> interiorStep(const glm::dvec2& uv) const {
        const SurfaceJet jet = sampling.evaluator->evaluateJet(patch, uv);
        const Vector_3 diff = jet.position - centerPoint;
        const glm::dvec2 gradient(dot(jet.du, diff), dot(jet.dv, diff));
        if (glm::length(gradient) < sampling.newtonTolerance) {
            return std::nullopt;
        }

        const SymmetricMatrix2 firstOrder = SymmetricMatrix2::gram(jet.du, jet.dv);
        for (const SymmetricMatrix2& matrix :
             {firstOrder.plusBending(diff, jet.duu, jet.duv, jet.dvv), firstOrder}) {
            if (matrix.determinant() >= sampling.pointTolerance) {
                return -matrix.solve(gradient);
            }
        }
        return std::nullopt;
    }

    double farthestCoarseSample(const glm::dvec2& start, const glm::dvec2& direction) const {
        double farthest = 0;
        double largestSqDist = -1;
        for (int i = 0; i < coarseEdgeSamples; ++i) {
            const double t = static_cast<double>(i) / coarseEdgeSamples;
            if (const double sqDist = squaredDistanceAt(start + t * direction);
                sqDist > largestSqDist) {
                largestSqDist = sqDist;
                farthest = t;
            }
        }
        return farthest;
    }

    const LoopEpsSampling& sampling;
    int patch;
    Point_3 centerPoint;
    RecentSteps edgeStepLengths; ///< Carries over from one edge to the next.
};

} // namespace

std::pair<glm::dvec2, double>
LoopEpsSampling::approximateSmallestPatchEnclosingSphere(int patch,
                                                         const std::vector<glm::dvec2>& tri) const {
    const ParameterTriangle piece{tri[0], tri[1], tri[2]};
    const TesselatedPatch& pattern = tesselatedPatches[patch];
    std::vector<glm::dvec2> patternUVs(pattern.vertexCount());
    std::vector<Point_3> patternPoints(pattern.vertexCount());
    for (int i = 0; i < pattern.vertexCount(); ++i) {
        patternUVs[i] = piece.at(pattern.outCoords(i));
        patternPoints[i] = evaluator->evaluateAsPoint(patch, patternUVs[i]);
    }
    const OneCenter center = discreteOneCenter(patternPoints);

    // The list is evaluated in order, and the maximum passes over a NaN after its first entry.
    FarPointSearch search(*this, patch, patternPoints[center.centerIndex]);
    const double squaredRadius = std::max(
        {center.squaredRadius, search.refineInteriorDistance(piece, patternUVs[center.farIndex]),
         search.refineEdgeDistance(piece.a, piece.c), search.refineEdgeDistance(piece.a, piece.b),
         search.refineEdgeDistance(piece.c, piece.b)});
    return {patternUVs[center.centerIndex], std::sqrt(squaredRadius)};
}
