#include "core/record/RecordEngine.h"

#include "core/record/KeyLookup.h"

#include <QByteArray>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace tessary::record {
namespace {

using Type = RecordError::Type;

[[noreturn]] void typeError(const Field& f) {
    throw RecordError(Type::Type, std::string(f.key),
                      "Type error reading \"" + std::string(f.key) + "\": expected " + kindName(f.kind));
}

[[noreturn]] void depthError(std::string_view key) {
    throw RecordError(Type::Depth, std::string(key), "Document nested too deeply at \"" + std::string(key) + "\"");
}

// Fails when `value` holds objects or arrays nested deeper than allowed below `depth`.
void checkDepth(const Json& value, int depth, std::string_view key) {
    if (!value.is_structured())
        return;
    if (depth >= kMaxDepth)
        depthError(key);
    for (const Json& child : value)
        checkDepth(child, depth + 1, key);
}

std::optional<std::int64_t> toInt64(const Json& v) {
    switch (v.type()) {
        case Json::value_t::number_integer:
            return v.get<std::int64_t>();
        case Json::value_t::number_unsigned: {
            const auto u = v.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
                return std::nullopt;
            return static_cast<std::int64_t>(u);
        }
        case Json::value_t::number_float: {
            const double d = std::trunc(v.get<double>());
            // 2^63 is exactly representable; everything at or above it is out of range.
            if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0))
                return std::nullopt;
            return static_cast<std::int64_t>(d);
        }
        default:
            return std::nullopt;
    }
}

// The value as the enumeration error shows it: numbers as numbers, texts as they are.
std::string valueText(const Json& v) {
    if (v.is_string())
        return v.get_ref<const std::string&>();
    return v.dump();
}

std::int64_t decodeEnum(const Field& f, const Json& v) {
    const EnumTable& table = *f.enumTable;
    if (v.is_number()) {
        std::optional<std::int64_t> code;
        if (v.is_number_float()) {
            const double d = v.get<double>();
            if (std::trunc(d) == d)
                code = toInt64(v);
        } else {
            code = toInt64(v);
        }
        if (code && table.accepts(*code))
            return *code;
    }
    throw RecordError(Type::Argument, std::string(f.key),
                      "`" + valueText(v) + "` is not one of the supported values: " + table.codeList());
}

QString fromUtf8(const char* data, std::size_t size) {
    // Qt's decoder drops a byte-order mark at the start of its input; a text keeps every character it holds.
    if (size >= 3 && data[0] == '\xEF' && data[1] == '\xBB' && data[2] == '\xBF')
        return QChar(0xFEFF) + fromUtf8(data + 3, size - 3);
    return QString::fromUtf8(data, static_cast<qsizetype>(size));
}

QString toQString(const Json& v) {
    const auto& s = v.get_ref<const std::string&>();
    return fromUtf8(s.data(), s.size());
}

// Bytes as JSON carries them: a binary value, an array of byte values, or the object the JSON text writer
// gives a binary value ({"bytes": [...], "subtype": ...}).
std::optional<QByteArray> readBytes(const Json& v) {
    if (v.is_binary()) {
        const auto& binary = v.get_binary();
        return QByteArray(reinterpret_cast<const char*>(binary.data()), static_cast<qsizetype>(binary.size()));
    }
    if (v.is_object()) {
        const auto found = v.find("bytes");
        return found != v.end() && found->is_array() ? readBytes(*found) : std::nullopt;
    }
    if (!v.is_array())
        return std::nullopt;
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(v.size()));
    for (const Json& item : v) {
        const auto byte = item.is_number_integer() ? toInt64(item) : std::nullopt;
        if (!byte || *byte < 0 || *byte > 255)
            return std::nullopt;
        bytes.append(static_cast<char>(*byte));
    }
    return bytes;
}

