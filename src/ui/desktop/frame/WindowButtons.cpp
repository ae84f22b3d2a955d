#include "ui/desktop/frame/WindowButtons.h"

#include "core/host/SharedPreferences.h"
#include "core/state/space/ApplicationNotifier.h"
#include "ui/desktop/frame/MainWindowEvents.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace tessary {

WindowButton::WindowButton(Kind kind, QWidget* parent) : QAbstractButton(parent), kind_(kind) {
    setFixedSize(sizeHint());
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::NoFocus);
    setKind(kind);
}

void WindowButton::setKind(Kind kind) {
    kind_ = kind;
    static const char* const names[] = {"windowMinimize", "windowMaximize", "windowRestore", "windowClose"};
    setObjectName(QString::fromLatin1(names[static_cast<int>(kind)]));
    static const char* const accessible[] = {"Minimize", "Maximize", "Restore", "Close"};
    setAccessibleName(QString::fromLatin1(accessible[static_cast<int>(kind)]));
    update();
}

QColor WindowButton::background(Kind kind, bool hovered, bool pressed) {
    if (kind == Kind::Close) {
        if (pressed)
            return QColor(0x8b, 0x00, 0x00);
        return hovered ? QColor(Qt::red) : QColor(Qt::transparent);
    }
    QColor veil(Qt::white);
    if (pressed)
        veil.setAlphaF(0.38);
    else if (hovered)
        veil.setAlphaF(0.12);
    else
        return QColor(Qt::transparent);
    return veil;
}

void WindowButton::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void WindowButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void WindowButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), background(kind_, hovered_, isDown()));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 1.0));
    const QPointF centre = QRectF(rect()).center();
    const double half = 5.0;
    const QRectF glyph(centre.x() - half, centre.y() - half, 2 * half, 2 * half);
    switch (kind_) {
        case Kind::Minimize:
            painter.drawLine(QPointF(glyph.left(), centre.y()), QPointF(glyph.right(), centre.y()));
            break;
        case Kind::Maximize:
            painter.drawRect(glyph);
            break;
        case Kind::Restore:
            painter.drawRect(glyph.adjusted(0, 2, -2, 0));
            painter.drawPolyline(QPolygonF{
                QPointF(glyph.left() + 2, glyph.top() + 2), QPointF(glyph.left() + 2, glyph.top()), glyph.topRight(),
                QPointF(glyph.right(), glyph.bottom() - 2), QPointF(glyph.right() - 2, glyph.bottom() - 2)});
            break;
        case Kind::Close:
            painter.drawLine(glyph.topLeft(), glyph.bottomRight());
            painter.drawLine(glyph.topRight(), glyph.bottomLeft());
            break;
    }
}

WindowButtons::WindowButtons(state::ApplicationNotifier& application, MainWindowEvents& events,
                             SharedPreferences& preferences, QWidget* parent)
    : QWidget(parent), application_(application), events_(events), preferences_(preferences) {
    setObjectName(QStringLiteral("windowButtons"));
    setFixedHeight(40);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    minimize_ = new WindowButton(WindowButton::Kind::Minimize, this);
    maximize_ = new WindowButton(WindowButton::Kind::Maximize, this);
    close_ = new WindowButton(WindowButton::Kind::Close, this);
    for (WindowButton* button : {minimize_, maximize_, close_})
        layout->addWidget(button);
    connect(minimize_, &QAbstractButton::clicked, this, &WindowButtons::minimize);
    connect(maximize_, &QAbstractButton::clicked, this, &WindowButtons::toggleMaximized);
    connect(close_, &QAbstractButton::clicked, this, &WindowButtons::close);
    connect(&application_, &state::ApplicationNotifier::changed, this, &WindowButtons::follow);
    follow();
}

void WindowButtons::follow() {
    maximize_->setKind(application_.windowMaximized() ? WindowButton::Kind::Restore : WindowButton::Kind::Maximize);
}

void WindowButtons::minimize() {
    window()->showMinimized();
    events_.lockAfterMinimizeButton();
}

void WindowButtons::toggleMaximized() {
    const bool maximize = !application_.windowMaximized();
    if (maximize)
        window()->showMaximized();
    else
        window()->showNormal();
    application_.setWindowMaximized(maximize);
    preferences_.setBool(QStringLiteral("windowMaximized"), maximize);
}

void WindowButtons::close() {
    // The window's close event applies "minimizeOnClose": hide and lock on pause, or close everything.
    window()->close();
}

}  // namespace tessary
