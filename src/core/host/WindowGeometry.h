#pragma once

#include <QRect>
#include <QSize>

#include <optional>

namespace tessary {

// The size rules of the main window at start-up.
struct WindowGeometry {
    static constexpr QSize kDefaultSize{1200, 850};
    static constexpr QSize kMinimumSize{1080, 850};

    // The logical size of a monitor for the start-up rule: its whole rectangle (not the work area) in
    // logical pixels, rounded, less 80 in height. A DPI that cannot be read counts as 96.
    static QSize monitorLogicalSize(const QRect& monitorPixels, std::optional<double> dpi);

    // The saved size (or the default), replaced by the whole monitor size when it is wider or taller than
    // the monitor under the cursor.
    static QSize startupSize(std::optional<double> savedWidth, std::optional<double> savedHeight,
                             std::optional<QSize> monitor);
};

}  // namespace tessary
