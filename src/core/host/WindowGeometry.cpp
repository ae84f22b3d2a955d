#include "core/host/WindowGeometry.h"

#include <cmath>

namespace tessary {

QSize WindowGeometry::monitorLogicalSize(const QRect& monitorPixels, std::optional<double> dpi) {
    const double scale = (dpi && *dpi > 0 ? *dpi : 96.0) / 96.0;
    const int width = static_cast<int>(std::lround(monitorPixels.width() / scale));
    const int height = static_cast<int>(std::lround(monitorPixels.height() / scale)) - 80;
    return {width, height};
}

QSize WindowGeometry::startupSize(std::optional<double> savedWidth, std::optional<double> savedHeight,
                                  std::optional<QSize> monitor) {
    const QSize size(static_cast<int>(savedWidth.value_or(kDefaultSize.width())),
                     static_cast<int>(savedHeight.value_or(kDefaultSize.height())));
    if (monitor && (size.width() > monitor->width() || size.height() > monitor->height()))
        return *monitor;
    return size;
}

}  // namespace tessary
