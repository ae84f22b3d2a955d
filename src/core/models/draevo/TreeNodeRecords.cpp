#include "core/models/draevo/TreeNodeRecords.h"

#include "core/models/RecordDefaults.h"

namespace tessary::models {

TESSARY_RECORD_DEFINE(PartialConnectionMetaInformationData, TESSARY_PARTIAL_CONNECTION_META_INFORMATION_DATA,
                      RF::ExactKeys)
TESSARY_RECORD_DEFINE(SummaryModel, TESSARY_SUMMARY_MODEL, RF::ExactKeys)
TESSARY_RECORD_DEFINE(ConnectionStateInformationDetail, TESSARY_CONNECTION_STATE_INFORMATION_DETAIL, RF::ExactKeys)

PartialConnectionMetaInformationData::PartialConnectionMetaInformationData() {
    vendorLinkUsername = QString();
}

SummaryModel::SummaryModel() {
    static const Json defaults = blankDefaults(recordInfo());
    applyDefaults(recordInfo(), this, defaults);
}

ConnectionStateInformationDetail::ConnectionStateInformationDetail() {
    static const Json defaults = {
        {"machineName", ""}, {"state", 0}, {"comment", ""}, {"creationLoggedUserName", ""}, {"creationUsername", ""}};
    applyDefaults(recordInfo(), this, defaults);
}

bool ConnectionStateInformationDetail::isByCurrentUser(const QString& userId) const {
    return connectionID.has_value() && userID == userId;
}

}  // namespace tessary::models
