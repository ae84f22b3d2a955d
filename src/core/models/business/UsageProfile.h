#pragma once

#include "core/record/Record.h"

#include <QString>

#include <optional>

namespace tessary::models {

// Which families of entry types and which features a user sees. An absent flag restricts nothing: readers
// treat it as true. The two profiles write the same keys in their own orders.
#define TESSARY_IT_PROFESSIONAL_USAGE_PROFILE(X)                                                                   \
    X(Flag, advancedModeEnabled, "AdvancedModeEnabled", F::None, void)                                             \
    X(Flag, contactTypeEnabled, "ContactTypeEnabled", F::None, void)                                               \
    X(Flag, credentialManagementTypeEnabled, "CredentialManagementTypeEnabled", F::None, void)                     \
    X(Flag, customFieldsEnabled, "CustomFieldsEnabled", F::None, void)                                             \
    X(Flag, dashboardEnabled, "DashboardEnabled", F::None, void)                                                   \
    X(Flag, documentTypeEnabled, "DocumentTypeEnabled", F::None, void)                                             \
    X(Flag, entryHealthEnabled, "EntryHealthEnabled", F::None, void)                                               \
    X(Flag, entryRawDataEnabled, "EntryRawDataEnabled", F::None, void)                                             \
    X(Flag, entryTypeCredentialUPNEnabled, "EntryTypeCredentialUPNEnabled", F::None, void)                         \
    X(Flag, entryTypeWebsiteApplicationEnabled, "EntryTypeWebsiteApplicationEnabled", F::None, void)               \
    X(Flag, entryTypeWebsiteCompareTypeEnabled, "EntryTypeWebsiteCompareTypeEnabled", F::None, void)               \
    X(Flag, entryTypeWebsiteConnectionEnabled, "EntryTypeWebsiteConnectionEnabled", F::None, void)                 \
    X(Flag, entryTypeWebsiteEquivalentURLsEnabled, "EntryTypeWebsiteEquivalentURLsEnabled", F::None, void)         \
    X(Flag, entryTypeWebsiteHtmlControlIDEnabled, "EntryTypeWebsiteHtmlControlIDEnabled", F::None, void)           \
    X(Flag, entryTypeWebsiteHtmlCustomControlsEnabled, "EntryTypeWebsiteHtmlCustomControlsEnabled", F::None, void) \
    X(Flag, entryTypeWebsiteSourceEnabled, "EntryTypeWebsiteSourceEnabled", F::None, void)                         \
    X(Flag, folderTypeEnabled, "FolderTypeEnabled", F::None, void)                                                 \
    X(Flag, importTypeEnabled, "ImportTypeEnabled", F::None, void)                                                 \
    X(Flag, informationTypeEnabled, "InformationTypeEnabled", F::None, void)                                       \
    X(Flag, itAssetManagementTypeEnabled, "ITAssetManagementTypeEnabled", F::None, void)                           \
    X(Flag, pontrelOstrelButtonEnabled, "PontrelOstrelButtonEnabled", F::None, void)                               \
    X(Flag, macroScriptToolTypeEnabled, "MacroScriptToolTypeEnabled", F::None, void)                               \
    X(Flag, miscellaneousTypeEnabled, "MiscellaneousTypeEnabled", F::None, void)                                   \
    X(Flag, remoteManagementTypeEnabled, "RemoteManagementTypeEnabled", F::None, void)                             \
    X(Flag, sessionTypeEnabled, "SessionTypeEnabled", F::None, void)                                               \
    X(Flag, synchronizerTypeEnabled, "SynchronizerTypeEnabled", F::None, void)                                     \
    X(Flag, templateTypeEnabled, "TemplateTypeEnabled", F::None, void)                                             \
    X(Flag, userInterfaceEnabled, "UserInterfaceEnabled", F::None, void)                                           \
    X(Flag, vpnTypeEnabled, "VPNTypeEnabled", F::None, void)                                                       \
    X(Any, supportedCredentialTypes, "SupportedCredentialTypes", F::None, void)

struct ITProfessionalUsageProfile {
    TESSARY_RECORD_MEMBERS(TESSARY_IT_PROFESSIONAL_USAGE_PROFILE)
    TESSARY_RECORD(ITProfessionalUsageProfile)
    ITProfessionalUsageProfile();
};

#define TESSARY_BUSINESS_USER_USAGE_PROFILE(X)                                                                     \
    X(Flag, contactTypeEnabled, "ContactTypeEnabled", F::None, void)                                               \
    X(Flag, credentialManagementTypeEnabled, "CredentialManagementTypeEnabled", F::None, void)                     \
    X(Flag, documentTypeEnabled, "DocumentTypeEnabled", F::None, void)                                             \
    X(Flag, folderTypeEnabled, "FolderTypeEnabled", F::None, void)                                                 \
    X(Flag, importTypeEnabled, "ImportTypeEnabled", F::None, void)                                                 \
    X(Flag, informationTypeEnabled, "InformationTypeEnabled", F::None, void)                                       \
    X(Flag, templateTypeEnabled, "TemplateTypeEnabled", F::None, void)                                             \
    X(Flag, advancedModeEnabled, "AdvancedModeEnabled", F::None, void)                                             \
    X(Flag, customFieldsEnabled, "CustomFieldsEnabled", F::None, void)                                             \
    X(Flag, dashboardEnabled, "DashboardEnabled", F::None, void)                                                   \
    X(Flag, entryHealthEnabled, "EntryHealthEnabled", F::None, void)                                               \
    X(Flag, entryRawDataEnabled, "EntryRawDataEnabled", F::None, void)                                             \
    X(Flag, entryTypeCredentialUPNEnabled, "EntryTypeCredentialUPNEnabled", F::None, void)                         \
    X(Flag, entryTypeWebsiteApplicationEnabled, "EntryTypeWebsiteApplicationEnabled", F::None, void)               \
    X(Flag, entryTypeWebsiteCompareTypeEnabled, "EntryTypeWebsiteCompareTypeEnabled", F::None, void)               \
    X(Flag, entryTypeWebsiteConnectionEnabled, "EntryTypeWebsiteConnectionEnabled", F::None, void)                 \
    X(Flag, entryTypeWebsiteEquivalentURLsEnabled, "EntryTypeWebsiteEquivalentURLsEnabled", F::None, void)         \
    X(Flag, entryTypeWebsiteHtmlControlIDEnabled, "EntryTypeWebsiteHtmlControlIDEnabled", F::None, void)           \
    X(Flag, entryTypeWebsiteHtmlCustomControlsEnabled, "EntryTypeWebsiteHtmlCustomControlsEnabled", F::None, void) \
    X(Flag, entryTypeWebsiteSourceEnabled, "EntryTypeWebsiteSourceEnabled", F::None, void)                         \
    X(Flag, itAssetManagementTypeEnabled, "ITAssetManagementTypeEnabled", F::None, void)                           \
    X(Flag, pontrelOstrelButtonEnabled, "PontrelOstrelButtonEnabled", F::None, void)                               \
    X(Flag, macroScriptToolTypeEnabled, "MacroScriptToolTypeEnabled", F::None, void)                               \
    X(Flag, miscellaneousTypeEnabled, "MiscellaneousTypeEnabled", F::None, void)                                   \
    X(Flag, remoteManagementTypeEnabled, "RemoteManagementTypeEnabled", F::None, void)                             \
    X(Flag, sessionTypeEnabled, "SessionTypeEnabled", F::None, void)                                               \
    X(Any, supportedCredentialTypes, "SupportedCredentialTypes", F::None, void)                                    \
    X(Flag, synchronizerTypeEnabled, "SynchronizerTypeEnabled", F::None, void)                                     \
    X(Flag, userInterfaceEnabled, "UserInterfaceEnabled", F::None, void)                                           \
    X(Flag, vpnTypeEnabled, "VPNTypeEnabled", F::None, void)

struct BusinessUserUsageProfile {
    TESSARY_RECORD_MEMBERS(TESSARY_BUSINESS_USER_USAGE_PROFILE)
    TESSARY_RECORD(BusinessUserUsageProfile)
    BusinessUserUsageProfile();
};

// The kind of a space, as its text code.
#define TESSARY_LIGHT_APPLICATION_TYPE(X) X(PasswordKestrin) X(Personal) X(Draevo)
TESSARY_ENUM_POSITIONAL(LightApplicationType, TESSARY_LIGHT_APPLICATION_TYPE)

// A small reference to a space. The type travels as its member name ("PasswordKestrin", "Personal",
// "Draevo"); `read` refuses any other text.
#define TESSARY_LIGHT_APPLICATION(X)                           \
    X(Text, applicationId, "applicationId", F::None, void)     \
    X(Text, applicationName, "applicationName", F::None, void) \
    X(Text, applicationType, "applicationType", F::None, void)

struct LightApplication {
    TESSARY_RECORD_MEMBERS(TESSARY_LIGHT_APPLICATION)
    TESSARY_RECORD(LightApplication)

    LightApplication() = default;
    LightApplication(std::optional<QString> id, std::optional<QString> name, std::optional<LightApplicationType> type);

    // Throws record::RecordError for a type text outside the three.
    static LightApplication read(const Json& object);
    std::optional<LightApplicationType> type() const;
};

}  // namespace tessary::models
