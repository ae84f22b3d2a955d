#pragma once

#include "core/common/Json.h"

#include <QFuture>
#include <QString>

#include <optional>
#include <variant>

namespace tessary {
class SharedPreferences;
}

namespace tessary::draevo {

struct DraevoEnvironment;

// Two token flows beside the requests, over the shared token helper: exchanging an access token handed over
// by another device (connecting from a QR code) for this application's own identity-service tokens, and
// the developer tool that spoils every Kestrin space's stored refresh token.
class TokenExchange {
public:
    // The answer's map on success; false when the service refused; nothing when neither could be told.
    using ExchangeResult = std::variant<std::monostate, bool, Json>;

    TokenExchange(DraevoEnvironment& environment, SharedPreferences& preferences);

    QFuture<ExchangeResult> connectOnBehalfOf(const std::optional<QString>& accessToken);
    // Writes each given token under "accessToken", "refreshToken" and "tokenIdOrvesk" and stamps
    // "accessTokenTimestamp" with now plus 100 seconds.
    bool storeTokensInKeychain(const std::optional<QString>& accessToken, const std::optional<QString>& refreshToken,
                               const std::optional<QString>& idToken);
    // Sets "refreshToken" to "invalid" in the stored record of every Kestrin space that has one, one space
    // after the other.
    QFuture<void> deleteRefreshTokens();

private:
    DraevoEnvironment& env_;
    SharedPreferences& preferences_;
};

}  // namespace tessary::draevo
