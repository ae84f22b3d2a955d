#include "core/host/StringHelper.h"

#include "core/host/LogHelper.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>

namespace tessary {
namespace {

// nlohmann reports the failing byte as "at line L, column C" or "... at byte N"; the position is that of
// the parsed UTF-8 text, converted here to a code-unit index of the input.
std::optional<int> failurePosition(const std::string& what) {
    static const QRegularExpression pattern(QStringLiteral("at (?:line \\d+, column |byte )(\\d+)"));
    const auto match = pattern.match(QString::fromStdString(what));
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toInt() - 1;
}

void logDecodeFailure(const QString& input, const std::string& utf8, const std::string& what) {
    const auto position = failurePosition(what);
    if (position && *position >= 0 && static_cast<size_t>(*position) < utf8.size()) {
        const QString prefix = QString::fromUtf8(utf8.data(), *position);
        const int index = static_cast<int>(prefix.size());
        if (index < input.size()) {
            // The position only: the character itself may belong to a secret.
            LogHelper::log(
                QStringLiteral("Error decoding json (invalid character or unicode) at position %1").arg(index));
            return;
        }
    }
    LogHelper::log(QStringLiteral("Error decoding json, couldn't extract invalid character."));
}

std::optional<Json> parseJson(const QString& input, const QString& text) {
    const std::string utf8 = StringHelper::sanitizeJsonText(text).toStdString();
    try {
        return Json::parse(utf8);
    } catch (const Json::parse_error& error) {
        logDecodeFailure(input, utf8, error.what());
        return std::nullopt;
    }
}

}  // namespace

bool StringHelper::isInvalidCharacter(char32_t c) {
    return c <= 0x1F || (c >= 0x7F && c <= 0x9F) || c == 0xA0 || (c >= 0x2000 && c <= 0x200F) || c == 0x2028 ||
           c == 0x2029 || c == 0xFEFF;
}

QString StringHelper::sanitizeJsonText(const QString& text) {
    QString out;
    out.reserve(text.size());
    bool inString = false;
    bool escaped = false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (u == u'\\') {
                escaped = true;
            } else if (u == u'"') {
                inString = false;
            } else if (u <= 0x1F) {
                out += QStringLiteral("\\u%1").arg(static_cast<int>(u), 4, 16, QLatin1Char('0'));
                continue;
            }
            out += c;
            continue;
        }
        if (u == u'"')
            inString = true;
        else if (isInvalidCharacter(u) && u != u'\t' && u != u'\n' && u != u'\r')
            continue;
        out += c;
    }
    return out;
}

QString StringHelper::jsonEncodeSafe(const Json& value) {
    try {
        return QString::fromStdString(value.dump());
    } catch (const Json::type_error&) {
        LogHelper::log(QStringLiteral("Error encoding json, couldn't extract invalid character."));
        return QStringLiteral("{}");
    }
}

bool StringHelper::looksLikeJsonAfterDecode(const QString& text) {
    for (const QChar c : text) {
        if (c.isSpace() || isInvalidCharacter(c.unicode()))
            continue;
        return c == u'{' || c == u'[';
    }
    return false;
}

std::optional<Json> StringHelper::jsonDecodeSafe(const QString& text) {
    if (text.isEmpty())
        return Json(std::string());
    if (looksLikeJsonAfterDecode(text))
        return parseJson(text, text);
    if (isBase64Encoded(text)) {
        if (const auto bytes = base64DecodeSafe(text)) {
            QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            const QString decoded = decoder.decode(*bytes);
            if (!decoder.hasError() && looksLikeJsonAfterDecode(decoded))
                return parseJson(text, decoded);
        }
    }
    return Json(text.toStdString());
}

QString StringHelper::addPaddingToBase64String(const QString& text) {
    switch (text.size() % 4) {
        case 2:
            return text + QStringLiteral("==");
        case 3:
            return text + QLatin1Char('=');
        default:
            return text;
    }
}

bool StringHelper::isBase64Encoded(const QString& text) {
    if (text.isEmpty())
        return false;
    static const QRegularExpression standard(QStringLiteral("^[A-Za-z0-9+/]+={0,2}$"));
    static const QRegularExpression urlSafe(QStringLiteral("^[A-Za-z0-9\\-_]+={0,2}$"));
    const QString padded = addPaddingToBase64String(text);
    return padded.size() % 4 == 0 && (standard.match(padded).hasMatch() || urlSafe.match(padded).hasMatch());
}

