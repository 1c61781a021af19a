/*
 * Checks the mesh writers, the writeFile layer with its failure handling, the parallel text
 * formatter, and the level colours with their PNG legend. One table of writer cases drives both
 * the success test and the failure test, so a new writer needs only a new row. Failures are
 * provoked by a missing folder, a full device, a stream set bad and an exception midway. The
 * legend is decoded again with libpng and compared pixel by pixel with subdivisionLevelColor.
 */
#include "support/workspace.h"
#include "utilities/helper.h"
#include "utilities/levelColors.h"

#include <png.h>
#include <sys/stat.h>

#include <random>
#include <set>
#include <sstream>

namespace {

// The values exercise six significant digits: 1234567 becomes 1.23457e+06 and a third becomes
// 0.333333.
const std::vector<Point_3> points = {{0, 0.25, 1e-5}, {1234567, -1, 1.0 / 3}, {2, 3, 4}};
const std::string coordinates = "0 0.25 1e-05\n1.23457e+06 -1 0.333333\n2 3 4\n";
const std::string vertexLines = "v 0 0.25 1e-05\nv 1.23457e+06 -1 0.333333\nv 2 3 4\n";
const std::vector<std::vector<int>> faces = {{0, 1, 2}};

// The texts are compared whole and contain the path, so they hold only for `file` (content and
// success) and `no/file` (openFailure).
struct WriterCase {
    std::function<bool(const std::string&)> write;
    std::string content;
    std::string success;
    std::string openFailure;
};

const std::string cannotOpen = "Error: Cannot open file no/file for writing.";

const std::vector<WriterCase> writers = {
    {[](auto& path) { return helper::savePointsToObj(points, path); }, vertexLines,
     "OBJ file written to file", "ERROR: Cannot open file no/file for writing."},
    {[](auto& path) { return helper::savePointsToObj({MedialBall(points[2], 7)}, path); },
     "v 2 3 4\n", "OBJ file written to file", "ERROR: Cannot open file no/file for writing."},
    {[](auto& path) {
         // Zero-based indices go in and OBJ's one-based ones come out: 2 0 1 becomes 3 1 2.
         return helper::triangleSoupToObj(path, points, {IndexTriple{2, 0, 1}});
     },
     vertexLines + "f 3 1 2\n", "OBJ file written to: file", cannotOpen},
    {[](auto& path) { return helper::triangleSoupToObj(path, points, faces); },
     vertexLines + "f 1 2 3\n", "OBJ file written to: file", cannotOpen},
    {[](auto& path) {
         // Plane points get z = 0, and the three equal ones are written three times, not merged.
         return helper::triangleSoupToObj(path, std::vector(3, Point_2(1, 2)), faces);
     },
     "v 1 2 0\nv 1 2 0\nv 1 2 0\nf 1 2 3\n", "OBJ file written to: file", cannotOpen},
    {[](auto& path) {
         // Unlike OBJ, OFF keeps zero-based indices. The three numbers passed last become a single
         // colour at the end of the face line.
         return helper::triangleSoupToOFF(path, points, faces, {2, 5, 3});
     },
     "OFF\n3 1 0\n" + coordinates + "3 0 1 2 127 255 127\n", "\nOFF file written to: file",
     cannotOpen},
    {[](auto& path) {
         // The triangle under 3 is written before the one under 7, though listed after it. Each
         // brings its own three vertices, so the second face starts at 4.
         return helper::saveTrianglesAsObj(
             {{7, {points[2], points[2], points[2]}}, {3, {points[0], points[1], points[2]}}},
             path);
     },
     vertexLines + "f 1 2 3\nv 2 3 4\nv 2 3 4\nv 2 3 4\nf 4 5 6\n", "OBJ file written to file",
     "Error: Cannot open file no/file"},
};

void failPartWay(std::ostream& out) {
    // Flushing hands on the first half before the failure, so there is partial output to deal
    // with.
    out << "half" << std::flush;
    out.setstate(std::ios::badbit);
}

void runOutOfMemoryPartWay(std::ostream& out) {
    out << "half" << std::flush;
    // Item 0 adds nothing and item 1 throws, so the exception has to travel out through writeItems
    // and writeFile.
    writeItems(out, 2, [](TextBuffer&, std::size_t item) {
        if (item == 1) {
            throw std::bad_alloc();
        }
    });
}

/// An image as libpng decodes it, which checks all checksums.
struct DecodedImage {
    explicit DecodedImage(const std::string& path) {
        // libpng refuses the structure unless the version is set before the read begins.
        image.version = PNG_IMAGE_VERSION;
        EXPECT_TRUE(png_image_begin_read_from_file(&image, path.c_str())) << image.message;
        EXPECT_EQ(image.format, PNG_FORMAT_RGB);
        // The size depends on the width, height and format that the first read call filled in, so
        // this cannot come earlier.
        bytes.resize(PNG_IMAGE_SIZE(image));
        EXPECT_TRUE(png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr));
        EXPECT_EQ(image.warning_or_error, 0) << image.message;
    }

