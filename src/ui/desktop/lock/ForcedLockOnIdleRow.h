#pragma once

#include "core/state/lock/GlobalSettingsController.h"

#include <QWidget>

#include <cstdint>
#include <functional>

class QLabel;

namespace tessary {

namespace kit {
class ToggleSwitch;
}

// The auto-lock row of the form that enforces the administrator's idle-lock policy: the forced seconds in
// the title, under a layer saying the setting is managed by a policy. Empty while no lock method is on.
class ForcedLockOnIdleRow : public QWidget {
    Q_OBJECT
public:
    // `forcedSeconds` reads the cached policy (the policy manager's forceLockOnIdle; 0 when not set).
    ForcedLockOnIdleRow(GlobalSettingsController& settings, std::function<std::int64_t()> forcedSeconds,
                        QWidget* parent = nullptr);

    kit::ToggleSwitch* autoLockSwitch() const { return switch_; }
    QWidget* box() const { return box_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();

    GlobalSettingsController& settings_;
    std::function<std::int64_t()> forcedSeconds_;
    QWidget* box_ = nullptr;
    QWidget* cover_ = nullptr;
    QLabel* title_ = nullptr;
    kit::ToggleSwitch* switch_ = nullptr;
};

}  // namespace tessary
