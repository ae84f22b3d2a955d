#pragma once

#include "core/state/context/TabsNotifier.h"

#include <QWidget>

class QStackedWidget;
class QTabBar;

namespace tessary {

// The tab strip of a space over the pages of its tabs. It draws the space's tab set, reports the user's
// picks and close clicks to it, and never removes a tab itself: when the set loses a tab it runs that tab's
// close check and, when the check refuses, brings the tab back.
class DesktopTabbedView : public QWidget {
    Q_OBJECT
public:
    // `pages` holds the tabs' content; it becomes a child of this view.
    DesktopTabbedView(state::TabsNotifier& tabs, QStackedWidget* pages, QWidget* parent = nullptr);

    QTabBar* tabBar() const { return bar_; }
    QStackedWidget* pages() const { return pages_; }

private:
    void follow();
    void runCloseCheck(const state::SpaceTab& tab);

    state::TabsNotifier& tabs_;
    QTabBar* bar_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    state::SpaceTabs shown_;
    bool drawing_ = false;
};

}  // namespace tessary
