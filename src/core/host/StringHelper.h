#pragma once

#include "core/common/Json.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <utility>

namespace tessary {

// Text operations the whole system shares: the tolerant JSON encoder and decoder, base64, UTF-8 and URL
// conversions that never throw, stored-secret documents and small formatters.
//
// The JSON operations never alter the values they carry: characters such as no-break or zero-width spaces
// are part of passwords and names. Stray characters of that kind are only dropped where they stand between
// JSON tokens, and raw control characters inside strings are escaped instead of removed.
class StringHelper {
public:
    // JSON text of the value, or "{}" (with a log line) when it cannot be encoded.
    static QString jsonEncodeSafe(const Json& value);
    // Decodes JSON text, or base64 of JSON text. The empty text gives the empty text, a text that is not
    // JSON gives itself as a JSON string, and a text that looks like JSON but does not parse gives nothing
    // (with a log line naming the offending character's position and code, never the text).
    static std::optional<Json> jsonDecodeSafe(const QString& text);
    static bool looksLikeJsonAfterDecode(const QString& text);

    static QString addPaddingToBase64String(const QString& text);
    static bool isBase64Encoded(const QString& text);
    static std::optional<QByteArray> base64DecodeSafe(const QString& text);

    // Takes each code unit as a byte and decodes the bytes as UTF-8 (repairs UTF-8 read as Latin-1); the
    // input when that is not possible.
    static QString utf8Decode(const std::optional<QString>& text);
    static QByteArray utf8Encode(const QString& text) { return text.toUtf8(); }
    // Passes the text through UTF-8 and back: unpaired surrogates become U+FFFD.
    static QString specialCharacters(const std::optional<QString>& text);
    static QString urlEncode(const QString& text);
    static QString urlDecode(const QString& text);

    // Replaces "{0}", "{1}"... in turn by the arguments (a null argument by nothing).
    static QString format(const std::optional<QString>& text, const QList<std::optional<QString>>& arguments);
    static QString format(const std::optional<QString>& text, const QString& argument);
    static QString capitalizeFirstLetter(const QString& text);
    static QString capitalizeFirstLetterMultiple(const QString& text);
    static QString uppercaseFirstLetterInTags(const QString& text);

    static std::pair<int, int> convertMinutesToHoursMinutes(int minutes);
    // "1 day 1 hour 5 minutes"; from seven days on, "7 " and the localized days word.
    static QString convertMinutesToDuration(int minutes, const QString& localizedDays);
    static std::optional<QString> extractBaseDomain(const std::optional<QString>& url);
    // The instance name of a Kestrin Business address typed by the user; the two domain suffixes are
    // deployment values.
    static QString cleanKestrinUrl(const QString& url, const QString& productionDomain,
                                   const QString& developmentDomain);
    static std::optional<QString> formatHostsFromString(const std::optional<QString>& hosts);
    // {"Data": value, "Type": kind}: kind 1 for a password, 0 for a sensitive value.
    static QString writeSecurePasswordOrSensitive(const QString& value, int kind);

    // Makes JSON text parseable without touching string contents (see the class comment).
    static QString sanitizeJsonText(const QString& text);
    static bool isInvalidCharacter(char32_t c);
};

}  // namespace tessary
