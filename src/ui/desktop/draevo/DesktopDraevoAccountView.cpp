#include "ui/desktop/draevo/DesktopDraevoAccountView.h"

#include "core/services/draevo/DraevoEnvironment.h"
#include "ui/kit/DialogHost.h"
#include "ui/kit/Theme.h"

#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace tessary {

DesktopDraevoAccountView::DesktopDraevoAccountView(std::optional<QString> userId,
                                                   std::optional<DraevoApplication> account,
                                                   std::unique_ptr<state::DraevoAccounts> accounts,
                                                   DesktopDraevoAccountList::Options options, QWidget* parent)
    : QWidget(parent), userId_(std::move(userId)) {
    options.chooser = false;
    setFixedWidth(kWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    list_ = new DesktopDraevoAccountList(std::move(accounts), std::move(options), this);
    layout->addWidget(list_);
    connect(list_, &DesktopDraevoAccountList::closeRequested, this, &DesktopDraevoAccountView::closeRequested);
    if (account && userId_)
        account->userID = userId_;
    // The accounts are read after the first layout, so the pane shows at once with its placeholders.
    QTimer::singleShot(0, this, [this, account] { list_->load(account); });
}

DesktopDraevoAccountView* DesktopDraevoAccountView::open(QWidget* window,
                                                         state::DraevoAccounts::Dependencies dependencies,
                                                         state::DraevoAccounts::Hooks hooks,
                                                         DesktopDraevoAccountList::Options options) {
    dependencies.mode = state::DraevoAccounts::Mode::Pane;
    const auto space = dependencies.environment.currentSpace();
    auto* pane = new DesktopDraevoAccountView(
        space ? space->userID : std::nullopt, space,
        DesktopDraevoAccountList::makeAccounts(std::move(dependencies), std::move(hooks)), std::move(options));
    kit::ModalLayer* layer = kit::DialogHost::of(window).show(pane, QStringLiteral("draevo-account-pane"), true,
                                                              kit::ModalLayer::Placement::Right);
    connect(pane, &DesktopDraevoAccountView::closeRequested, layer, [layer] { layer->finish({}); });
    return pane;
}

void DesktopDraevoAccountView::paintEvent(QPaintEvent*) {
    DesktopDraevoAccountList::paintCard(this);
}

}  // namespace tessary
