#include "ui/kit/ThemeHelper.h"

#include "ui/kit/HelperColors.h"
#include "ui/kit/Theme.h"

namespace tessary::kit {

QColor ThemeHelper::avatarColor(const QString& text) {
    if (text.isEmpty())
        return QColor::fromRgba(0xFF000000);
    // Code points, not UTF-16 units: a character outside the basic plane counts once.
    quint64 sum = 0;
    for (const char32_t codePoint : text.toUcs4())
        sum += codePoint;
    return QColor::fromRgba(avatarPalette[sum % avatarPalette.size()]);
}

int ThemeHelper::treeFontSize(int treeViewSize) {
    switch (treeViewSize) {
        case 0:
            return 12;
        case 2:
            return 16;
        default:
            return 14;
    }
}

std::optional<Icon> ThemeHelper::creditCardIcon(const QString& typeName) {
    // The brand font is not shipped; the card glyph of the Material font stands for every brand.
    static const QStringList brands{QStringLiteral("visa"),     QStringLiteral("american_express"),
                                    QStringLiteral("maestro"),  QStringLiteral("mastercard"),
                                    QStringLiteral("discover"), QStringLiteral("diners_club"),
                                    QStringLiteral("jcb")};
    if (!brands.contains(typeName))
        return std::nullopt;
    return materialIcon(0xE870);
}

QColor ThemeHelper::dashboardStatusBackground(DashboardCountStatus status, const Theme& theme) {
    switch (status) {
        case DashboardCountStatus::Expired:
            return theme.color(Pair::getExpiredStatusBackground);
        case DashboardCountStatus::Success:
            return theme.color(Pair::getSuccessStatusBackground);
        case DashboardCountStatus::Warning:
            return theme.color(Pair::getWarningStatusBackground);
        case DashboardCountStatus::Archived:
            return theme.color(Pair::getArchivedStatusBackground);
        case DashboardCountStatus::Default:
            break;
    }
    return theme.color(Pair::getDefaultStatusBackground);
}

QColor ThemeHelper::dashboardStatusColor(DashboardCountStatus status, const Theme& theme) {
    switch (status) {
        case DashboardCountStatus::Expired:
            return theme.color(Pair::getExpiredStatus);
        case DashboardCountStatus::Success:
            return theme.color(Pair::getSuccessStatus);
        case DashboardCountStatus::Warning:
            return theme.color(Pair::getWarningStatus);
        case DashboardCountStatus::Archived:
            return theme.color(Pair::getArchivedStatus);
        case DashboardCountStatus::Default:
            break;
    }
    return theme.color(Pair::getDefaultStatus);
}

ThemeHelper::TreeRowMetrics ThemeHelper::treeRowMetrics(int treeViewSize) {
    const bool dense = treeViewSize == 0 || treeViewSize == 1;
    const int density = treeViewSize == 0 ? -4 : -3;
    return {dense, density, 40 + 4 * density + (dense ? 0 : 8)};
}

int ThemeHelper::shapeRadius(Shape shape) {
    switch (shape) {
        case Shape::HalfRoundTile:
        case Shape::SlightlyRoundTile:
        case Shape::SlightlyRoundTopLeftRightOnly:
            return 4;
        default:
            return 8;
    }
}

}  // namespace tessary::kit
