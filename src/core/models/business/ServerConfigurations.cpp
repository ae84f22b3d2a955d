#include "core/models/business/ServerConfigurations.h"

#include "core/models/RecordDefaults.h"

namespace tessary::models {

TESSARY_RECORD_DEFINE(Integration, TESSARY_INTEGRATION, RF::ExactKeys)
TESSARY_RECORD_DEFINE(ServerConfigurations, TESSARY_SERVER_CONFIGURATIONS, RF::ExactKeys)

// A missing text reads as the empty text and a missing flag as false; the SCIM notice date stays absent.
Integration::Integration() {
    applyDefaults(recordInfo(), this, blankDefaults(recordInfo(), {"scimTokenExpirationNotification"}));
}

ServerConfigurations::ServerConfigurations() {
    applyDefaults(recordInfo(), this, blankDefaults(recordInfo()));
}

}  // namespace tessary::models
