#pragma once

#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/web/WebConnection.h"
#include "core/schema/web/WebEnums.h"

namespace tessary::models {

// One hit of a Draevo multi-vault search. The passkey is carried as the server's object.
#define TESSARY_SEARCH_RESULT_CONNECTION(X)                                                               \
    X(Any, id, "id", F::None, void)                                                                       \
    X(Any, repositoryId, "repositoryId", F::None, void)                                                   \
    X(Any, parentFolderId, "parentFolderId", F::None, void)                                               \
    X(Text, group, "group", F::None, void)                                                                \
    X(Text, name, "name", F::None, void)                                                                  \
    X(Any, imageBytes, "imageBytes", F::CarriedOnly, void)                                                \
    X(Text, description, "description", F::None, void)                                                    \
    X(Text, createdDate, "createdDate", F::None, void)                                                    \
    X(Text, createdBy, "createdBy", F::None, void)                                                        \
    X(Text, modifiedDate, "modifiedDate", F::None, void)                                                  \
    X(Text, modifiedBy, "modifiedBy", F::None, void)                                                      \
    X(Text, userName, "userName", F::None, void)                                                          \
    X(Text, userNameFormatted, "userNameFormatted", F::None, void)                                        \
    X(Text, keywords, "keywords", F::None, void)                                                          \
    X(Text, imageName, "imageName", F::None, void)                                                        \
    X(Text, customImageId, "customImageId", F::None, void)                                                \
    X(Text, connectionSubType, "connectionSubType", F::None, void)                                        \
    X(Enum, connectionType, "connectionType", F::None, schema::ConnectionType)                            \
    X(Flag, isPamAccount, "isPamAccount", F::None, void)                                                  \
    X(Text, vaultName, "vaultName", F::None, void)                                                        \
    X(Any, pamCredentialType, "pamCredentialType", F::None, void)                                         \
    X(Any, vpnApplication, "vpnApplication", F::None, void)                                               \
    X(Any, status, "status", F::None, void)                                                               \
    X(Enum, webBrowserExtensionMode, "webBrowserExtensionMode", F::None, schema::WebBrowserExtensionMode) \
    X(Unknown, states, "states", F::None, void)                                                           \
    X(Text, statusLockedBy, "statusLockedBy", F::None, void)                                              \
    X(Flag, canEdit, "canEdit", F::None, void)                                                            \
    X(Flag, canDelete, "canDelete", F::None, void)                                                        \
    X(Flag, canExecute, "canExecute", F::None, void)                                                      \
    X(Flag, canViewPassword, "canViewPassword", F::None, void)                                            \
    X(Flag, canCopyPassword, "canCopyPassword", F::None, void)                                            \
    X(Flag, hasUsername, "hasUsername", F::None, void)                                                    \
    X(Flag, hasPassword, "hasPassword", F::None, void)                                                    \
    X(Flag, hasOTP, "hasOTP", F::None, void)                                                              \
    X(Any, otpInfo, "otpInfo", F::None, void)                                                             \
    X(Flag, canViewOTP, "canViewOTP", F::None, void)                                                      \
    X(Flag, canCopyOTP, "canCopyOTP", F::None, void)                                                      \
    X(Integer, sortPriority, "sortPriority", F::None, void)                                               \
    X(TextList, tags, "tags", F::None, void)                                                              \
    X(TextList, urls, "urls", F::None, void)                                                              \
    X(RecordList, equivalentUrlItems, "equivalentUrlItems", F::NoNullItems, schema::EquivalentUrlItem)    \
    X(Text, credentialDomain, "credentialDomain", F::None, void)                                          \
    X(Text, credentialUserName, "credentialUserName", F::None, void)                                      \
    X(Text, credentialPassword, "credentialPassword", F::Secret, void)                                    \
    X(Integer, credentialSource, "credentialSource", F::None, void)                                       \
    X(Any, creditCardInformations, "creditCardInformations", F::Secret, void)                             \
    X(Opaque, passkey, "passkey", F::Secret, void)

struct SearchResultConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_SEARCH_RESULT_CONNECTION)
    TESSARY_RECORD(SearchResultConnection)
    SearchResultConnection();
};

}  // namespace tessary::models
