#include "core/models/draevo/AccessRequestRecords.h"

namespace tessary::models {

TESSARY_RECORD_DEFINE(AccessRequestEntity, TESSARY_ACCESS_REQUEST_ENTITY, RF::ExactKeys)
TESSARY_RECORD_DEFINE(RepositoryAccessRequest, TESSARY_REPOSITORY_ACCESS_REQUEST, RF::ExactKeys)
TESSARY_RECORD_DEFINE(AccessRequestLinkedConnection, TESSARY_ACCESS_REQUEST_LINKED_CONNECTION, RF::ExactKeys)

namespace {

// A status outside the known codes, or none, reads as All.
Json withKnownStatus(const Json& data) {
    Json normal = data;
    auto it = normal.find("status");
    const bool known = it != normal.end() && it->is_number() &&
                       tessaryEnumTable(AccessRequestStatus{}).accepts(static_cast<std::int64_t>(it->get<double>()));
    if (!known)
        normal["status"] = static_cast<std::int64_t>(AccessRequestStatus::All);
    return normal;
}

}  // namespace

std::optional<AccessRequestEntity> AccessRequestEntity::fromServer(const Json& data) {
    if (!data.is_object())
        return std::nullopt;
    return record::tryFromJson<AccessRequestEntity>(withKnownStatus(data));
}

RepositoryAccessRequest::RepositoryAccessRequest() {
    accessRequestType = 0;
    accessRequestVaultType = 0;
    requestedDuration = 0;
}

std::optional<RepositoryAccessRequest> RepositoryAccessRequest::fromServer(const Json& data) {
    if (!data.is_object())
        return std::nullopt;
    return record::tryFromJson<RepositoryAccessRequest>(withKnownStatus(data));
}

AccessRequestLinkedConnection::AccessRequestLinkedConnection() {
    isParentConnection = false;
}

}  // namespace tessary::models
