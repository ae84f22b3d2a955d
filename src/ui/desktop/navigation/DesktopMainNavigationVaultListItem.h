#pragma once

#include <QWidget>

#include <functional>

class QMenu;
class QToolButton;

namespace tessary::state {
class DesktopMainNavigationController;
}

namespace tessary {

// The header of a space's vault list: a chevron, "lblVaults" (the vault glyph with a tooltip in the slim
// column) and the list's menu, with the rows under it while the list is expanded. A click on the header
// folds or unfolds the list. The menu, built when it opens, offers only what applies: Kestrin, open column,
// online: refresh, adding a vault on the instance (with the permission) and the offline download (when the
// user may keep vaults offline); Draevo, open column, online, allowed offline: the download alone.
class DesktopMainNavigationVaultListItem : public QWidget {
    Q_OBJECT
public:
    struct Options {
        bool draevo = false;
        bool slim = false;
        bool offline = false;
        bool canAddVaults = false;
        bool canDownloadOffline = false;
        std::function<void()> refresh;
        std::function<void()> addVault;
        std::function<void()> downloadAll;
    };

    DesktopMainNavigationVaultListItem(state::DesktopMainNavigationController& controller, Options options,
                                       QWidget* content, QWidget* parent = nullptr);

    // The menu's items as the button would show them; empty when the header has no menu.
    QMenu* buildMenu();
    QToolButton* menuButton() const { return menuButton_; }
    QWidget* header() const { return header_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    state::DesktopMainNavigationController& controller_;
    Options options_;
    QWidget* header_ = nullptr;
    QToolButton* menuButton_ = nullptr;
};

}  // namespace tessary
