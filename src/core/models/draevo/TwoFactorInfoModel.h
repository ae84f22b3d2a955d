#pragma once

#include "core/models/enums/ServiceEnums.h"
#include "core/record/Record.h"

namespace tessary::models {

// A user's two-factor set-up as the administration views reset or remove it.
#define TESSARY_TWO_FACTOR_INFO_MODEL(X)                                                       \
    X(Text, accountName, "accountName", F::None, void)                                         \
    X(Enum, alternateTwoFactorType, "alternateTwoFactorType", F::None, AlternateTwoFactorType) \
    X(Enum, authenticationType, "authenticationType", F::None, TwoFactorAuthenticationType)    \
    X(Enum, duoSelectedCapability, "duoSelectedCapability", F::None, DuoCapability)            \
    X(Text, duoSelectedDeviceID, "duoSelectedDeviceID", F::None, void)                         \
    X(Enum, duoAutoCapability, "duoAutoCapability", F::None, DuoCapability)                    \
    X(Text, email, "email", F::None, void)                                                     \
    X(Flag, isConfigured, "isConfigured", F::None, void)                                       \
    X(Flag, isPreConfigured, "isPreConfigured", F::None, void)                                 \
    X(Text, key, "key", F::Secret, void)                                                       \
    X(Text, validationCode, "validationCode", F::Secret, void)                                 \
    X(Text, phone, "phone", F::None, void)

struct TwoFactorInfoModel {
    TESSARY_RECORD_MEMBERS(TESSARY_TWO_FACTOR_INFO_MODEL)
    TESSARY_RECORD(TwoFactorInfoModel)
    TwoFactorInfoModel();

    // Reads the server's set-up; a code the client does not know reads as None.
    static std::optional<TwoFactorInfoModel> fromServer(const Json& info);
};

}  // namespace tessary::models
