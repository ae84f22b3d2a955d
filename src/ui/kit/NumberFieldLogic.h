#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace tessary::kit {

// The arithmetic of the number tile: typed text is corrected into the bounds once typing pauses, and the
// step buttons move by one unless that would leave the bounds.
struct NumberFieldLogic {
    // The corrected text: a number above max becomes max, below min becomes min; text that is not a
    // number (such as an empty field) stays as it is.
    static QString clampText(const QString& text, std::int64_t min, std::optional<std::int64_t> max);
    // The text after "up" or "down" (current value 0 when empty or not a number), or nothing when the
    // step would leave the bounds.
    static std::optional<QString> stepUp(const QString& text, std::optional<std::int64_t> max);
    static std::optional<QString> stepDown(const QString& text, std::int64_t min);
};

}  // namespace tessary::kit
