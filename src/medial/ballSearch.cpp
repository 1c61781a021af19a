// The medial ball of one sample, by bisection of its radius.

#include "medial/BallProbe.h"
#include "medial/sampleNormal.h"

#include <glm/geometric.hpp>

namespace {

/// An outer ball over a convex part of the surface would grow without end.
constexpr double outerLimitInDiameters = 10;

/// The smallest radius, up to the limit, at which the ball holds all control points of some patch,
/// and so that patch.
double findStartRadius(const LoopMedialPoints& surface, const TouchingBalls& balls, double limit) {
    const auto shrinkToControlPoints = [&](int patch, double radius) {
        double holdingAll = 0;
        for (const int index : surface.sphereShrinkingPatches[patch].controlPointIndices) {
            holdingAll = std::max(holdingAll, balls.radiusReaching(surface.controlPoints[index]));
            if (holdingAll >= radius) {
                return radius;
            }
        }
        return holdingAll > 0 ? holdingAll : radius;
    };
    return shrinkOverPatches(surface.patchBoxTree, balls, limit, surface.collisionTolerance,
                             shrinkToControlPoints);
}

/// Sets the ball's radii and iteration count.
void bisectRadius(const LoopMedialPoints& surface, BallProbe& probe, double startRadius,
                  LoopMedialPoints::CalculationResultMedialPoint& ball) {
    double lower = 0;
    double upper = startRadius;
    ball.radius = startRadius;
    for (ball.iterations = 0; ball.iterations < surface.maxIterations; ++ball.iterations) {
        ball.lastRadius = ball.radius;
        // Balls that touch at one point are nested, so a hit rules out every larger radius.
        (probe.isHit(ball.lastRadius) ? upper : lower) = ball.lastRadius;
        ball.radius = (lower + upper) * 0.5;
        if (std::abs(ball.lastRadius - ball.radius) < surface.pointTolerance) {
            break;
        }
    }
}

} // namespace

LoopMedialPoints::CalculationResultMedialPoint
LoopMedialPoints::findMedialPoint(const int& patch, const int& vertex, bool outer) const {
    const TesselatedPatch& tesselation = sphereShrinkingPatches[patch];
    CalculationResultMedialPoint ball;
    ball.patch = patch;
    ball.footPointIdx = vertex;
    ball.du = tesselation.getDu(vertex);
    ball.dv = tesselation.getDv(vertex);
    ball.footPoint = tesselation.outPos(vertex);
    ball.footPointUV = tesselation.outCoords(vertex);
    ball.normal = sampleNormal(*this, patch, vertex) * (outer ? -1 : 1);

    const TouchingBalls balls{ball.footPoint, ball.normal};
    const double startRadius =
        findStartRadius(*this, balls, outer ? outerLimitInDiameters * diameter : diameter);
    BallProbe probe(*this, patch, balls, startRadius);
    bisectRadius(*this, probe, startRadius, ball);
    ball.center = balls.centerAt(ball.radius);

    const BallProbe::Contact contact = probe.findContact(ball.lastRadius);
    ball.dist2Surf = contact.distance;
    ball.closestPatch = contact.patch;
    if (ball.iterations < maxIterations) {
        ball.newtonSteps = contact.solution.newtonSteps;
        ball.newtonDeltaUV = glm::length(contact.solution.deltaUV);
    }
    return ball;
}
