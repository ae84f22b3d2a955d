#include "ui/desktop/draevo/DesktopDraevoAccountView.h"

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

}  // namespace tessary
