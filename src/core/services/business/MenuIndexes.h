#pragma once

#include "core/models/enums/AppEnums.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace tessary::services {

class AdminKeepAliveFamily;

// Which view the main content of the current space shows. Leaving the administration view (also by choosing
// it again) starts the keep-alive timer of the current space's administration web view.
class MenuIndexes : public QObject {
    Q_OBJECT

public:
    // `currentSpaceId`: the space the desktop menu bar shows (nothing when none).
    MenuIndexes(AdminKeepAliveFamily& keepAlive, std::function<std::optional<QString>()> currentSpaceId,
                QObject* parent = nullptr);

    // Nothing at first: the content shows nothing, as for `empty`.
    std::optional<models::MenuIndex> state() const { return state_; }
    void setMenuIndex(models::MenuIndex index);

Q_SIGNALS:
    void changed();

private:
    AdminKeepAliveFamily& keepAlive_;
    std::function<std::optional<QString>()> currentSpaceId_;
    std::optional<models::MenuIndex> state_;
};

}  // namespace tessary::services
