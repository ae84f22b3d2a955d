#pragma once

#include "core/common/Json.h"
#include "core/host/AuthenticatorEntry.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace tessary::services {

// Reads an authenticator account as the registry's authenticator table rows and the synchronisation data
// give it. The reading is strict: a member of the wrong kind, an unknown account or image type, or image
// bytes that are neither hexadecimal text nor a list of byte values fail the whole record.
class AuthenticatorAccountReader {
public:
    // The account, or nothing with the reason in `error` (which names the key, never the value).
    static std::optional<AuthenticatorEntry> read(const Json& json, QString* error = nullptr);

    // Image bytes as stored: nothing for null, a text of hexadecimal digits, or a list of byte values.
    static std::optional<QByteArray> readBytes(const Json& value, bool* ok);
};

}  // namespace tessary::services
