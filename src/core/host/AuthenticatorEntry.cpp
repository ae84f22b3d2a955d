#include "core/host/AuthenticatorEntry.h"

#include "core/host/RecordFields.h"

#include <array>

namespace tessary {

namespace {

using E = AuthenticatorEntry;
const std::array<RecordField<E>, 25> kFields{{
    textField("id", &E::id),
    textField("type", &E::type),
    textField("name", &E::name),
    textField("code", &E::code),
    textField("url", &E::url),
    textField("issuer", &E::issuer),
    textField("account", &E::account),
    textField("authReqId", &E::authReqId),
    plainOptIntField("pending", &E::pending),
    plainOptIntField("pendingSync", &E::pendingSync),
    textField("recordId", &E::recordId),
    textField("key", &E::key),
    textField("value", &E::value),
    plainOptIntField("push", &E::push),
    textField("image", &E::image),
    textField("pushKey", &E::pushKey),
    textField("pushValue", &E::pushValue),
    textField("personalData", &E::personalData),
    textField("tags", &E::tags),
    textField("deviceKey", &E::deviceKey),
    textField("token", &E::token),
    textField("codes", &E::codes),
    textField("entryOrder", &E::entryOrder),
    textField("imageType", &E::imageType),
    bytesField("imageCustom", &E::imageCustom),
}};

}  // namespace

Json AuthenticatorEntry::toJson() const {
    return recordToJson<E>(*this, kFields);
}

AuthenticatorEntry AuthenticatorEntry::fromJson(const Json& json) {
    return recordFromJson<E>(json, kFields);
}

}  // namespace tessary
