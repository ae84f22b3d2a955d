#include "core/services/business/AuthenticatorAccountReader.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace tessary::services {
namespace {

using E = AuthenticatorEntry;

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const char* key, const char* expected) {
    throw Failure(std::string("\"") + key + "\" is not " + expected);
}

const Json* member(const Json& json, const char* key) {
    const auto found = json.find(key);
    if (found == json.end() || found->is_null())
        return nullptr;
    return &*found;
}

std::optional<QString> text(const Json& json, const char* key) {
    const Json* value = member(json, key);
    if (!value)
        return std::nullopt;
    if (!value->is_string())
        fail(key, "a text");
    return QString::fromStdString(value->get<std::string>());
}

std::optional<std::int64_t> integer(const Json& json, const char* key) {
    const Json* value = member(json, key);
    if (!value)
        return std::nullopt;
    if (value->is_number_integer())
        return value->get<std::int64_t>();
    if (value->is_number_float() && std::isfinite(value->get<double>()))
        return static_cast<std::int64_t>(std::trunc(value->get<double>()));
    fail(key, "a number");
}

// A text that must be one of the names of its enumeration.
template <std::size_t N>
std::optional<QString> named(const Json& json, const char* key, const std::array<const char*, N>& names) {
    const auto value = text(json, key);
    if (!value)
        return std::nullopt;
    for (const char* name : names)
        if (*value == QLatin1String(name))
            return value;
    fail(key, "a known name");
}

constexpr std::array<const char*, 3> kEntryTypes{"totp", "hotp", "sso"};
constexpr std::array<const char*, 3> kImageTypes{"Default", "Web", "Custom"};

constexpr std::array<std::pair<const char*, record::Text E::*>, 17> kTexts{{
    {"id", &E::id},
    {"account", &E::account},
    {"authReqId", &E::authReqId},
    {"code", &E::code},
    {"issuer", &E::issuer},
    {"key", &E::key},
    {"recordId", &E::recordId},
    {"url", &E::url},
    {"value", &E::value},
    {"image", &E::image},
    {"pushKey", &E::pushKey},
    {"pushValue", &E::pushValue},
    {"personalData", &E::personalData},
    {"tags", &E::tags},
    {"codes", &E::codes},
    {"deviceKey", &E::deviceKey},
    {"token", &E::token},
}};

constexpr std::array<std::pair<const char*, std::optional<std::int64_t> E::*>, 3> kIntegers{{
    {"pending", &E::pending},
    {"pendingSync", &E::pendingSync},
    {"push", &E::push},
}};

}  // namespace

std::optional<QByteArray> AuthenticatorAccountReader::readBytes(const Json& value, bool* ok) {
    *ok = true;
    if (value.is_null())
        return std::nullopt;
    if (value.is_string()) {
        const std::string digits = value.get<std::string>();
        const bool hex =
            digits.size() % 2 == 0 && digits.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
        if (!hex) {
            *ok = false;
            return std::nullopt;
        }
        return QByteArray::fromHex(QByteArray::fromStdString(digits));
    }
    if (value.is_array()) {
        QByteArray bytes;
        bytes.reserve(static_cast<qsizetype>(value.size()));
        for (const Json& item : value) {
            if (!item.is_number_integer() || item.get<std::int64_t>() < 0 || item.get<std::int64_t>() > 255) {
                *ok = false;
                return std::nullopt;
            }
            bytes.append(static_cast<char>(item.get<std::int64_t>()));
        }
        return bytes;
    }
    *ok = false;
    return std::nullopt;
}

std::optional<AuthenticatorEntry> AuthenticatorAccountReader::read(const Json& json, QString* error) {
    if (!json.is_object()) {
        if (error)
            *error = QStringLiteral("an authenticator account is not an object");
        return std::nullopt;
    }
    try {
        AuthenticatorEntry entry;
        for (const auto& [key, field] : kTexts)
            entry.*field = text(json, key);
        for (const auto& [key, field] : kIntegers)
            entry.*field = integer(json, key);
        entry.name = text(json, "name").value_or(QString());
        entry.entryOrder = text(json, "entryOrder").value_or(QStringLiteral("0"));
        entry.type = named(json, "type", kEntryTypes);
        entry.imageType = named(json, "imageType", kImageTypes);
        bool ok = true;
        if (const auto found = json.find("imageCustom"); found != json.end()) {
            entry.imageCustom = readBytes(*found, &ok);
            if (!ok)
                fail("imageCustom", "hexadecimal text or a list of bytes");
        }
        return entry;
    } catch (const Failure& failure) {
        if (error)
            *error = QString::fromStdString(failure.what());
        return std::nullopt;
    }
}

}  // namespace tessary::services