// A database column keeps what it is given: a number in a text column reads as its text, a numeric text or a
// boolean in an integer column as the number. Nothing when the value needs no conversion or has none.
std::optional<Json> looseValue(const Field& f, const Json& v) {
    switch (f.kind) {
        case Kind::Text:
            if (v.is_number_unsigned())
                return Json(QString::number(v.get<std::uint64_t>()).toStdString());
            if (v.is_number_integer())
                return Json(QString::number(v.get<std::int64_t>()).toStdString());
            if (v.is_number_float())
                return Json(QString::number(v.get<double>()).toStdString());
            return std::nullopt;
        case Kind::Integer:
        case Kind::PlainInteger:
            if (v.is_boolean())
                return Json(v.get<bool>() ? 1 : 0);
            if (v.is_string()) {
                bool ok = false;
                const qlonglong number = toQString(v).toLongLong(&ok);
                if (ok)
                    return Json(static_cast<std::int64_t>(number));
            }
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

void readRecordValue(const RecordInfo& nested, const Json& v, BoxSlot& box, int depth);

void readRecordAt(const RecordInfo& info, const Json& object, void* record, int depth);

Json readRecordMap(const Field& f, const Json& v, int depth);

void moveField(const Field& f, void* to, void* from);

void readField(const Field& f, const Json& given, void* record, int depth, bool loose) {
    std::optional<Json> converted;
    if (loose)
        converted = looseValue(f, given);
    const Json& v = converted ? *converted : given;
    void* m = f.in(record);
    switch (f.kind) {
        case Kind::Text:
            if (!v.is_string())
                typeError(f);
            *static_cast<Text*>(m) = toQString(v);
            return;
        case Kind::Flag:
            if (!v.is_boolean())
                typeError(f);
            *static_cast<std::optional<bool>*>(m) = v.get<bool>();
            return;
        case Kind::Integer:
        case Kind::PlainInteger: {
            if (!v.is_number())
                typeError(f);
            const auto i = toInt64(v);
            if (!i)
                typeError(f);
            if (f.kind == Kind::PlainInteger)
                *static_cast<std::int64_t*>(m) = *i;
            else
                *static_cast<std::optional<std::int64_t>*>(m) = *i;
            return;
        }
        case Kind::PlainFlag:
            if (!v.is_boolean())
                typeError(f);
            *static_cast<bool*>(m) = v.get<bool>();
            return;
        case Kind::Bytes: {
            auto bytes = readBytes(v);
            if (!bytes)
                typeError(f);
            *static_cast<std::optional<QByteArray>*>(m) = std::move(*bytes);
            return;
        }
        case Kind::JsonText: {
            if (!v.is_string())
                typeError(f);
            const Json parsed = Json::parse(v.get_ref<const std::string&>(), nullptr, false);
            if (parsed.is_discarded() || !parsed.is_object())
                typeError(f);
            // Read apart and then taken over, so a failed read leaves the member as it was.
            const RecordInfo& nested = f.nested();
            BoxSlot box;
            try {
                readRecordValue(nested, parsed, box, depth + 1);
            } catch (RecordError& error) {
                error.prependPath(std::string(f.key));
                throw;
            }
            nested.ops().assign(m, box.raw());
            return;
        }
        case Kind::Real:
            if (!v.is_number())
                typeError(f);
            *static_cast<std::optional<double>*>(m) = v.get<double>();
            return;
        case Kind::DateTime: {
            if (!v.is_string())
                typeError(f);
            const auto parsed = DateTime::parse(std::string_view(v.get_ref<const std::string&>()));
            if (!parsed)
                throw RecordError(Type::Format, std::string(f.key),
                                  "Format error reading \"" + std::string(f.key) + "\": not an ISO-8601 date-time");
            *static_cast<std::optional<DateTime>*>(m) = *parsed;
            return;
        }
        case Kind::Enum: {
            auto* slot = static_cast<EnumSlot*>(m);
            slot->code = decodeEnum(f, v);
            slot->present = true;
            return;
        }
        case Kind::EnumList: {
            if (!v.is_array())
                typeError(f);
            auto& items = static_cast<EnumListSlot*>(m)->items.emplace();
            items.reserve(v.size());
            for (const Json& e : v)
                items.push_back(e.is_null() ? EnumSlot{} : EnumSlot{decodeEnum(f, e), true});
            return;
        }
        case Kind::TextList: {
            if (!v.is_array())
                typeError(f);
            auto& items = static_cast<TextList*>(m)->emplace();
            items.reserve(v.size());
            for (const Json& e : v) {
                if (e.is_null())
                    items.emplace_back();
                else if (e.is_string())
                    items.emplace_back(toQString(e));
                else
                    typeError(f);
            }
            return;
        }
        case Kind::Opaque:
            if (!v.is_object())
                typeError(f);
            if (f.nested) {
                *static_cast<Json*>(m) = readRecordMap(f, v, depth);
                return;
            }
            [[fallthrough]];
        case Kind::Any:
            checkDepth(v, depth + 1, f.key);
            *static_cast<Json*>(m) = v;
            return;
        case Kind::Unknown:
            if (!v.is_array())
                typeError(f);
            checkDepth(v, depth + 1, f.key);
            *static_cast<Json*>(m) = v;
            return;
        case Kind::Record:
            if (!v.is_object())
                typeError(f);
            try {
                readRecordValue(f.nested(), v, *static_cast<BoxSlot*>(m), depth + 1);
            } catch (RecordError& error) {
                error.prependPath(std::string(f.key));
                throw;
            }
            return;
        case Kind::RecordList: {
            if (!v.is_array())
                typeError(f);
            if (depth + 1 >= kMaxDepth)
                depthError(f.key);
            const RecordInfo& nested = f.nested();
            auto& items = static_cast<RecordListSlot*>(m)->items.emplace();
            items.reserve(v.size());
            for (std::size_t i = 0; i < v.size(); ++i) {
                const Json& e = v[i];
                BoxSlot& box = items.emplace_back();
                if (e.is_null() && !f.has(F::NoNullItems))
                    continue;
                if (!e.is_object())
                    typeError(f);
                try {
                    readRecordValue(nested, e, box, depth + 2);
                } catch (RecordError& error) {
                    error.prependPath("[" + std::to_string(i) + "]");
                    error.prependPath(std::string(f.key));
                    throw;
                }
            }
            return;
        }
    }
}

void readRecordValue(const RecordInfo& nested, const Json& v, BoxSlot& box, int depth) {
    readRecordAt(nested, v, box.emplaceRaw(&nested), depth);
}

// A map of text to records: every value is read by the nested table and kept in its written form, so the
// map holds exactly what the records would write (defaults filled, numbers truncated); null values stay
// null unless the member forbids them.
Json readRecordMap(const Field& f, const Json& v, int depth) {
    if (depth + 1 >= kMaxDepth)
        depthError(f.key);
    const RecordInfo& nested = f.nested();
    Json out = Json::object();
    auto& map = out.get_ref<Json::object_t&>();
    for (const auto& [k, e] : v.get_ref<const Json::object_t&>()) {
        if (e.is_null() && !f.has(F::NoNullItems)) {
            map.emplace_back(k, nullptr);
            continue;
        }
        if (!e.is_object())
            typeError(f);
        BoxSlot box;
        try {
            readRecordValue(nested, e, box, depth + 2);
        } catch (RecordError& error) {
            error.prependPath(k);
            error.prependPath(std::string(f.key));
            throw;
        }
        map.emplace_back(k, write(nested, box.raw()));
    }
    return out;
}

void readRecordAt(const RecordInfo& info, const Json& object, void* record, int depth) {
    if (depth >= kMaxDepth)
        depthError(info.name());
    const auto fields = info.fields();
    const auto& map = object.get_ref<const Json::object_t&>();

    // Index the object once: exact keys first, then (for members still unmatched) the first key in
    // document order that equals the member's key ignoring case.
    std::vector<const Json*> slots(fields.size(), nullptr);
    bool missed = false;
    for (const auto& [k, v] : map) {
        const int i = info.indexOf(k);
        if (i >= 0)
            slots[static_cast<std::size_t>(i)] = &v;
        else
            missed = true;
    }
    if ((missed || info.hasCaseTwins()) && !info.has(RF::ExactKeys)) {
        std::vector<bool> exact(fields.size());
        for (std::size_t i = 0; i < fields.size(); ++i)
            exact[i] = slots[i] != nullptr;
        for (const auto& [k, v] : map) {
            if (!info.hasCaseTwins() && info.indexOf(k) >= 0)
                continue;
            for (const std::uint32_t i : info.indicesOfLowered(lowerKey(k))) {
                if (!exact[i] && !slots[i])
                    slots[i] = &v;
            }
        }
    }

    // Members in table order; "UnknownProperties" after the others, as the record is otherwise complete.
    const bool loose = info.has(RF::Loose);
    const bool tolerant = loose || info.has(RF::Tolerant);
    BoxSlot scratch;  // tolerant reads go here first, so a value that fails leaves the member untouched
    const auto readMember = [&](const Field& f, const Json* v) {
        if (v && !v->is_null()) {
            if (!tolerant) {
                readField(f, *v, record, depth, loose);
                return;
            }
            void* target = scratch ? scratch.raw() : scratch.emplaceRaw(&info);
            try {
                readField(f, *v, target, depth, loose);
                moveField(f, record, target);
                return;
            } catch (const RecordError& error) {
                if (error.type() == Type::Depth)
                    throw;
            }
        }
        if (f.readDefault)
            readField(f, f.readDefault(), record, depth, loose);
    };
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].kind != Kind::Unknown)
            readMember(fields[i], slots[i]);
    }
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].kind == Kind::Unknown)
            readMember(fields[i], slots[i]);
    }
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].has(F::Required) && (!slots[i] || slots[i]->is_null()))
            throw RecordError(Type::Type, std::string(fields[i].key),
                              "Type error reading \"" + std::string(fields[i].key) + "\": a value is required");
    }
}

