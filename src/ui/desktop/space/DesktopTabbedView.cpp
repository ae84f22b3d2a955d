#include "ui/desktop/space/DesktopTabbedView.h"

#include <QPointer>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include <utility>

namespace tessary {

DesktopTabbedView::DesktopTabbedView(state::TabsNotifier& tabs, QStackedWidget* pages, QWidget* parent)
    : QWidget(parent), tabs_(tabs), pages_(pages) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    bar_ = new QTabBar(this);
    bar_->setObjectName(QStringLiteral("spaceTabBar"));
    bar_->setDocumentMode(true);
    bar_->setExpanding(false);
    bar_->setTabsClosable(true);
    column->addWidget(bar_);
    column->addWidget(pages_, 1);

    connect(bar_, &QTabBar::currentChanged, this, [this](int position) {
        if (!drawing_ && position >= 0)
            tabs_.onTabSelected(position);
    });
    // A close click only asks the set; the tab goes when the set drops it.
    connect(bar_, &QTabBar::tabCloseRequested, this, [this](int position) { tabs_.closeTab(position, false, true); });
    connect(&tabs_, &state::TabsNotifier::changed, this, &DesktopTabbedView::follow);
    shown_ = tabs_.state();
    follow();
}

void DesktopTabbedView::follow() {
    const state::SpaceTabs old = std::exchange(shown_, tabs_.state());
    drawing_ = true;
    while (bar_->count() > 0)
        bar_->removeTab(bar_->count() - 1);
    for (const state::SpaceTab& tab : shown_.spaceTabs) {
        const int at = bar_->addTab(tab.tabData->title);
        if (!tab.tabData->closable)  // only closable tabs keep their close button
            bar_->setTabButton(at, QTabBar::RightSide, nullptr);
        // A page without a home joins the stack; one another view of the space holds (the view being
        // replaced, not yet gone) stays where it is.
        if (auto* content = qobject_cast<QWidget*>(tab.tabData->content.data()); content && !content->parentWidget())
            pages_->addWidget(content);
    }
    if (shown_.selectedIndex >= 0 && shown_.selectedIndex < shown_.spaceTabs.size()) {
        bar_->setCurrentIndex(shown_.selectedIndex);
        auto* content = qobject_cast<QWidget*>(shown_.spaceTabs[shown_.selectedIndex].tabData->content.data());
        if (content && pages_->indexOf(content) >= 0)
            pages_->setCurrentWidget(content);
    }
    drawing_ = false;

    for (const state::SpaceTab& tab : old.spaceTabs) {
        if (!shown_.find(tab.id)) {
            runCloseCheck(tab);
            break;
        }
    }
}

void DesktopTabbedView::runCloseCheck(const state::SpaceTab& tab) {
    const QString id = tab.id;
    if (tab.type != state::TabType::Session || !tab.sessionEditor || !tab.sessionEditor->onClose) {
        tabs_.forgetRemovedTab(id);
        return;
    }
    QPointer<DesktopTabbedView> alive(this);
    state::TabsNotifier* tabs = &tabs_;
    tab.sessionEditor->onClose(tab.sessionEditor->forceClose, id, [alive, tabs, id](bool mayClose) {
        if (!alive)
            return;
        if (mayClose) {
            tabs->forgetRemovedTab(id);
            return;
        }
        tabs->restoreTab(id);
        // Back in the strip, a later close by the program ends it without asking.
        tabs->updateSessionEditorState(true, id);
    });
}

}  // namespace tessary
