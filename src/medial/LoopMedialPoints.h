#pragma once

#include "medial/BorderEdge.h"
#include "medial/FacetBounds.h"
#include "medial/PatchBounds.h"
#include "medial/TesselatedPatch.h"
#include "medial/patchBoxTree.h"
#include "medial/uniqueVertices.h"
#include "subdivision/SubdivSurfEvaluator.h"
#include "subdivision/controlMesh.h"

#include <Eigen/Core>

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

/// The inner and the outer medial ball at every vertex of a tesselation of the limit surface.
///
/// The constructor does all the work and leaves the results in the members. The searches only read
/// the object; they are safe from several threads and stay usable after construction.
///
/// A point counts as inside a ball if it lies deeper in it than `collisionTolerance`.
class LoopMedialPoints {
public:
    using TesselatedPatch = ::TesselatedPatch;

    /// Where a search for the point of a patch nearest to `queryPoint` stands.
    struct ClosestPointSolution {
        int patch = 0;
        bool valid = false; ///< False if the patch has no limit surface.
        Point_3 queryPoint = CGAL::ORIGIN;
        Point_3 surfacePoint = CGAL::ORIGIN;
        glm::dvec2 uv{};
        Vector_3 du = CGAL::NULL_VECTOR;
        Vector_3 dv = CGAL::NULL_VECTOR;
        Vector_3 duu = CGAL::NULL_VECTOR;
        Vector_3 dvv = CGAL::NULL_VECTOR;
        Vector_3 duv = CGAL::NULL_VECTOR;
        glm::dvec2 deltaUV{}; ///< The last step; (10, 10) before the first.
        Vector_3 surfacePointStep = CGAL::NULL_VECTOR; ///< Previous minus current surface point.
        int newtonSteps = 0;
        Vector_3 diff = CGAL::NULL_VECTOR; ///< `surfacePoint` minus `queryPoint`.
        double sqDist = 0;
        std::string_view status; ///< What ended the search, for debugging.
        bool onBorder = false;
        bool closerThanRadius = false; ///< `surfacePoint` lies inside the ball.
        double residual = -1;          ///< The length of the tangential part of `diff`.
        double conditionNumber = -1;   ///< Of the matrix of the last Newton step.
    };

    /// One medial ball, and how its search ended.
    struct CalculationResultMedialPoint {
        Point_3 center = CGAL::ORIGIN;
        double radius = 0;     ///< The last midpoint of the bisection.
        double lastRadius = 0; ///< The last radius that was tested.
        int patch = 0;
        int footPointIdx = 0;
        glm::dvec2 footPointUV{};
        int iterations = 0;   ///< Bisection steps that ended without convergence.
        double dist2Surf = 0; ///< From the last tested centre to the surface point found for it.
        int closestPatch = 0; ///< The patch of that point.
        /// Of the search that found the point. Both are 0 if it is a tesselation vertex or the
        /// bisection did not converge.
        int newtonSteps = 0;
        double newtonDeltaUV = 0;
        Point_3 footPoint = CGAL::ORIGIN;
        Vector_3 du = CGAL::NULL_VECTOR;
        Vector_3 dv = CGAL::NULL_VECTOR;
        Vector_3 normal = CGAL::NULL_VECTOR; ///< Points from the centre to the foot point.
    };

    /// What is prepared once per patch to make the searches fast. A result depends on it only where
    /// a patch escapes the one estimate in `PatchBounds`.
    struct PatchShortcuts {
        PatchBounds bounds;
        FacetBounds facetBounds; ///< Of the patch's entry in `newtonStartPatches`.
        BorderSamples borderSamples;
    };

    /// Reads `inputFile` from inputMeshes/ and writes the tesselations, the debug file and the
    /// sphere meshes. Ends the run if the mesh or the tolerance is unusable.
    LoopMedialPoints(const std::string& inputFile, const int& sphereShrinkingLevel,
                     const int& newtonStartLevel, int toleranceExponent, bool runParallel,
                     bool unusedFlag, bool useGaussNewton);

    /// Tesselates every face that has a limit surface and writes the file `args.outputPath`, and
    /// one file per patch into `patchFolder` unless that text says they are present.
    /// Answers the patches, all their positions as one x, y, z list, and a list of vertex normals
    /// per face, which is empty without `computeNormals`. `written`, if given, learns whether the
    /// first file is complete.
    static std::tuple<std::vector<TesselatedPatch>, std::vector<double>,
                      std::vector<std::vector<Vector_3>>>
    tesselateToObj(const Far::TopologyRefiner& topology,
                   const std::vector<double>& controlPointPositions, const OpenSubdivArgs& args,
                   const std::string& patchFolder, bool computeNormals, bool* written = nullptr);

