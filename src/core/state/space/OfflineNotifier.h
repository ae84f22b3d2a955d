#pragma once

#include <QObject>

#include <functional>
#include <optional>

namespace tessary {
class AppDatabase;
class SharedPreferences;
namespace net {
class TokenHelper;
}
namespace services {
class GlobalBusinessPollingIds;
}
}  // namespace tessary

namespace tessary::state {

class NetworkMonitor;

// Whether the window works from the spaces' caches instead of the servers. Three causes make it offline: the
// system reports no network, the current space's server cannot be reached, or the user forced offline mode,
// which wins over both and is kept in the preferences across restarts. Changing state stops or restarts the
// background polling and refreshes the selected space's tokens. `changed` only on a real change.
class OfflineNotifier : public QObject {
    Q_OBJECT

public:
    // What the notifier drives in the rest of the window. Unset hooks do nothing.
    struct Hooks {
        std::function<void()> syncPolling;    // rebuild the polled spaces from the registry
        std::function<void()> cancelPolling;  // stop every polling
        std::function<void()> refreshSelectedSpaceTokens;
        // The phone's lock route is on screen: going online leaves polling and tokens alone.
        std::function<bool()> lockRoutePresented;
        // The app is locked: the lock state re-reads the options, keeping the lock screen in front.
        std::function<void()> reloadLockState;
        // Otherwise the main content is rebuilt for the new state.
        std::function<void()> reloadMainContent;
    };

    OfflineNotifier(SharedPreferences& preferences, NetworkMonitor& monitor, Hooks hooks, QObject* parent = nullptr);

    // The window's polling and token hooks over its polled Kestrin spaces, its token helper and the registry
    // (the selected space's tokens). The lock and content hooks are left to the window.
    static Hooks pollingAndTokens(services::GlobalBusinessPollingIds& polling, net::TokenHelper& tokens,
                                  AppDatabase& registry);

    bool isOffline() const { return offline_; }
    bool isForceOffline() const { return forceOffline_; }
    bool isCurrentSpaceUnreachable() const { return unreachable_; }
    // The last network report handled: true when it said there is no network.
    std::optional<bool> lastConnectivity() const { return lastNoNetwork_; }

    void setIsOffline(bool offline);
    void setForceOffline(bool force);
    void setIsCurrentSpaceUnreachable(bool unreachable);
    void setLastConnectivity(bool noNetwork);
    // Re-applies the state after a change of network and rebuilds what the user sees. Nothing happens
    // while the system reports no network.
    void reloadOffline();

    // At window start: a stored forced choice is applied again.
    void applyStoredChoice();
    // Follows the monitor's reports as the main view does: record, apply, reload.
    void followNetwork();

Q_SIGNALS:
    void changed();

private:
    void setState(bool offline, bool force, bool unreachable);

    SharedPreferences& preferences_;
    NetworkMonitor& monitor_;
    Hooks hooks_;
    bool offline_ = false;
    bool forceOffline_ = false;
    bool unreachable_ = false;
    std::optional<bool> lastNoNetwork_;
};

}  // namespace tessary::state
