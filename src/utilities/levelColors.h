#pragma once

#include <array>
#include <string>

/// Red, green and blue, each from 0 to 255.
using Color = std::array<int, 3>;

/// White for level 0 and a colour of its own for each level up to 63, which higher levels share.
Color subdivisionLevelColor(int level);

namespace helper {

/// Writes, beside the OFF file, an image with one labelled band of colour for each level from 0 to
/// `maxLevel`. Reports on the console and answers whether the file is complete.
bool writeSubdivisionColorLegendPNG(const std::string& offPath, int maxLevel);

} // namespace helper
