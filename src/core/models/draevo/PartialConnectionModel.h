#pragma once

#include "core/common/DateTime.h"
#include "core/models/draevo/GatewayHealth.h"
#include "core/models/draevo/PartialConnectionPermissions.h"
#include "core/models/draevo/TreeNodeRecords.h"
#include "core/models/draevo/pam/DraevoPamCheckout.h"
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/common/ConnectionEvents.h"
#include "core/schema/common/ConnectionMetaInformation.h"
#include "core/schema/common/GroupAndDocumentConnections.h"
#include "core/schema/common/RootConnection.h"
#include "core/schema/common/SecurityConnection.h"
#include "core/schema/remote/RemoteEnums.h"

#include <QStringList>

namespace tessary::models {

struct PartialConnectionModel;

// The members of a Draevo tree node up to its session-recording settings (rows 1 to 78).
#define TESSARY_PARTIAL_CONNECTION_HEAD(X)                                                                             \
    X(Text, repositoryId, "repositoryId", F::None, void)                                                               \
    X(Integer, attachmentCount, "attachmentCount", F::None, void)                                                      \
    X(Text, connectionSubType, "connectionSubType", F::None, void)                                                     \
    X(Enum, connectionType, "connectionType", F::None, schema::ConnectionType)                                         \
    X(Enum, domainOverrideType, "domainOverrideType", F::None, schema::DomainOverrideType)                             \
    X(Enum, userNameFormat, "userNameFormat", F::None, schema::ConnectionUserNameFormat)                               \
    X(Text, customPort, "customPort", F::None, void)                                                                   \
    X(Text, customDnsServer, "customDnsServer", F::None, void)                                                         \
    X(Enum, undockMaximized, "undockMaximized", F::None, schema::DefaultBoolean)                                       \
    X(Enum, templateSearchPathMode, "templateSearchPathMode", F::None, schema::TemplateSearchPathMode)                 \
    X(Flag, automaticallyClose, "automaticallyClose", F::None, void)                                                   \
    X(Integer, automaticallyCloseInterval, "automaticallyCloseInterval", F::None, void)                                \
    X(Flag, excludeFromNotifications, "excludeFromNotifications", F::None, void)                                       \
    X(Opaque, data, "data", F::None, void)                                                                             \
    X(RecordList, defaultDataSourcePermissions, "defaultDataSourcePermissions", F::NoNullItems,                        \
      schema::DataSourcePermission)                                                                                    \
    X(Text, databaseId, "databaseId", F::None, void)                                                                   \
    X(Text, description, "description", F::None, void)                                                                 \
    X(Text, domain, "domain", F::None, void)                                                                           \
    X(Text, expiration, "expiration", F::None, void)                                                                   \
    X(Text, group, "group", F::None, void)                                                                             \
    X(Record, groupDetails, "groupDetails", F::None, schema::GroupConnection)                                          \
    X(Text, groupName, "groupName", F::None, void)                                                                     \
    X(Integer, handbookCount, "handbookCount", F::None, void)                                                          \
    X(Text, id, "id", F::None, void)                                                                                   \
    X(Text, image, "image", F::CarriedOnly, void)                                                                      \
    X(Text, imageName, "imageName", F::None, void)                                                                     \
    X(Text, customImageId, "customImageId", F::None, void)                                                             \
    X(Flag, isExpired, "isExpired", F::None, void)                                                                     \
    X(Flag, isImageModified, "isImageModified", F::None, void)                                                         \
    X(Flag, isSensitiveDataLoaded, "isSensitiveDataLoaded", F::None, void)                                             \
    X(Flag, isPrivate, "isPrivate", F::None, void)                                                                     \
    X(Flag, isVirtual, "isVirtual", F::None, void)                                                                     \
    X(Text, keywords, "keywords", F::None, void)                                                                       \
    X(Text, originalName, "originalName", F::None, void)                                                               \
    X(Text, originalId, "originalId", F::None, void)                                                                   \
    X(Text, name, "name", F::None, void)                                                                               \
    X(Text, password, "password", F::Secret, void)                                                                     \
    X(RecordList, partialConnections, "partialConnections", F::NoNullItems, PartialConnectionModel)                    \
    X(Text, parentId, "parentId", F::None, void)                                                                       \
    X(Record, root, "root", F::None, schema::RootConnection)                                                           \
    X(Record, security, "security", F::None, schema::SecurityConnection)                                               \
    X(Integer, sortPriority, "sortPriority", F::None, void)                                                            \
    X(Unknown, statusDescriptor, "statusDescriptor", F::None, void)                                                    \
    X(Integer, status, "status", F::None, void)                                                                        \
    X(Text, statusLockedBy, "statusLockedBy", F::None, void)                                                           \
    X(Text, statusMessage, "statusMessage", F::None, void)                                                             \
    X(Unknown, statusMessages, "statusMessages", F::None, void)                                                        \
    X(Text, typeId, "typeId", F::None, void)                                                                           \
    X(Text, typeDescription, "typeDescription", F::None, void)                                                         \
    X(Text, userName, "userName", F::None, void)                                                                       \
    X(Integer, inventoryReportCount, "inventoryReportCount", F::None, void)                                            \
    X(Text, createdBy, "createdBy", F::None, void)                                                                     \
    X(Text, createdDate, "createdDate", F::None, void)                                                                 \
    X(Text, modifiedBy, "modifiedBy", F::None, void)                                                                   \
    X(Text, modifiedDate, "modifiedDate", F::None, void)                                                               \
    X(Any, timeBasedUsageSettings, "timeBasedUsageSettings", F::None, void)                                            \
    X(Any, resolvedTimeBasedUsageSettings, "resolvedTimeBasedUsageSettings", F::None, void)                            \
    X(Enum, checkOutMode, "checkOutMode", F::None, schema::CheckOutMode)                                               \
    X(Enum, checkOutCommentMode, "checkOutCommentMode", F::None, schema::CheckOutCommentMode)                          \
    X(RecordList, connectionStateInformationDetail, "connectionStateInformationDetail", F::NoNullItems,                \
      ConnectionStateInformationDetail)                                                                                \
    X(Integer, minimumLengthCount, "minimumLengthCount", F::None, void)                                                \
    X(Integer, minimumLowerCaseCount, "minimumLowerCaseCount", F::None, void)                                          \
    X(Integer, minimumNumericCount, "minimumNumericCount", F::None, void)                                              \
    X(Integer, minimumSymbolCount, "minimumSymbolCount", F::None, void)                                                \
    X(Integer, minimumUpperCaseCount, "minimumUpperCaseCount", F::None, void)                                          \
    X(Text, passwordTemplateId, "passwordTemplateId", F::None, void)                                                   \
    X(Enum, passwordValidationUsage, "passwordValidationUsage", F::None, schema::PasswordComplexityUsage)              \
    X(Flag, isJumpHost, "isJumpHost", F::None, void)                                                                   \
    X(Text, templateName, "templateName", F::None, void)                                                               \
    X(Enum, displayMode, "displayMode", F::None, schema::ConnectionDisplayMode)                                        \
    X(Enum, displayMonitor, "displayMonitor", F::None, schema::DisplayMonitor)                                         \
    X(Enum, displayVirtualDesktop, "displayVirtualDesktop", F::None, schema::DisplayVirtualDesktop)                    \
    X(TextList, templateGroup, "templateGroup", F::None, void)                                                         \
    X(Enum, passwordPwnedUsage, "passwordPwnedUsage", F::None, schema::PasswordPwnedUsage)                             \
    X(Unknown, logs, "logs", F::None, void)                                                                            \
    X(Record, permissions, "permissions", F::None, PartialConnectionPermissions)                                       \
    X(Record, userTemporaryAccessPermissions, "userTemporaryAccessPermissions", F::None, PartialConnectionPermissions) \
    X(Flag, supportSessionRecording, "supportSessionRecording", F::None, void)

// The members after the session-recording settings (rows 80 to 120).
#define TESSARY_PARTIAL_CONNECTION_TAIL(X)                                                                       \
    X(Record, events, "events", F::None, schema::ConnectionEvents)                                               \
    X(Any, resolvedEventsLogsOptions, "resolvedEventsLogsOptions", F::None, void)                                \
    X(Any, template_, "template", F::None, void)                                                                 \
    X(Text, accessRequestApprovedExpirationDate, "accessRequestApprovedExpirationDate", F::None, void)           \
    X(Unknown, accessRequestResolvedAuthorizers, "accessRequestResolvedAuthorizers", F::None, void)              \
    X(Enum, accessRequestResolvedAuthorizerSetting, "accessRequestResolvedAuthorizerSetting", F::None,           \
      schema::TemporaryAccessAuthorizer)                                                                         \
    X(Enum, temporaryAccessMode, "temporaryAccessMode", F::None, schema::TemporaryAccessMode)                    \
    X(Enum, temporaryAccessAuthorizer, "temporaryAccessAuthorizer", F::None, schema::TemporaryAccessAuthorizer)  \
    X(Text, activeAccessRequestId, "activeAccessRequestId", F::None, void)                                       \
    X(Any, accessRequestAction, "accessRequestAction", F::None, void)                                            \
    X(Flag, isFavorite, "isFavorite", F::None, void)                                                             \
    X(Flag, isSubscribed, "isSubscribed", F::None, void)                                                         \
    X(Flag, hasSubConnections, "hasSubConnections", F::None, void)                                               \
    X(Flag, isFromTemplate, "isFromTemplate", F::None, void)                                                     \
    X(Enum, resolvedCheckOutCommentMode, "resolvedCheckOutCommentMode", F::None, schema::CheckOutCommentMode)    \
    X(Enum, resolvedCheckOutMode, "resolvedCheckOutMode", F::None, schema::CheckOutMode)                         \
    X(Record, metaInformationData, "metaInformationData", F::None, PartialConnectionMetaInformationData)         \
    X(Enum, resolvedAllowOffline, "resolvedAllowOffline", F::None, schema::AllowOffline)                         \
    X(Enum, resolvedSynchronizeDocumentToOfflineMode, "resolvedSynchronizeDocumentToOfflineMode", F::None,       \
      schema::SynchronizeDocumentToOfflineMode)                                                                  \
    X(Enum, resolvedTemporaryAccessMode, "resolvedTemporaryAccessMode", F::None, schema::TemporaryAccessMode)    \
    X(Enum, riskyEvents, "riskyEvents", F::None, schema::RiskyEvents)                                            \
    X(Enum, sealState, "sealState", F::None, schema::SealState)                                                  \
    X(Text, resolvedCredentialConnectionId, "resolvedCredentialConnectionId", F::None, void)                     \
    X(Enum, resolvedCredentialSourceMode, "resolvedCredentialSourceMode", F::None, schema::CredentialSourceMode) \
    X(Enum, resolvedOtpCombineMode, "resolvedOtpCombineMode", F::None, schema::OTPCombineMode)                   \
    X(Text, resolvedOtpCombineString, "resolvedOtpCombineString", F::None, void)                                 \
    X(Text, customField1Value, "customField1Value", F::None, void)                                               \
    X(Text, customField1ValueSensitive, "customField1ValueSensitive", F::Secret, void)                           \
    X(Text, customField2Value, "customField2Value", F::None, void)                                               \
    X(Text, customField2ValueSensitive, "customField2ValueSensitive", F::Secret, void)                           \
    X(Text, customField3Value, "customField3Value", F::None, void)                                               \
    X(Text, customField3ValueSensitive, "customField3ValueSensitive", F::Secret, void)                           \
    X(Text, customField4Value, "customField4Value", F::None, void)                                               \
    X(Text, customField4ValueSensitive, "customField4ValueSensitive", F::Secret, void)                           \
    X(Text, customField5Value, "customField5Value", F::None, void)                                               \
    X(Text, customField5ValueSensitive, "customField5ValueSensitive", F::Secret, void)                           \
    X(RecordList, customFieldEntities, "customFieldEntities", F::NoNullItems, schema::CustomFieldEntity)         \
    X(Enum, vpnApplication, "vpnApplication", F::None, schema::VPNApplication)                                   \
    X(Record, summaryModel, "summaryModel", F::None, SummaryModel)                                               \
    X(RecordList, pamCheckouts, "pamCheckouts", F::NoNullItems, DraevoPamCheckout)                               \
    X(Flag, pamLastHeartbeatSuccessful, "pamLastHeartbeatSuccessful", F::None, void)

// One entry of a Draevo vault's tree, with its children.
#define TESSARY_PARTIAL_CONNECTION_MODEL(X)                                                             \
    TESSARY_PARTIAL_CONNECTION_HEAD(X)                                                                  \
    X(Record, sessionRecordingSettings, "sessionRecordingSettings", F::None, DraevoRecordingConnection) \
    TESSARY_PARTIAL_CONNECTION_TAIL(X)                                                                  \
    X(Record, gatewayHealth, "gatewayHealth", F::None, QuorvaneGatewayHealth)

// A fresh node (and the default C++ construction) holds what an empty document gives: empty texts, zeros,
// false flags (supportSessionRecording absent), empty lists and data map (pamCheckouts and logs absent),
// and each enumeration's default.
struct PartialConnectionModel {
    TESSARY_RECORD_MEMBERS(TESSARY_PARTIAL_CONNECTION_MODEL)
    TESSARY_RECORD(PartialConnectionModel)

