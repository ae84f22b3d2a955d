#pragma once

#include "core/common/Json.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace tessary {

struct BusinessSettings {
    std::optional<QString> landingVaultId;  // the vault to open first in this space
    bool operator==(const BusinessSettings&) const = default;
};

// A Kestrin space, Business or Personal (one row of BusinessApplications).
struct BusinessApplication {
    std::optional<QString> id;
    std::optional<QString> email;
    std::optional<QString> type;
    std::optional<QString> url;  // host name of the instance, no scheme
    std::optional<QString> name;
    std::optional<QString> version;
    std::optional<QString> userId;
    std::optional<QString> organizationId;
    std::optional<QString> providerId;
    BusinessSettings settings;
    std::int64_t isCurrent = 0;
    std::optional<QString> userFullName;
    std::int64_t isPersonal = 0;
    std::int64_t skipOfflineMessage = 0;
    std::optional<std::int64_t> isLinkedForCloudBackup;
    std::optional<QString> userVaultId;
    std::optional<std::int64_t> useEncryptionService = 0;
    std::int64_t forceBiometricLock = 0;
    std::optional<QString> autofillTimeStamp;
    std::optional<std::int64_t> status;  // 0 in use, 1 pending, 2 deploying
    std::optional<QString> systemMessageHashToHide;
    std::optional<std::int64_t> skipSystemMessage;
    std::optional<std::int64_t> autofillSyncedEntriesCount;
    std::optional<QString> subdomainUrl;
    std::optional<std::int64_t> isFree;
    std::optional<QString> hash;
    std::optional<std::int64_t> shouldUpdateTessary;

    bool loading = false;  // in memory only
    bool hovered = false;  // in memory only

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
