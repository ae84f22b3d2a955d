#include "core/host/RegistrySchema.h"

#include <array>
#include <cstring>

namespace tessary {

namespace {

constexpr RegistryColumn kAuthenticatorEntries[] = {
    {"id", "TEXT PRIMARY KEY UNIQUE"},
    {"type", "TEXT"},
    {"name", "TEXT"},
    {"code", "TEXT"},
    {"url", "TEXT"},
    {"issuer", "TEXT"},
    {"account", "TEXT"},
    {"authReqId", "TEXT"},
    {"pending", "INTEGER"},
    {"pendingSync", "INTEGER"},
    {"recordId", "TEXT"},
    {"key", "TEXT"},
    {"value", "TEXT"},
    {"push", "INTEGER"},
    {"image", "TEXT"},
    {"pushKey", "TEXT"},
    {"pushValue", "TEXT"},
    {"personalData", "TEXT"},
    {"tags", "TEXT"},
    {"deviceKey", "TEXT"},
    {"token", "TEXT"},
    {"codes", "TEXT"},
    {"entryOrder", "TEXT"},
    {"imageType", "TEXT"},
    {"imageCustom", "BLOB"},
};

constexpr RegistryColumn kUsers[] = {
    {"userId", "INTEGER"}, {"givenName", "TEXT"}, {"familyName", "TEXT"}, {"email", "TEXT"}, {"username", "TEXT"},
    {"picture", "TEXT"},   {"locale", "TEXT"},    {"address", "TEXT"},    {"phone", "TEXT"}, {"theme", "TEXT"},
};

constexpr RegistryColumn kDraevoApplications[] = {
    {"serverUrl", "TEXT"},
    {"serverName", "TEXT"},
    {"serverVersion", "TEXT"},
    {"sessionKey", "TEXT"},
    {"fullName", "TEXT"},
    {"culture", "TEXT"},
    {"id", "TEXT"},
    {"userID", "TEXT"},
    {"tokenId", "TEXT"},
    {"email", "TEXT"},
    {"name", "TEXT"},
    {"display", "TEXT"},
    {"access", "TEXT"},
    {"isAdmin", "INTEGER"},
    {"systemMessage", "TEXT"},
    {"systemMessageHashToHide", "TEXT"},
    {"skipSystemMessage", "INTEGER"},
    {"isCurrent", "INTEGER"},
    {"uid", "TEXT"},
    {"useLazyTree", "INTEGER"},
    {"dbId", "TEXT"},
    {"landingVaultId", "TEXT"},
    {"autofillTimeStamp", "TEXT"},
    {"status", "INTEGER"},
    {"autofillSyncedEntriesCount", "INTEGER"},
    {"enabledLocalNotifications", "INTEGER"},
};

constexpr RegistryColumn kDraevoRecentConnection[] = {
    {"serverUrl", "TEXT"}, {"serverName", "TEXT"}, {"created", "TEXT"}};

constexpr RegistryColumn kBusinessApplications[] = {
    {"id", "TEXT"},
    {"email", "TEXT"},
    {"type", "TEXT"},
    {"url", "TEXT"},
    {"name", "TEXT"},
    {"version", "TEXT"},
    {"userId", "TEXT"},
    {"organizationId", "TEXT"},
    {"providerId", "TEXT"},
    {"settings", "TEXT"},
    {"isCurrent", "INTEGER"},
    {"userFullName", "TEXT"},
    {"isPersonal", "INTEGER"},
    {"skipOfflineMessage", "INTEGER"},
    {"isLinkedForCloudBackup", "INTEGER"},
    {"userVaultId", "TEXT"},
    {"useEncryptionService", "INTEGER"},
    {"forceBiometricLock", "INTEGER"},
    {"autofillTimeStamp", "TEXT"},
    {"status", "INTEGER"},
    {"systemMessageHashToHide", "TEXT"},
    {"skipSystemMessage", "INTEGER"},
    {"autofillSyncedEntriesCount", "INTEGER"},
    {"subdomainUrl", "TEXT"},
    {"isFree", "INTEGER"},
    {"hash", "TEXT"},
    {"shouldUpdateTessary", "INTEGER"},
};

constexpr RegistryColumn kBusinessRecentConnection[] = {{"url", "TEXT"}, {"name", "TEXT"}, {"created", "TEXT"}};

constexpr RegistryColumn kAuthenticatorApplications[] = {
    {"id", "TEXT"},
    {"personalIdentifier", "TEXT"},
    {"usePersonalSync", "INTEGER"},
    {"setupCompleted", "INTEGER"},
    {"useBackup", "INTEGER"},
    {"hasMigrated", "INTEGER"},
    {"userId", "TEXT"},
    {"autofillTimeStamp", "TEXT"},
    {"isDraevo", "INTEGER"},
};

constexpr RegistryColumn kKestrinSettings[] = {
    {"kestrinId", "TEXT"},
    {"userId", "TEXT"},
    {"kestrinUrl", "TEXT"},
    {"defaultVaultId", "TEXT"},
    {"isCurrentKestrin", "INTEGER"},
    {"biometricType", "TEXT"},
    {"isLastUsedVaultSetting", "INTEGER"},
    {"defaultVaultName", "TEXT"},
    {"useBiometricUnlock", "INTEGER"},
    {"browserType", "INTEGER"},
    {"useHighlight", "INTEGER"},
    {"version", "INTEGER"},
    {"useRichIcons", "INTEGER"},
    {"disableScreenshots", "INTEGER"},
};

constexpr RegistryColumn kSelectedApplicationContext[] = {
    {"id", "TEXT"}, {"serverUrl", "TEXT"}, {"userID", "TEXT"}, {"type", "INTEGER"}};

constexpr RegistryTable kTables[] = {
    {"AuthenticatorEntries", kAuthenticatorEntries},
    {"Users", kUsers},
    {"DraevoApplications", kDraevoApplications},
    {"DraevoRecentConnection", kDraevoRecentConnection},
    {"BusinessApplications", kBusinessApplications},
    {"BusinessRecentConnection", kBusinessRecentConnection},
    {"AuthenticatorApplications", kAuthenticatorApplications},
    {"KestrinSettings", kKestrinSettings},
    {"SelectedApplicationContext", kSelectedApplicationContext},
};

constexpr RegistryUpgradeStep kUpgradeSteps[] = {
    // 1
    {"SelectedApplicationContext", "id", "TEXT"},
    // 2
    {"AuthenticatorEntries", "imageType", "TEXT"},
    {"AuthenticatorEntries", "imageCustom", "BLOB"},
    {"AuthenticatorEntries", "entryOrder", "TEXT"},
    {"AuthenticatorEntries", "codes", "TEXT"},
    {"AuthenticatorEntries", "tags", "TEXT"},
    {"AuthenticatorEntries", "image", "TEXT"},
    {"AuthenticatorEntries", "pushKey", "TEXT"},
    {"AuthenticatorEntries", "pushValue", "TEXT"},
    {"AuthenticatorEntries", "personalData", "TEXT"},
    {"AuthenticatorEntries", "deviceKey", "TEXT"},
    {"AuthenticatorEntries", "token", "TEXT"},
    // 3
    {"Users", "address", "TEXT"},
    {"Users", "phone", "TEXT"},
    {"Users", "theme", "TEXT"},
    // 4
    {"SelectedApplicationContext", "name", "TEXT"},
    // 5
    {"DraevoApplications", "display", "TEXT"},
    {"BusinessApplications", "userId", "TEXT"},
    {"DraevoApplications", "access", "TEXT"},
    {"DraevoApplications", "isAdmin", "INTEGER"},
    {"DraevoApplications", "systemMessage", "TEXT"},
    {"DraevoApplications", "systemMessageHashToHide", "TEXT"},
    {"DraevoApplications", "skipSystemMessage", "INTEGER"},
    // 6
    {"BusinessApplications", "organizationId", "TEXT"},
    {"BusinessApplications", "providerId", "TEXT"},
    {"BusinessApplications", "settings", "TEXT"},
    {"BusinessApplications", "isCurrent", "INTEGER"},
    // 7
    {"DraevoApplications", "isCurrent", "INTEGER"},
    {"BusinessApplications", "userFullName", "TEXT"},
    {"DraevoApplications", "uid", "TEXT"},
    {"DraevoApplications", "useLazyTree", "INTEGER"},
    {"DraevoApplications", "dbId", "TEXT"},
    // 8
    {"BusinessApplications", "isPersonal", "INTEGER"},
    {"BusinessApplications", "skipOfflineMessage", "INTEGER"},
    {"AuthenticatorApplications", "hasMigrated", "INTEGER"},
    {"AuthenticatorApplications", "userId", "TEXT"},
    {"BusinessApplications", "isLinkedForCloudBackup", "INTEGER"},
    {"BusinessApplications", "userVaultId", "TEXT"},
    // 9
    {"BusinessRecentConnection", "created", "TEXT"},
    {"DraevoRecentConnection", "created", "TEXT"},
    {"BusinessApplications", "useEncryptionService", "INTEGER"},
    {"DraevoApplications", "landingVaultId", "TEXT"},
    {"BusinessApplications", "forceBiometricLock", "INTEGER"},
    // 10
    {"AuthenticatorApplications", "autofillTimeStamp", "TEXT"},
    {"BusinessApplications", "autofillTimeStamp", "TEXT"},
    {"DraevoApplications", "autofillTimeStamp", "TEXT"},
    {"DraevoApplications", "status", "INTEGER"},
    {"BusinessApplications", "status", "INTEGER"},
    {"BusinessApplications", "systemMessageHashToHide", "TEXT"},
    {"BusinessApplications", "skipSystemMessage", "INTEGER"},
    {"BusinessApplications", "autofillSyncedEntriesCount", "INTEGER"},
    {"DraevoApplications", "autofillSyncedEntriesCount", "INTEGER"},
    // 11
    {"AuthenticatorApplications", "isDraevo", "INTEGER"},
    {"DraevoApplications", "enabledLocalNotifications", "INTEGER"},
    {"AuthenticatorApplications", "id", "TEXT"},
    {"BusinessApplications", "subdomainUrl", "TEXT"},
    {"BusinessApplications", "isFree", "INTEGER"},
    {"BusinessApplications", "hash", "TEXT"},
    {"BusinessApplications", "shouldUpdateTessary", "INTEGER"},
};

// Identity tokens and the authenticator's secrets and codes: the seed of an account added by hand (`key`), the
// otpauth address that carries the seed (`url`), the push registration (`value`, `pushValue`), the vault entry
// an account was taken from (`personalData`), recovery codes and the push account's keys and token.
constexpr RegistrySealedColumn kSealed[] = {
    {"DraevoApplications", "tokenId"},        {"AuthenticatorEntries", "code"},
    {"AuthenticatorEntries", "codes"},        {"AuthenticatorEntries", "token"},
    {"AuthenticatorEntries", "deviceKey"},    {"AuthenticatorEntries", "pushKey"},
    {"AuthenticatorEntries", "key"},          {"AuthenticatorEntries", "url"},
    {"AuthenticatorEntries", "value"},        {"AuthenticatorEntries", "pushValue"},
    {"AuthenticatorEntries", "personalData"},
};

}  // namespace

std::span<const RegistryTable> RegistrySchema::tables() {
    return kTables;
}

std::span<const RegistryUpgradeStep> RegistrySchema::upgradeSteps() {
    return kUpgradeSteps;
}

std::span<const RegistrySealedColumn> RegistrySchema::sealedColumns() {
    return kSealed;
}

bool RegistrySchema::isSealed(const char* table, const char* column) {
    for (const auto& sealed : kSealed) {
        if (std::strcmp(sealed.table, table) == 0 && std::strcmp(sealed.column, column) == 0)
            return true;
    }
    return false;
}

}  // namespace tessary
