/*
 * Runs an OBJ writer and compares the exact text and the error messages it leaves behind. Output
 * is inspected only after the writer is destroyed, because failures of buffered output and the
 * removal of a partial file show up by then.
 */
#include "subdivision/objWriter.h"
#include "support/workspace.h"

using tutorial::ObjWriter;

TEST(ObjWriter, WritesAndCountsEveryKindOfLine) {
    const Workspace workspace;
    {
        ObjWriter writer("file.obj");
        writer.WriteGroupName(nullptr, 7);
        // The last argument is the number of values per point: two are padded with a zero, and of
        // four the last is dropped.
        writer.WriteVertexPositions({1, 2}, 2);
        writer.WriteVertexPositions({1, 2, 3, 4}, 4);
        // Each normal is the normalised cross product of two tangents: (2,0,0) and (0,3,0) give
        // (0,0,1). Parallel tangents give zeros instead of a division by zero.
        writer.WriteVertexNormals({2, 0, 0, 1, 1, 1}, {0, 3, 0, 1, 1, 1});
        writer.WriteVertexUVs({0.5, 0.25});
        // The -1 marks an unused corner, so a triangle remains, and the 5 is too little for
        // another face.
        writer.WriteFaces({0, 1, 2, -1, 5}, 4, false, false);
        writer.WriteFaces({0, 1}, 2, false, true);
        writer.WriteFaces({0, 1}, 2, true, false);
        writer.WriteFaces({0, 1}, 2, true, true);
        EXPECT_THAT((std::array{writer.positionCount, writer.normalCount, writer.uvCount,
                                writer.faceCount}),
                    ElementsAre(2, 2, 1, 4));
    }
    EXPECT_EQ(readText("file.obj"),
              "g 7\nv 1.000000 2.000000 0.0\nv 1.000000 2.000000 3.000000\n"
              "vn 0.000000 0.000000 1.000000\nvn 0.000000 0.000000 0.000000\nvt 0.500000 0.250000\n"
              "f  1 2 3\nf  1/1 2/2\nf  1//1 2//2\nf  1/1/1 2/2/2\n");
}

TEST(ObjWriter, FallsBackToStandardOutputAndReportsFailures) {
    const Workspace workspace;
    const Console console = captureConsole([] {
        ObjWriter("").WriteGroupName("a", 0);
        ObjWriter("no/file").WriteGroupName("b", 1);
        // On Linux this device opens normally but refuses the data, so the error appears on
        // writing.
        ObjWriter("/dev/full").WriteGroupName("c", 2);
    });
    EXPECT_EQ(console.out, "g a0\ng b1\n");
    EXPECT_THAT(console.err, StartsWith("Error:  ObjWriter cannot open Obj file 'no/file'\n"
                                        "\nERROR: Could not write all of /dev/full"));
}

TEST(ObjWriter, RemovesAFileThatAnExceptionCutsShort) {
    const Workspace workspace;
    const auto runOutOfMemory = [] {
        ObjWriter writer("file.obj");
        writer.WriteGroupName("a", 0);
        throw std::bad_alloc();
    };
    const Console console = captureConsole([&] { EXPECT_THROW(runOutOfMemory(), std::bad_alloc); });
    EXPECT_THAT(console.err, HasSubstr("Could not write all of file.obj"));
    EXPECT_FALSE(fs::exists("file.obj"));
}
