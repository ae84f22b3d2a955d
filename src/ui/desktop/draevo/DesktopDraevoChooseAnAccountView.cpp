#include "ui/desktop/draevo/DesktopDraevoChooseAnAccountView.h"

#include "ui/kit/FormFrame.h"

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

}  // namespace tessary