template <class OptionalQString>
Json writeText(const OptionalQString& t) {
    if (!t)
        return nullptr;
    return t->toStdString();
}

Json writeEnum(const EnumSlot& s) {
    return s.present ? Json(s.code) : Json(nullptr);
}

Json writeValue(const Field& f, const void* record) {
    const void* m = f.in(record);
    switch (f.kind) {
        case Kind::PlainInteger:
            return *static_cast<const std::int64_t*>(m);
        case Kind::PlainFlag:
            return *static_cast<const bool*>(m);
        case Kind::Bytes: {
            const auto& v = *static_cast<const std::optional<QByteArray>*>(m);
            return v ? Json::binary(std::vector<std::uint8_t>(v->begin(), v->end())) : Json(nullptr);
        }
        case Kind::JsonText:
            return record::writeText(f.nested(), m);
        case Kind::Text:
            return writeText(*static_cast<const Text*>(m));
        case Kind::Flag: {
            const auto& v = *static_cast<const std::optional<bool>*>(m);
            return v ? Json(*v) : Json(nullptr);
        }
        case Kind::Integer: {
            const auto& v = *static_cast<const std::optional<std::int64_t>*>(m);
            return v ? Json(*v) : Json(nullptr);
        }
        case Kind::Real: {
            const auto& v = *static_cast<const std::optional<double>*>(m);
            return v ? Json(*v) : Json(nullptr);
        }
        case Kind::DateTime: {
            const auto& v = *static_cast<const std::optional<DateTime>*>(m);
            return v ? Json(v->toIsoUtf8()) : Json(nullptr);
        }
        case Kind::Enum:
            return writeEnum(*static_cast<const EnumSlot*>(m));
        case Kind::EnumList: {
            const auto& items = static_cast<const EnumListSlot*>(m)->items;
            if (!items)
                return nullptr;
            Json out = Json::array();
            for (const EnumSlot& s : *items)
                out.push_back(writeEnum(s));
            return out;
        }
        case Kind::TextList: {
            const auto& items = *static_cast<const TextList*>(m);
            if (!items)
                return nullptr;
            Json out = Json::array();
            for (const auto& t : *items)
                out.push_back(writeText(t));
            return out;
        }
        case Kind::Any:
        case Kind::Opaque:
        case Kind::Unknown:
            return *static_cast<const Json*>(m);
        case Kind::Record: {
            const auto& box = *static_cast<const BoxSlot*>(m);
            return box ? write(*box.info(), box.raw()) : Json(nullptr);
        }
        case Kind::RecordList: {
            const auto& items = static_cast<const RecordListSlot*>(m)->items;
            if (!items)
                return nullptr;
            Json out = Json::array();
            for (const BoxSlot& box : *items)
                out.push_back(box ? write(*box.info(), box.raw()) : Json(nullptr));
            return out;
        }
    }
    return nullptr;
}

