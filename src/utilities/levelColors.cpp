/*
 * Maps subdivision levels to colours and draws a legend for them. The legend asks
 * `subdivisionLevelColor` for its bands, so it agrees with faces coloured by the same function.
 * Bands are drawn into an `RgbImage` from level 0 at the top downwards, and the finished image is
 * encoded and passed to `writeFile`.
 */
#include "utilities/levelColors.h"

#include "utilities/outputFile.h"
#include "utilities/pngEncoder.h"
#include "utilities/runNames.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int legendWidth = 40;
constexpr int bandHeight = 20;
constexpr int labelLeft = 4;
constexpr int labelTop = 6;
constexpr int glyphWidth = 5;
constexpr int glyphHeight = 7;

/// One byte per row, from the top; bit 0x10 is the leftmost column.
using Glyph = std::array<std::uint8_t, glyphHeight>;

constexpr std::array<Glyph, 10> digitFont = {{
    {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E},
    {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E},
    {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F},
    {0x0E, 0x11, 0x01, 0x0E, 0x01, 0x11, 0x0E},
    {0x11, 0x11, 0x11, 0x1F, 0x01, 0x01, 0x01},
    {0x1F, 0x10, 0x10, 0x1E, 0x01, 0x11, 0x0E},
    {0x0E, 0x10, 0x10, 0x1E, 0x11, 0x11, 0x0E},
    {0x1F, 0x01, 0x02, 0x04, 0x04, 0x04, 0x04},
    {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E},
    {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x11, 0x0E},
}};

// The weights add up to 1, so the brightness runs from 0 to 255. Level 7 has the colour 127, 127,
// 127 and gets white text.
Color textColorOn(const Color& background) {
    const auto [red, green, blue] = background;
    const double brightness = 0.587 * green + 0.299 * red + 0.114 * blue;
    return brightness < 128 ? Color{255, 255, 255} : Color{0, 0, 0};
}

void drawGlyph(RgbImage& image, const Glyph& glyph, int left, int top, const Color& color) {
    for (int row = 0; row < glyphHeight; ++row) {
        for (int column = 0; column < glyphWidth; ++column) {
            // The mask moves from the leftmost column to the right. Clear bits leave the band's
            // colour showing.
            if (glyph[row] & (0x10 >> column)) {
                image.setPixel(left + column, top + row, color);
            }
        }
    }
}

void drawBand(RgbImage& image, int level) {
    const Color color = subdivisionLevelColor(level);
    const int top = bandHeight * level;
    for (int y = top; y < top + bandHeight; ++y) {
        for (int x = 0; x < legendWidth; ++x) {
            image.setPixel(x, y, color);
        }
    }

    int left = labelLeft;
    for (const char digit : std::to_string(level)) {
        // The digit picks its glyph by value, which needs a level that is not negative. Digits
        // stand 6 pixels apart, one of them a gap.
        drawGlyph(image, digitFont[digit - '0'], left, top + labelTop, textColorOn(color));
        left += glyphWidth + 1;
    }
}

} // namespace

Color subdivisionLevelColor(int level) {
    // Six bits are used, two for each channel, so 63 is the highest level that can be told apart.
    const int bits = std::min(level, 63);
    const auto channel = [bits](int bit) {
        // The lower bit takes off 128 and the higher one 64, so the four combinations give 255,
        // 127, 191 and 63. Level 9 sets bits 0 and 3, which both belong to blue, and becomes 255,
        // 255, 63.
        return 255 - 128 * (bits >> bit & 1) - 64 * (bits >> (bit + 3) & 1);
    };
    return {channel(2), channel(1), channel(0)};
}

bool helper::writeSubdivisionColorLegendPNG(const std::string& offPath, int maxLevel) {
    // Level 0 has a band too: a `maxLevel` of 3 makes an image 80 pixels high.
    RgbImage image(legendWidth, bandHeight * (maxLevel + 1));
    for (int level = 0; level <= maxLevel; ++level) {
        drawBand(image, level);
    }

    const std::string path = runNames::colorLegend(offPath);
    return writeFile(path, {"Color legend PNG written to: " + path, cannotOpenForWriting(path)},
                     [&](std::ostream& out) { out << image.encodeAsPng(); });
}
