#pragma once

#include "core/models/business/SystemSettings.h"
#include "core/record/Record.h"

namespace tessary::models {

// The version bounds and limits an instance announces with its configuration.
// clang-format off
#define TESSARY_INTEGRATION(X)                                                                             \
    X(Any,  attachmentBlobMaximumBytesSize,      "attachmentBlobMaximumBytesSize",      F::None, void)     \
    X(Any,  attachmentContainerMaximumBytesSize, "attachmentContainerMaximumBytesSize", F::None, void)     \
    X(Text, kestrinDomain,                       "kestrinDomain",                       F::None, void)     \
    X(Text, kestrinPersonalHost,                 "kestrinPersonalHost",                 F::None, void)     \
    X(Flag, isKestrinPersonal,                   "isKestrinPersonal",                   F::None, void)     \
    X(Text, maximalOstrelVersion,                "maximalOstrelVersion",                F::None, void)     \
    X(Text, minimalOstrelVersion,                "minimalOstrelVersion",                F::None, void)     \
    X(Text, maximalTessaryVersion,               "maximalTessaryVersion",               F::None, void)     \
    X(Text, minimalTessaryVersion,               "minimalTessaryVersion",               F::None, void)     \
    X(Text, maximalOstrelPowershellVersion,      "maximalOstrelPowershellVersion",      F::None, void)     \
    X(Text, minimalOstrelPowershellVersion,      "minimalOstrelPowershellVersion",      F::None, void)     \
    X(Text, maximalKestrinServicesVersion,       "maximalKestrinServicesVersion",       F::None, void)     \
    X(Text, minimalKestrinServicesVersion,       "minimalKestrinServicesVersion",       F::None, void)     \
    X(Text, minimumReleaseNotesVersion,          "minimumReleaseNotesVersion",          F::None, void)     \
    X(Text, minimumWhatNewVersion,               "minimumWhatNewVersion",               F::None, void)     \
    X(Text, domainValidationMaxDate,             "domainValidationMaxDate",             F::None, void)     \
    X(Text, scimTokenExpirationNotification,     "scimTokenExpirationNotification",     F::None, void)
// clang-format on

struct Integration {
    TESSARY_RECORD_MEMBERS(TESSARY_INTEGRATION)
    TESSARY_RECORD(Integration)
    Integration();
};

// The public configuration of an instance: how its users sign in and the app-lock policy it enforces.
// clang-format off
#define TESSARY_SERVER_CONFIGURATIONS(X)                                                                   \
    X(Flag,   isLoginViaOrganizationEnabled, "isLoginViaOrganizationEnabled", F::None, void)               \
    X(Text,   organizationId,                "organizationId",                F::None, void)               \
    X(Flag,   forceSSOLogin,                 "forceSSOLogin",                 F::None, void)               \
    X(Flag,   forceTwoFactorAuthentication,  "forceTwoFactorAuthentication",  F::None, void)               \
    X(Flag,   forceTwoFactorNumberMatching,  "forceTwoFactorNumberMatching",  F::None, void)               \
    X(Text,   url,                           "url",                           F::None, void)               \
    X(Flag,   forcePromptLogin,              "forcePromptLogin",              F::None, void)               \
    X(Text,   encryptionServiceUrl,          "encryptionServiceUrl",          F::None, void)               \
    X(Record, tessary,                       "tessary",                       F::None, TessarySettings)    \
    X(Flag,   isSolo,                        "isSolo",                        F::None, void)               \
    X(Record, integration,                   "integration",                   F::None, Integration)
// clang-format on

struct ServerConfigurations {
    TESSARY_RECORD_MEMBERS(TESSARY_SERVER_CONFIGURATIONS)
    TESSARY_RECORD(ServerConfigurations)
    ServerConfigurations();
};

}  // namespace tessary::models