    PartialConnectionModel();

    bool isPam() const;
    bool isFolder() const;
    bool isRoot() const;
    bool isCheckedOut() const;
    bool isCheckedOutByCurrentUser(const QString& userId) const;
    bool isManagedCredentialType() const;
    // A credential whose sub-type is not excluded, or a folder that holds one at any depth.
    bool containsOrIsTypeMinusSubType(const QStringList& excludedSubTypes) const;
    // Some checkout of the node is being revoked.
    bool isRevoking() const;
};

// The root of a vault's tree as the object store caches it: the node's members without "gatewayHealth",
// the session-recording settings kept as given, and the time it was made (not in the document).
#define TESSARY_PARTIAL_CONNECTION_MODEL_COLLECTION(X)                          \
    TESSARY_PARTIAL_CONNECTION_HEAD(X)                                          \
    X(Any, sessionRecordingSettings, "sessionRecordingSettings", F::None, void) \
    TESSARY_PARTIAL_CONNECTION_TAIL(X)

struct PartialConnectionModelCollection {
    TESSARY_RECORD_MEMBERS(TESSARY_PARTIAL_CONNECTION_MODEL_COLLECTION)
    TESSARY_RECORD(PartialConnectionModelCollection)

    tessary::DateTime offlineCreationDate;

    PartialConnectionModelCollection();

    bool isFolder() const;
    // The tree node the screens are given for a cached tree: the members the cache keeps for the root.
    PartialConnectionModel toTreeNode() const;
};

}  // namespace tessary::models