bool isAbsent(const Field& f, const void* record) {
    const void* m = f.in(record);
    switch (f.kind) {
        case Kind::PlainInteger:
        case Kind::PlainFlag:
        case Kind::JsonText:
            return false;
        case Kind::Bytes:
            return !static_cast<const std::optional<QByteArray>*>(m)->has_value();
        case Kind::Text:
            return !static_cast<const Text*>(m)->has_value();
        case Kind::Flag:
            return !static_cast<const std::optional<bool>*>(m)->has_value();
        case Kind::Integer:
            return !static_cast<const std::optional<std::int64_t>*>(m)->has_value();
        case Kind::Real:
            return !static_cast<const std::optional<double>*>(m)->has_value();
        case Kind::DateTime:
            return !static_cast<const std::optional<DateTime>*>(m)->has_value();
        case Kind::Enum:
            return !static_cast<const EnumSlot*>(m)->present;
        case Kind::EnumList:
            return !static_cast<const EnumListSlot*>(m)->items.has_value();
        case Kind::TextList:
            return !static_cast<const TextList*>(m)->has_value();
        case Kind::Any:
        case Kind::Opaque:
        case Kind::Unknown:
            return static_cast<const Json*>(m)->is_null();
        case Kind::Record:
            return !static_cast<const BoxSlot*>(m)->has_value();
        case Kind::RecordList:
            return !static_cast<const RecordListSlot*>(m)->items.has_value();
    }
    return true;
}

