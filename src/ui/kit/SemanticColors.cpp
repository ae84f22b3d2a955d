#include "ui/kit/SemanticColors.h"

#include "ui/kit/ColorMath.h"

namespace tessary::kit {

QRgb tokenColor(Token token, bool dark) {
    const TokenRow& row = tokenTable[static_cast<std::size_t>(token)];
    // Opaque rows and rows with a written alpha (the brand borders) are used as they stand; the rows
    // given as a colour at an opacity get their alpha from that opacity.
    const QRgb base = dark ? row.dark : row.light;
    const double opacity = dark ? row.darkOpacity : row.lightOpacity;
    return opacity < 1.0 ? ColorMath::withOpacity(base, opacity) : base;
}

QString tokenName(Token token) {
    return QString::fromLatin1(tokenTable[static_cast<std::size_t>(token)].name);
}

}  // namespace tessary::kit
