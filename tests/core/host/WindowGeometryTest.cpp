#include "core/host/WindowGeometry.h"

#include <gtest/gtest.h>

using tessary::WindowGeometry;

TEST(WindowGeometry, StartupSizeFollowsTheMonitorUnderTheCursor) {
    const QSize fullHd = WindowGeometry::monitorLogicalSize(QRect(0, 0, 1920, 1080), 96);
    EXPECT_EQ(fullHd, QSize(1920, 1000));
    EXPECT_EQ(WindowGeometry::monitorLogicalSize(QRect(0, 0, 2880, 1620), 144), QSize(1920, 1000));
    EXPECT_EQ(WindowGeometry::monitorLogicalSize(QRect(0, 0, 1920, 1080), std::nullopt), QSize(1920, 1000));

    struct Case {
        std::optional<double> width, height;
        std::optional<QSize> monitor;
        QSize expected;
    };
    const Case cases[] = {
        {1920, 1200, fullHd, QSize(1920, 1000)},  // too tall: the whole monitor
        {1000, 700, fullHd, QSize(1000, 700)},    // the window's minimum size applies later
        {std::nullopt, std::nullopt, fullHd, QSize(1200, 850)},
        {2500, 500, fullHd, QSize(1920, 1000)},  // too wide
        {3000, 3000, std::nullopt, QSize(3000, 3000)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowGeometry::startupSize(c.width, c.height, c.monitor), c.expected);
}