bool fieldEquals(const Field& f, const void* a, const void* b) {
    const void* x = f.in(a);
    const void* y = f.in(b);
    switch (f.kind) {
        case Kind::PlainInteger:
            return *static_cast<const std::int64_t*>(x) == *static_cast<const std::int64_t*>(y);
        case Kind::PlainFlag:
            return *static_cast<const bool*>(x) == *static_cast<const bool*>(y);
        case Kind::Bytes:
            return *static_cast<const std::optional<QByteArray>*>(x) ==
                   *static_cast<const std::optional<QByteArray>*>(y);
        case Kind::JsonText:
            return equals(f.nested(), x, y);
        case Kind::Text:
            return *static_cast<const Text*>(x) == *static_cast<const Text*>(y);
        case Kind::Flag:
            return *static_cast<const std::optional<bool>*>(x) == *static_cast<const std::optional<bool>*>(y);
        case Kind::Integer:
            return *static_cast<const std::optional<std::int64_t>*>(x) ==
                   *static_cast<const std::optional<std::int64_t>*>(y);
        case Kind::Real:
            return *static_cast<const std::optional<double>*>(x) == *static_cast<const std::optional<double>*>(y);
        case Kind::DateTime:
            return *static_cast<const std::optional<DateTime>*>(x) == *static_cast<const std::optional<DateTime>*>(y);
        case Kind::Enum:
            return *static_cast<const EnumSlot*>(x) == *static_cast<const EnumSlot*>(y);
        case Kind::EnumList:
            return *static_cast<const EnumListSlot*>(x) == *static_cast<const EnumListSlot*>(y);
        case Kind::TextList:
            return *static_cast<const TextList*>(x) == *static_cast<const TextList*>(y);
        case Kind::Any:
        case Kind::Opaque:
        case Kind::Unknown:
            return *static_cast<const Json*>(x) == *static_cast<const Json*>(y);
        case Kind::Record:
            return boxEquals(*static_cast<const BoxSlot*>(x), *static_cast<const BoxSlot*>(y));
        case Kind::RecordList:
            return recordListEquals(*static_cast<const RecordListSlot*>(x), *static_cast<const RecordListSlot*>(y));
    }
    return false;
}

void clearField(const RecordInfo& info, const Field& f, void* record) {
    void* m = f.in(record);
    switch (f.kind) {
        case Kind::PlainInteger:
        case Kind::PlainFlag:
        case Kind::JsonText: {
            // Never absent: back to what a fresh record holds.
            BoxSlot fresh;
            moveField(f, record, fresh.emplaceRaw(&info));
            return;
        }
        case Kind::Bytes:
            static_cast<std::optional<QByteArray>*>(m)->reset();
            return;
        case Kind::Text:
            static_cast<Text*>(m)->reset();
            return;
        case Kind::Flag:
            static_cast<std::optional<bool>*>(m)->reset();
            return;
        case Kind::Integer:
            static_cast<std::optional<std::int64_t>*>(m)->reset();
            return;
        case Kind::Real:
            static_cast<std::optional<double>*>(m)->reset();
            return;
        case Kind::DateTime:
            static_cast<std::optional<DateTime>*>(m)->reset();
            return;
        case Kind::Enum:
            *static_cast<EnumSlot*>(m) = EnumSlot{};
            return;
        case Kind::EnumList:
            static_cast<EnumListSlot*>(m)->items.reset();
            return;
        case Kind::TextList:
            static_cast<TextList*>(m)->reset();
            return;
        case Kind::Any:
        case Kind::Opaque:
        case Kind::Unknown:
            *static_cast<Json*>(m) = nullptr;
            return;
        case Kind::Record:
            static_cast<BoxSlot*>(m)->reset();
            return;
        case Kind::RecordList:
            static_cast<RecordListSlot*>(m)->items.reset();
            return;
    }
}

