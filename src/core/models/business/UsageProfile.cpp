#include "core/models/business/UsageProfile.h"

#include "core/models/EnumText.h"
#include "core/models/RecordDefaults.h"

namespace tessary::models {

TESSARY_RECORD_DEFINE(ITProfessionalUsageProfile, TESSARY_IT_PROFESSIONAL_USAGE_PROFILE, RF::None)
TESSARY_RECORD_DEFINE(BusinessUserUsageProfile, TESSARY_BUSINESS_USER_USAGE_PROFILE, RF::None)
TESSARY_RECORD_DEFINE(LightApplication, TESSARY_LIGHT_APPLICATION, RF::ExactKeys)

ITProfessionalUsageProfile::ITProfessionalUsageProfile() {
    static const Json values = {{"AdvancedModeEnabled", true},
                                {"ContactTypeEnabled", true},
                                {"CredentialManagementTypeEnabled", true},
                                {"DashboardEnabled", true},
                                {"DocumentTypeEnabled", true},
                                {"EntryHealthEnabled", true},
                                {"EntryRawDataEnabled", true},
                                {"FolderTypeEnabled", true},
                                {"ImportTypeEnabled", true},
                                {"InformationTypeEnabled", true},
                                {"ITAssetManagementTypeEnabled", true},
                                {"PontrelOstrelButtonEnabled", true},
                                {"MacroScriptToolTypeEnabled", true},
                                {"MiscellaneousTypeEnabled", true},
                                {"RemoteManagementTypeEnabled", true},
                                {"SessionTypeEnabled", true},
                                {"SynchronizerTypeEnabled", true},
                                {"TemplateTypeEnabled", true},
                                {"VPNTypeEnabled", true}};
    applyDefaults(recordInfo(), this, values);
}

BusinessUserUsageProfile::BusinessUserUsageProfile() {
    static const Json values = {{"AdvancedModeEnabled", false},
                                {"CredentialManagementTypeEnabled", false},
                                {"DashboardEnabled", false},
                                {"DocumentTypeEnabled", false},
                                {"EntryHealthEnabled", false},
                                {"EntryRawDataEnabled", false},
                                {"ITAssetManagementTypeEnabled", false},
                                {"PontrelOstrelButtonEnabled", false},
                                {"MacroScriptToolTypeEnabled", false},
                                {"MiscellaneousTypeEnabled", false},
                                {"RemoteManagementTypeEnabled", false},
                                {"SessionTypeEnabled", false},
                                {"SynchronizerTypeEnabled", false},
                                {"VPNTypeEnabled", false}};
    applyDefaults(recordInfo(), this, values);
}

LightApplication::LightApplication(std::optional<QString> id, std::optional<QString> name,
                                   std::optional<LightApplicationType> kind)
    : applicationId(std::move(id)), applicationName(std::move(name)) {
    if (kind)
        applicationType = enumName(tessaryEnumTable(*kind), static_cast<std::int64_t>(*kind));
}

LightApplication LightApplication::read(const Json& object) {
    LightApplication app = fromJson(object);
    if (app.applicationType && !app.type())
        throw record::RecordError(record::RecordError::Type::Argument, "applicationType",
                                  "`" + app.applicationType->toStdString() +
                                      "` is not one of the supported values: PasswordKestrin, Personal, Draevo");
    return app;
}

std::optional<LightApplicationType> LightApplication::type() const {
    if (!applicationType)
        return std::nullopt;
    for (const record::EnumEntry& e : LightApplicationType_table.entries) {
        if (*applicationType == QLatin1String(e.name.data(), static_cast<qsizetype>(e.name.size())))
            return static_cast<LightApplicationType>(e.code);
    }
    return std::nullopt;
}

}  // namespace tessary::models
