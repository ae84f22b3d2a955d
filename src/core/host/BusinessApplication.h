#pragma once

#include "core/common/Json.h"
#include "core/record/Record.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace tessary {

// The settings of a Kestrin space; the row keeps them as the JSON text of this record in its "settings" column.
#define TESSARY_BUSINESS_SETTINGS(X) \
    X(Text, landingVaultId, "landingVaultId", F::None, void) /* the vault to open first in this space */

struct BusinessSettings {
    TESSARY_RECORD_MEMBERS(TESSARY_BUSINESS_SETTINGS)
    TESSARY_RECORD(BusinessSettings)
};

// A Kestrin space, Business or Personal (one row of BusinessApplications, one member per column). Rows are
// read as SQLite gives them: an empty column takes the member's read default, a number in a text column reads
// as its text, an unreadable value as an empty column.
// clang-format off
#define TESSARY_BUSINESS_APPLICATION(X)                                                                   \
    X(Text,         id,                         "id",                         F::None, void)                \
    X(Text,         email,                      "email",                      F::None, void)                \
    X(Text,         type,                       "type",                       F::None, void)                \
    X(Text,         url,                        "url",                        F::None, void) /* host name of the instance, no scheme */ \
    X(Text,         name,                       "name",                       F::None, void)                \
    X(Text,         version,                    "version",                    F::None, void)                \
    X(Text,         userId,                     "userId",                     F::None, void)                \
    X(Text,         organizationId,             "organizationId",             F::None, void)                \
    X(Text,         providerId,                 "providerId",                 F::None, void)                \
    X(JsonText,     settings,                   "settings",                   F::None, BusinessSettings)    \
    X(PlainInteger, isCurrent,                  "isCurrent",                  F::None, void)                \
    X(Text,         userFullName,               "userFullName",               F::None, void)                \
    X(PlainInteger, isPersonal,                 "isPersonal",                 F::None, void)                \
    X(PlainInteger, skipOfflineMessage,         "skipOfflineMessage",         F::None, void)                \
    X(Integer,      isLinkedForCloudBackup,     "isLinkedForCloudBackup",     F::None, record::ReadAs<0>)   \
    X(Text,         userVaultId,                "userVaultId",                F::None, void)                \
    X(Integer,      useEncryptionService,       "useEncryptionService",       F::None, record::ReadAs<0>)   \
    X(PlainInteger, forceBiometricLock,         "forceBiometricLock",         F::None, void)                \
    X(Text,         autofillTimeStamp,          "autofillTimeStamp",          F::None, void)                \
    X(Integer,      status,                     "status",                     F::None, record::ReadAs<0>) /* 0 in use, 1 pending, 2 deploying */ \
    X(Text,         systemMessageHashToHide,    "systemMessageHashToHide",    F::None, record::ReadAs<"">)  \
    X(Integer,      skipSystemMessage,          "skipSystemMessage",          F::None, record::ReadAs<0>)   \
    X(Integer,      autofillSyncedEntriesCount, "autofillSyncedEntriesCount", F::None, record::ReadAs<0>)   \
    X(Text,         subdomainUrl,               "subdomainUrl",               F::None, void)                \
    X(Integer,      isFree,                     "isFree",                     F::None, record::ReadAs<0>)   \
    X(Text,         hash,                       "hash",                       F::None, void)                \
    X(Integer,      shouldUpdateTessary,        "shouldUpdateTessary",        F::None, record::ReadAs<0>)
// clang-format on

struct BusinessApplication {
    TESSARY_RECORD_MEMBERS(TESSARY_BUSINESS_APPLICATION)

    bool loading = false;  // in memory only
    bool hovered = false;  // in memory only

    BusinessApplication() { useEncryptionService = 0; }

    static const record::RecordInfo& recordInfo();
    Json toJson() const;
    // An empty or non-object settings text reads as empty settings.
    static BusinessApplication fromJson(const Json& json);

    bool isAppPersonal() const { return isPersonal == 1; }
    bool isAppFree() const { return isFree.value_or(0) == 1; }
    std::optional<QString> getAutofillTimeStamp() const;

    // Two Kestrin spaces are the same space when their instance hosts are.
    bool operator==(const BusinessApplication& other) const { return url == other.url; }
};

}  // namespace tessary
