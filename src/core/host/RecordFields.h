#pragma once

#include "core/common/Json.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>

namespace tessary {

// One member of a registry record: its JSON key (the column name), where it lives in the record, and the
// value it takes when a row leaves it empty. The records list their members once, as data; the functions
// below read and write every record from that list.
template <typename R>
struct RecordField {
    enum class Kind { Text, Integer, OptionalInteger, Bytes, Custom };
    const char* key;
    Kind kind;
    std::optional<QString> R::*text = nullptr;
    std::int64_t R::*integer = nullptr;
    std::optional<std::int64_t> R::*optionalInteger = nullptr;
    std::optional<QByteArray> R::*bytes = nullptr;
    const char* textReadDefault = nullptr;  // taken when the stored text is absent
    std::int64_t integerReadDefault = 0;    // taken when the stored number is absent
    void (*write)(const R&, Json&) = nullptr;
    void (*read)(R&, const Json&) = nullptr;
    bool absentStaysAbsent = false;  // optional integers without a read default
};

template <typename R>
constexpr RecordField<R> textField(const char* key, std::optional<QString> R::*member,
                                   const char* readDefault = nullptr) {
    return {key, RecordField<R>::Kind::Text, member, nullptr, nullptr, nullptr, readDefault};
}
template <typename R>
constexpr RecordField<R> intField(const char* key, std::int64_t R::*member, std::int64_t readDefault = 0) {
    return {key, RecordField<R>::Kind::Integer, nullptr, member, nullptr, nullptr, nullptr, readDefault};
}
template <typename R>
constexpr RecordField<R> optIntField(const char* key, std::optional<std::int64_t> R::*member,
                                     std::int64_t readDefault = 0) {
    return {key, RecordField<R>::Kind::OptionalInteger, nullptr, nullptr, member, nullptr, nullptr, readDefault};
}
template <typename R>
constexpr RecordField<R> plainOptIntField(const char* key, std::optional<std::int64_t> R::*member) {
    return {key, RecordField<R>::Kind::OptionalInteger, nullptr, nullptr, member, nullptr, nullptr, 0, nullptr, nullptr,
            true};
}
template <typename R>
constexpr RecordField<R> bytesField(const char* key, std::optional<QByteArray> R::*member) {
    return {key, RecordField<R>::Kind::Bytes, nullptr, nullptr, nullptr, member};
}

namespace record_detail {
std::optional<QString> readText(const Json& value);
std::optional<std::int64_t> readInteger(const Json& value);
std::optional<QByteArray> readBytes(const Json& value);
Json writeText(const std::optional<QString>& value);
Json writeBytes(const std::optional<QByteArray>& value);
}  // namespace record_detail

// Row map of the record: every member under its key, in list order, absent values as null.
template <typename R>
Json recordToJson(const R& record, std::span<const RecordField<R>> fields) {
    Json json = Json::object();
    for (const auto& field : fields) {
        switch (field.kind) {
            case RecordField<R>::Kind::Text:
                json[field.key] = record_detail::writeText(record.*field.text);
                break;
            case RecordField<R>::Kind::Integer:
                json[field.key] = record.*field.integer;
                break;
            case RecordField<R>::Kind::OptionalInteger: {
                const auto& value = record.*field.optionalInteger;
                json[field.key] = value ? Json(*value) : Json(nullptr);
                break;
            }
            case RecordField<R>::Kind::Bytes:
                json[field.key] = record_detail::writeBytes(record.*field.bytes);
                break;
            case RecordField<R>::Kind::Custom:
                field.write(record, json);
                break;
        }
    }
    return json;
}

// Reads a row map; keys the list does not name are ignored, absent members take their read defaults.
template <typename R>
R recordFromJson(const Json& json, std::span<const RecordField<R>> fields, R record = R{}) {
    static const Json null;
    for (const auto& field : fields) {
        const auto found = json.find(field.key);
        const Json& value = found == json.end() ? null : *found;
        switch (field.kind) {
            case RecordField<R>::Kind::Text: {
                auto text = record_detail::readText(value);
                if (!text && field.textReadDefault)
                    text = QString::fromUtf8(field.textReadDefault);
                record.*field.text = text;
                break;
            }
            case RecordField<R>::Kind::Integer:
                record.*field.integer = record_detail::readInteger(value).value_or(field.integerReadDefault);
                break;
            case RecordField<R>::Kind::OptionalInteger: {
                const auto number = record_detail::readInteger(value);
                if (field.absentStaysAbsent)
                    record.*field.optionalInteger = number;
                else
                    record.*field.optionalInteger = number.value_or(field.integerReadDefault);
                break;
            }
            case RecordField<R>::Kind::Bytes:
                record.*field.bytes = record_detail::readBytes(value);
                break;
            case RecordField<R>::Kind::Custom:
                field.read(record, value);
                break;
        }
    }
    return record;
}

}  // namespace tessary
