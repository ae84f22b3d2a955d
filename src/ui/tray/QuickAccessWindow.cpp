#include "ui/tray/QuickAccessWindow.h"

#include "core/state/lock/QuickAccessLockBackend.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace tessary {

QuickAccessWindow::QuickAccessWindow(int windowId, SharedPreferences& preferences, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint),
      channel_(windowId, this),
      preferences_(preferences) {
    setObjectName(QStringLiteral("quickAccessWindow"));
    setAccessibleName(QStringLiteral("Tessary quick access"));
    setWindowTitle(QStringLiteral("Tessary sub window"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Tessary"), this);
    title->setObjectName(QStringLiteral("quickAccessTitle"));
    layout->addWidget(title);
    resize(420, 560);
    channel_.setHandler([this](const QString& method, const Json& arguments) { return handle(method, arguments); });
}

Json QuickAccessWindow::handle(const QString& method, const Json& arguments) {
    if (const auto answer = QuickAccessLockBackend::answerChannel(method, arguments))
        return *answer;
    if (method == QStringLiteral("close")) {
        close();
    } else if (method == QStringLiteral("show")) {
        show();
        raise();
        activateWindow();
    } else if (method == QStringLiteral("hide")) {
        hide();
    }
    return {};
}

void QuickAccessWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || isActiveWindow() || !isVisible() || promptOpen_)
        return;
    hide();
    channel_.invoke(0, QStringLiteral("resetIsOpenValue"));
}

void QuickAccessWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!isVisible())
        return;
    // The stored size is the main window's: ask it, and keep it.
    channel_.invoke(0, QStringLiteral("getMainWindowSize")).then(this, [this](std::optional<Json> answer) {
        if (!answer || !answer->is_object())
            return;
        if (const auto it = answer->find("width"); it != answer->end() && it->is_number())
            preferences_.setDouble(QStringLiteral("windowWidth"), it->get<double>());
        if (const auto it = answer->find("height"); it != answer->end() && it->is_number())
            preferences_.setDouble(QStringLiteral("windowHeight"), it->get<double>());
        if (!isMaximized())
            preferences_.setBool(QStringLiteral("windowMaximized"), false);
    });
}

}  // namespace tessary
