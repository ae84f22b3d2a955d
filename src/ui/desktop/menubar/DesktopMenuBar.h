#pragma once

#include "core/state/frame/DesktopMenuBarController.h"
#include "ui/desktop/menubar/DesktopMenuBarIcon.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QMenu;
class QVBoxLayout;

namespace tessary {
class AppLockStateNotifier;
class SharedPreferences;
namespace state {
class OfflineNotifier;
}

// The kinds of space the bar groups, in the bar's order.
enum class SpaceGroup { Personal, Business, Draevo };
// What the add-space dialog starts with: its own first step, or the connect step of one kind.
enum class AddSpacePreset { None, Personal, Business, Draevo };

// The narrow strip at the left of the main window: home, the authenticator, the spaces grouped by kind
// with a pop-up list, add a space, lock, help and tools, settings. It keeps no state but a copy of the
// offline flag: it shows what the menu bar controller holds and acts through it.
class DesktopMenuBar : public QWidget {
    Q_OBJECT
public:
    using Space = state::DesktopMenuBarController::CurrentApplication;

    // What the bar opens outside itself; unset members do nothing.
    struct Hooks {
        std::function<void(AddSpacePreset)> openAddSpace;
        std::function<void(const Space&)> reconnect;
        // The authenticator's backup state, read again after a Kestrin sign-out that removed its link.
        std::function<void()> getBackupStatus;
    };

    DesktopMenuBar(state::DesktopMenuBarController& controller, state::OfflineNotifier& offline,
                   SharedPreferences& preferences, AppLockStateNotifier& lockState, Hooks hooks,
                   QWidget* parent = nullptr);

    // Lays the items out again from the controller (also done, coalesced, after every change).
    void rebuild();

    // The bar's buttons, by name: "home", "authenticator", "personal", "business", "draevo", "addSpace",
    // "lock", "tools", "settings"; nothing when absent.
    DesktopMenuBarIcon* item(const QString& name) const;
    // The context menu of a group button, filled each time it opens.
    QMenu* contextMenu(SpaceGroup group);
    // The pop-up panel's content of a group (what the panel shows when it opens).
    QWidget* makeGroupPanel(SpaceGroup group);

    // Add a space: enabled online, and offline only because the current space cannot be reached.
    static bool isAddSpaceEnabled(bool offline, bool currentSpaceUnreachable, bool forceOffline, bool noNetwork);
    // A space's row offers reconnect: always for Kestrin Personal, else only for a space in use (status 0).
    static bool offersReconnect(SpaceGroup group, int status);

    static constexpr int kWidth = 80;

private:
    void scheduleRebuild();
    void lockApp();
    void selectSpace(const Space& space);
    void logout(SpaceGroup group, const Space& space);
    QList<Space> spacesOf(SpaceGroup group) const;
    bool isOffline() const;

    state::DesktopMenuBarController& controller_;
    state::OfflineNotifier& offlineNotifier_;
    SharedPreferences& preferences_;
    AppLockStateNotifier& lockState_;
    Hooks hooks_;
    QVBoxLayout* column_;
    QWidget* items_ = nullptr;
    bool offline_ = false;
    bool rebuildPending_ = false;
};

}  // namespace tessary
