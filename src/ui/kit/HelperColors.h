#pragma once

#include <QRgb>
#include <QString>

#include <array>
#include <cstddef>

namespace tessary::kit {

// The fixed light/dark colour pairs that screens ask the theme helper for (banners, status icons,
// dashboards, lists). One row per getter; both values of a row may be equal.
enum class Pair {
#define X(name, light, dark) name,
#include "ui/kit/HelperColors.inc"
#undef X
};

struct PairRow {
    const char* name;
    QRgb light;
    QRgb dark;
};

inline constexpr std::array pairTable{
#define X(name, light, dark) PairRow{#name, light, dark},
#include "ui/kit/HelperColors.inc"
#undef X
};

inline QRgb pairColor(Pair pair, bool dark) {
    const PairRow& row = pairTable[static_cast<std::size_t>(pair)];
    return dark ? row.dark : row.light;
}

// Palette constants for code without a themed widget at hand; they are constants of their own, not
// tokens (fill600 differs from borderDefault in the dark column).
enum class PaletteColor {
#define X(name, light, dark) name,
#include "ui/kit/PaletteColors.inc"
#undef X
};

inline constexpr std::array paletteTable{
#define X(name, light, dark) PairRow{#name, light, dark},
#include "ui/kit/PaletteColors.inc"
#undef X
};

inline QRgb paletteColor(PaletteColor color, bool dark) {
    const PairRow& row = paletteTable[static_cast<std::size_t>(color)];
    return dark ? row.dark : row.light;
}

// The 18 avatar colours, indexed by the code-point sum of a name modulo 18.
inline constexpr std::array<QRgb, 18> avatarPalette{
    0xFF1ABC9C, 0xFF2ECC71, 0xFF3498DB, 0xFF9B59B6, 0xFF34495E, 0xFF16A085, 0xFF27AE60, 0xFF2980B9, 0xFF8E44AD,
    0xFF2C3E50, 0xFFF1C40F, 0xFFE67E22, 0xFFE74C3C, 0xFF95A5A6, 0xFFF39C12, 0xFFD35400, 0xFFC0392B, 0xFF7F8C8D,
};

}  // namespace tessary::kit
