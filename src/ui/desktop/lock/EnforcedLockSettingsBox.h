#pragma once

#include "core/state/lock/GlobalSettingsController.h"

#include <QWidget>

#include <functional>

namespace tessary {

namespace kit {
class Dropdown;
class ToggleSwitch;
}  // namespace kit

// The auto-lock and background-lock controls over the settings controller, in the two places that show
// them: the guided set-up's manual mode and the settings screen. Their differences are one table.
class EnforcedLockSettingsBox : public QWidget {
    Q_OBJECT
public:
    enum class Variant { Setup, SettingsScreen };

    // `forcedIdleSeconds` is the cached policy that forces the auto-lock (0: none); the settings screen
    // keeps the auto-lock controls read-only under it.
    EnforcedLockSettingsBox(GlobalSettingsController& settings, Variant variant,
                            std::function<std::int64_t()> forcedIdleSeconds = {}, QWidget* parent = nullptr);

    kit::ToggleSwitch* autoLockSwitch() const { return autoLock_; }
    kit::Dropdown* delayDropdown() const { return delay_; }
    kit::ToggleSwitch* backgroundSwitch() const { return background_; }
    QWidget* changePasswordButton() const { return changePassword_; }
    double opacity() const;

private:
    void refresh();
    QWidget* switchRow(const QString& titleKey, const QString& subtitleKey, kit::ToggleSwitch*& toggle);

    GlobalSettingsController& settings_;
    Variant variant_;
    std::function<std::int64_t()> forcedIdleSeconds_;
    kit::ToggleSwitch* autoLock_ = nullptr;
    kit::Dropdown* delay_ = nullptr;
    kit::ToggleSwitch* background_ = nullptr;
    QWidget* changePassword_ = nullptr;
    bool refreshing_ = false;
};

// The delay choices of the auto-lock, as (text key, seconds).
QList<std::pair<QString, int>> autoLockDelayChoices();

}  // namespace tessary