void moveField(const Field& f, void* to, void* from) {
    void* d = f.in(to);
    void* s = f.in(from);
    switch (f.kind) {
        case Kind::PlainInteger:
            *static_cast<std::int64_t*>(d) = *static_cast<std::int64_t*>(s);
            return;
        case Kind::PlainFlag:
            *static_cast<bool*>(d) = *static_cast<bool*>(s);
            return;
        case Kind::Bytes:
            *static_cast<std::optional<QByteArray>*>(d) = std::move(*static_cast<std::optional<QByteArray>*>(s));
            return;
        case Kind::JsonText:
            f.nested().ops().assign(d, s);
            return;
        case Kind::Text:
            *static_cast<Text*>(d) = std::move(*static_cast<Text*>(s));
            return;
        case Kind::Flag:
            *static_cast<std::optional<bool>*>(d) = *static_cast<std::optional<bool>*>(s);
            return;
        case Kind::Integer:
            *static_cast<std::optional<std::int64_t>*>(d) = *static_cast<std::optional<std::int64_t>*>(s);
            return;
        case Kind::Real:
            *static_cast<std::optional<double>*>(d) = *static_cast<std::optional<double>*>(s);
            return;
        case Kind::DateTime:
            *static_cast<std::optional<DateTime>*>(d) = *static_cast<std::optional<DateTime>*>(s);
            return;
        case Kind::Enum:
            *static_cast<EnumSlot*>(d) = *static_cast<EnumSlot*>(s);
            return;
        case Kind::EnumList:
            static_cast<EnumListSlot*>(d)->items = std::move(static_cast<EnumListSlot*>(s)->items);
            return;
        case Kind::TextList:
            *static_cast<TextList*>(d) = std::move(*static_cast<TextList*>(s));
            return;
        case Kind::Any:
        case Kind::Opaque:
        case Kind::Unknown:
            *static_cast<Json*>(d) = std::move(*static_cast<Json*>(s));
            return;
        case Kind::Record:
            *static_cast<BoxSlot*>(d) = std::move(*static_cast<BoxSlot*>(s));
            return;
        case Kind::RecordList:
            static_cast<RecordListSlot*>(d)->items = std::move(static_cast<RecordListSlot*>(s)->items);
            return;
    }
}

bool holdsSubRecord(const Field& f) {
    return f.kind == Kind::Record || f.kind == Kind::Opaque;
}

// A value whose text form is empty: the empty text, or an object whose members all have empty text forms.
bool emptyTextForm(const Json& v) {
    if (v.is_string())
        return v.get_ref<const std::string&>().empty();
    return false;
}

void pruneSubObject(Json& sub, const KeepRule& keep) {
    if (!sub.is_object())
        return;
    Json pruned = Json::object();
    auto& out = pruned.get_ref<Json::object_t&>();
    for (auto& [k, v] : sub.get_ref<Json::object_t&>()) {
        if ((v.is_null() || emptyTextForm(v)) && !(keep && keep(k)))
            continue;
        out.emplace_back(k, std::move(v));
    }
    sub = std::move(pruned);
}

}  // namespace

bool memberValueIsAbsent(const Field& f, const void* record) {
    return isAbsent(f, record);
}

void read(const RecordInfo& info, const Json& object, void* record) {
    if (!object.is_object() && info.has(RF::Tolerant | RF::Loose)) {
        readRecordAt(info, Json::object(), record, 0);
        return;
    }
    if (!object.is_object())
        throw RecordError(Type::Type, std::string(),
                          "Type error reading " + std::string(info.name()) + ": expected an object");
    readRecordAt(info, object, record, 0);
}

Json write(const RecordInfo& info, const void* record) {
    Json out = Json::object();
    auto& map = out.get_ref<Json::object_t&>();
    map.reserve(info.fields().size());
    for (const Field& f : info.fields()) {
        if (f.has(F::ReadOnly) || (f.has(F::OmitIfAbsent) && isAbsent(f, record)))
            continue;
        map.emplace_back(f.key, writeValue(f, record));
    }
    return out;
}