std::optional<QByteArray> StringHelper::base64DecodeSafe(const QString& text) {
    if (!isBase64Encoded(text))
        return std::nullopt;
    const QByteArray padded = addPaddingToBase64String(text).toLatin1();
    const bool urlSafe = padded.contains('-') || padded.contains('_');
    auto result =
        QByteArray::fromBase64Encoding(padded, (urlSafe ? QByteArray::Base64UrlEncoding : QByteArray::Base64Encoding) |
                                                   QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return std::nullopt;
    return result.decoded;
}

QString StringHelper::utf8Decode(const std::optional<QString>& text) {
    if (!text)
        return QString();
    QByteArray bytes;
    bytes.reserve(text->size());
    for (const QChar c : *text) {
        if (c.unicode() > 0xFF)
            return *text;
        bytes.append(static_cast<char>(c.unicode()));
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(bytes);
    return decoder.hasError() ? *text : decoded;
}

QString StringHelper::specialCharacters(const std::optional<QString>& text) {
    if (!text)
        return QString();
    QString result = *text;
    for (qsizetype i = 0; i < result.size(); ++i) {
        const QChar c = result.at(i);
        if (c.isHighSurrogate() && i + 1 < result.size() && result.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            result[i] = QChar(QChar::ReplacementCharacter);
    }
    return result;
}

QString StringHelper::urlEncode(const QString& text) {
    // Full-URI encoding: reserved characters keep their meaning.
    return QString::fromLatin1(QUrl::toPercentEncoding(text, QByteArrayLiteral(";,/?:@&=+$#-_.!~*'()")));
}

QString StringHelper::urlDecode(const QString& text) {
    return QUrl::fromPercentEncoding(text.toUtf8());
}

QString StringHelper::format(const std::optional<QString>& text, const QString& argument) {
    if (!text)
        return QString();
    QString result = *text;
    return result.replace(QStringLiteral("{0}"), argument);
}

QString StringHelper::format(const std::optional<QString>& text, const QList<std::optional<QString>>& arguments) {
    if (!text)
        return QString();
    QString result = *text;
    for (qsizetype i = 0; i < arguments.size(); ++i)
        result.replace(QLatin1Char('{') + QString::number(i) + QLatin1Char('}'), arguments[i].value_or(QString()));
    return result;
}

QString StringHelper::capitalizeFirstLetter(const QString& text) {
    if (text.isEmpty())
        return text;
    return text.left(1).toUpper() + text.mid(1);
}

QString StringHelper::capitalizeFirstLetterMultiple(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(' '));
    if (parts.size() == 1)
        return capitalizeFirstLetter(text);
    QString result;
    for (const QString& part : parts)
        if (!part.isEmpty())
            result += capitalizeFirstLetter(part) + QLatin1Char(' ');
    return result;
}

QString StringHelper::uppercaseFirstLetterInTags(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("(\\b\\w+)?<h>(.*?)</h>"));
    QString result;
    qsizetype last = 0;
    auto it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const auto match = it.next();
        result += text.mid(last, match.capturedStart() - last);
        const bool hasWord = match.capturedLength(1) > 0;
        result += hasWord ? capitalizeFirstLetter(match.captured(1)) : QString();
        result += QStringLiteral("<h>") + (hasWord ? match.captured(2) : capitalizeFirstLetter(match.captured(2))) +
                  QStringLiteral("</h>");
        last = match.capturedEnd();
    }
    return result + text.mid(last);
}

std::pair<int, int> StringHelper::convertMinutesToHoursMinutes(int minutes) {
    if (minutes < 0)
        return {0, 0};
    return {minutes / 60, minutes % 60};
}

QString StringHelper::convertMinutesToDuration(int minutes, const QString& localizedDays) {
    if (minutes < 0)
        return QString::number(minutes) + QStringLiteral(" minutes");
    if (minutes >= 10080)
        return QStringLiteral("7 ") + localizedDays;
    QString result;
    const auto part = [&result](int count, const char* unit) {
        if (count > 0)
            result += QString::number(count) + QLatin1Char(' ') + QLatin1String(unit) +
                      (count >= 2 ? QStringLiteral("s ") : QStringLiteral(" "));
    };
    part(minutes / 1440, "day");
    part(minutes % 1440 / 60, "hour");
    part(minutes % 60, "minute");
    return result.trimmed();
}

std::optional<QString> StringHelper::extractBaseDomain(const std::optional<QString>& url) {
    if (!url || url->isEmpty())
        return std::nullopt;
    QString host = url->trimmed().toLower();
    for (const QString& scheme : {QStringLiteral("http://"), QStringLiteral("https://")})
        if (host.startsWith(scheme))
            host = host.mid(scheme.size());
    for (const QChar stop : {u'/', u'?', u'#', u':'})
        host = host.section(stop, 0, 0);
    if (host.isEmpty())
        return std::nullopt;
    return host;
}

QString StringHelper::cleanKestrinUrl(const QString& url, const QString& productionDomain,
                                      const QString& developmentDomain) {
    QString text = url;
    for (const QString& scheme : {QStringLiteral("http://"), QStringLiteral("https://")})
        if (text.startsWith(scheme)) {
            text = text.mid(scheme.size());
            break;
        }
    static const QRegularExpression again(QStringLiteral("^http?://"));
    text.remove(again);
    if (!productionDomain.isEmpty() && text.endsWith(QLatin1Char('.') + productionDomain))
        text.chop(productionDomain.size() + 1);
    if (!developmentDomain.isEmpty()) {
        const qsizetype at = text.indexOf(QLatin1Char('.') + developmentDomain);
        if (at >= 0)
            text.remove(at, developmentDomain.size() + 1);
    }
    return text.section(QLatin1Char('/'), 0, 0);
}

std::optional<QString> StringHelper::formatHostsFromString(const std::optional<QString>& hosts) {
    if (!hosts)
        return std::nullopt;
    // Alternate hosts are stored one per line or separated by semicolons; show them on one line.
    static const QRegularExpression separators(QStringLiteral("[\\r\\n;]+"));
    QStringList parts = hosts->split(separators, Qt::SkipEmptyParts);
    for (QString& part : parts)
        part = part.trimmed();
    parts.removeAll(QString());
    return parts.join(QStringLiteral(", "));
}

QString StringHelper::writeSecurePasswordOrSensitive(const QString& value, int kind) {
    Json document = Json::object();
    document["Data"] = value.toStdString();
    document["Type"] = kind;
    return jsonEncodeSafe(document);
}

}  // namespace tessary
