#pragma once

#include <QString>

namespace tessary::state {

// The state of the desktop loading step: whether a space is being loaded, and whether it is used offline.
struct DesktopLoading {
    bool loading = false;
    bool isOffline = false;

    bool operator==(const DesktopLoading&) const = default;
    QString toString() const {
        const auto text = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
        return QStringLiteral("DesktopLoading(loading: ") + text(loading) + QStringLiteral(", isOffline: ") +
               text(isOffline) + QStringLiteral(")");
    }
};

}  // namespace tessary::state
