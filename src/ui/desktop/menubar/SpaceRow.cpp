#include "ui/desktop/menubar/SpaceRow.h"

#include "core/i18n/Translate.h"
#include "ui/kit/Avatar.h"
#include "ui/kit/IconButton.h"
#include "ui/kit/Theme.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace tessary {

SpaceRow::SpaceRow(Options options, QWidget* parent) : QWidget(parent), options_(std::move(options)) {
    setObjectName(QStringLiteral("spaceRow"));
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(40);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(10);
    kit::Avatar::Options avatar;
    avatar.size = 28;
    avatar.fontSize = 11;
    row->addWidget(new kit::Avatar(options_.avatarName, avatar, this));

    auto* texts = new QVBoxLayout();
    texts->setSpacing(0);
    auto* title = new QLabel(options_.title, this);
    title->setObjectName(QStringLiteral("spaceTitle"));
    QFont titleFont = title->font();
    titleFont.setPointSize(12);
    title->setFont(titleFont);
    auto* subtitle = new QLabel(options_.subtitle, this);
    subtitle->setObjectName(QStringLiteral("spaceSubtitle"));
    QFont subtitleFont = subtitle->font();
    subtitleFont.setPointSize(10);
    subtitle->setFont(subtitleFont);
    subtitle->setForegroundRole(QPalette::PlaceholderText);
    texts->addWidget(title);
    texts->addWidget(subtitle);
    row->addLayout(texts, 1);

    // The buttons exist only online; they show while the pointer is over the row.
    if (options_.online) {
        if (options_.onReconnect) {
            auto* button = new kit::IconButton(kit::qIcon(60051),
                                               translate(QStringLiteral("DoubleClickOnTabAction_Reconnect")), this);
            button->setObjectName(QStringLiteral("reconnectSpace"));
            connect(button, &QPushButton::clicked, this, [this] { options_.onReconnect(); });
            reconnect_ = button;
            row->addWidget(button);
        }
        auto* button = new kit::IconButton(kit::qIcon(59956), translate(QStringLiteral("lblLogout")), this);
        button->setObjectName(QStringLiteral("logoutSpace"));
        connect(button, &QPushButton::clicked, this, [this] {
            if (options_.onLogout)
                options_.onLogout();
        });
        logout_ = button;
        row->addWidget(button);
    }
    setHovered(false);
}

void SpaceRow::setHovered(bool hovered) {
    hovered_ = hovered;
    if (reconnect_)
        reconnect_->setVisible(hovered);
    if (logout_)
        logout_->setVisible(hovered);
    update();
}

void SpaceRow::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    setHovered(true);
}

void SpaceRow::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    setHovered(false);
}

void SpaceRow::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && options_.onTap)
        options_.onTap();
}

void SpaceRow::paintEvent(QPaintEvent*) {
    if (!options_.selected && !hovered_)
        return;
    const kit::Theme& theme = kit::Theme::of(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
    painter.fillPath(path, theme.color(options_.selected ? kit::Token::fillBrand300 : kit::Token::overlayHover));
}

}  // namespace tessary
