#pragma once

#include "core/models/enums/SetupEnums.h"

#include <QString>

#include <variant>

namespace tessary::state {

// Why the main content of a space could not be shown: a status of the space, a lock or refusal reason of
// either edition, or a text ("Reconnecting", "AnErrorOccured", "DRAEVOConnectionError", or the message of an
// unexpected error, which the frame shows as an unrecognised reason).
using LoadFailure = std::variant<models::ApplicationStatus, models::LockedSpaceReason, models::ForbidResultReason,
                                 models::DraevoLockedSpaceReason, models::DraevoForbidResultReason, QString>;

// The texts the loading step reports by name.
inline const QString kReconnecting = QStringLiteral("Reconnecting");
inline const QString kAnErrorOccured = QStringLiteral("AnErrorOccured");
inline const QString kDraevoConnectionError = QStringLiteral("DRAEVOConnectionError");

}  // namespace tessary::state
