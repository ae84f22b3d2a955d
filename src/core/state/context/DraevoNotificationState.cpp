#include "core/state/context/DraevoNotificationState.h"

namespace tessary::state {

void GlobalDraevoPollingIds::setState(QSet<QString> ids) {
    if (ids == state_)
        return;
    state_ = std::move(ids);
    Q_EMIT changed();
}

DraevoAppNotifications::DraevoAppNotifications(const GlobalDraevoPollingIds& polled, std::optional<QString> spaceId,
                                               QObject* parent)
    : QObject(parent), spaceId_(std::move(spaceId)), polled_(spaceId_ && polled.state().contains(*spaceId_)) {
    if (!polled_)
        notifications_.emplace();
}

void DraevoAppNotifications::takeControllerState(const std::optional<QList<models::UserNotification>>& notifications,
                                                 const std::optional<QString>& error) {
    if (!polled_)
        return;
    const auto nextError = notifications ? std::nullopt : error;
    if (notifications == notifications_ && nextError == error_)
        return;
    notifications_ = notifications;
    error_ = nextError;
    Q_EMIT changed();
}

}  // namespace tessary::state
