#pragma once

#include <QColor>
#include <QString>

#include <cstdint>
#include <optional>

namespace tessary::kit {

// The colour arithmetic of the kit, as pure functions so the rules stay testable.
struct ColorMath {
    // Alpha byte of an opacity: opacity times 255 in double precision, rounded half away from zero and
    // clamped to 0..255 (0.7 gives 0xB3, 0.05 gives 0x0D).
    static int alphaFromOpacity(double opacity);

    // The colour with its alpha replaced by the alpha of the opacity.
    static QRgb withOpacity(QRgb color, double opacity);

    // A notice background from a signal colour: lightness minus 0.3 in dark mode (not below 0), plus 0.3
    // in light mode (not above 1); hue, saturation and alpha kept.
    static QColor darkenOrBrighten(const QColor& color, bool dark);

    // "#RRGGBB" (opaque) or "#AARRGGBB"; nothing for text that is not such a colour.
    static std::optional<QRgb> fromHex(const QString& text);

    // "#AARRGGBB" of a colour, the form the style sheets use.
    static QString toHex(QRgb color);
};

}  // namespace tessary::kit
