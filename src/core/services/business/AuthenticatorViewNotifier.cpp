#include "core/services/business/AuthenticatorViewNotifier.h"

#include "core/host/SharedPreferences.h"

namespace tessary::services {

AuthenticatorViewNotifier::AuthenticatorViewNotifier(SharedPreferences& preferences, QObject* parent)
    : QObject(parent), preferences_(preferences) {}

void AuthenticatorViewNotifier::updatePersonalSync(bool value) {
    auto next = state_;
    next.usePersonalSync = value;
    setState(next);
}

void AuthenticatorViewNotifier::initDevMode() {
    auto next = state_;
    next.useDev = preferences_.getBool(QStringLiteral("useDev")).value_or(false);
    setState(next);
}

void AuthenticatorViewNotifier::setState(const AuthenticatorViewState& next) {
    // A state notifier tells only real changes.
    if (next == state_)
        return;
    state_ = next;
    Q_EMIT changed();
}

}  // namespace tessary::services
