/*
 * Turns a mesh file into an OpenSubdiv refiner: the text is read, parsed into a Shape, and handed
 * to the factory whose hooks read that Shape. An empty path leads to the built-in cube instead.
 * For a file, the lists of positions and texture coordinates are filled only after the refiner
 * exists, so a failed read leaves the caller's lists as they were.
 */
#include "subdivision/meshLoader.h"

#include "subdivision/far_utils.h"
#include "utilities/inputFile.h"

#include <cstdio>
#include <iostream>

namespace tutorial {
namespace {

Scheme knownSchemeOrCatmark(Sdc::SchemeType scheme) {
    const int number = scheme;
    // The cast below relies on Scheme numbering its entries as Sdc::SchemeType does; a number out
    // of range falls back to Catmull-Clark.
    if (number < Sdc::SCHEME_BILINEAR || number > Sdc::SCHEME_LOOP) {
        std::printf("unknown Sdc::SchemeType : %d\n", number);
        return Scheme::catmark;
    }
    return static_cast<Scheme>(number);
}

} // namespace

Far::TopologyRefiner* readTopologyRefiner(const std::string& path, Sdc::SchemeType scheme,
                                          std::vector<double>& controlPointPositions,
                                          std::vector<double>& controlPointUVs) {
    const auto text = readTextFile(path);
    if (!text) {
        std::cerr << "Error:  Cannot open Obj file '" << path << "'\n";
        return nullptr;
    }
    const std::unique_ptr<const Shape> shape(
        Shape::parseObj(text->c_str(), knownSchemeOrCatmark(scheme), /*leftHanded=*/false,
                        /*parseMaterials=*/false));

    using Factory = Far::TopologyRefinerFactory<Shape>;
    const Factory::Options options(static_cast<Sdc::SchemeType>(shape->scheme),
                                   GetSdcOptions(*shape));
    Far::TopologyRefiner* const refiner = Factory::Create(*shape, options);
    if (!refiner) {
        std::cerr << "Error:  Unable to construct TopologyRefiner from Obj file '" << path << "'\n";
        return nullptr;
    }

    controlPointPositions.assign(shape->vCoords.begin(), shape->vCoords.end());
    controlPointUVs.clear();
    // The channel exists only if every face corner had a valid texture index; otherwise the list
    // stays empty, whatever the file held.
    if (refiner->GetNumFVarChannels() > 0) {
        controlPointUVs.assign(shape->vtCoords.begin(), shape->vtCoords.end());
    }
    return refiner;
}

Far::TopologyRefiner* createTopologyRefiner(const std::string& path, Sdc::SchemeType scheme,
                                            std::vector<double>& controlPointPositions,
                                            std::vector<double>& controlPointUVs) {
    // The scheme does not reach the built-in cube.
    return path.empty() ? dfltTopologyRefiner(controlPointPositions, controlPointUVs)
                        : readTopologyRefiner(path, scheme, controlPointPositions, controlPointUVs);
}

} // namespace tutorial
