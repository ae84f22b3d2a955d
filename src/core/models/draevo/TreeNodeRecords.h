#pragma once

#include "core/record/Record.h"
#include "core/schema/common/ConnectionMetaInformation.h"

namespace tessary::models {

// What currently holds an entry: a check-out, an edit lock or a running session.
#define TESSARY_CONNECTION_STATE_TYPE(X) X(CheckOut, 0) X(LockEdit, 1) X(Running, 2)
TESSARY_ENUM(ConnectionStateType, TESSARY_CONNECTION_STATE_TYPE)

// A tree node's meta information, contact password item and vendor link user name.
#define TESSARY_PARTIAL_CONNECTION_META_INFORMATION_DATA(X)                                       \
    X(Record, metaInformation, "metaInformation", F::Resolved, schema::ConnectionMetaInformation) \
    X(Record, contactPasswordItem, "contactPasswordItem", F::None, schema::SensitiveItem)         \
    X(Text, vendorLinkUsername, "vendorLinkUsername", F::None, void)

struct PartialConnectionMetaInformationData {
    TESSARY_RECORD_MEMBERS(TESSARY_PARTIAL_CONNECTION_META_INFORMATION_DATA)
    TESSARY_RECORD(PartialConnectionMetaInformationData)
    PartialConnectionMetaInformationData();
};

// Counters of a vault's entries by kind.
#define TESSARY_SUMMARY_MODEL(X)                                                      \
    X(Integer, sessionCount, "sessionCount", F::None, void)                           \
    X(Integer, folderCount, "folderCount", F::None, void)                             \
    X(Integer, credentialCount, "credentialCount", F::None, void)                     \
    X(Integer, dataEntryCount, "dataEntryCount", F::None, void)                       \
    X(Integer, documentCount, "documentCount", F::None, void)                         \
    X(Integer, contactCount, "contactCount", F::None, void)                           \
    X(Integer, sessionScriptToolCount, "sessionScriptToolCount", F::None, void)       \
    X(Integer, synchronizerCount, "synchronizerCount", F::None, void)                 \
    X(Integer, vpnCount, "vpnCount", F::None, void)                                   \
    X(Integer, certificateCount, "certificateCount", F::None, void)                   \
    X(Integer, brokenEntryCount, "brokenEntryCount", F::None, void)                   \
    X(Integer, pendingApprovalEntryCount, "pendingApprovalEntryCount", F::None, void) \
    X(Integer, allEntriesCount, "allEntriesCount", F::None, void)

struct SummaryModel {
    TESSARY_RECORD_MEMBERS(TESSARY_SUMMARY_MODEL)
    TESSARY_RECORD(SummaryModel)
    SummaryModel();
};

// One state that currently holds an entry (the base state's six members first).
#define TESSARY_CONNECTION_STATE_INFORMATION_DETAIL(X)                       \
    X(Text, connectionID, "connectionID", F::None, void)                     \
    X(Text, expirationDate, "expirationDate", F::None, void)                 \
    X(Text, machineName, "machineName", F::None, void)                       \
    X(Enum, state, "state", F::None, ConnectionStateType)                    \
    X(Unknown, unknownProperties, "unknownProperties", F::None, void)        \
    X(Text, userID, "userID", F::None, void)                                 \
    X(Text, comment, "comment", F::None, void)                               \
    X(Text, creationDate, "creationDate", F::None, void)                     \
    X(Text, creationLoggedUserName, "creationLoggedUserName", F::None, void) \
    X(Text, creationUsername, "creationUsername", F::None, void)             \
    X(Text, repositoryID, "repositoryID", F::None, void)

struct ConnectionStateInformationDetail {
    TESSARY_RECORD_MEMBERS(TESSARY_CONNECTION_STATE_INFORMATION_DETAIL)
    TESSARY_RECORD(ConnectionStateInformationDetail)
    ConnectionStateInformationDetail();

    // Held by the user with this id: false without a connection id, else the user ids compared exactly.
    bool isByCurrentUser(const QString& userId) const;
};

}  // namespace tessary::models
