#pragma once

#include "core/common/Json.h"

#include <QByteArray>

#include <optional>

// The JSON reading and writing every Kestrin route shares. Only the stand-in's own sources include this.
namespace tessary::test {

inline QByteArray dump(const Json& json) {
    return QByteArray::fromStdString(json.dump());
}

// The body as JSON; nothing when it is no JSON at all.
inline std::optional<Json> parse(const QByteArray& body) {
    Json json = Json::parse(body.begin(), body.end(), nullptr, false);
    if (json.is_discarded())
        return std::nullopt;
    return json;
}

}  // namespace tessary::test
