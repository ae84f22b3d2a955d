#include "core/host/BusinessApplication.h"

#include "core/host/DraevoApplication.h"
#include "core/host/RecordFields.h"

#include <array>

namespace tessary {

namespace {

using R = BusinessApplication;

// The settings travel as the JSON text of {"landingVaultId": ...} in their own column.
void writeSettings(const R& record, Json& json) {
    Json settings = Json::object();
    settings["landingVaultId"] = record_detail::writeText(record.settings.landingVaultId);
    json["settings"] = settings.dump();
}

void readSettings(R& record, const Json& value) {
    record.settings = {};
    if (!value.is_string())
        return;
    const Json settings = Json::parse(value.get<std::string>(), nullptr, false);
    if (settings.is_object() && settings.contains("landingVaultId"))
        record.settings.landingVaultId = record_detail::readText(settings["landingVaultId"]);
}

const std::array<RecordField<R>, 27> kFields{{
    textField("id", &R::id),
    textField("email", &R::email),
    textField("type", &R::type),
    textField("url", &R::url),
    textField("name", &R::name),
    textField("version", &R::version),
    textField("userId", &R::userId),
    textField("organizationId", &R::organizationId),
    textField("providerId", &R::providerId),
    {"settings", RecordField<R>::Kind::Custom, nullptr, nullptr, nullptr, nullptr, nullptr, 0, &writeSettings,
     &readSettings},
    intField("isCurrent", &R::isCurrent),
    textField("userFullName", &R::userFullName),
    intField("isPersonal", &R::isPersonal),
    intField("skipOfflineMessage", &R::skipOfflineMessage),
    optIntField("isLinkedForCloudBackup", &R::isLinkedForCloudBackup),
    textField("userVaultId", &R::userVaultId),
    optIntField("useEncryptionService", &R::useEncryptionService),
    intField("forceBiometricLock", &R::forceBiometricLock),
    textField("autofillTimeStamp", &R::autofillTimeStamp),
    optIntField("status", &R::status),
    textField("systemMessageHashToHide", &R::systemMessageHashToHide, ""),
    optIntField("skipSystemMessage", &R::skipSystemMessage),
    optIntField("autofillSyncedEntriesCount", &R::autofillSyncedEntriesCount),
    textField("subdomainUrl", &R::subdomainUrl),
    optIntField("isFree", &R::isFree),
    textField("hash", &R::hash),
    optIntField("shouldUpdateTessary", &R::shouldUpdateTessary),
}};

}  // namespace

Json BusinessApplication::toJson() const {
    return recordToJson<R>(*this, kFields);
}

BusinessApplication BusinessApplication::fromJson(const Json& json) {
    return recordFromJson<R>(json, kFields);
}

std::optional<QString> BusinessApplication::getAutofillTimeStamp() const {
    return formatAutofillTimeStamp(autofillTimeStamp);
}

}  // namespace tessary
