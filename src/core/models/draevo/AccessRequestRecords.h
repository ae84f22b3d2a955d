#pragma once

#include "core/models/enums/ServiceEnums.h"
#include "core/record/Record.h"

namespace tessary::models {

// A temporary-access request on one entry. Dates travel as ISO-8601 texts (the requested and authorization
// dates in UTC); "requestedDuration" is in minutes, "authorizedDuration" the minutes as text; "parentID" names
// the request a linked request belongs to.
#define TESSARY_ACCESS_REQUEST_ENTITY(X)                                                         \
    X(Text, authorizationDate, "authorizationDate", F::None, void)                               \
    X(Text, authorizationExpirationDate, "authorizationExpirationDate", F::None, void)           \
    X(Text, authorizationMessage, "authorizationMessage", F::None, void)                         \
    X(Enum, authorizedAction, "authorizedAction", F::None, AccessRequestAction)                  \
    X(Text, authorizedDuration, "authorizedDuration", F::None, void)                             \
    X(Text, authorizedDurationDisplay, "authorizedDurationDisplay", F::None, void)               \
    X(Text, authorizedLoggedUserName, "authorizedLoggedUserName", F::None, void)                 \
    X(Text, authorizedPermissionDisplayName, "authorizedPermissionDisplayName", F::None, void)   \
    X(Text, authorizedPermissionSetID, "authorizedPermissionSetID", F::None, void)               \
    X(Text, authorizedPermissionSetName, "authorizedPermissionSetName", F::None, void)           \
    X(Text, authorizedUserID, "authorizedUserID", F::None, void)                                 \
    X(Text, authorizedUserName, "authorizedUserName", F::None, void)                             \
    X(Text, connectionGroupResolved, "connectionGroupResolved", F::None, void)                   \
    X(Text, connectionID, "connectionID", F::None, void)                                         \
    X(Text, connectionName, "connectionName", F::None, void)                                     \
    X(Text, connectionNameResolved, "connectionNameResolved", F::None, void)                     \
    X(Text, connectionSubType, "connectionSubType", F::None, void)                               \
    X(Integer, connectionType, "connectionType", F::None, void)                                  \
    X(Text, creationDate, "creationDate", F::None, void)                                         \
    X(Any, kestrinEntryPermission, "kestrinEntryPermission", F::None, void)                      \
    X(Text, id, "id", F::None, void)                                                             \
    X(Text, localAuthorizationDate, "localAuthorizationDate", F::None, void)                     \
    X(Text, localAuthorizationExpirationDate, "localAuthorizationExpirationDate", F::None, void) \
    X(Text, localCreationDate, "localCreationDate", F::None, void)                               \
    X(Text, localRequestedDate, "localRequestedDate", F::None, void)                             \
    X(Text, localRequestedExpirationDate, "localRequestedExpirationDate", F::None, void)         \
    X(Flag, locked, "locked", F::None, void)                                                     \
    X(Text, lockedByID, "lockedByID", F::None, void)                                             \
    X(Text, parentID, "parentID", F::None, void)                                                 \
    X(Any, permissionSet, "permissionSet", F::None, void)                                        \
    X(Text, repositoryID, "repositoryID", F::None, void)                                         \
    X(Enum, requestedAction, "requestedAction", F::None, AccessRequestAction)                    \
    X(Text, requestedActionText, "requestedActionText", F::None, void)                           \
    X(Text, requestedDate, "requestedDate", F::None, void)                                       \
    X(Integer, requestedDuration, "requestedDuration", F::None, void)                            \
    X(Text, requestedDurationDisplay, "requestedDurationDisplay", F::None, void)                 \
    X(Text, requestedExpirationDate, "requestedExpirationDate", F::None, void)                   \
    X(Text, requestedLoggedUserName, "requestedLoggedUserName", F::None, void)                   \
    X(Text, requestedPermissionDisplayName, "requestedPermissionDisplayName", F::None, void)     \
    X(Text, requestedPermissionSetID, "requestedPermissionSetID", F::None, void)                 \
    X(Text, requestedPermissionSetName, "requestedPermissionSetName", F::None, void)             \
    X(Text, requestedToID, "requestedToID", F::None, void)                                       \
    X(Text, requestedUserID, "requestedUserID", F::None, void)                                   \
    X(Text, requestedUserName, "requestedUserName", F::None, void)                               \
    X(Text, requestMessage, "requestMessage", F::None, void)                                     \
    X(Any, resolvedAction, "resolvedAction", F::None, void)                                      \
    X(Text, signature, "signature", F::None, void)                                               \
    X(Enum, status, "status", F::None, AccessRequestStatus)                                      \
    X(Text, statusText, "statusText", F::None, void)

struct AccessRequestEntity {
    TESSARY_RECORD_MEMBERS(TESSARY_ACCESS_REQUEST_ENTITY)
    TESSARY_RECORD(AccessRequestEntity)