    /// Fills `patchHulls`, which it answers, and `patchBoxes`.
    const std::vector<Polyhedron_3>&
    createConvexHullsWithBoundingBoxes(const std::vector<Point_3>& points);

    /// Selects the samples, finds their balls and writes the debug file.
    void findMedialPoints();

    /// The largest empty ball that touches the surface at a vertex of `sphereShrinkingPatches`.
    CalculationResultMedialPoint findMedialPoint(const int& patch, const int& vertex,
                                                 bool outer) const;

    /// Stops at the first point inside the ball that it meets, and otherwise at a local minimum of
    /// the distance. It chooses its own start if a component of `uvInit` is negative.
    ClosestPointSolution
    findPointCloserThanRadiusOrClosestPointOnPatch(const Point_3& center, const int& patch,
                                                   double radius, const glm::dvec2& uvInit) const;

    /// The same along the border edge that is nearest to `patchSolution.uv`.
    ClosestPointSolution findClosestPointOnBorder(const int& patch, const Point_3& center,
                                                  double radius,
                                                  const ClosestPointSolution& patchSolution) const;

    /// Drops the singular values up to `eps` times the larger dimension times the largest value.
    static Eigen::MatrixXd pseudoInverse(const Eigen::MatrixXd& matrix, double eps);

    /// The barycentric weights of a and b at the triangle's point nearest to p, and its distance.
    static std::tuple<double, double, double>
    closestPointOnTriangle(const Point_3& p, const Point_3& a, const Point_3& b, const Point_3& c);

    /// Where the segment p1 p2 crosses q1 q2; `out` stays as it is if they do not. Segments on one
    /// line always meet, at the point of q1 q2 nearest to p2.
    static bool intersectLineSegments(glm::dvec2 p1, glm::dvec2 p2, glm::dvec2 q1, glm::dvec2 q2,
                                      glm::dvec2& out);

    /// Points nearer to the centre than this lie inside a ball of the radius.
    double innerRadius(double radius) const { return std::abs(radius - collisionTolerance); }
    double squaredInnerRadius(double radius) const { return square(innerRadius(radius)); }

    const PatchShortcuts& shortcutsOf(int patch) const { return shortcuts[patch]; }

private:
    // Declared first because `evaluator` and `controlFacets` refer to them.
    Polyhedron_3 controlMesh;
    LoopTopology topology;

public:
    std::vector<Point_3> controlPoints;
    std::unique_ptr<const SubdivSurfEvaluator> evaluator;
    std::vector<TesselatedPatch> sphereShrinkingPatches; ///< Their vertices are the samples.
    std::vector<TesselatedPatch> newtonStartPatches;     ///< Where the patch searches start.
    std::vector<Polyhedron_3> patchHulls; ///< Of each patch's control points; it holds the patch.
    std::vector<BoxWithId> patchBoxes;
    double pointTolerance = 0;
    int maxIterations = 100; ///< Of the bisection.
    double diameter = 0;     ///< The diagonal of the control points' bounding box.
    PatchBoxTree patchBoxTree;
    std::vector<Polyhedron_3::Facet_const_handle> controlFacets;
    VisitedHalfedges visitedHalfedges;
    VisitedVertices visitedVertices;
    int sphereShrinkingLevel;
    int newtonStartLevel;

    /// Ball k touches the surface at `surfaceSamples[k]`, which is vertex k of the welded
    /// tesselation file.
    std::vector<MedialBall> innerMedialSpheres;
    std::vector<MedialBall> outerMedialSpheres;

    bool runParallel;
    bool unusedFlag;
    bool useGaussNewton;
    int toleranceExponent;
    double collisionTolerance = 0;
    double medialPointsSeconds = 0; ///< The wall time of `findMedialPoints`.
    std::vector<Point_3> surfaceSamples;

    bool weldedTesselationWritten = false;
    bool debugFileWritten = false;

private:
    void loadSurface(const std::string& inputPath);
    void tesselateBothLevels(const std::string& inputFile);
    void deriveTolerances();
    void writeWeldedTesselation(const std::string& baseName);
    void buildSpatialStructures();
    void prepareShortcuts();
    void runTimedSearch();
    void exportSpheres(const std::string& baseName) const;

    std::vector<PatchShortcuts> shortcuts;
};
