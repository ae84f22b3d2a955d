#pragma once

#include "core/models/business/SystemSettings.h"
#include "core/models/enums/AppEnums.h"

#include <QObject>

#include <functional>
#include <optional>

namespace tessary::services {

class MenuIndexes;

// What the main window knows of the current Kestrin space: its menu index, its system settings (set by the
// space loader), the countdown of the dialog that opens an entry in Ostrel, and the reload-entries events.
// One per window.
class BusinessNotifier : public QObject {
    Q_OBJECT

public:
    static constexpr int kLaunchCountdownSeconds = 3;

    // `recordMenuIndex` records the index in the current space's application state (which also clears the
    // space's selected entry).
    BusinessNotifier(MenuIndexes& menuIndexes, std::function<void(models::MenuIndex)> recordMenuIndex = {},
                     QObject* parent = nullptr);

    models::MenuIndex menuIndex() const { return menuIndex_; }
    void navigateToMenuIndex(models::MenuIndex index, bool setAppState = true);

    const std::optional<models::SystemSettings>& systemSettings() const { return settings_; }
    void changeSettings(const models::SystemSettings& settings);
    // Forgets the settings without telling anyone (another item of the list of spaces was selected);
    // readers see it at their next rebuild.
    void clearNotifier();

    // The phone's tooltip shows once: true until it has.
    bool showTooltip() const { return showTooltip_; }
    void setTooltipShown() { showTooltip_ = false; }

    int totalSecondsForLaunch() const { return totalSecondsForLaunch_; }
    // Tells listeners on every set, also of the same value: the countdown redraws each second.
    void setTotalSecondsForLaunch(int seconds);

    void dispatchReloadEntries() { Q_EMIT reloadEntries(); }

Q_SIGNALS:
    void changed();
    void reloadEntries();

private:
    MenuIndexes& menuIndexes_;
    std::function<void(models::MenuIndex)> recordMenuIndex_;
    models::MenuIndex menuIndex_ = models::MenuIndex::empty;
    std::optional<models::SystemSettings> settings_;
    bool showTooltip_ = true;
    int totalSecondsForLaunch_ = kLaunchCountdownSeconds;
};

}  // namespace tessary::services
