#pragma once

#include "medial/MedialTree.h"
#include "medial/TesselatedPatch.h"
#include "subdivision/SubdivSurfEvaluator.h"
#include "subdivision/controlMesh.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

class NearPointIndex;

/// An epsilon-sampling of the limit surface: every surface point has a sample within epsilon times
/// its local feature size, except where the refinement ends at `minTriangleHeight`.
///
/// The constructor samples and leaves the results in the members; `triangulate` re-meshes them.
class LoopEpsSampling {
public:
    using Halfedge = Polyhedron_3::Halfedge_const_handle;
    using Facet = Polyhedron_3::Facet_const_handle;

    /// Reads `inputFile` from inputMeshes/ and writes the tesselation at `tessLevel` and the sample
    /// cloud. Both triangle lists must outlive the object.
    LoopEpsSampling(const std::string& inputFile, const std::string& runStem,
                    const std::vector<Triangle_3>& innerMedialTriangles,
                    const std::vector<Triangle_3>& outerMedialTriangles, double epsilon,
                    double pointTolerance, int tessLevel, bool unusedFlag, double minTriangleHeight,
                    double newtonTolerance);

    /// Faces, points and the points' refinement levels. The faces are oriented like the control
    /// mesh's. Every patch appends its own three corners to the samples, so call this once.
    std::tuple<std::vector<std::vector<int>>, std::vector<Point_3>, std::vector<int>> triangulate();

    /// A sphere round the part of the patch over the parameter triangle `tri`: the parameters of
    /// its centre, which lies on the surface, and its radius. Safe from several threads.
    std::pair<glm::dvec2, double>
    approximateSmallestPatchEnclosingSphere(int patch, const std::vector<glm::dvec2>& tri) const;

    /// The counter-clockwise triangles of the constrained Delaunay triangulation, as indices into
    /// the points; of equal points the last one is used. Constraints must not cross. Invalid ones
    /// are reported on the error stream and skipped.
    static std::vector<std::vector<int>>
    buildCDT(const std::vector<Point_2>& points,
             const std::vector<std::pair<int, int>>& constraints);

private:
    LoopTopology topology; ///< Declared first because `evaluator` refers to it.

public:
    double pointTolerance;  ///< A length.
    double newtonTolerance; ///< Ends the Newton searches; also the width of a patch's border.
    Polyhedron_3 controlMesh;
    MedialTree innerMedialTree;
    MedialTree outerMedialTree;
    std::shared_ptr<const SubdivSurfEvaluator> evaluator;

    /// Per patch, its corners and then the midpoints of its splits, some of them twice. A sample's
    /// level is the number of splits that led to it.
    std::vector<std::vector<Point_3>> patchSamples;
    std::vector<std::vector<glm::dvec2>> patchSampleUVs;
    std::vector<std::vector<int>> patchSampleLevels;

    /// The vertices of the re-meshed surface, in which neighbouring patches share border samples.
    std::vector<Point_3> globalSamples;
    std::vector<int> globalSampleLevels;

    /// The samples on an edge, unsorted, under one of its two halfedges: their parameters, from 0
    /// at that halfedge's source to 1 at its target, and their indices in `globalSamples`.
    std::map<Halfedge, std::vector<double>> edgeSampleParams;
    std::map<Halfedge, std::vector<int>> edgeSampleIndices;

    /// The samples inside a patch: their indices in `globalSamples`, and their parameters.
    std::map<Facet, std::vector<int>> facetInteriorIndices;
    std::map<Facet, std::vector<glm::dvec2>> facetInteriorUVs;

    bool unusedFlag;
    /// Their parameters are the pattern with which a piece of a patch is probed.
    std::vector<TesselatedPatch> tesselatedPatches;
    int tessLevel;
    double minTriangleHeight;

private:
    void samplePatch(int patch, double epsilon);
    void writeSampleCloud(const std::string& path) const;

    void registerSamples();
    int registerPoint(const Point_3& point, int level, NearPointIndex& registered);
    void registerBorderSample(Halfedge halfedge, double t, const Point_3& point, int level,
                              NearPointIndex& registered);
};
