#include "ui/desktop/menubar/DesktopMenuBarIcon.h"

#include "ui/kit/Theme.h"

#include <QEnterEvent>
#include <QFrame>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace tessary {

DesktopMenuBarIcon::DesktopMenuBarIcon(Options options, QWidget* parent)
    : QAbstractButton(parent), options_(std::move(options)) {
    setCursor(Qt::PointingHandCursor);
    setEnabled(options_.enabled);
    setAccessibleName(options_.tooltip);
    if (!options_.popup)
        setToolTip(options_.tooltip);
    hide_.setSingleShot(true);
    hide_.setInterval(100);
    connect(&hide_, &QTimer::timeout, this, [this] {
        if (!hovered_ && !overPanel_)
            closePopup();
    });
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (options_.onTap)
            options_.onTap();
    });
}

DesktopMenuBarIcon::~DesktopMenuBarIcon() {
    closePopup();
}

QColor DesktopMenuBarIcon::productColor(ProductIconType product) {
    switch (product) {
        case ProductIconType::Authenticator:
            return QColor(0x0F, 0xB8, 0x00);
        case ProductIconType::Personal:
            return QColor(0x8E, 0x44, 0xD8);
        case ProductIconType::Business:
            return QColor(0x0A, 0x7F, 0xE6);
        case ProductIconType::Draevo:
            return QColor(0xE6, 0x7C, 0x0A);
        case ProductIconType::Neutral:
            break;
    }
    return QColor(0x9D, 0xDA, 0xFB);
}

void DesktopMenuBarIcon::openPopup() {
    if (!options_.popup || panel_)
        return;
    // A window of its own beside the bar, so that it may reach over the main content.
    panel_ = new QFrame(window(), Qt::ToolTip | Qt::FramelessWindowHint);
    panel_->setObjectName(QStringLiteral("menuBarPopup"));
    panel_->setAttribute(Qt::WA_DeleteOnClose);
    const kit::Theme& theme = kit::Theme::of(this);
    panel_->setStyleSheet(
        QStringLiteral("#menuBarPopup { background: %1; border: 1px solid %2; border-radius: 4px; }")
            .arg(theme.color(kit::Token::fillMenu).name(), theme.color(kit::Token::borderDefault).name()));
    auto* column = new QVBoxLayout(panel_);
    column->setContentsMargins(5, 5, 5, 5);
    column->addWidget(options_.popup());
    panel_->setFixedWidth(350);
    panel_->adjustSize();
    panel_->installEventFilter(this);
    panel_->move(mapToGlobal(QPoint(width() + 4, 0)));
    panel_->show();
}

void DesktopMenuBarIcon::closePopup() {
    overPanel_ = false;
    if (panel_)
        panel_->close();
}

void DesktopMenuBarIcon::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    hovered_ = true;
    hide_.stop();
    openPopup();
    update();
}

void DesktopMenuBarIcon::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    hovered_ = false;
    hide_.start();
    update();
}

bool DesktopMenuBarIcon::eventFilter(QObject* watched, QEvent* event) {
    if (watched == panel_) {
        if (event->type() == QEvent::Enter) {
            overPanel_ = true;
            hide_.stop();
        } else if (event->type() == QEvent::Leave) {
            overPanel_ = false;
            hide_.start();
        }
    }
    return QAbstractButton::eventFilter(watched, event);
}

void DesktopMenuBarIcon::paintEvent(QPaintEvent*) {
    const kit::Theme& theme = kit::Theme::navigation();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF tile = QRectF(rect()).adjusted(6, 2, -6, -2);
    if (options_.selected || (hovered_ && isEnabled())) {
        QPainterPath path;
        path.addRoundedRect(tile, 8, 8);
        QColor fill = options_.selected ? theme.color(kit::Token::fillActive) : theme.color(kit::Token::overlayHover);
        painter.fillPath(path, fill);
    }
    QColor ink = theme.color(kit::Token::text200);
    if (!isEnabled())
        ink.setAlphaF(0.35);
    const int size = 22;
    const QPixmap glyph = kit::Icons::pixmap(options_.glyph, size, ink, devicePixelRatioF());
    painter.drawPixmap(QPointF((width() - size) / 2.0, (height() - size) / 2.0), glyph);
    if (options_.selected) {
        // The product badge: a dot in the product's colour at the lower right of the glyph.
        const QPointF centre(width() / 2.0 + size / 2.0, height() / 2.0 + size / 2.0 - 2);
        painter.setPen(QPen(theme.color(kit::Token::fillApp), 2));
        painter.setBrush(productColor(options_.product));
        painter.drawEllipse(centre, 5, 5);
    }
}

}  // namespace tessary