    Color at(int x, int y) const {
        // Three bytes per pixel, row by row, which is why the format must be RGB: in an image 40
        // wide, (2, 1) starts at 3 * (40 + 2) = 126.
        const std::size_t first = 3 * (y * image.width + x);
        return {bytes.at(first), bytes.at(first + 1), bytes.at(first + 2)};
    }

    // Zeroed because libpng requires it of a new structure.
    png_image image{};
    std::vector<png_byte> bytes;
};

} // namespace

TEST(Writers, ReplaceTheFileAndSaySo) {
    const Workspace workspace;
    for (const WriterCase& writer : writers) {
        // Longer than any expected content, so remains of the old file would show.
        writeText("file", std::string(500, 'x'));
        const Console console = captureConsole([&] { EXPECT_TRUE(writer.write("file")); });
        EXPECT_EQ(readText("file"), writer.content);
        EXPECT_EQ(console.out, writer.success);
        EXPECT_EQ(console.err, "");
    }
}

TEST(Writers, NeverClaimSuccessAfterAFailure) {
    const Workspace workspace;
    for (const WriterCase& writer : writers) {
        const Console notOpened = captureConsole([&] { EXPECT_FALSE(writer.write("no/file")); });
        EXPECT_EQ(notOpened.out, "");
        EXPECT_EQ(notOpened.err, writer.openFailure);

        // This device opens normally but fails every write for lack of space, so the error appears
        // only once data is written or flushed.
        const Console diskFull = captureConsole([&] { EXPECT_FALSE(writer.write("/dev/full")); });
        EXPECT_EQ(diskFull.out, "");
        EXPECT_THAT(diskFull.err, HasSubstr("ERROR: Could not write all of /dev/full"));
    }
}

TEST(Writers, AFailedReplacementOrAdditionLeavesTheFileAsItWas) {
    const Workspace workspace;
    for (const WriteMode mode : {WriteMode::replaceWhenComplete, WriteMode::append}) {
        writeText("inputMeshes/file", "earlier\n");
        // A bad stream is answered with false, while an exception passes through to the caller;
        // the file must survive both.
        EXPECT_FALSE(writeFile("inputMeshes/file", {"", ""}, failPartWay, mode));
        EXPECT_THROW(writeFile("inputMeshes/file", {"", ""}, runOutOfMemoryPartWay, mode),
                     std::bad_alloc);
        EXPECT_EQ(readText("inputMeshes/file"), "earlier\n");
        // A single entry means that no partial or temporary file was left beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator("inputMeshes"), {}), 1);
    }
}

TEST(Writers, AFailedOverwriteRemovesARegularFileAndNothingElse) {
    const Workspace workspace;
    writeText("file", "earlier\n");
    // Without a mode the old content is given up: after a failure neither it nor the partial text
    // remains.
    EXPECT_FALSE(writeFile("file", {"", ""}, failPartWay));
    EXPECT_FALSE(fs::exists("file"));

    const Console console = captureConsole([] {
        EXPECT_THROW(writeFile("file", {"", ""}, runOutOfMemoryPartWay), std::bad_alloc);
    });
    EXPECT_THAT(console.err, HasSubstr("Could not write all of file"));
    EXPECT_FALSE(fs::exists("file"));

    // The target was removed above, so the link dangles; is_symlink looks at the link itself
    // without following it.
    fs::create_symlink("file", "link");
    EXPECT_FALSE(writeFile("link", {"", ""}, failPartWay));
    EXPECT_TRUE(fs::is_symlink("link"));

    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    // Called directly, because opening a pipe for writing would block until somebody reads it.
    removeIfRegularFile("pipe");
    EXPECT_TRUE(fs::is_fifo("pipe"));
}

