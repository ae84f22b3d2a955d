#include "ui/kit/ColorMath.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tessary::kit {

int ColorMath::alphaFromOpacity(double opacity) {
    if (std::isnan(opacity))
        return 0;
    const long alpha = std::lround(opacity * 255.0);  // lround rounds halves away from zero
    return static_cast<int>(std::clamp(alpha, 0L, 255L));
}

QRgb ColorMath::withOpacity(QRgb color, double opacity) {
    return qRgba(qRed(color), qGreen(color), qBlue(color), alphaFromOpacity(opacity));
}

QColor ColorMath::darkenOrBrighten(const QColor& color, bool dark) {
    float h = 0, s = 0, l = 0, a = 0;
    color.getHslF(&h, &s, &l, &a);
    l = dark ? std::max(0.0f, l - 0.3f) : std::min(1.0f, l + 0.3f);
    return QColor::fromHslF(h, s, l, a);
}

std::optional<QRgb> ColorMath::fromHex(const QString& text) {
    QString digits = text;
    if (digits.startsWith(QLatin1Char('#')))
        digits.remove(0, 1);
    if (digits.size() == 6)
        digits.prepend(QStringLiteral("FF"));
    if (digits.size() != 8)
        return std::nullopt;
    bool ok = false;
    const uint value = digits.toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    return static_cast<QRgb>(value);
}

QString ColorMath::toHex(QRgb color) {
    return QLatin1Char('#') + QStringLiteral("%1").arg(color, 8, 16, QLatin1Char('0')).toUpper();
}

}  // namespace tessary::kit
