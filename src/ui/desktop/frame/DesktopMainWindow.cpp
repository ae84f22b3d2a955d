#include "ui/desktop/frame/DesktopMainWindow.h"

#include "ui/desktop/frame/DesktopBaseView.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace tessary {

DesktopMainWindow::DesktopMainWindow(SharedPreferences& preferences, MethodChannel& channel, QWidget* parent)
    : QMainWindow(parent), events_(preferences, channel) {
    setObjectName(QStringLiteral("desktopMainWindow"));
    setWindowFlag(Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Tessary"));
    setAccessibleName(QStringLiteral("Tessary"));

    auto* start = new QWidget(this);
    start->setObjectName(QStringLiteral("startView"));
    auto* layout = new QVBoxLayout(start);
    auto* title = new QLabel(QStringLiteral("Tessary"), start);
    title->setObjectName(QStringLiteral("startTitle"));
    title->setAlignment(Qt::AlignCenter);
    QFont font = title->font();
    font.setPointSize(font.pointSize() * 2);
    font.setBold(true);
    title->setFont(font);
    layout->addStretch();
    layout->addWidget(title);
    layout->addStretch();
    setCentralWidget(start);
}

void DesktopMainWindow::setFrame(DesktopBaseView* frame) {
    frame_ = frame;
    setCentralWidget(frame);
}

void DesktopMainWindow::closeEvent(QCloseEvent* event) {
    if (events_.onWindowClose()) {
        // Kept running in the tray.
        event->ignore();
        hide();
        return;
    }
    event->accept();
}

void DesktopMainWindow::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    if (!event->spontaneous() || isMinimized())
        return;
    events_.onWindowHidden();
}

void DesktopMainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (isVisible())
        events_.onWindowResized(size(), isMaximized());
}

void DesktopMainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    const auto previous = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    const auto now = windowState();
    if (now.testFlag(Qt::WindowMinimized) && !previous.testFlag(Qt::WindowMinimized))
        events_.onWindowMinimize();
    if (now.testFlag(Qt::WindowFullScreen) != previous.testFlag(Qt::WindowFullScreen)) {
        if (now.testFlag(Qt::WindowFullScreen))
            events_.onWindowEnterFullScreen(now.testFlag(Qt::WindowMaximized));
        else
            events_.onWindowLeaveFullScreen(now.testFlag(Qt::WindowMaximized));
    } else if (now.testFlag(Qt::WindowMaximized) != previous.testFlag(Qt::WindowMaximized)) {
        events_.syncWindowMaximizedState(now.testFlag(Qt::WindowMaximized));
    }
}

}  // namespace tessary
