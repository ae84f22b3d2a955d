#pragma once

#include "core/record/Record.h"

namespace tessary::models {

// A user of a Draevo data source as the user lists show it; every member may be absent.
#define TESSARY_DRAEVO_USER_LIST_ITEM(X)                                \
    X(Integer, authenticationType, "authenticationType", F::None, void) \
    X(Text, email, "email", F::None, void)                              \
    X(Text, fullName, "fullName", F::None, void)                        \
    X(Text, gravatarEmail, "gravatarEmail", F::None, void)              \
    X(Text, iconUrl, "iconUrl", F::None, void)                          \
    X(Text, id, "id", F::None, void)                                    \
    X(Flag, isAdministrator, "isAdministrator", F::None, void)          \
    X(Flag, isEnabled, "isEnabled", F::None, void)                      \
    X(Text, lastLogindate, "lastLogindate", F::None, void)              \
    X(Text, linkedAccountID, "linkedAccountID", F::None, void)          \
    X(Any, linkedAccounts, "linkedAccounts", F::None, void)             \
    X(Text, name, "name", F::None, void)                                \
    X(Flag, reset2fa, "reset2fa", F::None, void)                        \
    X(Text, userTypeString, "userTypeString", F::None, void)            \
    X(Integer, userTypeValue, "userTypeValue", F::None, void)           \
    X(Any, tags, "tags", F::None, void)                                 \
    X(Flag, hasUserVault, "hasUserVault", F::None, void)

struct DraevoUserListItem {
    TESSARY_RECORD_MEMBERS(TESSARY_DRAEVO_USER_LIST_ITEM)
    TESSARY_RECORD(DraevoUserListItem)

    // The name lists show: the full name unless it is empty or exactly two spaces (what the server sends
    // for a user without one), else the account name, else the empty text.
    QString getNonNullName() const;
};

}  // namespace tessary::models
