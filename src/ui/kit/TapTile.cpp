#include "ui/kit/TapTile.h"

#include "ui/kit/Theme.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tessary::kit {

TapTile::TapTile(const QString& accessibleName, QWidget* parent) : QWidget(parent) {
    setAccessibleName(accessibleName);
    setAttribute(Qt::WA_Hover);
    setTapEnabled(true);
}

void TapTile::setTapEnabled(bool enabled) {
    tapEnabled_ = enabled;
    setFocusPolicy(enabled ? Qt::StrongFocus : Qt::NoFocus);
    setCursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

void TapTile::tap() {
    if (tapEnabled_ && isEnabled())
        activate();
}

void TapTile::activate() {
    Q_EMIT tapped();
}

void TapTile::enterEvent(QEnterEvent* event) {
    hovered_ = tapEnabled_;
    hoverChanged();
    update();
    QWidget::enterEvent(event);
}

void TapTile::leaveEvent(QEvent* event) {
    hovered_ = false;
    hoverChanged();
    update();
    QWidget::leaveEvent(event);
}

void TapTile::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        tap();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void TapTile::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (tapEnabled_) {
                tap();
                return;
            }
            break;
        default:
            break;
    }
    QWidget::keyPressEvent(event);
}

void drawFocusRing(QPainter& painter, const QWidget* widget, const QRectF& box, qreal radius) {
    if (!widget->hasFocus())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Theme::of(widget).color(Token::borderFocus), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), radius, radius);
    painter.restore();
}

}  // namespace tessary::kit
