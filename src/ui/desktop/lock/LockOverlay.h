#pragma once

#include "core/state/lock/AppLockStateNotifier.h"
#include "core/state/lock/LockScreenBackend.h"
#include "ui/desktop/lock/DesktopLockedView.h"

#include <QMainWindow>
#include <QObject>
#include <QPointer>

#include <functional>

namespace tessary {

// Lays the lock screen over an area of a window while the lock state says locked. The covered content is
// hidden and disabled, not merely painted over, so Tab, shortcuts and accessibility cannot reach it.
class LockOverlay : public QObject {
    Q_OBJECT
public:
    // Over the whole of a main window: its central widget and its menu widget are covered.
    LockOverlay(QMainWindow* window, AppLockStateNotifier& lockState, LockScreenBackend& backend,
                QObject* parent = nullptr);
    // Over one area: the lock screen fills `area`, whose children `covered` gives are hidden.
    LockOverlay(QWidget* area, std::function<QList<QWidget*>()> covered, AppLockStateNotifier& lockState,
                LockScreenBackend& backend, QObject* parent = nullptr);
    ~LockOverlay() override;

    DesktopLockedView* view() const { return view_; }
    bool isCovering() const { return view_ != nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(bool locked);
    void cover();
    void uncover();

    QPointer<QWidget> window_;
    std::function<QList<QWidget*>()> coveredWidgets_;
    LockScreenBackend& backend_;
    QPointer<DesktopLockedView> view_;
    QList<QPointer<QWidget>> covered_;
};

}  // namespace tessary
