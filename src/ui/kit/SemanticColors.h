#pragma once

#include <QRgb>
#include <QString>

#include <array>
#include <cstddef>

namespace tessary::kit {

// The semantic colour tokens: one row per token with its light and dark value. A translucent token holds
// its base colour and opacity; its alpha is computed from the opacity (see ColorMath).
enum class Token {
#define X(name, light, lightOpacity, dark, darkOpacity) name,
#include "ui/kit/SemanticTokens.inc"
#undef X
};

struct TokenRow {
    const char* name;
    QRgb light;
    double lightOpacity;
    QRgb dark;
    double darkOpacity;
};

inline constexpr std::array tokenTable{
#define X(name, light, lightOpacity, dark, darkOpacity) TokenRow{#name, light, lightOpacity, dark, darkOpacity},
#include "ui/kit/SemanticTokens.inc"
#undef X
};

inline constexpr std::size_t tokenCount = tokenTable.size();

// The value of a token in the light or the dark set.
QRgb tokenColor(Token token, bool dark);
QString tokenName(Token token);

}  // namespace tessary::kit
