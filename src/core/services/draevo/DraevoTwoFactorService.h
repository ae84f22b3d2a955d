#pragma once

#include "core/common/Json.h"

#include <QFuture>

namespace tessary::draevo {

struct DraevoEnvironment;
class DraevoHttpRequests;
class DraevoTokenService;

// Resetting and removing a user's multi-factor set-up on a Draevo server. Older servers receive the set-up
// encrypted with the session key of the access token, current ones in plain JSON.
class DraevoTwoFactorService {
public:
    DraevoTwoFactorService(DraevoEnvironment& environment, DraevoHttpRequests& requests, DraevoTokenService& tokens);

    // The user record ({"userAccount": {"twoFactorInfo"}, "userSecurity": {"id"}, "userProfile"}): saves the
    // set-up marked pre-configured, then cancels the user's request; true when both succeeded.
    QFuture<bool> resetMfa(const Json& user);
    // As `resetMfa`, with the account name from the profile's full name and no authentication type.
    QFuture<bool> removeMfa(const Json& user);
    QFuture<bool> cancelRequest(const QString& userSecurityId);

private:
    QFuture<bool> save(const Json& user, bool remove);

    DraevoEnvironment& env_;
    DraevoHttpRequests& requests_;
    DraevoTokenService& tokens_;
};

}  // namespace tessary::draevo
