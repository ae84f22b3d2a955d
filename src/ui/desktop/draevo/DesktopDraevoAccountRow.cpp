#include "ui/desktop/draevo/DesktopDraevoAccountRow.h"

#include "ui/kit/Avatar.h"
#include "ui/kit/Buttons.h"
#include "ui/kit/TextStyles.h"
#include "ui/kit/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessary {

DesktopDraevoAccountRow::DesktopDraevoAccountRow(DraevoApplication account, Content content, QWidget* parent)
    : kit::TapTile(content.title, parent), account_(std::move(account)), content_(std::move(content)) {
    setMinimumHeight(56);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(12);
    row->addWidget(new kit::Avatar(content_.avatarName, kit::Avatar::Options{36, 18, 13}, this));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    // Names stay on one line; a long one is cut at the row's end rather than pushing the buttons away.
    auto* title = kit::makeTextLabel(content_.title, 14, content_.current ? 600 : 400, kit::TextTone::Strong, this);
    title->setWordWrap(false);
    title->setMinimumWidth(1);
    title->setToolTip(content_.title);
    texts->addWidget(title);
    if (!content_.subtitle.isEmpty()) {
        auto* subtitle = kit::makeTextLabel(content_.subtitle, 12, 400, kit::TextTone::Muted, this);
        subtitle->setWordWrap(false);
        subtitle->setMinimumWidth(1);
        texts->addWidget(subtitle);
    }
    row->addLayout(texts, 1);
    logOff_ = kit::makeButton(QStringLiteral("lblLogOff"), kit::ButtonVariant::Text, kit::ButtonSize::Small, this);
    connect(logOff_, &QPushButton::clicked, this, &DesktopDraevoAccountRow::logOffClicked);
    row->addWidget(logOff_);
    if (content_.showSettings) {
        settings_ =
            kit::makeButton(QStringLiteral("lblSettings"), kit::ButtonVariant::Text, kit::ButtonSize::Small, this);
        connect(settings_, &QPushButton::clicked, this, &DesktopDraevoAccountRow::settingsClicked);
        row->addWidget(settings_);
    }
    showButtons(false);
}

bool DesktopDraevoAccountRow::buttonsShown() const {
    return !logOff_->isHidden();
}

void DesktopDraevoAccountRow::showButtons(bool shown) {
    // Offline there is nothing to sign off from or to set.
    const bool visible = shown && content_.online;
    logOff_->setVisible(visible);
    if (settings_)
        settings_->setVisible(visible);
    update();
}

void DesktopDraevoAccountRow::hoverChanged() {
    showButtons(isHovered());
}

void DesktopDraevoAccountRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isHovered() || buttonsShown()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kit::Theme::of(this).color(kit::Token::overlayHover));
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
    }
    kit::drawFocusRing(painter, this, QRectF(rect()).adjusted(1, 1, -1, -1), 8);
}

}  // namespace tessary
