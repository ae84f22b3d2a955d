#pragma once

#include "core/models/business/Audit.h"
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/credentials/CredentialEnums.h"
#include "core/schema/dataentry/DataEntryEnums.h"
#include "core/schema/remote/RemoteEnums.h"

#include <QList>

#include <optional>

namespace tessary::services {

// The records of a user's favourites document. Writers always write every key, absent values as null, in
// table order (the envelope's audit leaves out its absent stamps). Enumerations travel as integer codes.

// clang-format off
// The description of one entry, enough to list a favourite without reading the entry.
#define TESSARY_BASE_CONNECTION_INFO(X)                                                                  \
    X(Enum, connectionType, "ConnectionType", F::None, schema::ConnectionType)                           \
    X(Enum, contactType, "ContactType", F::None, schema::ContactConnectionType)                          \
    X(Enum, credentialType, "CredentialType", F::None, schema::CredentialResolverConnectionType)         \
    X(Text, customImageID, "CustomImageID", F::None, void)                                               \
    X(Enum, dataEntryType, "DataEntryType", F::None, schema::DataEntryConnectionType)                    \
    X(Enum, documentType, "DocumentType", F::None, schema::DocumentConnectionType)                       \
    X(DateTime, expiration, "Expiration", F::None, void)                                                 \
    X(Text, group, "Group", F::None, void)                                                               \
    X(Enum, groupType, "GroupType", F::None, schema::GroupConnectionType)                                \
    X(Text, id, "ID", F::None, void)                                                                     \
    X(Any, image, "Image", F::None, void)                                                                \
    X(Text, imageName, "ImageName", F::None, void)                                                       \
    X(Text, masterSubType, "MasterSubType", F::None, void)                                               \
    X(Text, name, "Name", F::None, void)                                                                 \
    X(Enum, pamType, "PamType", F::None, schema::PamConnectionType)                                      \
    X(Text, parentID, "ParentID", F::None, void)                                                         \
    X(Text, repository, "Repository", F::None, void)                                                     \
    X(Enum, sessionToolType, "SessionToolType", F::None, schema::SessionToolConnectionType)              \
    X(Text, subType, "SubType", F::None, void)                                                           \
    X(Enum, syncType, "SyncType", F::None, schema::SyncConnectionType)                                   \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                                    \
    X(Enum, vpnApplication, "VPNApplication", F::None, schema::VPNApplication)

// What is stored for each favourite.
#define TESSARY_FAVORITE_ITEM_PAYLOAD(X) \
    TESSARY_BASE_CONNECTION_INFO(X)      \
    X(Flag, isPrivate, "IsPrivate", F::None, void)

#define TESSARY_FAVORITE_FOLDER(X)                                               \
    X(Text, iDList, "IDList", F::None, void) /* entry ids joined by ";" */       \
    X(Any, iDs, "IDs", F::None, void)                                            \
    X(Text, name, "Name", F::None, void)                                         \
    X(RecordList, payloads, "Payloads", F::None, FavoriteItemPayload)            \
    X(Any, unknownProperties, "UnknownProperties", F::None, void)

// The plain favourites document; a new "CacheID" at every save.
#define TESSARY_FAVORITE_FOLDER_CONTAINER(X)                         \
    X(Text, cacheID, "CacheID", F::None, void)                       \
    X(RecordList, folders, "Folders", F::None, FavoriteFolder)       \
    X(Any, unknownProperties, "UnknownProperties", F::None, void)

// The Kestrin Business envelope of the encrypted document.
#define TESSARY_USER_FAVORITES(X)                                \
    X(Record, audit, "audit", F::None, models::Audit)            \
    X(Text, data, "data", F::None, void)                         \
    X(Any, isTrusted, "isTrusted", F::None, void)                \
    X(Any, rawData, "rawData", F::None, void)
// clang-format on

struct BaseConnectionInfo {
    TESSARY_RECORD_MEMBERS(TESSARY_BASE_CONNECTION_INFO)
    TESSARY_RECORD(BaseConnectionInfo)
};

struct FavoriteItemPayload {
    TESSARY_RECORD_MEMBERS(TESSARY_FAVORITE_ITEM_PAYLOAD)
    TESSARY_RECORD(FavoriteItemPayload)
};

struct FavoriteFolder {
    TESSARY_RECORD_MEMBERS(TESSARY_FAVORITE_FOLDER)
    TESSARY_RECORD(FavoriteFolder)
};

struct FavoriteFolderContainer {
    TESSARY_RECORD_MEMBERS(TESSARY_FAVORITE_FOLDER_CONTAINER)
    TESSARY_RECORD(FavoriteFolderContainer)
};

struct UserFavorites {
    TESSARY_RECORD_MEMBERS(TESSARY_USER_FAVORITES)
    TESSARY_RECORD(UserFavorites)
};

// The state of the favourites notifier: the user's folders, or none before they are read.
struct BusinessFavoritesState {
    std::optional<QList<FavoriteFolder>> favoriteFolders;

    bool operator==(const BusinessFavoritesState&) const = default;
    BusinessFavoritesState copyWith(std::optional<QList<FavoriteFolder>> folders) const {
        return BusinessFavoritesState{std::move(folders)};
    }
};

}  // namespace tessary::services
