#include "ui/desktop/lock/LockOverlay.h"

#include <QEvent>

namespace tessary {

LockOverlay::LockOverlay(QMainWindow* window, AppLockStateNotifier& lockState, LockScreenBackend& backend,
                         QObject* parent)
    : LockOverlay(
          window,
          [window] {
              return QList<QWidget*>{window->centralWidget(), window->menuWidget()};
          },
          lockState, backend, parent) {}

LockOverlay::LockOverlay(QWidget* window, std::function<QList<QWidget*>()> covered, AppLockStateNotifier& lockState,
                         LockScreenBackend& backend, QObject* parent)
    : QObject(parent), window_(window), coveredWidgets_(std::move(covered)), backend_(backend) {
    window->installEventFilter(this);
    connect(&lockState, &AppLockStateNotifier::lockedChanged, this, &LockOverlay::follow);
    // At a locked start the first frame already shows the lock screen.
    follow(lockState.isLocked());
}

LockOverlay::~LockOverlay() {
    if (window_)
        window_->removeEventFilter(this);
    uncover();
}

void LockOverlay::follow(bool locked) {
    if (locked)
        cover();
    else
        uncover();
}

void LockOverlay::cover() {
    if (view_ || !window_)
        return;
    for (QWidget* widget : coveredWidgets_()) {
        if (!widget)
            continue;
        covered_.append(widget);
        widget->setEnabled(false);
        widget->hide();
    }
    view_ = new DesktopLockedView(backend_, window_);
    view_->setGeometry(window_->rect());
    view_->show();
    view_->raise();
}

void LockOverlay::uncover() {
    if (view_) {
        view_->hide();
        view_->deleteLater();
        view_ = nullptr;
    }
    for (const QPointer<QWidget>& widget : covered_) {
        if (!widget)
            continue;
        widget->setEnabled(true);
        widget->show();
    }
    covered_.clear();
}

bool LockOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && view_ && event->type() == QEvent::Resize)
        view_->setGeometry(window_->rect());
    return QObject::eventFilter(watched, event);
}

}  // namespace tessary
