#include "ui/desktop/frame/DesktopTitleBar.h"

#include "ui/desktop/frame/WindowButtons.h"
#include "ui/kit/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace tessary {

DesktopTitleBar::DesktopTitleBar(WindowButtons* buttons, QWidget* parent) : QWidget(parent), buttons_(buttons) {
    setObjectName(QStringLiteral("titleBar"));
    setFixedHeight(40);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 0, 0, 0);
    layout->setSpacing(8);
    auto* mark = new QLabel(QStringLiteral("Tessary"), this);
    mark->setObjectName(QStringLiteral("productMark"));
    QFont font = mark->font();
    font.setBold(true);
    mark->setFont(font);
    mark->setStyleSheet(QStringLiteral("color: white;"));
    layout->addWidget(mark);
    menus_ = new QWidget(this);
    menus_->setObjectName(QStringLiteral("titleBarMenus"));
    auto* menuLayout = new QHBoxLayout(menus_);
    menuLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(menus_);
    // The rest of the bar is the drag area.
    layout->addStretch(1);
    buttons_->setParent(this);
    layout->addWidget(buttons_);
}

void DesktopTitleBar::setLocked(bool locked) {
    menus_->setVisible(!locked);
}

void DesktopTitleBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        if (QWindow* handle = window()->windowHandle())
            handle->startSystemMove();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void DesktopTitleBar::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        buttons_->toggleMaximized();
        event->accept();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

void DesktopTitleBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kit::Theme::navigation().color(kit::Token::fillApp));
}

}  // namespace tessary
