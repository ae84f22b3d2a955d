#include "ui/desktop/space/DesktopSpaceView.h"

#include "core/i18n/Translate.h"
#include "core/state/context/WindowContext.h"
#include "core/state/navigation/DesktopMainNavigationController.h"
#include "ui/desktop/space/DesktopTabbedView.h"
#include "ui/kit/Feedback.h"

#include <QHBoxLayout>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace tessary {

DesktopSpaceView::DesktopSpaceView(state::WindowContext& context, const QString& spaceId, NavigationInputs inputs,
                                   DesktopVaultTitleTile::Inputs tile, QWidget* parent)
    : QWidget(parent), context_(context) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    state::DesktopMainNavigationController& controller = context.mainNavigation();
    navigation_ = new DesktopMainNavigation(controller, std::move(inputs), this);
    navigation_->setObjectName(QStringLiteral("mainNavigation"));
    row->addWidget(navigation_);

    auto* mainColumn = new QVBoxLayout();
    mainColumn->setContentsMargins(0, 0, 0, 0);
    toggle_ = new QToolButton(this);
    toggle_->setObjectName(QStringLiteral("mainNavigationToggle"));
    toggle_->setAutoRaise(true);
    toggle_->setToolTip(translate(QStringLiteral("lblToggleNavigation")));
    connect(toggle_, &QToolButton::clicked, this,
            [&controller] { controller.setIsSlimMenu(!controller.isSlimMenu()); });
    mainColumn->addWidget(toggle_, 0, Qt::AlignLeft);
    main_ = new QStackedWidget(this);
    main_->setObjectName(QStringLiteral("spaceMainArea"));
    // The space's current view: the title tile of the vault on screen above the vault's view, which takes
    // the empty view's place once it exists.
    auto* current = new QWidget(main_);
    auto* currentColumn = new QVBoxLayout(current);
    currentColumn->setContentsMargins(16, 8, 16, 0);
    tile_ = new DesktopVaultTitleTile(controller, std::move(tile), current);
    currentColumn->addWidget(tile_);
    currentColumn->addWidget(new kit::EmptyData(translate(QStringLiteral("lblDataSource")), current), 1);
    main_->addWidget(current);
    // The space's tabs outlive this view; the main tab shows this view's current page from now on.
    state::TabsNotifier& tabs = context.tabs().get(spaceId);
    tabs.updateMainTab(current);
    tabbed_ = new DesktopTabbedView(tabs, main_, this);
    mainColumn->addWidget(tabbed_, 1);
    row->addLayout(mainColumn, 1);

    connect(&controller, &state::DesktopMainNavigationController::changed, this, &DesktopSpaceView::followSlimFlag);
    followSlimFlag();
}

void DesktopSpaceView::followSlimFlag() {
    // The column sets its own width; the button shows which way it goes.
    const bool slim = context_.mainNavigation().isSlimMenu();
    toggle_->setArrowType(slim ? Qt::RightArrow : Qt::LeftArrow);
}

}  // namespace tessary
