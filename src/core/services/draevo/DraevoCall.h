#pragma once

#include "core/host/DraevoApplication.h"
#include "core/net/HttpResponse.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace tessary::draevo {

// The request form shared by the Draevo services.
namespace call {

inline constexpr const char* kZeroGuid = "00000000-0000-0000-0000-000000000000";
inline constexpr const char* kAcceptJson = "application/json";
inline constexpr const char* kAcceptAny = "application/json, text/plain, */*";

// "content-type" JSON, the given "accept" and "Authorization": "Bearer " and the token.
net::HttpHeaders jsonHeaders(const QString& accessToken, const char* accept = kAcceptJson);

// The header sets a call signed with the space's access token goes out with.
enum class HeaderSet {
    Bearer,              // the authorization alone
    BearerJson,          // the authorization and the JSON content type
    Json,                // the JSON set accepting JSON
    JsonAnyAccept,       // the JSON set accepting JSON, text and anything
    JsonWildcardAccept,  // the JSON set accepting "*/*"
    Octet,               // bytes both ways; a body goes out as it is, with no charset
};

net::HttpHeaders signedHeaders(HeaderSet set, const QString& accessToken);

// The space's server address, "/" and the path (identifiers in it already percent-encoded); nothing without
// a usable address.
std::optional<QUrl> url(const DraevoApplication& space, const QString& path);

// An identifier or name made safe for a path segment or a query value.
QString component(const QString& text);

}  // namespace call
}  // namespace tessary::draevo
