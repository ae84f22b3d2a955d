#pragma once

#include "ui/kit/Icons.h"

#include <QColor>
#include <QString>

#include <optional>

namespace tessary::kit {

class Theme;

enum class DashboardCountStatus { Default, Expired, Success, Warning, Archived };

// The computed helpers of the theme helper. The fixed colour pairs are rows of the Pair table and the
// tokens rows of the Token table (Theme::color); what is left here is arithmetic.
struct ThemeHelper {
    // The avatar colour of a text: palette entry (sum of its Unicode code points) mod 18; black for "".
    static QColor avatarColor(const QString& text);

    // Font size of tree rows for the tree-view size setting: 0 small (12), 2 large (16), other medium (14).
    static int treeFontSize(int treeViewSize);

    // The brand glyph of a payment-card type name (exact, case-sensitive), as a Material glyph; nothing
    // for other names.
    static std::optional<Icon> creditCardIcon(const QString& typeName);

    // Background and foreground of a dashboard counter card.
    static QColor dashboardStatusBackground(DashboardCountStatus status, const Theme& theme);
    static QColor dashboardStatusColor(DashboardCountStatus status, const Theme& theme);

    // Corner radius of the named shapes: 8 for the round shapes, 4 for the half and slightly round ones.
    enum class Shape {
        RoundTile,
        RoundTopLeftOnly,
        RoundTopLeftRightOnly,
        RoundBottomLeftRightOnly,
        HalfRoundTile,
        SlightlyRoundTile,
        SlightlyRoundTopLeftRightOnly
    };
    static int shapeRadius(Shape shape);

    // Tree rows by the tree-view size setting: dense for small (0) and medium (1); vertical density -4
    // for small, -3 otherwise. The row height follows: 40 + 4 x density, plus 8 when not dense.
    struct TreeRowMetrics {
        bool dense;
        int verticalDensity;
        int rowHeight;
    };
    static TreeRowMetrics treeRowMetrics(int treeViewSize);
};

}  // namespace tessary::kit