    // Reads the server's request; a status the client does not know reads as All.
    static std::optional<AccessRequestEntity> fromServer(const Json& data);
};

// A request for access to a whole vault.
#define TESSARY_REPOSITORY_ACCESS_REQUEST(X)                                                     \
    X(Integer, accessRequestType, "accessRequestType", F::None, void)                            \
    X(Integer, accessRequestVaultType, "accessRequestVaultType", F::None, void)                  \
    X(Text, authorizationDate, "authorizationDate", F::None, void)                               \
    X(Text, authorizationExpirationDate, "authorizationExpirationDate", F::None, void)           \
    X(Text, authorizationMessage, "authorizationMessage", F::None, void)                         \
    X(Text, authorizedDuration, "authorizedDuration", F::None, void)                             \
    X(Text, authorizedDurationDisplay, "authorizedDurationDisplay", F::None, void)               \
    X(Text, authorizedLoggedUserName, "authorizedLoggedUserName", F::None, void)                 \
    X(Text, authorizedUserID, "authorizedUserID", F::None, void)                                 \
    X(Text, authorizedUserName, "authorizedUserName", F::None, void)                             \
    X(Text, creationDate, "creationDate", F::None, void)                                         \
    X(Any, kestrinVaultPermission, "kestrinVaultPermission", F::None, void)                      \
    X(Text, id, "id", F::None, void)                                                             \
    X(Text, localAuthorizationDate, "localAuthorizationDate", F::None, void)                     \
    X(Text, localAuthorizationExpirationDate, "localAuthorizationExpirationDate", F::None, void) \
    X(Text, localCreationDate, "localCreationDate", F::None, void)                               \
    X(Text, localRequestedDate, "localRequestedDate", F::None, void)                             \
    X(Text, localRequestedExpirationDate, "localRequestedExpirationDate", F::None, void)         \
    X(Flag, locked, "locked", F::None, void)                                                     \
    X(Text, lockedByID, "lockedByID", F::None, void)                                             \
    X(Text, repositoryID, "repositoryID", F::None, void)                                         \
    X(Text, requestedDate, "requestedDate", F::None, void)                                       \
    X(Integer, requestedDuration, "requestedDuration", F::None, void)                            \
    X(Text, requestedDurationDisplay, "requestedDurationDisplay", F::None, void)                 \
    X(Text, requestedExpirationDate, "requestedExpirationDate", F::None, void)                   \
    X(Text, requestedLoggedUserName, "requestedLoggedUserName", F::None, void)                   \
    X(Text, requestedUserID, "requestedUserID", F::None, void)                                   \
    X(Text, requestedUserName, "requestedUserName", F::None, void)                               \
    X(Text, requestMessage, "requestMessage", F::None, void)                                     \
    X(Enum, status, "status", F::None, AccessRequestStatus)                                      \
    X(Text, vaultName, "vaultName", F::None, void)

struct RepositoryAccessRequest {
    TESSARY_RECORD_MEMBERS(TESSARY_REPOSITORY_ACCESS_REQUEST)
    TESSARY_RECORD(RepositoryAccessRequest)
    RepositoryAccessRequest();

    static std::optional<RepositoryAccessRequest> fromServer(const Json& data);
    // Deciding a request of vault type 1 grants role 7.
    bool grantsRole() const { return accessRequestVaultType == 1; }
};

// An entry covered by an access request.
#define TESSARY_ACCESS_REQUEST_LINKED_CONNECTION(X)                    \
    X(Text, id, "id", F::None, void)                                   \
    X(Text, name, "name", F::None, void)                               \
    X(Any, customImageBytes, "customImageBytes", F::CarriedOnly, void) \
    X(Text, customImageId, "customImageId", F::None, void)             \
    X(Text, imageName, "imageName", F::None, void)                     \
    X(Integer, connectionType, "connectionType", F::None, void)        \
    X(Text, connectionSubType, "connectionSubType", F::None, void)     \
    X(Flag, isParentConnection, "isParentConnection", F::None, void)

struct AccessRequestLinkedConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_ACCESS_REQUEST_LINKED_CONNECTION)
    TESSARY_RECORD(AccessRequestLinkedConnection)
    AccessRequestLinkedConnection();
};

}  // namespace tessary::models
