#include "core/host/RecordFields.h"

namespace tessary::record_detail {

std::optional<QString> readText(const Json& value) {
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    // SQLite keeps what it is given; a number in a text column still reads as its text.
    if (value.is_number_integer())
        return QString::number(value.get<std::int64_t>());
    if (value.is_number_float())
        return QString::number(value.get<double>());
    return std::nullopt;
}

std::optional<std::int64_t> readInteger(const Json& value) {
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_number_float())
        return static_cast<std::int64_t>(value.get<double>());
    if (value.is_boolean())
        return value.get<bool>() ? 1 : 0;
    if (value.is_string()) {
        bool ok = false;
        const auto number = QString::fromStdString(value.get<std::string>()).toLongLong(&ok);
        if (ok)
            return number;
    }
    return std::nullopt;
}

std::optional<QByteArray> readBytes(const Json& value) {
    if (value.is_binary()) {
        const auto& binary = value.get_binary();
        return QByteArray(reinterpret_cast<const char*>(binary.data()), static_cast<qsizetype>(binary.size()));
    }
    if (value.is_array()) {
        QByteArray bytes;
        for (const Json& item : value) {
            if (!item.is_number_integer())
                return std::nullopt;
            bytes.append(static_cast<char>(item.get<int>()));
        }
        return bytes;
    }
    return std::nullopt;
}

Json writeText(const std::optional<QString>& value) {
    return value ? Json(value->toStdString()) : Json(nullptr);
}

Json writeBytes(const std::optional<QByteArray>& value) {
    if (!value)
        return nullptr;
    return Json::binary(std::vector<std::uint8_t>(value->begin(), value->end()));
}

}  // namespace tessary::record_detail
