#include "core/state/space/ApplicationNotifier.h"

namespace tessary::state {

ApplicationNotifier::ApplicationNotifier(std::function<std::optional<QString>()> currentSpaceId, QObject* parent)
    : QObject(parent), currentSpaceId_(std::move(currentSpaceId)) {
    newGate();
}

void ApplicationNotifier::newGate() {
    promise_ = std::make_shared<QPromise<bool>>();
    promise_->start();
    gate_ = promise_->future();
    gateCompleted_ = false;
}

const AppState* ApplicationNotifier::getAppStateBySpaceId(const std::optional<QString>& spaceId) const {
    if (!spaceId)
        return nullptr;
    const auto found = states_.constFind(*spaceId);
    return found == states_.constEnd() ? nullptr : &found.value();
}

const AppState* ApplicationNotifier::getCurrentAppState() const {
    return getAppStateBySpaceId(currentSpaceId_ ? currentSpaceId_() : std::nullopt);
}

AppState* ApplicationNotifier::currentState() {
    return const_cast<AppState*>(getCurrentAppState());
}

void ApplicationNotifier::removeAppState(const QString& spaceId) {
    if (states_.remove(spaceId) > 0)
        Q_EMIT changed();
}

void ApplicationNotifier::addAppState(const QList<BusinessApplication>& kestrinSpaces,
                                      const QList<DraevoApplication>& draevoSpaces) {
    bool added = false;
    const auto add = [&](const std::optional<QString>& id) {
        if (!id || states_.contains(*id))
            return;
        states_.insert(*id, AppState{*id, {}, {}, {}, {}, models::MenuIndex::empty});
        added = true;
    };
    for (const DraevoApplication& space : draevoSpaces)
        add(space.id);
    for (const BusinessApplication& space : kestrinSpaces)
        add(space.id);
    if (added)
        Q_EMIT changed();
}

void ApplicationNotifier::setCurrentAppStateVault(const models::Vault& vault) {
    if (AppState* state = currentState()) {
        state->vault = vault;
        Q_EMIT changed();
    }
}

void ApplicationNotifier::setCurrentAppStateVault(const models::DraevoVault& vault) {
    if (AppState* state = currentState()) {
        state->draevoVault = vault;
        Q_EMIT changed();
    }
}

void ApplicationNotifier::setCurrentAppStateEntry(const std::optional<models::DecryptedEntry>& entry) {
    if (AppState* state = currentState()) {
        state->entry = entry;
        state->draevoEntry.reset();
        Q_EMIT changed();
    }
}

void ApplicationNotifier::setCurrentAppStatePartialConnection(
    const std::optional<models::PartialConnectionModel>& node) {
    if (AppState* state = currentState()) {
        state->draevoEntry = node;
        state->entry.reset();
        Q_EMIT changed();
    }
}

void ApplicationNotifier::setCurrentAppStateMenuIndex(models::MenuIndex index) {
    if (AppState* state = currentState()) {
        state->menuIndex = index;
        state->entry.reset();
        Q_EMIT changed();
    }
}

void ApplicationNotifier::setWindowMaximized(bool value) {
    if (value == windowMaximized_)
        return;
    windowMaximized_ = value;
    Q_EMIT changed();
}

void ApplicationNotifier::setSkipForcePrompt(bool value) {
    if (value == skipForcePrompt_)
        return;
    skipForcePrompt_ = value;
    Q_EMIT changed();
}

void ApplicationNotifier::complete() {
    if (gateCompleted_)
        return;
    promise_->addResult(true);
    promise_->finish();
    gateCompleted_ = true;
}

void ApplicationNotifier::resetCompleter() {
    if (gateCompleted_)
        newGate();
}

}  // namespace tessary::state
