/*
 * Translates a shape's tags into the options of the subdivision library. It starts from fixed
 * defaults and applies the tags in their order, so a later tag overrides an earlier one of the
 * same name. A tag with unsuitable arguments prints a message to standard output and leaves the
 * option as it was, while a tag with another name is passed over silently.
 */
#include "subdivision/far_utils.h"

#include <cstdio>
#include <optional>

namespace {

using Options = Sdc::Options;

/// The choice that the tag's only integer selects.
template <typename Choice, std::size_t Count>
std::optional<Choice> selectByInteger(const Shape::tag& tag, int position,
                                      const std::array<Choice, Count>& choices) {
    // Only the integers are counted; floats and words on the same tag are ignored.
    if (tag.intArgs.size() != 1) {
        std::printf("expecting 1 integer for \"%s\" tag n. %d\n", tag.name.c_str(), position);
        return std::nullopt;
    }
    const int selector = tag.intArgs[0];
    // This has to precede the array access, since the integer comes straight from the shape's
    // text. With three choices, 0 to 2 pass, while -1 and 3 are reported.
    if (selector < 0 || selector >= static_cast<int>(Count)) {
        std::printf("unknown interpolate boundary : %d\n", selector);
        return std::nullopt;
    }
    return choices[selector];
}

void applyVertexBoundary(const Shape::tag& tag, int position, Options& options) {
    // The place in the array is the integer written in the tag, so reordering the entries would
    // change the meaning of existing shapes. For example, "t interpolateboundary 1/0/0 1" selects
    // the edge-and-corner rule.
    constexpr std::array choices = {Options::VTX_BOUNDARY_NONE,
                                    Options::VTX_BOUNDARY_EDGE_AND_CORNER,
                                    Options::VTX_BOUNDARY_EDGE_ONLY};
    if (const auto choice = selectByInteger(tag, position, choices)) {
        options.SetVtxBoundaryInterpolation(*choice);
    }
}

void applyFaceVaryingBoundary(const Shape::tag& tag, int position, Options& options) {
    // Six choices, so 0 to 5 are accepted: 1 keeps only corners linear, and 5 selects the same
    // rule as the default. The order is as binding as for the vertex boundary.
    constexpr std::array choices = {
        Options::FVAR_LINEAR_NONE,          Options::FVAR_LINEAR_CORNERS_ONLY,
        Options::FVAR_LINEAR_CORNERS_PLUS1, Options::FVAR_LINEAR_CORNERS_PLUS2,
        Options::FVAR_LINEAR_BOUNDARIES,    Options::FVAR_LINEAR_ALL};
    if (const auto choice = selectByInteger(tag, position, choices)) {
        options.SetFVarLinearInterpolation(*choice);
    }
}

void reportPropagateCorners(const Shape::tag& tag) {
    // Both outcomes are only messages. The options are not passed in, so this tag cannot change
    // the result.
    std::puts(tag.intArgs.size() == 1
                  ? "the \"facevaryingpropagatecorners\" tag is not supported"
                  : "expecting single int argument for \"facevaryingpropagatecorners\"");
}

void applyCreaseMethod(const Shape::tag& tag, Options& options) {
    // Only the first word counts, and the comparison is case-sensitive.
    if (tag.stringArgs.empty()) {
        std::puts("the \"creasemethod\" tag expects a string argument");
    } else if (tag.stringArgs[0] == "normal") {
        options.SetCreasingMethod(Options::CREASE_UNIFORM);
    } else if (tag.stringArgs[0] == "chaikin") {
        options.SetCreasingMethod(Options::CREASE_CHAIKIN);
    } else {
        std::printf(
            "the \"creasemethod\" tag only accepts \"normal\" or \"chaikin\" as value (%s)\n",
            tag.stringArgs[0].c_str());
    }
}

void applySmoothTriangles(const Shape::tag& tag, Scheme scheme, Options& options) {
    const std::string word = tag.stringArgs.empty() ? "" : tag.stringArgs[0];
    // The scheme is tested before the word, so on a loop or bilinear mesh even a valid word
    // changes nothing and gets this message.
    if (scheme != Scheme::catmark) {
        std::puts("the \"smoothtriangles\" tag can only be applied to Catmark meshes");
    } else if (word == "catmark") {
        options.SetTriangleSubdivision(Options::TRI_SUB_CATMARK);
    } else if (word == "smooth") {
        options.SetTriangleSubdivision(Options::TRI_SUB_SMOOTH);
    } else {
        std::printf(
            "the \"smoothtriangles\" tag only accepts \"catmark\" or \"smooth\" as value (%s)\n",
            word.c_str());
    }
}

} // namespace

Sdc::Options GetSdcOptions(const Shape& shape) {
    Options options;
    // All four options that tags can change are set here, so a shape without tags does not depend
    // on the library's own initial values.
    options.SetVtxBoundaryInterpolation(Options::VTX_BOUNDARY_EDGE_ONLY);
    options.SetFVarLinearInterpolation(Options::FVAR_LINEAR_ALL);
    options.SetCreasingMethod(Options::CREASE_UNIFORM);
    options.SetTriangleSubdivision(Options::TRI_SUB_CATMARK);

    // Besides selecting the tag, the position serves to number it in messages. It counts from 0
    // and covers only the tags that were parsed successfully.
    for (int position = 0; position < std::ssize(shape.tags); ++position) {
        const Shape::tag& tag = *shape.tags[position];
        if (tag.name == "interpolateboundary") {
            applyVertexBoundary(tag, position, options);
        } else if (tag.name == "facevaryinginterpolateboundary") {
            applyFaceVaryingBoundary(tag, position, options);
        } else if (tag.name == "facevaryingpropagatecorners") {
            reportPropagateCorners(tag);
        } else if (tag.name == "creasemethod") {
            applyCreaseMethod(tag, options);
        } else if (tag.name == "smoothtriangles") {
            applySmoothTriangles(tag, shape.scheme, options);
        }
    }
    return options;
}
