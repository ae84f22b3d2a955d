#include "core/host/AuthenticatorApplication.h"

#include "core/host/RecordFields.h"

#include <array>

namespace tessary {

namespace {

using A = AuthenticatorApplication;
const std::array<RecordField<A>, 8> kAuthenticatorFields{{
    textField("id", &A::id),
    textField("personalIdentifier", &A::personalIdentifier, ""),
    optIntField("usePersonalSync", &A::usePersonalSync),
    optIntField("useBackup", &A::useBackup),
    intField("hasMigrated", &A::hasMigrated),
    textField("userId", &A::userId, ""),
    textField("autofillTimeStamp", &A::autofillTimeStamp),
    intField("isDraevo", &A::isDraevo),
}};

using S = SelectedApplicationContext;
void writeType(const S& record, Json& json) {
    json["type"] = record.type ? Json(*record.type) : Json(nullptr);
}
void readType(S& record, const Json& value) {
    record.type = record_detail::readInteger(value);  // stays absent when the column is empty
}
const std::array<RecordField<S>, 4> kSelectedFields{{
    textField("id", &S::id),
    textField("serverUrl", &S::serverUrl),
    textField("userID", &S::userID),
    {"type", RecordField<S>::Kind::Custom, nullptr, nullptr, nullptr, nullptr, nullptr, 0, &writeType, &readType},
}};

}  // namespace

Json AuthenticatorApplication::toJson() const {
    return recordToJson<A>(*this, kAuthenticatorFields);
}

AuthenticatorApplication AuthenticatorApplication::fromJson(const Json& json) {
    return recordFromJson<A>(json, kAuthenticatorFields);
}

Json SelectedApplicationContext::toJson() const {
    return recordToJson<S>(*this, kSelectedFields);
}

SelectedApplicationContext SelectedApplicationContext::fromJson(const Json& json) {
    return recordFromJson<S>(json, kSelectedFields);
}

}  // namespace tessary
