#include "ui/kit/IconButton.h"

#include "core/i18n/Translate.h"
#include "ui/kit/ColorMath.h"
#include "ui/kit/Theme.h"

#include <QEvent>
#include <QPainter>

namespace tessary::kit {

IconButton::IconButton(Icon icon, const QString& message, QWidget* parent, int size)
    : QPushButton(parent), icon_(icon), size_(size) {
    setProperty("kitRole", QStringLiteral("iconButton"));
    setToolTip(message);
    setAccessibleName(message.isEmpty() ? translate(QStringLiteral("lblIcon")) : message);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(size + 12, size + 12);
    setFocusPolicy(Qt::TabFocus);
}

void IconButton::setIconGlyph(Icon icon) {
    icon_ = icon;
    update();
}

void IconButton::setColor(const QColor& color) {
    color_ = color;
    update();
}

void IconButton::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QPushButton::enterEvent(event);
}

void IconButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QPushButton::leaveEvent(event);
}

void IconButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange)
        update();
    QPushButton::changeEvent(event);
}

void IconButton::paintEvent(QPaintEvent*) {
    const Theme& theme = Theme::of(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (hovered_ && isEnabled()) {
        const QColor highlight = color_.isValid() ? QColor::fromRgba(ColorMath::withOpacity(color_.rgba(), 0.2))
                                                  : theme.color(Token::fillActive);
        painter.setPen(Qt::NoPen);
        painter.setBrush(highlight);
        painter.drawRoundedRect(rect(), 6, 6);
    }
    QColor iconColor;
    if (!isEnabled()) {
        iconColor = theme.color(Token::iconDisabled);
    } else if (color_.isValid()) {
        iconColor = hovered_ ? color_ : QColor::fromRgba(ColorMath::withOpacity(color_.rgba(), 0.8));
    } else {
        iconColor = hovered_ ? theme.color(Token::text400) : theme.color(Token::icon300);
    }
    const QPixmap pixmap = Icons::pixmap(icon_, size_, iconColor, devicePixelRatioF());
    painter.drawPixmap(QPointF((width() - size_) / 2.0, (height() - size_) / 2.0), pixmap);
    if (hasFocus()) {
        painter.setPen(QPen(theme.color(Token::borderFocus), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }
}

}  // namespace tessary::kit
