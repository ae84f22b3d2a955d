#pragma once

#include "ui/desktop/navigation/DesktopMainNavigation.h"
#include "ui/desktop/navigation/DesktopVaultTitleTile.h"

#include <QWidget>

class QStackedWidget;
class QToolButton;

namespace tessary::state {
class WindowContext;
}

namespace tessary {

class DesktopTabbedView;

// What the views of a Kestrin and a Draevo space share: the navigation column at the left, with its button
// that switches it between open and slim, and the space's main area beside it. The edition's view fills the
// column's inputs from the window's state.
class DesktopSpaceView : public QWidget {
    Q_OBJECT
public:
    // `tile`: what the title tile of the vault on screen reads; `spaceId`: whose tabs the view shows.
    DesktopSpaceView(state::WindowContext& context, const QString& spaceId, NavigationInputs inputs,
                     DesktopVaultTitleTile::Inputs tile, QWidget* parent = nullptr);

    DesktopMainNavigation* navigation() const { return navigation_; }
    QToolButton* navigationToggle() const { return toggle_; }
    DesktopVaultTitleTile* titleTile() const { return tile_; }
    // The main area: the pages of the space's tabs, the first one showing the space's current view.
    QStackedWidget* mainArea() const { return main_; }
    DesktopTabbedView* tabbedView() const { return tabbed_; }

protected:
    state::WindowContext& context_;

private:
    void followSlimFlag();

    DesktopMainNavigation* navigation_ = nullptr;
    QToolButton* toggle_ = nullptr;
    DesktopVaultTitleTile* tile_ = nullptr;
    QStackedWidget* main_ = nullptr;
    DesktopTabbedView* tabbed_ = nullptr;
};

}  // namespace tessary
