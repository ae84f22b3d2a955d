#pragma once

#include "core/host/DraevoApplication.h"
#include "ui/desktop/draevo/DesktopDraevoAccountList.h"

#include <QWidget>

#include <memory>
#include <optional>

namespace tessary {

// The account pane of a Draevo space, opened from the avatar of the menu header: the current account with
// its sign-off and settings buttons, the other accounts of the server and, online, adding another one.
// Closing the pane cancels a running device sign-in.
class DesktopDraevoAccountView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 420;

    DesktopDraevoAccountView(std::optional<QString> userId, std::optional<DraevoApplication> account,
                             std::unique_ptr<state::DraevoAccounts> accounts, DesktopDraevoAccountList::Options options,
                             QWidget* parent = nullptr);

    // Opens the pane for the current Draevo space at the right edge of the window; it closes itself when an
    // action is done.
    static DesktopDraevoAccountView* open(QWidget* window, state::DraevoAccounts::Dependencies dependencies,
                                          state::DraevoAccounts::Hooks hooks,
                                          DesktopDraevoAccountList::Options options);

    DesktopDraevoAccountList& list() { return *list_; }
    const std::optional<QString>& userId() const { return userId_; }

Q_SIGNALS:
    void closeRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QString> userId_;
    DesktopDraevoAccountList* list_;
};

}  // namespace tessary
