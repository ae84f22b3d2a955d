#include "ui/kit/RichTooltip.h"

#include "core/i18n/Translate.h"
#include "ui/kit/Buttons.h"
#include "ui/kit/Theme.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tessary::kit {

RichTooltip::RichTooltip(QWidget* target, QWidget* content, int showDelayMs) : QObject(target), target_(target) {
    bubble_ = new QFrame(target->window(), Qt::ToolTip | Qt::FramelessWindowHint);
    bubble_->setObjectName(QStringLiteral("richTooltip"));
    bubble_->setProperty("kitRole", QStringLiteral("richTooltip"));
    auto* column = new QVBoxLayout(bubble_);
    column->setContentsMargins(8, 8, 8, 8);
    auto* scroll = new QScrollArea(bubble_);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setWidget(content);
    scroll->setMaximumSize(200, 200);
    column->addWidget(scroll);
    bubble_->hide();
    bubble_->installEventFilter(this);
    target->installEventFilter(this);
    show_.setSingleShot(true);
    show_.setInterval(showDelayMs);
    hide_.setSingleShot(true);
    hide_.setInterval(100);
    connect(&show_, &QTimer::timeout, this, &RichTooltip::showNow);
    connect(&hide_, &QTimer::timeout, this, [this] {
        if (!overBubble_)
            bubble_->hide();
    });
}

bool RichTooltip::isVisible() const {
    return bubble_->isVisible();
}

void RichTooltip::scheduleShow() {
    hide_.stop();
    show_.start();
}

void RichTooltip::scheduleHide() {
    show_.stop();
    hide_.start();
}

void RichTooltip::showNow() {
    if (!target_)
        return;
    bubble_->adjustSize();
    const QWidget* window = target_->window();
    const QPoint topRight = target_->mapTo(window, QPoint(target_->width(), 0));
    QPoint at = target_->mapToGlobal(QPoint(target_->width() + 8, 0));
    if (placeOnLeft(topRight.x(), window->width()))
        at = target_->mapToGlobal(QPoint(-bubble_->width() - 8, (target_->height() - bubble_->height()) / 2));
    bubble_->move(at);
    bubble_->show();
}

bool RichTooltip::eventFilter(QObject* watched, QEvent* event) {
    if (watched == target_) {
        if (event->type() == QEvent::Enter)
            scheduleShow();
        else if (event->type() == QEvent::Leave)
            scheduleHide();
    } else if (watched == bubble_) {
        if (event->type() == QEvent::Enter) {
            overBubble_ = true;
            hide_.stop();
        } else if (event->type() == QEvent::Leave) {
            overBubble_ = false;
            scheduleHide();
        }
    }
    return QObject::eventFilter(watched, event);
}

SplitFilledButton::SplitFilledButton(const QString& labelKey, const QList<QAction*>& menuActions, QWidget* parent)
    : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    main_ = makeButton(labelKey, ButtonVariant::Filled, ButtonSize::Medium, this);
    main_->setStyleSheet(
        QStringLiteral("QPushButton { border-top-right-radius: 0px; border-bottom-right-radius: 0px; }"));
    menu_ = new QPushButton(this);
    menu_->setObjectName(QStringLiteral("splitMenu"));
    menu_->setAccessibleName(translate(QStringLiteral("lblMoreActions")));
    setButtonStyle(menu_, ButtonVariant::Filled);
    menu_->setStyleSheet(
        QStringLiteral("QPushButton { border-top-left-radius: 0px; border-bottom-left-radius: 0px; "
                       "min-width: 22px; padding: 6px 6px; border-left: 1px solid #47FFFFFF; }"
                       "QPushButton::menu-indicator { image: none; width: 0px; }"));
    menu_->setIcon(Icons::icon(qIcon(59788), 16, Qt::white));
    auto* menu = new QMenu(menu_);
    menu->addActions(menuActions);
    menu_->setMenu(menu);
    row->addWidget(main_);
    row->addWidget(menu_);
    connect(main_, &QPushButton::clicked, this, &SplitFilledButton::pressed);
}

QWidget* makeKeyChip(const QString& key, QWidget* parent) {
    auto* chip = new QLabel(translate(key), parent);
    chip->setAlignment(Qt::AlignCenter);
    chip->setMinimumWidth(12 + 12);
    chip->setProperty("kitRole", QStringLiteral("keyChip"));
    return chip;
}

}  // namespace tessary::kit
