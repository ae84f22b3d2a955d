#include "core/state/context/FamilyNotifiers.h"

#include "core/store/EntryCacheNotifier.h"

#include <QUuid>

namespace tessary::state {

namespace {

services::InAppWebViewKeepAlive freshHandle() {
    return services::InAppWebViewKeepAlive{QUuid::createUuid().toString(QUuid::WithoutBraces)};
}

}  // namespace

CachedEntry::CachedEntry(store::EntryCacheNotifier& cache, std::optional<QString> id, QObject* parent)
    : QObject(parent), cache_(cache), id_(std::move(id)), value_(read()) {
    connect(&cache_, &store::EntryCacheNotifier::changed, this, [this] {
        auto next = read();
        if (next == value_)
            return;
        value_ = std::move(next);
        Q_EMIT changed();
    });
}

std::optional<models::DecryptedEntry> CachedEntry::read() const {
    return id_ ? cache_.getEntryById(*id_) : std::nullopt;
}

DraevoPasswordConfigurationNotifier::DraevoPasswordConfigurationNotifier(QString spaceId, QObject* parent)
    : QObject(parent), spaceId_(std::move(spaceId)) {}

void DraevoPasswordConfigurationNotifier::setPasswordConfigurations(
    QList<draevo::PasswordConfiguration> configurations) {
    // The templates have no equality of their own; a load always publishes.
    state_ = std::move(configurations);
    Q_EMIT changed();
}

DesktopWebBasedSessionKeepAliveNotifier::DesktopWebBasedSessionKeepAliveNotifier(QString viewKey, QObject* parent)
    : QObject(parent), viewKey_(std::move(viewKey)), state_(freshHandle()) {}

void DesktopWebBasedSessionKeepAliveNotifier::renew() {
    state_ = freshHandle();
    Q_EMIT changed();
}

}  // namespace tessary::state
