#include "core/store/state/BusinessMessagesNotifier.h"

namespace tessary::store {

namespace {
QString flagText(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
}  // namespace

QString BusinessMessagesState::toString() const {
    return QStringLiteral("BusinessMessagesState(isSystemMessageVisible: ") + flagText(isSystemMessageVisible) +
           QStringLiteral(", isDownloadEmergencyKeyMessageMessageVisible: ") +
           flagText(isDownloadEmergencyKeyMessageMessageVisible) + QStringLiteral(")");
}

void BusinessMessagesNotifier::setIsSystemMessageVisible(bool visible) {
    BusinessMessagesState next = state_;
    next.isSystemMessageVisible = visible;
    publish(next);
}

void BusinessMessagesNotifier::setIsDownloadEmergencyKeyMessageVisible(bool visible) {
    BusinessMessagesState next = state_;
    next.isDownloadEmergencyKeyMessageMessageVisible = visible;
    publish(next);
}

void BusinessMessagesNotifier::publish(const BusinessMessagesState& next) {
    if (next == state_) {
        return;
    }
    state_ = next;
    Q_EMIT changed();
}

}  // namespace tessary::store
