#pragma once

#include "core/record/Record.h"

namespace tessary::models {

#define TESSARY_USER_INFO_TEMPLATE(X)                                \
    X(Flag, hasUserVaultAccess, "hasUserVaultAccess", F::None, void) \
    X(Flag, isEmpty, "isEmpty", F::None, void)                       \
    X(Integer, usageProfile, "usageProfile", F::None, void)

struct UserInfoTemplate {
    TESSARY_RECORD_MEMBERS(TESSARY_USER_INFO_TEMPLATE)
    TESSARY_RECORD(UserInfoTemplate)
    UserInfoTemplate();
};

// The server-wide settings of a Draevo data source. The password templates are carried as the server's
// objects (their record belongs to the Draevo service client).
#define TESSARY_DATA_SOURCE_SETTINGS(X)                                                         \
    X(Text, dbid, "dbid", F::None, void)                                                        \
    X(Integer, offlineModeExpiration, "offlineModeExpiration", F::None, void)                   \
    X(Text, systemMessage, "systemMessage", F::None, void)                                      \
    X(RecordList, userTemplatesArray, "userTemplatesArray", F::NoNullItems, UserInfoTemplate)   \
    X(Flag, disablePrivateVault, "disablePrivateVault", F::None, void)                          \
    X(Integer, webBrowserExtensionMode, "webBrowserExtensionMode", F::None, void)               \
    X(Flag, allowConnectionStates, "allowConnectionStates", F::None, void)                      \
    X(TextList, excludedTypes, "excludedTypes", F::None, void)                                  \
    X(Integer, passwordPwnedUsage, "passwordPwnedUsage", F::None, void)                         \
    X(Text, defaultPasswordTemplate, "defaultPasswordTemplate", F::None, void)                  \
    X(Unknown, passwordConfigurationTemplates, "passwordConfigurationTemplates", F::None, void) \
    X(Text, forceDefaultStatus, "forceDefaultStatus", F::None, void)                            \
    X(Text, forceDefaultStatusMessage, "forceDefaultStatusMessage", F::None, void)

struct DataSourceSettings {
    TESSARY_RECORD_MEMBERS(TESSARY_DATA_SOURCE_SETTINGS)
    TESSARY_RECORD(DataSourceSettings)
    DataSourceSettings();

    // The days cached entries stay valid (0 counts as 365).
    std::int64_t offlineDays() const;
    // The usage profile of the first user template, when there is one.
    std::optional<std::int64_t> systemUsageProfile() const;
};

}  // namespace tessary::models
