#pragma once

#include "core/models/draevo/SecureMessage.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <optional>

namespace tessary::state {

// The Draevo space ids whose notifications are polled, empty at window start. Tells `changed()` only when the
// set really changed.
class GlobalDraevoPollingIds : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    const QSet<QString>& state() const { return state_; }
    void setState(QSet<QString> ids);

Q_SIGNALS:
    void changed();

private:
    QSet<QString> state_;
};

// The notifications of one Draevo space as the screens read them. Whether the space is polled is decided when
// this is made: an unpolled space has an empty list for good (a later change of the polled set is seen by the
// next one made), and no notification controller is asked for it. A polled space shows what its notification
// controller holds, which the controller hands in: loading until its first answer, then its list (kept while it
// refreshes) or its error.
class DraevoAppNotifications : public QObject {
    Q_OBJECT

public:
    DraevoAppNotifications(const GlobalDraevoPollingIds& polled, std::optional<QString> spaceId,
                           QObject* parent = nullptr);

    const std::optional<QString>& spaceId() const { return spaceId_; }
    bool isPolled() const { return polled_; }
    bool isLoading() const { return !notifications_ && !error_; }
    // The list once there is one; nothing while loading or after an error.
    const std::optional<QList<models::UserNotification>>& notifications() const { return notifications_; }
    const std::optional<QString>& error() const { return error_; }

    // The controller's state: its list when it has one (also while refreshing), else its error, else loading.
    void takeControllerState(const std::optional<QList<models::UserNotification>>& notifications,
                             const std::optional<QString>& error = std::nullopt);

Q_SIGNALS:
    void changed();

private:
    std::optional<QString> spaceId_;
    bool polled_;
    std::optional<QList<models::UserNotification>> notifications_;
    std::optional<QString> error_;
};

}  // namespace tessary::state
