/*
 * Turns a control mesh into one tesselated patch per face and writes the result as OBJ files. The
 * folder is settled first, then the size is checked, and then the faces are taken one at a time:
 * evaluated, appended to a common list of positions, and written where the switches ask for it.
 * The length of that list gives each patch its first vertex number, so facets exist twice,
 * numbered within the patch and within the whole. The patches are handed back for the later steps.
 */
#include "medial/tesselation.h"

#include "medial/LoopMedialPoints.h"
#include "medial/outputSwitches.h"
#include "subdivision/objWriter.h"
#include "utilities/FileManagement.h"
#include "utilities/fatalError.h"
#include "utilities/runNames.h"

#include <opensubdiv/bfr/tessellation.h>
#include <unistd.h>

#include <iostream>
#include <limits>

namespace {

/// A vertex takes 250 bytes in its patch, and about twice as much again in what is derived from it.
constexpr double bytesPerVertex = 750;

// Must run before anything is evaluated or allocated. A triangle at rate 2 has 3 * 4 / 2 = 6
// vertices and 4 facets with 12 corners; vertices on common borders count once for each patch. The
// sums are in double, so they cannot overflow themselves.
void requireRateThatFits(const Far::TopologyRefiner& topology, int rate) {
    const double faces = topology.GetLevel(0).GetNumFaces();
    const double vertices = faces * (rate + 1.0) * (rate + 2.0) / 2;
    const double facetCorners = faces * 3 * square(rate);
    // All the physical memory of the machine, not what is free at the moment.
    const double memory = static_cast<double>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE));

    const std::string tooLarge =
        "\nERROR: Tesselation level " + std::to_string(rate) + " is too large for this mesh: ";
    // For 1000 faces, rate 1000 gives 3e9 corners, more than the 2147483647 that an int can hold.
    // Rate 500 gives 7.5e8 and passes, but then needs about 94 GB in the test below.
    if (facetCorners > std::numeric_limits<int>::max()) {
        exitWithMessage(tooLarge + "its indices do not fit into 32 bits\n");
    }
    if (vertices * bytesPerVertex > memory) {
        exitWithMessage(tooLarge + "it does not fit into this machine's memory\n");
    }
}

// Also the stride of the facet arrays, so whoever walks through them must use the same value as
// the tesselation pattern.
int facetSizeOf(const OpenSubdivArgs& args) {
    return args.quads ? 4 : 3;
}

/// `firstVertex` is the number of the patch's vertex 0 in the whole tesselation.
TesselatedPatch tesselatePatch(const SubdivSurfEvaluator& evaluator, int face,
                               const OpenSubdivArgs& args, int firstVertex) {
    const Bfr::Surface<double>& surface = evaluator.surface(face);
    Bfr::Tessellation pattern(
        surface.GetParameterization(), args.tessRate,
        Bfr::Tessellation::Options().SetFacetSize(facetSizeOf(args)).PreserveQuads(args.quads));

    TesselatedPatch patch;
    // Two numbers, u and v, for each vertex in one flat array, to be sized before the pattern
    // fills it.
    patch.vertexCoords.resize(2 * pattern.GetNumCoords());
    pattern.GetCoords(patch.vertexCoords.data());

    SubDivSurfEvalResult values = evaluator.evaluate(face, patch.vertexCoords);
    patch.vertexPositions = std::move(values.limitPositions);
    patch.du = std::move(values.du);
    patch.dv = std::move(values.dv);
    patch.duu = std::move(values.duu);
    patch.duv = std::move(values.duv);
    patch.dvv = std::move(values.dvv);

    patch.localFacets.resize(facetSizeOf(args) * pattern.GetNumFacets());
    pattern.GetFacets(patch.localFacets.data());
    // The copy is shifted by `firstVertex`: with 12, the facet 0, 1, 3 becomes 12, 13, 15. The
    // local one stays as it is for the patch's own file and for looking up its vertices.
    patch.globalFacets = patch.localFacets;
    pattern.TransformFacetCoordIndices(patch.globalFacets.data(), firstVertex);

    patch.controlPointIndices.resize(surface.GetNumControlPoints());
    surface.GetControlPointIndices(patch.controlPointIndices.data());
    return patch;
}

// `facets` must suit the file: global numbers where many patches share it, local ones where the
// patch is alone. Normals are written one per vertex and so take the same indices as the
// positions.
void writePatch(tutorial::ObjWriter& writer, int face, const TesselatedPatch& patch,
                const std::vector<int>& facets, int facetSize) {
    writer.WriteGroupName("baseFace_", face);
    writer.WriteVertexPositions(patch.vertexPositions, 3);
    writer.WriteVertexNormals(patch.du, patch.dv);
    writer.WriteFaces(facets, facetSize, /*writeNormalIndices=*/true, /*writeUVIndices=*/false);
}

