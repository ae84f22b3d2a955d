#pragma once

#include "core/common/Json.h"
#include "core/models/draevo/DraevoUserListItem.h"
#include "core/models/draevo/LookupRecords.h"
#include "core/services/draevo/PasswordConfiguration.h"

#include <QFuture>
#include <QList>

#include <optional>

namespace tessary::draevo {

struct DraevoEnvironment;
class DraevoHttpRequests;

// The lookups and updates several screens share: security roles (offered beside users as recipients),
// permission sets of temporary-access requests, cultures, the user's web settings and server-generated
// passwords. Stateless.
class DraevoLookups {
public:
    DraevoLookups(DraevoEnvironment& environment, DraevoHttpRequests& requests);

    // Empty offline or without a space (no request); nothing on failure.
    QFuture<std::optional<QList<models::DraevoUserListItem>>> getRolesList();
    // Always the sets of type 0; nothing on failure.
    QFuture<std::optional<QList<models::PermissionSet>>> getPermissionSetsByType();
    // The answer as it came (the keyboard layouts are in its "data"); nothing on failure.
    QFuture<std::optional<Json>> getAllCultures();
    QFuture<bool> updateUserWebSettings(const Json& settings);
    // Empty, never nothing, when the server refuses.
    QFuture<QList<models::GeneratedPassword>> getSpecifiedPasswords(const PasswordConfiguration& configuration);

private:
    DraevoEnvironment& env_;
    DraevoHttpRequests& requests_;
};

}  // namespace tessary::draevo
