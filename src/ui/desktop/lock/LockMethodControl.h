#pragma once

#include "core/state/lock/GlobalSettingsController.h"

#include <QWidget>

class QPushButton;

namespace tessary {

// The three-segment lock-method control (none, application password, biometric lock). It shows the
// controller's choice and asks the controller to switch; the controller's dialogs and checks decide, and a
// refusal brings the previous segment back. The biometric segment is dimmed where the device has none.
class LockMethodControl : public QWidget {
    Q_OBJECT
public:
    explicit LockMethodControl(GlobalSettingsController& settings, QWidget* parent = nullptr);

    QPushButton* segment(models::SettingLockingOptions option) const;

private:
    void refresh();

    GlobalSettingsController& settings_;
    QList<std::pair<models::SettingLockingOptions, QPushButton*>> segments_;
};

}  // namespace tessary
