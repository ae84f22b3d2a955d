#include "ui/desktop/draevo/DesktopDraevoAccountList.h"

#include "core/host/StringHelper.h"
#include "core/i18n/Translate.h"
#include "ui/desktop/draevo/DesktopDraevoAccountRow.h"
#include "ui/kit/DialogHost.h"
#include "ui/kit/Feedback.h"
#include "ui/kit/FormFrame.h"
#include "ui/kit/Icons.h"
#include "ui/kit/ListTile.h"
#include "ui/kit/Notices.h"
#include "ui/kit/TextStyles.h"
#include "ui/kit/Theme.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLayoutItem>
#include <QPainter>
#include <QVBoxLayout>

namespace tessary {
namespace {

const kit::Icon kAddIcon = kit::materialIcon(0xe7fe);  // person_add

QString decoded(const std::optional<QString>& text) {
    return StringHelper::utf8Decode(text);
}

}  // namespace

DesktopDraevoAccountList::DesktopDraevoAccountList(std::unique_ptr<state::DraevoAccounts> accounts, Options options,
                                                   QWidget* parent)
    : QWidget(parent), accounts_(std::move(accounts)), options_(std::move(options)) {
    accounts_->setParent(nullptr);
    content_ = new QVBoxLayout(this);
    content_->setContentsMargins(0, 0, 0, 0);
    content_->setSpacing(4);
    connect(accounts_.get(), &state::DraevoAccounts::changed, this, &DesktopDraevoAccountList::rebuild);
    connect(accounts_.get(), &state::DraevoAccounts::notice, this, &DesktopDraevoAccountList::showNotice);
    connect(accounts_.get(), &state::DraevoAccounts::closeRequested, this, &DesktopDraevoAccountList::closeRequested);
    rebuild();
}

DesktopDraevoAccountList::~DesktopDraevoAccountList() = default;

std::unique_ptr<state::DraevoAccounts> DesktopDraevoAccountList::makeAccounts(
    state::DraevoAccounts::Dependencies dependencies, state::DraevoAccounts::Hooks hooks) {
    if (!hooks.openUrl)
        hooks.openUrl = [](const QUrl& page) { QDesktopServices::openUrl(page); };
    return std::make_unique<state::DraevoAccounts>(std::move(dependencies), std::move(hooks));
}

void DesktopDraevoAccountList::load(const std::optional<DraevoApplication>& account) {
    viewAccount_ = account;
    accounts_->load(account);
}

void DesktopDraevoAccountList::showNotice(const QString& message, bool error, int durationMs) {
    QWidget* window = kit::DialogHost::baseWindow(this);
    const kit::Theme& theme = kit::Theme::of(this);
    kit::NoticeOptions notice;
    notice.durationMs = durationMs;
    kit::Notices::show(window ? window : this, message,
                       theme.color(error ? kit::Token::accentDanger400 : kit::Token::accentSuccess400), notice);
}

void DesktopDraevoAccountList::clearContent() {
    while (QLayoutItem* item = content_->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            // Out of sight at once: the old rows must not show under the new ones until they go.
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

QList<DesktopDraevoAccountRow*> DesktopDraevoAccountList::rows() const {
    QList<DesktopDraevoAccountRow*> found;
    for (int i = 0; i < content_->count(); ++i)
        if (auto* row = qobject_cast<DesktopDraevoAccountRow*>(content_->itemAt(i)->widget()))
            found.append(row);
    return found;
}

int DesktopDraevoAccountList::shimmerCount() const {
    int count = 0;
    for (int i = 0; i < content_->count(); ++i)
        if (qobject_cast<kit::ListTileShimmer*>(content_->itemAt(i)->widget()))
            ++count;
    return count;
}

void DesktopDraevoAccountList::rebuild() {
    clearContent();
    const bool offline = options_.isOffline && options_.isOffline();
    const bool online = !offline;
    const bool chooser = options_.chooser;
    auto& accounts = *accounts_;

    content_->addWidget(
        kit::makeTextLabel(translate(QStringLiteral("lblAccount")), 18, 600, kit::TextTone::Strong, this));
    content_->addWidget(
        kit::makeTextLabel(translate(QStringLiteral("lblCurrentUser")), 12, 400, kit::TextTone::Muted, this));

    // The current account.
    if (!accounts.isLoaded() || !accounts.currentAccount()) {
        content_->addWidget(new kit::ListTileShimmer(true, 36, this));
    } else {
        const DraevoApplication& current = *accounts.currentAccount();
        DesktopDraevoAccountRow::Content row;
        if (chooser) {
            row.title = decoded(current.fullName);
            if (row.title.isEmpty())
                row.title = decoded(current.display);
            row.subtitle = decoded(current.email);
        } else {
            row.title = decoded(current.display);
            row.showSettings = true;
        }
        row.avatarName = decoded(accounts.avatarName());
        row.online = online;
        row.current = true;
        auto* tile = new DesktopDraevoAccountRow(current, row, this);
        tile->setTapEnabled(false);
        connect(tile, &DesktopDraevoAccountRow::logOffClicked, this, [this, current, chooser] {
            if (chooser)
                accounts_->logOff(current, true);
            else
                accounts_->logOffFromPane(current);
        });
        connect(tile, &DesktopDraevoAccountRow::settingsClicked, this, [this] { accounts_->navigateToUserSettings(); });
        content_->addWidget(tile);
    }

    const auto& others = accounts.otherAccounts();
    if (chooser || online || !others.isEmpty()) {
        auto* label =
            kit::makeTextLabel(translate(QStringLiteral("lblUseAnotherAccount")), 12, 400, kit::TextTone::Muted, this);
        useAnother_ = label;
        content_->addWidget(label);
    }

    // The other accounts wait for the view's user.
    const bool waiting =
        !accounts.isLoaded() || !viewAccount_ || !viewAccount_->userID || (chooser && !accounts.currentAccount());
    if (waiting) {
        content_->addWidget(new kit::ListTileShimmer(true, 36, this));
    } else {
        for (const DraevoApplication& other : others) {
            DesktopDraevoAccountRow::Content row;
            row.title = other.display ? decoded(other.display) : QStringLiteral("-");
            row.avatarName = decoded(other.display).isEmpty() ? decoded(other.email) : decoded(other.display);
            row.showSettings = !chooser;
            row.online = online;
            auto* tile = new DesktopDraevoAccountRow(other, row, this);
            connect(tile, &kit::TapTile::tapped, this, [this, other, chooser] {
                if (chooser)
                    accounts_->selectAnotherAccount(other);
                else
                    accounts_->selectFromPane(other);
            });
            connect(tile, &DesktopDraevoAccountRow::logOffClicked, this, [this, other, chooser] {
                if (chooser)
                    accounts_->logOff(other, false);
                else
                    accounts_->logOffFromPane(other);
            });
            connect(tile, &DesktopDraevoAccountRow::settingsClicked, this,
                    [this] { accounts_->navigateToUserSettings(); });
            content_->addWidget(tile);
            if (!chooser)
                content_->addWidget(kit::makeDivider(this));
        }
    }

    // Adding an account: always in the chooser, only online in the pane.
    addRow_.clear();
    if (chooser || online) {
        if (!chooser)
            content_->addWidget(kit::makeDivider(this));
        kit::ListTile::Options tileOptions;
        tileOptions.leading = kAddIcon;
        if (accounts.isSigningIn())
            tileOptions.subtitle = translate(QStringLiteral("lblWaitingForApproval"));
        auto* add = new kit::ListTile(translate(QStringLiteral("lblAddAnotherAccount")), tileOptions, this);
        add->setObjectName(QStringLiteral("lblAddAnotherAccount"));
        connect(add, &kit::TapTile::tapped, this, [this] { accounts_->addAnotherAccount(); });
        addRow_ = add;
        content_->addWidget(add);
    }
    content_->addStretch(1);
}

void DesktopDraevoAccountList::paintCard(QWidget* card) {
    QPainter painter(card);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kit::Theme::of(card).color(kit::Token::fillSurface));
    painter.drawRoundedRect(QRectF(card->rect()), 12, 12);
}

}  // namespace tessary
