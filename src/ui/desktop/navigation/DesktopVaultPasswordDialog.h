#pragma once

#include "core/models/draevo/DraevoVault.h"
#include "core/state/space/VaultPasswordPrompt.h"

#include <QFuture>
#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace tessary {
class Scheduler;
}
namespace tessary::kit {
class Debouncer;
class TextFieldTile;
}  // namespace tessary::kit
namespace tessary::state {
class DesktopMainNavigationController;
}

namespace tessary {

// The form that opens a Draevo vault protected by its own password. The typed text lives in the
// navigation controller, which sends it once to the server and empties it; a refused password keeps the
// form open with "ThePasswordIsInvalid". OK stays disabled while the field is empty; Enter is debounced so a
// held key sends one attempt.
class DesktopVaultPasswordDialog : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 420;
    static constexpr int kEnterDebounceMs = 200;

    DesktopVaultPasswordDialog(state::DesktopMainNavigationController& controller, models::DraevoVault vault,
                               Scheduler* scheduler = nullptr, QWidget* parent = nullptr);
    ~DesktopVaultPasswordDialog() override;

    static QString title(const models::DraevoVault& vault);
    kit::TextFieldTile* field() const { return field_; }
    QPushButton* okButton() const { return ok_; }
    QLabel* errorLabel() const { return error_; }
    // Tries the typed password; the dialog closes with true once the server accepted it.
    void submit();

Q_SIGNALS:
    void opened();
    void cancelled();

private:
    void refresh();

    state::DesktopMainNavigationController& controller_;
    models::DraevoVault vault_;
    kit::TextFieldTile* field_ = nullptr;
    QLabel* error_ = nullptr;
    QPushButton* ok_ = nullptr;
    std::unique_ptr<kit::Debouncer> enter_;
    bool busy_ = false;
};

// Shows the form over the window; true once the vault was opened, false when cancelled.
QFuture<bool> showVaultPasswordDialog(QWidget* window, state::DesktopMainNavigationController& controller,
                                      const models::DraevoVault& vault, Scheduler* scheduler = nullptr);

// The vault-password prompt of a window's Draevo vault model, answered by the form above. The form checks
// the password with the server itself, so each typed text is sent exactly once.
class DesktopVaultPasswordPrompt : public state::VaultPasswordPrompt {
public:
    DesktopVaultPasswordPrompt(QWidget* window, state::DesktopMainNavigationController& controller)
        : window_(window), controller_(controller) {}
    QFuture<bool> unlock(const models::DraevoVault& vault) override;

private:
    QPointer<QWidget> window_;
    state::DesktopMainNavigationController& controller_;
};

}  // namespace tessary
