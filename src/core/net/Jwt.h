#pragma once

#include "core/common/Json.h"

#include <QString>

#include <optional>

namespace tessary::net {

// Reads the claims of a JSON web token without verifying its signature: the client only needs the expiry
// of its own tokens and the profile claims the identity service put in them.
class Jwt {
public:
    static std::optional<Json> claims(const QString& token);
    // A numeric claim ("exp", "rexp") in seconds since the epoch.
    static std::optional<qint64> numericClaim(const QString& token, const char* name);
};

}  // namespace tessary::net
