#include "core/state/space/OfflineNotifier.h"

#include "core/host/AppDatabase.h"
#include "core/host/AppUtils.h"
#include "core/net/TokenHelper.h"
#include "core/services/business/GlobalBusinessPollingIds.h"
#include "core/state/space/NetworkMonitor.h"

namespace tessary::state {

namespace {

void run(const std::function<void()>& hook) {
    if (hook)
        hook();
}

}  // namespace

OfflineNotifier::OfflineNotifier(SharedPreferences& preferences, NetworkMonitor& monitor, Hooks hooks, QObject* parent)
    : QObject(parent), preferences_(preferences), monitor_(monitor), hooks_(std::move(hooks)) {}

OfflineNotifier::Hooks OfflineNotifier::pollingAndTokens(services::GlobalBusinessPollingIds& polling,
                                                         net::TokenHelper& tokens, AppDatabase& registry) {
    Hooks hooks;
    hooks.syncPolling = [&polling] { polling.syncPollingWithDatabase(); };
    hooks.cancelPolling = [&polling] { polling.cancelPolling(); };
    hooks.refreshSelectedSpaceTokens = [&tokens, &registry] {
        const auto selected = registry.getSelectedApplicationContext();
        if (selected && selected->id)
            (void)tokens.getTokens(selected->id);
    };
    return hooks;
}

void OfflineNotifier::setState(bool offline, bool force, bool unreachable) {
    const bool same = offline == offline_ && force == forceOffline_ && unreachable == unreachable_;
    offline_ = offline;
    forceOffline_ = force;
    unreachable_ = unreachable;
    if (!same)
        Q_EMIT changed();
}

void OfflineNotifier::setIsOffline(bool offline) {
    if (forceOffline_) {
        // The forced choice wins and tells no one; a lost network still stops the polling.
        offline_ = true;
        if (offline)
            run(hooks_.cancelPolling);
        return;
    }
    if (offline) {
        run(hooks_.cancelPolling);
    } else if (!(hooks_.lockRoutePresented && hooks_.lockRoutePresented())) {
        run(hooks_.syncPolling);
        run(hooks_.refreshSelectedSpaceTokens);
    }
    setState(offline, forceOffline_, unreachable_);
}

void OfflineNotifier::setForceOffline(bool force) {
    OfflineOptions options;
    options.forceOffline = force;
    AppUtils(preferences_).setOfflineOptions(options);
    // Leaving forced offline returns to what the network and the server last said, not to "online": a
    // machine without network keeps reading the caches.
    const bool offline = force || lastNoNetwork_.value_or(false) || unreachable_;
    if (!offline)
        run(hooks_.refreshSelectedSpaceTokens);
    setState(offline, force, unreachable_);
}

void OfflineNotifier::setIsCurrentSpaceUnreachable(bool unreachable) {
    if (unreachable == unreachable_)
        return;
    if (forceOffline_)
        setState(true, true, unreachable_);
    else
        setState(unreachable, false, unreachable);
}

void OfflineNotifier::setLastConnectivity(bool noNetwork) {
    lastNoNetwork_ = noNetwork;
}

void OfflineNotifier::reloadOffline() {
    if (monitor_.noNetwork())
        return;
    setIsOffline(offline_);
    AppUtils utils(preferences_);
    const LockingOptions options = utils.getLockingOptions();
    if (options.appIsLocked) {
        utils.setLockingOptions(options);
        run(hooks_.reloadLockState);
    } else {
        run(hooks_.reloadMainContent);
    }
}

void OfflineNotifier::applyStoredChoice() {
    if (AppUtils(preferences_).getOfflineOptions().forceOffline)
        setForceOffline(true);
}

void OfflineNotifier::followNetwork() {
    connect(&monitor_, &NetworkMonitor::reported, this, [this](bool noNetwork) {
        setLastConnectivity(noNetwork);
        setIsOffline(noNetwork);
        reloadOffline();
    });
}

}  // namespace tessary::state
