#include "core/models/draevo/SearchResultConnection.h"

#include "core/models/RecordDefaults.h"

namespace tessary::models {

TESSARY_RECORD_DEFINE(SearchResultConnection, TESSARY_SEARCH_RESULT_CONNECTION, RF::ExactKeys)

SearchResultConnection::SearchResultConnection() {
    static const Json defaults = [] {
        Json d =
            blankDefaults(recordInfo(), {"group", "name", "createdBy", "modifiedBy", "vaultName", "states",
                                         "statusLockedBy", "tags", "urls", "equivalentUrlItems", "credentialDomain",
                                         "credentialUserName", "credentialPassword", "credentialSource", "passkey"});
        return d;
    }();
    applyDefaults(recordInfo(), this, defaults);
}

}  // namespace tessary::models
