#include "ui/kit/NumberFieldLogic.h"

namespace tessary::kit {

namespace {
std::int64_t current(const QString& text) {
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    return ok ? value : 0;
}
}  // namespace

QString NumberFieldLogic::clampText(const QString& text, std::int64_t min, std::optional<std::int64_t> max) {
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok) {
        // Digits beyond the 64-bit range still mean "too large".
        if (!text.isEmpty() && max && text.size() > 18 && text.front().isDigit())
            return QString::number(*max);
        return text;
    }
    if (max && value > *max)
        return QString::number(*max);
    if (value < min)
        return QString::number(min);
    return text;
}

std::optional<QString> NumberFieldLogic::stepUp(const QString& text, std::optional<std::int64_t> max) {
    const std::int64_t next = current(text) + 1;
    if (max && next > *max)
        return std::nullopt;
    return QString::number(next);
}

std::optional<QString> NumberFieldLogic::stepDown(const QString& text, std::int64_t min) {
    const std::int64_t next = current(text) - 1;
    if (next < min)
        return std::nullopt;
    return QString::number(next);
}

}  // namespace tessary::kit
