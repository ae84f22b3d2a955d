#pragma once

#include "core/host/BusinessApplication.h"
#include "core/host/DraevoApplication.h"

#include <QFuture>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace tessary {
namespace state {
class WindowContext;
}

// The forms that add or complete a space from the left menu bar, the pending card, the deploying view and
// the reconnects, over the Kestrin sign-in.
class SpaceForms : public QObject {
public:
    SpaceForms(state::WindowContext& context, QWidget* window, QObject* parent = nullptr);

    // The Kestrin sign-in of the window: a device sign-in with the user name hint, to an instance name or
    // address, completing an existing space when given; true when it made the space. The helper lives until
    // it ends.
    QFuture<bool> signInKestrin(const std::optional<QString>& loginHint, const QString& domain,
                                const std::optional<QString>& existingId);
    // The add-Kestrin form (600 by 550) filled in with `text`, completing `existing` when given.
    void openKestrinForm(const QString& titleKey, const QString& text, std::optional<BusinessApplication> existing,
                         bool updateFromPending);
    // The menu bar controller's reconnect of a Kestrin Personal space; false for any other space.
    bool reconnectPersonal(const BusinessApplication& space);
    // After a sign-in made a space: the notice, the lists, the switch to the selected space.
    void connectionSucceeded();
    // The Draevo server's add form; unset until the Draevo device sign-in screens provide it.
    std::function<void(const QString& titleKey, const DraevoApplication& space, bool updateFromPending)> openDraevoForm;

private:
    state::WindowContext& context_;
    QWidget* window_;
};

}  // namespace tessary
