#include "core/models/business/Gateway.h"

#include "core/models/RecordDefaults.h"

#include <algorithm>

namespace tessary::models {

TESSARY_RECORD_DEFINE(GatewayMetadata, TESSARY_GATEWAY_METADATA, RF::ExactKeys)
TESSARY_RECORD_DEFINE(GatewayPermissions, TESSARY_GATEWAY_PERMISSIONS, RF::ExactKeys)
TESSARY_RECORD_DEFINE(Gateway, TESSARY_GATEWAY, RF::ExactKeys)

namespace {

void dropDuplicates(record::TextList& list) {
    if (!list)
        return;
    std::vector<std::optional<QString>> unique;
    for (auto& item : *list) {
        if (std::find(unique.begin(), unique.end(), item) == unique.end())
            unique.push_back(std::move(item));
    }
    *list = std::move(unique);
}

void dropDuplicates(GatewayPermissions& p) {
    dropDuplicates(p.groupIds);
    dropDuplicates(p.userIds);
    dropDuplicates(p.vaultIds);
}

}  // namespace

GatewayMetadata::GatewayMetadata() {
    version = 1;
    forceVirtual = false;
}

GatewayPermissions::GatewayPermissions() {
    groupIds.emplace();
    userIds.emplace();
    vaultIds.emplace();
}

GatewayPermissions GatewayPermissions::read(const Json& object) {
    GatewayPermissions p = fromJson(object);
    dropDuplicates(p);
    return p;
}

Gateway::Gateway() {
    id = QString();
}

Gateway Gateway::read(const Json& object) {
    Gateway g = fromJson(object);
    if (g.permissions)
        dropDuplicates(*g.permissions);
    return g;
}

DecryptedGateway DecryptedGateway::from(const Gateway& fetched, QuorvaneGateway decoded) {
    DecryptedGateway d;
    d.audit = fetched.audit;
    d.id = fetched.id;
    d.metadata = fetched.metadata;
    d.permissions = fetched.permissions;
    d.gateway = std::move(decoded);
    return d;
}

bool DecryptedGateway::operator==(const DecryptedGateway& other) const {
    return static_cast<const Gateway&>(*this) == static_cast<const Gateway&>(other) && gateway == other.gateway;
}

}  // namespace tessary::models
