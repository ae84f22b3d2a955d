#pragma once

#include "core/services/base/FileSeams.h"
#include "core/services/business/EmergencyKitDocument.h"

#include <functional>

class QWidget;

namespace tessary::ui {

// The file seams of a desktop window: the system folder picker (opened, never run in a loop of its own),
// the notice bars of the kit (started in amber, success in green, errors in red) and the app lock's skip
// flag, which the caller hands over. The temporary folder is the standard one.
services::FileSeams desktopFileSeams(QWidget* window, std::function<void(bool)> setSkipLocked = {});

// The kit's pictures from the application's assets (the light edition logos) and the support address from
// the settings.
services::EmergencyKitAssets emergencyKitAssets(const QString& supportEmail = {});

}  // namespace tessary::ui
