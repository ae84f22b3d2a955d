#pragma once

#include "core/record/Record.h"

namespace tessary::models {

// The account information of the user signed in to a Draevo server. `address` comes from the cache only.
#define TESSARY_DRAEVO_ACCOUNT_INFO_ENTITY(X)                              \
    X(Text, cellPhone, "cellPhone", F::None, void)                         \
    X(Text, city, "city", F::None, void)                                   \
    X(Text, companyName, "companyName", F::None, void)                     \
    X(Text, countryCode, "countryCode", F::None, void)                     \
    X(Text, countryName, "countryName", F::None, void)                     \
    X(Text, creationDate, "creationDate", F::None, void)                   \
    X(Text, culture, "culture", F::None, void)                             \
    X(Text, department, "department", F::None, void)                       \
    X(Text, email, "email", F::None, void)                                 \
    X(Text, fax, "fax", F::None, void)                                     \
    X(Text, firstName, "firstName", F::None, void)                         \
    X(Text, gravatarEmail, "gravatarEmail", F::None, void)                 \
    X(Text, gravatarUrl, "gravatarUrl", F::None, void)                     \
    X(Flag, hasTwoFactorEnabled, "hasTwoFactorEnabled", F::None, void)     \
    X(Text, jobTitle, "jobTitle", F::None, void)                           \
    X(Text, language, "language", F::None, void)                           \
    X(Text, lastName, "lastName", F::None, void)                           \
    X(Text, phone, "phone", F::None, void)                                 \
    X(Text, state, "state", F::None, void)                                 \
    X(Text, userName, "userName", F::None, void)                           \
    X(Text, workPhone, "workPhone", F::None, void)                         \
    X(Text, zipCode, "zipCode", F::None, void)                             \
    X(Text, id, "id", F::None, void)                                       \
    X(Integer, authenticationType, "authenticationType", F::None, void)    \
    X(Text, dbId, "dbId", F::None, void)                                   \
    X(Flag, hasLegacyPrivateVault, "hasLegacyPrivateVault", F::None, void) \
    X(Flag, isAdmin, "isAdmin", F::None, void)                             \
    X(Text, userId, "userId", F::None, void)                               \
    X(Text, displayName, "displayName", F::None, void)                     \
    X(Integer, usageProfile, "usageProfile", F::None, void)

struct DraevoAccountInfoEntity {
    TESSARY_RECORD_MEMBERS(TESSARY_DRAEVO_ACCOUNT_INFO_ENTITY)
    TESSARY_RECORD(DraevoAccountInfoEntity)

    std::optional<QString> address;

    DraevoAccountInfoEntity();
};

}  // namespace tessary::models
