#pragma once

#include "core/host/BusinessApplication.h"
#include "core/host/DraevoApplication.h"
#include "core/state/space/AppState.h"

#include <QFuture>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPromise>

#include <functional>
#include <memory>
#include <optional>

namespace tessary::state {

// Remembers, per space of the menu, where the user was (`AppState`), and carries a few window-wide facts:
// the maximised window, the skipped forced sign-in prompt, the reload-the-space-list event, and the ready
// gate that prompts raised by the system wait on until the user is past the lock screen.
class ApplicationNotifier : public QObject {
    Q_OBJECT

public:
    // `currentSpaceId`: the space the menu bar shows, nothing when none.
    explicit ApplicationNotifier(std::function<std::optional<QString>()> currentSpaceId, QObject* parent = nullptr);

    const AppState* getAppStateBySpaceId(const std::optional<QString>& spaceId) const;
    // The state of the menu bar's current space; nothing without a current space or a state for it.
    const AppState* getCurrentAppState() const;
    // Removes a space's state (signed out, preferences changed): the space starts again from nothing.
    void removeAppState(const QString& spaceId);

    // A fresh state for every space not known yet, Draevo spaces first, so a Kestrin space sharing a Draevo
    // space's id gets none of its own. Existing states are never replaced.
    void addAppState(const QList<BusinessApplication>& kestrinSpaces, const QList<DraevoApplication>& draevoSpaces);

    // The setters work on the current space's state and change nothing when it has none.
    void setCurrentAppStateVault(const models::Vault& vault);
    void setCurrentAppStateVault(const models::DraevoVault& vault);
    // Opening an entry of one edition closes the other's.
    void setCurrentAppStateEntry(const std::optional<models::DecryptedEntry>& entry);
    void setCurrentAppStatePartialConnection(const std::optional<models::PartialConnectionModel>& node);
    // A new menu entry closes the open Kestrin entry; an open Draevo entry stays.
    void setCurrentAppStateMenuIndex(models::MenuIndex index);

    bool windowMaximized() const { return windowMaximized_; }
    void setWindowMaximized(bool value);
    bool skipForcePrompt() const { return skipForcePrompt_; }
    void setSkipForcePrompt(bool value);
    // False while a push sign-in approval is on screen: a second request meanwhile shows nothing.
    bool promptFree() const { return promptFree_; }
    void setPromptFree(bool value) { promptFree_ = value; }

    void dispatchReloadAppListController() { Q_EMIT reloadAppList(); }

    // The ready gate. `ready` yields true once the gate is completed, at once when it already is.
    bool gateCompleted() const { return gateCompleted_; }
    QFuture<bool> ready() const { return gate_; }
    // Completes a pending gate; a completed gate stays as it is.
    void complete();
    // A new pending gate, only in place of a completed one, so no waiter of a pending gate is stranded.
    void resetCompleter();

Q_SIGNALS:
    void changed();
    void reloadAppList();

private:
    AppState* currentState();
    void newGate();

    std::function<std::optional<QString>()> currentSpaceId_;
    QMap<QString, AppState> states_;
    bool windowMaximized_ = false;
    bool skipForcePrompt_ = false;
    bool promptFree_ = true;
    std::shared_ptr<QPromise<bool>> promise_;
    QFuture<bool> gate_;
    bool gateCompleted_ = false;
};

}  // namespace tessary::state