bool equals(const RecordInfo& info, const void* a, const void* b) {
    for (const Field& f : info.fields()) {
        if (!fieldEquals(f, a, b))
            return false;
    }
    return true;
}

bool isEmpty(const RecordInfo& info, const void* record) {
    for (const Field& f : info.fields()) {
        if (!isAbsent(f, record))
            return false;
    }
    return true;
}

Json memberValue(const RecordInfo& info, const void* record, std::string_view key) {
    const Field* f = info.field(key);
    return f ? writeValue(*f, record) : Json(nullptr);
}

bool setMember(const RecordInfo& info, void* record, std::string_view key, const Json& value) {
    const Field* f = info.field(key);
    if (!f)
        return false;
    if (value.is_null()) {
        clearField(info, *f, record);
        return true;
    }
    // Read into a scratch record first so that a failed set leaves the member unchanged.
    BoxSlot scratch;
    void* copy = scratch.emplaceRaw(&info);
    readField(*f, value, copy, 0, info.has(RF::Loose));
    moveField(*f, record, copy);
    return true;
}

void pruneWritten(const RecordInfo& info, Json& written, const KeepRule& keep) {
    if (!written.is_object())
        return;
    Json out = Json::object();
    auto& map = out.get_ref<Json::object_t&>();
    std::vector<std::pair<std::string, Json>> moved;
    for (auto& [k, v] : written.get_ref<Json::object_t&>()) {
        if (v.is_null()) {
            if (keep && keep(k))
                map.emplace_back(k, std::move(v));
            continue;
        }
        const Field* f = info.field(k);
        if (f && holdsSubRecord(*f) && v.is_object()) {
            pruneSubObject(v, keep);
            moved.emplace_back(k, std::move(v));
            continue;
        }
        map.emplace_back(k, std::move(v));
    }
    for (auto& [k, v] : moved)
        map.emplace_back(std::move(k), std::move(v));
    written = std::move(out);
}

Json writeClean(const RecordInfo& info, const void* record, const KeepRule& keep) {
    // Built directly, without writing the absent members first: null members go unless kept; sub-records are
    // written one level pruned (null or empty texts go unless kept) and placed after the other members.
    const char* const kept = keep.marks(info);
    Json out = Json::object();
    auto& map = out.get_ref<Json::object_t&>();
    std::vector<const Field*> subRecords;
    const auto fields = info.fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Field& f = fields[i];
        if (f.has(F::ReadOnly))
            continue;
        if (isAbsent(f, record)) {
            if (kept && kept[i])
                map.emplace_back(f.key, nullptr);
            continue;
        }
        if (holdsSubRecord(f)) {
            subRecords.push_back(&f);
            continue;
        }
        map.emplace_back(f.key, writeValue(f, record));
    }
    for (const Field* f : subRecords) {
        if (f->kind == Kind::Opaque) {
            Json sub = *static_cast<const Json*>(f->in(record));
            pruneSubObject(sub, keep);
            map.emplace_back(f->key, std::move(sub));
            continue;
        }
        const auto& box = *static_cast<const BoxSlot*>(f->in(record));
        const RecordInfo& nested = *box.info();
        const char* const keptInner = keep.marks(nested);
        Json sub = Json::object();
        auto& subMap = sub.get_ref<Json::object_t&>();
        const auto nestedFields = nested.fields();
        for (std::size_t i = 0; i < nestedFields.size(); ++i) {
            const Field& g = nestedFields[i];
            if (g.has(F::ReadOnly))
                continue;
            const bool isKept = keptInner && keptInner[i];
            if (isAbsent(g, box.raw())) {
                if (isKept)
                    subMap.emplace_back(g.key, nullptr);
                continue;
            }
            if (g.kind == Kind::Text && !isKept && static_cast<const Text*>(g.in(box.raw()))->value().isEmpty())
                continue;
            Json v = writeValue(g, box.raw());
            if (!isKept && emptyTextForm(v))
                continue;
            subMap.emplace_back(g.key, std::move(v));
        }
        map.emplace_back(f->key, std::move(sub));
    }
    return out;
}

}  // namespace tessary::record
