#include "ui/desktop/draevo/DesktopDraevoChooseAnAccountView.h"

#include "ui/kit/DialogHost.h"
#include "ui/kit/FormFrame.h"
#include "ui/kit/Theme.h"

#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace tessary {

DesktopDraevoChooseAnAccountView::DesktopDraevoChooseAnAccountView(DraevoApplication account,
                                                                   std::unique_ptr<state::DraevoAccounts> accounts,
                                                                   DesktopDraevoAccountList::Options options,
                                                                   QWidget* parent)
    : QWidget(parent) {
    options.chooser = true;
    setFixedWidth(kFormWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 24);
    layout->addWidget(new kit::FormHeader(QStringLiteral("lblUseAnotherAccount"), this));
    layout->addWidget(kit::makeFormDivider(this));
    auto* box = new QWidget(this);
    box->setFixedSize(500, 400);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    list_ = new DesktopDraevoAccountList(std::move(accounts), std::move(options), box);
    boxLayout->addWidget(list_);
    layout->addWidget(box);
    connect(list_, &DesktopDraevoAccountList::closeRequested, this, &DesktopDraevoChooseAnAccountView::closeRequested);
    QTimer::singleShot(0, this, [this, account] { list_->load(account); });
}

DesktopDraevoChooseAnAccountView* DesktopDraevoChooseAnAccountView::open(
    QWidget* window, const DraevoApplication& account, state::DraevoAccounts::Dependencies dependencies,
    state::DraevoAccounts::Hooks hooks, DesktopDraevoAccountList::Options options) {
    dependencies.mode = state::DraevoAccounts::Mode::Chooser;
    auto* chooser = new DesktopDraevoChooseAnAccountView(
        account, DesktopDraevoAccountList::makeAccounts(std::move(dependencies), std::move(hooks)), std::move(options));
    kit::ModalLayer* layer = kit::DialogHost::of(window).show(chooser, QStringLiteral("draevo-choose-account"));
    connect(chooser, &DesktopDraevoChooseAnAccountView::closeRequested, layer, [layer] { layer->finish({}); });
    return chooser;
}

void DesktopDraevoChooseAnAccountView::paintEvent(QPaintEvent*) {
    DesktopDraevoAccountList::paintCard(this);
}

}  // namespace tessary
