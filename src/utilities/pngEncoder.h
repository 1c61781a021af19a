#pragma once

#include <array>
#include <string>

/// An image with eight bits per channel, black at first. Row 0 is at the top.
class RgbImage {
public:
    RgbImage(int width, int height);

    /// Pixels outside the image are dropped.
    void setPixel(int x, int y, const std::array<int, 3>& rgb);

    /// The bytes of an uncompressed PNG file.
    std::string encodeAsPng() const;

private:
    /// Each row begins with its PNG filter type, which is 0 for none.
    std::size_t rowBytes() const { return 1 + 3 * static_cast<std::size_t>(width); }

    int width;
    int height;
    std::string rows;
};
