#pragma once

#include <array>
#include <utility>

namespace tessary::kit {

// Marks a glyph row that draws a character (letters and digits of the default icon set) rather than a
// Material glyph: the value is this base plus the character.
inline constexpr char32_t characterGlyphBase = 0x110000;

// Product-font glyphs of entry icons mapped to the Material glyphs that draw them.
inline const auto& entryIconGlyphs() {
    static constexpr std::array rows{
#define X(product, material) std::pair<char32_t, char32_t>{product, material},
#include "ui/kit/EntryGlyphs.inc"
#undef X
    };
    return rows;
}

}  // namespace tessary::kit