TEST(Writers, ParallelFormattingGivesTheBytesOfAStream) {
    // Edge cases of rounding and notation: 999999.5 rounds up to 1e+06, 1e-4 is the last power of
    // ten written without an exponent, and 0.0078125 lies exactly halfway at six decimals. Signed
    // zeros, infinities and NANs follow the library's spelling.
    std::vector<double> values = {1e-3,   0.0,      -0.0,      0.5e-6, 999999.5, 1e-4,
                                  -1e308, HUGE_VAL, -HUGE_VAL, NAN,    -NAN,     0.0078125};
    std::mt19937 random(1);
    while (values.size() < 400000) {
        const int exponent = static_cast<int>(random() % 60) - 30;
        values.push_back(std::ldexp(std::normal_distribution()(random), exponent));
    }

    std::ostringstream expected;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // std::to_string is the reference for Fixed, and the plain stream for an ordinary double.
        expected << i << ' ' << values[i] << ' ' << std::to_string(values[i]) << '\n';
    }
    std::ostringstream written;
    writeItems(written, values.size(), [&](TextBuffer& text, std::size_t i) {
        text << i << ' ' << values[i] << ' ' << Fixed{values[i]} << '\n';
    });
    // Not EXPECT_EQ, which would print megabytes of text on a mismatch.
    EXPECT_TRUE(written.str() == expected.str());
}

TEST(LevelColors, AreDistinctUpToLevel63) {
    // Level 9 is 8 + 1 and takes 64 and 128 off blue: 255 - 192 = 63. Level 100 lies past the last
    // distinct colour and shares that of 63.
    const std::map<int, Color> known = {
        {0, {255, 255, 255}},  {1, {255, 255, 127}},  {6, {127, 127, 255}}, {9, {255, 255, 63}},
        {16, {255, 191, 255}}, {32, {191, 255, 255}}, {63, {63, 63, 63}},   {100, {63, 63, 63}}};
    for (const auto& [level, color] : known) {
        EXPECT_EQ(subdivisionLevelColor(level), color) << level;
    }
    std::set<Color> colors;
    for (int level = 0; level < 64; ++level) {
        colors.insert(subdivisionLevelColor(level));
    }
    EXPECT_EQ(colors.size(), 64);
}

TEST(Legend, IsAValidPngWithABandPerLevel) {
    const Workspace workspace;
    // Level 27 is the first that needs a second deflate block.
    for (const auto& [maxLevel, fileSize] : {std::pair{0, 2488}, {26, 65408}, {27, 67833}}) {
        EXPECT_TRUE(helper::writeSubdivisionColorLegendPNG("eps=0.5.off", maxLevel));
        // A level adds 20 rows of 1 + 3 * 40 bytes, 2420 in all, and the rest of a one-block file
        // takes 68: 2420 + 68 = 2488. With 28 levels the data is 67760 bytes, above the 65535 that
        // a stored block can hold, so a second 5-byte block header gives 67833.
        EXPECT_EQ(fs::file_size("eps=0.5_colorLegend.png"), fileSize);

        const DecodedImage legend("eps=0.5_colorLegend.png");
        ASSERT_EQ(legend.image.width, 40);
        ASSERT_EQ(legend.image.height, 20 * (maxLevel + 1));
        for (int y = 0; y < 20 * (maxLevel + 1); ++y) {
            // The outermost columns lie clear of the labels, so they show the pure band colour.
            EXPECT_EQ(legend.at(0, y), subdivisionLevelColor(y / 20));
            EXPECT_EQ(legend.at(39, y), subdivisionLevelColor(y / 20));
        }
    }
    EXPECT_FALSE(helper::writeSubdivisionColorLegendPNG("no/file.off", 1));
}

TEST(Legend, LabelsStandOutFromTheirBands) {
    const Workspace workspace;
    helper::writeSubdivisionColorLegendPNG("plain", 12);
    const DecodedImage legend("plain_colorLegend.png");

    std::string label;
    // Band 12 covers rows 240 to 259, and its label starts 6 rows down. Columns 4 to 8 hold the
    // first digit, 9 the gap and 10 to 14 the second.
    for (int y = 246; y <= 252; ++y, label += '\n') {
        for (int x = 4; x <= 14; ++x) {
            label += legend.at(x, y) == Color{0, 0, 0} ? '#' : '.';
        }
    }
    EXPECT_EQ(label, "..#....###.\n"
                     ".##...#...#\n"
                     "..#.......#\n"
                     "..#......#.\n"
                     "..#.....#..\n"
                     "..#....#...\n"
                     ".###..#####\n");
    // Band 7 starts at row 140, so this is the left end of the digit's top bar.
    EXPECT_EQ(legend.at(4, 146), (Color{255, 255, 255})) << "the 7 on grey is white";
}
