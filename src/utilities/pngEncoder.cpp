/*
 * Keeps an image in the byte layout of PNG rows and wraps it as a PNG file without compressing it.
 * `setPixel` writes straight into those rows, so encoding just adds the framing: the rows go into
 * a zlib stream with its own checksum, and that into a chunk with another.
 */
#include "utilities/pngEncoder.h"

#include <cstdint>
#include <string_view>

using namespace std::string_literals;

namespace {

// Entry n is the result of eight single-bit CRC steps on the byte n, worked out at compile time,
// so that `crc32` can take a whole byte at a time.
constexpr std::array<std::uint32_t, 256> crcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < table.size(); ++n) {
        table[n] = n;
        for (int shift = 0; shift < 8; ++shift) {
            table[n] = (table[n] >> 1) ^ (table[n] & 1 ? 0xEDB88320 : 0);
        }
    }
    return table;
}();

std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (const unsigned char byte : bytes) {
        crc = crcTable[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    }
    return ~crc;
}

std::uint32_t adler32(std::string_view bytes) {
    constexpr std::uint32_t modulus = 65521;
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    // Unsigned, so that bytes from 128 up are not added as negative numbers. The single byte 1
    // gives a = 2 and b = 2, hence 0x00020002.
    for (const unsigned char byte : bytes) {
        a = (a + byte) % modulus;
        b = (b + a) % modulus;
    }
    return b << 16 | a;
}

std::string bigEndian32(std::size_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

std::string littleEndian16(std::size_t value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8)};
}

/// A zlib stream of stored, that is uncompressed, deflate blocks.
std::string storedZlibStream(std::string_view data) {
    // A stored block gives its length in 16 bits, which allows no more than this.
    constexpr std::size_t largestBlock = 65535;
    std::string stream = "\x78\x01";
    for (std::size_t start = 0; start < data.size(); start += largestBlock) {
        const std::string_view block = data.substr(start, largestBlock);
        // 70000 bytes make blocks of 65535 and 4465, and the second carries the mark.
        const bool isLast = start + block.size() == data.size();
        stream += static_cast<char>(isLast);
        // The format wants the length followed by its complement. `littleEndian16` drops the
        // higher bits that the complement sets.
        stream += littleEndian16(block.size()) + littleEndian16(~block.size());
        stream += block;
    }
    return stream + bigEndian32(adler32(data));
}

void appendPngChunk(std::string& out, const std::string& type, const std::string& data) {
    // The checksum covers the type and the data, while the length counts the data alone.
    const std::string body = type + data;
    out += bigEndian32(data.size()) + body + bigEndian32(crc32(body));
}

} // namespace

// `rowBytes` reads `width`, so `width` must stay declared before `rows`.
RgbImage::RgbImage(int width, int height)
    : width(width), height(height), rows(rowBytes() * height, '\0') {}

void RgbImage::setPixel(int x, int y, const std::array<int, 3>& rgb) {
    if (x < 0 || x >= width || y < 0 || y >= height) {
        return;
    }
    // The 1 skips the filter byte. In an image 40 wide a row takes 121 bytes, so pixel (2, 1)
    // starts at 121 + 1 + 6 = 128.
    std::size_t position = rowBytes() * y + 1 + 3 * x;
    for (const int channel : rgb) {
        rows[position++] = static_cast<char>(channel);
    }
}

// The s suffix keeps the zero bytes of `format`, where a plain C string would end.
std::string RgbImage::encodeAsPng() const {
    // Bit depth 8, colour type RGB, standard compression and filtering, not interlaced.
    const std::string format = "\x08\x02\x00\x00\x00"s;

    std::string png = "\x89PNG\r\n\x1A\n";
    appendPngChunk(png, "IHDR", bigEndian32(width) + bigEndian32(height) + format);
    appendPngChunk(png, "IDAT", storedZlibStream(rows));
    appendPngChunk(png, "IEND", "");
    return png;
}