/// At each vertex, the mean direction of the normals of its facets within the patch.
std::vector<Vector_3> vertexNormals(const TesselatedPatch& patch, int facetSize) {
    std::vector<Vector_3> normals(patch.vertexCount(), CGAL::NULL_VECTOR);
    for (auto corners = patch.localFacets.begin(); corners != patch.localFacets.end();
         corners += facetSize) {
        // Brought to unit length before it is added, so each facet counts the same whatever its
        // area. The first three corners decide the direction, even for a quad.
        const Vector_3 facetNormal = normalized(areaNormal(
            patch.outPos(corners[0]), patch.outPos(corners[1]), patch.outPos(corners[2])));
        // A negative index marks the missing fourth corner of a triangle among quads.
        for (int i = 0; i < facetSize && corners[i] >= 0; ++i) {
            normals[corners[i]] += facetNormal;
        }
    }
    std::transform(normals.begin(), normals.end(), normals.begin(), normalized);
    return normals;
}

} // namespace

std::tuple<std::vector<TesselatedPatch>, std::vector<double>, std::vector<std::vector<Vector_3>>>
LoopMedialPoints::tesselateToObj(const Far::TopologyRefiner& topology,
                                 const std::vector<double>& controlPointPositions,
                                 const OpenSubdivArgs& args, const std::string& patchFolder,
                                 bool computeNormals, bool* written) {
    requireRateThatFits(topology, args.tessRate);
    const SubdivSurfEvaluator surfaces(topology, controlPointPositions);
    // `patchFolder` is a path or a message; its prefix tells that the patch files exist already
    // and need not be written again.
    const bool writePatchFiles =
        savePatches && !patchFolder.starts_with(FileManagement::patchesPresentPrefix);
    tutorial::ObjWriter levelWriter(args.outputPath);

    std::vector<TesselatedPatch> patches;
    std::vector<double> tesselationPositions;
    // Indexed by face, with an empty list where nothing is computed, while `patches` has no entry
    // for a face without a surface. If face 1 of three has none, face 2 is `patches[1]` but has
    // its normals in `patchNormals[2]`.
    std::vector<std::vector<Vector_3>> patchNormals(surfaces.patchCount());
    for (int face = 0; face < surfaces.patchCount(); ++face) {
        if (!surfaces.hasSurface(face)) {
            continue;
        }
        // Must be read before this patch's positions are appended. After three patches of 6
        // vertices the list holds 54 numbers, and the next patch starts at 18.
        const int firstVertex = static_cast<int>(tesselationPositions.size() / 3);
        // The reference holds only until the next patch is added, which may move the vector's
        // contents.
        const TesselatedPatch& patch =
            patches.emplace_back(tesselatePatch(surfaces, face, args, firstVertex));
        tesselationPositions.insert(tesselationPositions.end(), patch.vertexPositions.begin(),
                                    patch.vertexPositions.end());

        if (computeNormals) {
            patchNormals[face] = vertexNormals(patch, facetSizeOf(args));
        }
        if (saveSurfaceTesselations) {
            writePatch(levelWriter, face, patch, patch.globalFacets, facetSizeOf(args));
        }
        if (writePatchFiles) {
            tutorial::ObjWriter patchWriter(runNames::patchFile(patchFolder, face));
            writePatch(patchWriter, face, patch, patch.localFacets, facetSizeOf(args));
        }
    }
    if (written) {
        *written = levelWriter.close();
    }
    return {std::move(patches), std::move(tesselationPositions), std::move(patchNormals)};
}

std::vector<TesselatedPatch> tesselateLevel(const LoopTopology& topology,
                                            const std::string& inputFile, int level,
                                            bool* written) {
    const std::string baseName = runNames::baseName(inputFile);
    // The answer is an error, a note that the patches exist, or a new folder, told apart by
    // prefix. It is passed on unchanged, because tesselateToObj looks at the prefix again.
    const std::string patchFolder = FileManagement::checkIfTesselatedPatchesExist(baseName, level);
    if (patchFolder.starts_with(FileManagement::errorPrefix)) {
        exitWithMessage(patchFolder);
    }
    std::cout << (patchFolder.starts_with(FileManagement::patchesPresentPrefix)
                      ? "\n  Not writing tesselated patches as obj files since "
                      : "\n  Created new folder ")
              << patchFolder;

    const OpenSubdivArgs args{.inputPath = runNames::controlMesh(inputFile),
                              .outputPath = runNames::tesselation(baseName, level),
                              .tessRate = level};
    return std::get<0>(LoopMedialPoints::tesselateToObj(
        *topology.refiner, topology.controlPointPositions, args, patchFolder, false, written));
}
