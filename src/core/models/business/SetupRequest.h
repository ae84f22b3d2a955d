#pragma once

#include "core/record/Record.h"

namespace tessary::models {

// The first set-up of a Kestrin space: the default vault's name and the company key encrypted with the
// emergency key and with the user's public key.
#define TESSARY_SETUP_REQUEST(X)                                           \
    X(Text, defaultVaultName, "defaultVaultName", F::None, void)           \
    X(Text, encryptedEmergencyKey, "encryptedEmergencyKey", F::Safe, void) \
    X(Text, encryptedKestrinKey, "encryptedKestrinKey", F::Safe, void)

struct SetupRequest {
    TESSARY_RECORD_MEMBERS(TESSARY_SETUP_REQUEST)
    TESSARY_RECORD(SetupRequest)
};

}  // namespace tessary::models
