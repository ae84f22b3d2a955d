#include "core/record/RecordEngine.h"

#include <charconv>

namespace tessary::record {
namespace {

QString realText(double d) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, d);
    std::string text(buffer, result.ptr);
    if (text.find_first_of(".eEn") == std::string::npos)
        text += ".0";
    return QString::fromStdString(text);
}

QString dateText(const DateTime& d) {
    QString text = d.toIso();
    text[10] = QLatin1Char(' ');
    return text;
}

QString jsonText(const Json& v) {
    switch (v.type()) {
        case Json::value_t::string:
            return QString::fromStdString(v.get_ref<const std::string&>());
        case Json::value_t::number_float:
            return realText(v.get<double>());
        case Json::value_t::array: {
            QStringList parts;
            for (const Json& e : v)
                parts << jsonText(e);
            return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
        }
        case Json::value_t::object: {
            QStringList parts;
            for (const auto& [k, e] : v.items())
                parts << QString::fromStdString(k) + QStringLiteral(": ") + jsonText(e);
            return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
        }
        default:
            return QString::fromStdString(v.dump());
    }
}

}  // namespace

std::optional<QString> searchText(const Field& f, const void* record) {
    const void* m = f.in(record);
    switch (f.kind) {
        case Kind::Text:
            return *static_cast<const Text*>(m);
        case Kind::Integer: {
            const auto& v = *static_cast<const std::optional<std::int64_t>*>(m);
            return v ? std::optional<QString>(QString::number(*v)) : std::nullopt;
        }
        case Kind::PlainInteger:
            return QString::number(*static_cast<const std::int64_t*>(m));
        case Kind::Real: {
            const auto& v = *static_cast<const std::optional<double>*>(m);
            return v ? std::optional<QString>(realText(*v)) : std::nullopt;
        }
        case Kind::DateTime: {
            const auto& v = *static_cast<const std::optional<DateTime>*>(m);
            return v ? std::optional<QString>(dateText(*v)) : std::nullopt;
        }
        case Kind::TextList: {
            const auto& v = *static_cast<const TextList*>(m);
            if (!v)
                return std::nullopt;
            QStringList parts;
            for (const auto& t : *v)
                parts << (t ? *t : QStringLiteral("null"));
            return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
        }
        case Kind::Any: {
            const auto& v = *static_cast<const Json*>(m);
            return v.is_null() ? std::nullopt : std::optional<QString>(jsonText(v));
        }
        default:
            // Flags, enumerations and sub-records are never searched.
            return std::nullopt;
    }
}

}  // namespace tessary::record
