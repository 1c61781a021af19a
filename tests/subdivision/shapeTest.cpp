/*
 * Feeds short OBJ texts to the shape parser and checks the lists it fills, then checks the texts
 * generated from a parsed shape. The cases pin down how tolerant the parser is: which malformed
 * lines it skips, which it reads in part, and which indices it passes on unchecked.
 */
#include "subdivision/shape_utils.h"
#include "support/workspace.h"

namespace {

// Takes ownership of the raw pointer that the parser returns. Material libraries are ignored
// unless asked for.
std::unique_ptr<Shape> parse(const std::string& text, bool parseMaterials = false) {
    return std::unique_ptr<Shape>(
        Shape::parseObj(ShapeDesc{"name", text, Scheme::loop, false}, parseMaterials));
}

} // namespace

TEST(ShapeParser, ReadsFaceCorners) {
    struct Case {
        std::string line;
        std::vector<int> sizes, vertices, textures, normals;
    };
    // Indices lose one and are not checked, so 0 becomes -1, and 4294967297 is capped at
    // 2147483647 before the subtraction. Texture and normal lists hold just the indices given, so
    // they can be shorter than the vertex list. A tab ends the corners, and a line must start with
    // "f" and a space to count.
    const std::vector<Case> cases = {
        {"f 1 2 3", {3}, {0, 1, 2}, {}, {}},
        {"f  1/4/7 2/5/8  3/6/9 \r\n", {3}, {0, 1, 2}, {3, 4, 5}, {6, 7, 8}},
        {"f 1//7 2//8 3/4", {3}, {0, 1, 2}, {3}, {}},
        {"f 1 2 3 # 4", {3}, {0, 1, 2}, {}, {}},
        {"f 0 -1 4294967297", {3}, {-1, -2, 2147483646}, {}, {}},
        {"f 1\t2\t3", {1}, {0}, {}, {}},
        {"f   ", {0}, {}, {}, {}},
        {"f\t1 2 3\n f 1 2 3", {}, {}, {}, {}},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.line);
        const auto shape = parse(expected.line);
        EXPECT_EQ(shape->faceSizes, expected.sizes);
        EXPECT_EQ(shape->faceVIndices, expected.vertices);
        EXPECT_EQ(shape->faceVtIndices, expected.textures);
        EXPECT_EQ(shape->faceVnIndices, expected.normals);
    }
}

TEST(ShapeParser, SkipsIncompleteLinesAndReadsLinesOfAnyLength) {
    const auto shape = parse("v 1 2\nv 1\t2 3 4\r\n#" + std::string(5000, 'x') +
                             "\n\nvt0.5 0.25 0\nvp 1 2 3\nvn 0 0 1\nv\t7 7 7\nv" +
                             std::string(300, ' ') + "4 5 0.1");
    // Fourth values are dropped and a tab straight after "v" disqualifies the line, whereas
    // "vt0.5" passes without a space. The last number is compared with 0.1F because coordinates
    // are rounded to single precision.
    EXPECT_THAT(shape->vCoords, ElementsAre(1, 2, 3, 4, 5, 0.1F));
    EXPECT_THAT(shape->vtCoords, ElementsAre(0.5, 0.25));
    EXPECT_THAT(shape->vnCoords, ElementsAre(0, 0, 1));
}

TEST(ShapeParser, KeepsOnlyCompleteTags) {
    const auto shape = parse("t crease 2/1/0 0 1\nt hole 1/0\nt crease\t2/1/0 0 1 2.5\nt \n"
                             "t hole 2000000000/0/0 1\nt " +
                             std::string(64, 'n') +
                             " 0/0/0\n"
                             "t  any 2/1/1  0 1x 2.5 word more\r\nt none -1/0/0 5");
    // A tag is dropped when its counts or arguments are incomplete or its name has 64 characters.
    // Of the two kept, "any" reads 1x as 1 and ignores the surplus word, and "none" treats its
    // negative count as no arguments.
    ASSERT_EQ(shape->tags.size(), 2);
    const Shape::tag& tag = *shape->tags[0];
    EXPECT_EQ(tag.name, "any");
    EXPECT_THAT(tag.intArgs, ElementsAre(0, 1));
    EXPECT_THAT(tag.floatArgs, ElementsAre(2.5));
    EXPECT_THAT(tag.stringArgs, ElementsAre("word"));
    EXPECT_THAT(shape->tags[1]->intArgs, IsEmpty());
}

TEST(ShapeParser, AssignsMaterialsOnlyWhenAsked) {
    const Workspace workspace;
    writeText("lib.mtl", "Ns 9\nnewmtl red\nKd 1 0 0\nKa 1 1\nd 0.5\nillum 2\nnewmtl glass\n"
                         "Ks 1 2 3\nTf 4 5 6\nNs 7\nNi 1.5\nsharpness 60\n");
    const std::string text = "f 1 2 3\nmtllib lib.mtl\nmtllib missing.mtl\nf 1 2 3\n"
                             "usemtl glass\nf 1 2 3\nusemtl other\nf 1 2 3\n";
    EXPECT_THAT(parse(text)->materials, IsEmpty());

    const auto shape = parse(text, true);
    EXPECT_EQ(shape->mtllibName, "lib.mtl");
    // 65535 stands for no known material, which is also what the unknown name "other" gives
    // instead of keeping glass. Four faces yield three entries, so this list can't be indexed by
    // face number here.
    EXPECT_THAT(shape->faceMaterials, ElementsAre(65535, 1, 65535));
    ASSERT_EQ(shape->materials.size(), 2);
    const Shape::material& red = *shape->materials[0];
    const Shape::material& glass = *shape->materials[1];
    // "Ka 1 1" lacks a value and leaves the default 0. The "Ns 9" ahead of the first material
    // reaches neither of them.
    EXPECT_THAT((std::array{red.Kd[0], red.Ka[0], red.Ns, red.d}), ElementsAre(1, 0, 0, 0.5));
    EXPECT_EQ(red.illum, 2);
    EXPECT_THAT((std::array{glass.Ks[2], glass.Tf[1], glass.Ns, glass.Ni, glass.sharpness}),
                ElementsAre(3, 5, 7, 1.5, 60));
}

TEST(ShapeGenerators, WriteSourceTextObjAndRib) {
    const auto shape = parse("v 0 0.5 1\nvt 1 0\nf 1/1 2/1 3/1\nt crease 2/1/1 0 1 2.5 w");
    const std::string tag = "\"t crease 2/1/1 0 1 2.5 w\\n\"\n";
    EXPECT_EQ(shape->genShape("cube"), "static char const * cube = \n\"v 0 0.5 1\\n\"\n"
                                       "\"vt 1 0\\n\"\n\"s off\\n\"\n\"f 1/1/1 2/1/2 3/1/3\\n\"\n" +
                                           tag);
    EXPECT_EQ(shape->genObj(),
              "# This file uses centimeters as units for non-parametric coordinates.\n\n"
              "v 0 0.5 1\nvt 1 0\nf 1/1/1 2/1/2 3/1/3\n" +
                  tag);
    // The triple [ 2 1 1 ] counts the tag's integers, floats and strings, which follow in three
    // lists of their own. Vertex indices stay zero-based here, unlike in the OBJ text.
    EXPECT_EQ(shape->genRIB(),
              "HierarchicalSubdivisionMesh \"catmull-clark\" [ 3 ] [ 0 1 2 ] [ \"crease\" ] "
              "[ 2 1 1 ] [ 0 1 ] [ 2.5 ] [ \"w\" ] \"P\" [ 0 0.5 1 ]\n");
}
