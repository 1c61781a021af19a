#pragma once

#include "medial/LoopMedialPoints.h"
#include "medial/TouchingBalls.h"

#include <limits>
#include <optional>
#include <vector>

/// Tests the balls of one sample against the surface.
///
/// The candidates of a ball are the sample's own patch and those whose box and hull the ball meets.
/// It is hit if a vertex of a candidate's Newton-level tesselation lies inside it, or else if the
/// nearest-point search on a candidate finds a point inside. Since any hit will do, the order of
/// the candidates is free, and those whose `PatchBounds` stay clear of the ball need no test.
class BallProbe {
public:
    /// The surface point that decided about a ball.
    struct Contact {
        double distance = std::numeric_limits<float>::max(); ///< From the centre.
        int patch = -1;
        LoopMedialPoints::ClosestPointSolution solution; ///< Blank for a tesselation vertex.
    };

    /// No radius asked about may exceed `startRadius`.
    BallProbe(const LoopMedialPoints& surface, int ownPatch, const TouchingBalls& balls,
              double startRadius);

    bool isHit(double radius);

    /// A point inside the ball if it is hit, and otherwise the nearest one found on any candidate.
    Contact findContact(double radius) const;

private:
    struct Ball {
        Point_3 center;
        double radius;
        double innerRadius; ///< Points nearer to the centre than this lie inside.
    };

    Ball ballOf(double radius) const;
    void collectNearbyPatches(double startRadius);
    std::vector<int> ownAndBoxedPatches(const Ball& ball) const;

    bool mayComeWithin(int patch, const Ball& ball, double distance) const;
    bool isCandidate(int patch, const Ball& ball) const;
    std::optional<double> lastVertexInside(int patch, const Ball& ball) const;
    LoopMedialPoints::ClosestPointSolution search(int patch, const Ball& ball) const;

    const LoopMedialPoints& surface;
    int ownPatch;
    TouchingBalls balls;

    /// If any ball is hit, one of these patches hits it. The likeliest comes first.
    std::vector<int> nearbyPatches;
    std::vector<int> patchesInReach; ///< Working space of `isHit`.
};
