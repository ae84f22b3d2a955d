#pragma once

#include "ui/kit/TextFieldTile.h"

#include <cstdint>
#include <optional>

namespace tessary::kit {

class IconButton;

// A digits-only tile with step buttons, an optional units text and bounds. Typed text is brought into
// the bounds once typing pauses; the step buttons move by one and stop at the bounds.
class NumberFieldTile : public TextFieldTile {
    Q_OBJECT
public:
    struct Bounds {
        std::int64_t min = 0;
        std::optional<std::int64_t> max;
    };

    NumberFieldTile(Options options, Bounds bounds, const QString& unitsKey = {}, QWidget* parent = nullptr);

    IconButton* upButton() const { return up_; }
    IconButton* downButton() const { return down_; }

Q_SIGNALS:
    void valueChanged(const QString& text);

private:
    void step(bool up);

    Bounds bounds_;
    IconButton* up_ = nullptr;
    IconButton* down_ = nullptr;
};

}  // namespace tessary::kit
