#include "ui/desktop/pending/DesktopPendingView.h"

#include "core/i18n/Translate.h"
#include "ui/desktop/pending/StatusCards.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace tessary {

DesktopPendingView::DesktopPendingView(Record record, SignIn signIn, QWidget* parent)
    : QWidget(parent), record_(std::move(record)), signIn_(std::move(signIn)) {
    setObjectName(QStringLiteral("desktopPendingView"));
    pending::useTextColours(this);
    if (const auto* draevo = std::get_if<DraevoApplication>(&record_)) {
        name_ = draevo->serverName.value_or(QString());
        if (name_.isEmpty())
            name_ = QStringLiteral("DRAEVO Server");
        address_ = draevo->serverUrl.value_or(QString());
    } else if (const auto* kestrin = std::get_if<BusinessApplication>(&record_)) {
        name_ = QStringLiteral("Kestrin Business");
        address_ = kestrin->url.value_or(QString());
    }
    if (!std::holds_alternative<std::monostate>(record_) && address_.isEmpty())
        address_ = QStringLiteral("Unknown URL");

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* inner = new QWidget(scroll);
    holder_ = new QVBoxLayout(inner);
    holder_->setAlignment(Qt::AlignCenter);
    scroll->setWidget(inner);
    outer->addWidget(scroll);
    almostThere(false);
}

void DesktopPendingView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const bool room = hasRoomForPicture(event->size().width());
    if (room != withPicture_)
        almostThere(room);
    // The card takes the room there is, held between 300 and 700.
    card_->setFixedWidth(std::clamp(event->size().width() - 48, 300, 700));
}

void DesktopPendingView::almostThere(bool withPicture) {
    withPicture_ = withPicture;
    if (card_)
        card_->deleteLater();
    card_ = pending::framedCard(this);
    card_->setFixedWidth(std::clamp(width() - 48, 300, 700));
    auto* row = new QHBoxLayout(card_);
    row->setContentsMargins(24, 24, 24, 24);
    row->setSpacing(24);
    if (withPicture)
        row->addWidget(pending::picture(QStringLiteral("velmora"), 160, card_), 0, Qt::AlignVCenter);
    auto* column = new QVBoxLayout();
    column->setSpacing(12);
    column->addWidget(pending::boldTitle(QStringLiteral("YoureAlmostThere"), 18, card_));
    column->addWidget(
        pending::bodyText(translate(QStringLiteral("LoginToCompleteTheConfiguration"), QStringList{QString()}), card_));
    column->addWidget(pending::spaceCard(name_, address_, login_, card_));
    row->addLayout(column, 1);
    connect(login_, &QPushButton::clicked, this, [this] {
        if (signIn_ && !std::holds_alternative<std::monostate>(record_))
            signIn_(record_);
    });
    holder_->addWidget(card_, 0, Qt::AlignCenter);
}

}  // namespace tessary
