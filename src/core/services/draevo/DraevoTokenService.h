#pragma once

#include "core/common/Json.h"
#include "core/host/DraevoApplication.h"

#include <QFuture>
#include <QString>

#include <map>
#include <optional>

namespace tessary::draevo {

struct DraevoEnvironment;

// The Draevo half of the shared token helper: a Draevo space's tokens are refreshed at its own server's
// token endpoint (OAuth refresh-token grant), always inside the helper's one token lock. `install` plugs the
// refresh into `TokenHelper::getTokens`, so the freshness test and the lock are the helper's own. The refresh
// request is bounded by the request time-out, so an unresponsive server never holds the lock for long.
// Also records whether each space's sign-in is still valid (`appTokenValidity`, keyed by the space id).
class DraevoTokenService {
public:
    explicit DraevoTokenService(DraevoEnvironment& environment);

    // Registers the Draevo refresher with the token helper (with the expiry check; validity updated).
    void install();

    // Under the token lock: refreshes the space's access token with its stored refresh token; without
    // `skipExpiredCheck` a token that stays valid for more than 30 seconds is kept. True when the token is
    // fresh or was refreshed.
    QFuture<bool> refreshAccessTokenForDraevo(const QString& spaceId, bool skipExpiredCheck = false);

    // The space's access token after any due refresh; the empty text when none is stored.
    QFuture<QString> accessToken(const DraevoApplication& space);
    // The stored access token, without refresh.
    QString storedAccessToken(const QString& spaceId) const;

    // Stores the three tokens of a signed-in space.
    bool saveTokens(const QString& spaceId, const QString& accessToken, const QString& refreshToken,
                    const QString& idToken);

    void invalidateToken(const DraevoApplication& space);
    void setValidity(const QString& key, bool valid) { appTokenValidity[key] = valid; }
    std::optional<bool> validity(const QString& key) const;

    std::map<QString, bool> appTokenValidity;

private:
    QFuture<bool> refreshUnlocked(const QString& spaceId, bool skipExpiredCheck);

    DraevoEnvironment& env_;
};

}  // namespace tessary::draevo
