#pragma once

#include "core/common/DateTime.h"
#include "core/common/Json.h"
#include "core/record/Box.h"
#include "core/record/EnumTable.h"
#include "core/record/Kind.h"
#include "core/record/OptionalText.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace tessary::record {

// One row of a record's member table.
struct Field {
    std::string_view key;
    std::uint32_t offset;  // of the member inside the record
    Kind kind;
    std::uint16_t flags;            // F::...
    const EnumTable* enumTable;     // Enum, EnumList
    const RecordInfo& (*nested)();  // Record, RecordList, JsonText
    const Json& (*readDefault)();   // the value read when the key is absent (see ReadAs), or null

    bool has(std::uint16_t flag) const { return (flags & flag) != 0; }
    void* in(void* record) const { return static_cast<char*>(record) + offset; }
    const void* in(const void* record) const { return static_cast<const char*>(record) + offset; }
};

// Creation, copy and destruction of a record kind; the only per-record code the engine needs.
struct RecordOps {
    void* (*create)();
    void* (*clone)(const void*);
    void (*destroy)(void*);
    void (*assign)(void* to, const void* from);
};

// A record kind: its name, member table, flags and key index. Built once, on first use.
class RecordInfo {
public:
    RecordInfo(std::string_view name, std::span<const Field> fields, std::uint16_t flags, RecordOps ops);
    RecordInfo(const RecordInfo&) = delete;
    RecordInfo& operator=(const RecordInfo&) = delete;

    std::string_view name() const { return name_; }
    std::span<const Field> fields() const { return fields_; }
    std::uint16_t flags() const { return flags_; }
    bool has(std::uint16_t flag) const { return (flags_ & flag) != 0; }
    const RecordOps& ops() const { return ops_; }

    // Index of the member with exactly this key, or -1.
    int indexOf(std::string_view key) const;
    const Field* field(std::string_view key) const;
    // Members whose key, lower-cased, equals `loweredKey` (several only when two keys differ in case only).
    std::span<const std::uint32_t> indicesOfLowered(const std::string& loweredKey) const;
    // True when two keys of the table differ only in letter case.
    bool hasCaseTwins() const { return caseTwins_; }
    // The member's key as written in JSON text, quoted and escaped, followed by ':'.
    const std::string& quotedKey(std::size_t index) const { return quotedKeys_[index]; }

private:
    std::string_view name_;
    std::span<const Field> fields_;
    std::uint16_t flags_;
    RecordOps ops_;
    bool caseTwins_ = false;
    std::unordered_map<std::string_view, std::uint32_t> exact_;
    std::unordered_map<std::string, std::vector<std::uint32_t>> lowered_;
    std::vector<std::string> quotedKeys_;
};

// ---- member types by kind -------------------------------------------------------------------------------

using Text = OptionalText;
using TextList = std::optional<std::vector<std::optional<QString>>>;

template <Kind K, class T>
struct MemberTypeOf;
// clang-format off
template <class T> struct MemberTypeOf<Kind::Text, T> { using type = Text; };
template <class T> struct MemberTypeOf<Kind::Flag, T> { using type = std::optional<bool>; };
template <class T> struct MemberTypeOf<Kind::Integer, T> { using type = std::optional<std::int64_t>; };
template <class T> struct MemberTypeOf<Kind::Real, T> { using type = std::optional<double>; };
template <class T> struct MemberTypeOf<Kind::DateTime, T> { using type = std::optional<tessary::DateTime>; };
template <class T> struct MemberTypeOf<Kind::Enum, T> { using type = Enum<T>; };
template <class T> struct MemberTypeOf<Kind::EnumList, T> { using type = EnumList<T>; };
template <class T> struct MemberTypeOf<Kind::TextList, T> { using type = TextList; };
template <class T> struct MemberTypeOf<Kind::Any, T> { using type = Json; };
template <class T> struct MemberTypeOf<Kind::Opaque, T> { using type = Json; };
template <class T> struct MemberTypeOf<Kind::Record, T> { using type = Box<T>; };
template <class T> struct MemberTypeOf<Kind::RecordList, T> { using type = RecordList<T>; };
template <class T> struct MemberTypeOf<Kind::Unknown, T> { using type = Json; };
template <class T> struct MemberTypeOf<Kind::PlainInteger, T> { using type = std::int64_t; };
template <class T> struct MemberTypeOf<Kind::PlainFlag, T> { using type = bool; };
template <class T> struct MemberTypeOf<Kind::Bytes, T> { using type = std::optional<QByteArray>; };
template <class T> struct MemberTypeOf<Kind::JsonText, T> { using type = T; };
// clang-format on
template <Kind K, class T>
using MemberType = typename MemberTypeOf<K, T>::type;

// A constant written in a member row's type column: an integer or a short text.
struct Literal {
    std::int64_t number = 0;
    char text[32] = {};
    std::size_t length = 0;
    bool isText = false;

    constexpr Literal(std::int64_t value) : number(value) {}
    template <std::size_t N>
    constexpr Literal(const char (&value)[N]) : length(N - 1), isText(true) {
        static_assert(N <= 32, "a read default text is a short constant");
        for (std::size_t i = 0; i + 1 < N; ++i)
            text[i] = value[i];
    }
};

// In the type column of a member that has no other type: the value the member reads as when its key is absent or
// null (and, in RF::Tolerant records, when its value cannot be read), for members whose fresh default is another
// (a record made in code starts empty; one read from a store fills the gap). Read like a stored value:
// `X(Text, note, "note", F::None, record::ReadAs<"">)`, `X(Integer, count, "count", F::None, record::ReadAs<0>)`.
template <Literal V>
struct ReadAs {
    static const Json& readDefault() {
        static const Json value = V.isText ? Json(std::string(V.text, V.length)) : Json(V.number);
        return value;
    }
};

template <Kind K, class T>
constexpr Field makeField(std::string_view key, std::size_t offset, std::uint16_t flags) {
    Field f{key, static_cast<std::uint32_t>(offset), K, flags, nullptr, nullptr, nullptr};
    if constexpr (K == Kind::Enum || K == Kind::EnumList)
        f.enumTable = &tessaryEnumTable(T{});
    if constexpr (K == Kind::Record || K == Kind::RecordList)
        f.nested = &T::recordInfo;
    if constexpr (K == Kind::Opaque && !std::is_void_v<T>)
        f.nested = &T::recordInfo;  // a map of text to records of T
    if constexpr (K == Kind::JsonText)
        f.nested = &T::recordInfo;
    if constexpr (requires { T::readDefault(); })
        f.readDefault = &T::readDefault;
    return f;
}

template <class T>
RecordOps opsFor() {
    return RecordOps{
        []() -> void* { return new T(); },
        [](const void* p) -> void* { return new T(*static_cast<const T*>(p)); },
        [](void* p) { delete static_cast<T*>(p); },
        [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
    };
}

bool registerRecord(const RecordInfo& (*info)());

}  // namespace tessary::record

// ---- declaring a record (see README.md) --------------------------------------------------------------------

// Members start value-initialised: absent, or zero and false for the plain kinds.
#define TESSARY_MEMBER_(kind, member, key, flags, type) \
    ::tessary::record::MemberType<::tessary::record::Kind::kind, type> member{};
#define TESSARY_FIELD_(kind, member, key, flags, type) \
    ::tessary::record::makeField<::tessary::record::Kind::kind, type>(key, offsetof(Self, member), flags),

// Inside the struct: one member per row of LIST.
#define TESSARY_RECORD_MEMBERS(LIST) LIST(TESSARY_MEMBER_)

// Inside the struct, after the members: the table accessor and equality.
#define TESSARY_RECORD(Name)                                                   \
    static const ::tessary::record::RecordInfo& recordInfo();                  \
    bool operator==(const Name& other) const {                                 \
        return ::tessary::record::equals(recordInfo(), this, &other);          \
    }                                                                          \
    /* Throws record::RecordError when the object breaks the table's rules. */ \
    static Name fromJson(const ::tessary::Json& object) {                      \
        Name result;                                                           \
        ::tessary::record::read(recordInfo(), object, &result);                \
        return result;                                                         \
    }                                                                          \
    ::tessary::Json toJson() const {                                           \
        return ::tessary::record::write(recordInfo(), this);                   \
    }

// In one .cpp file, in the record's namespace: the table, and the record's registration for the
// table-driven tests.
// clang-format off
#define TESSARY_RECORD_DEFINE(Name, LIST, recordFlags)                                                      \
    const ::tessary::record::RecordInfo& Name::recordInfo() {                                               \
        using Self = Name;                                                                                  \
        namespace F = ::tessary::record::F;                                                                 \
        namespace RF = ::tessary::record::RF;                                                               \
        _Pragma("GCC diagnostic push")                                                                      \
        _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"")                                            \
        static const ::tessary::record::Field fields[] = {LIST(TESSARY_FIELD_)};                           \
        _Pragma("GCC diagnostic pop")                                                                       \
        static const ::tessary::record::RecordInfo info(#Name, fields, recordFlags,                         \
                                                        ::tessary::record::opsFor<Self>());                 \
        return info;                                                                                        \
    }                                                                                                       \
    [[maybe_unused]] static const bool tessaryRecordRegistered_##Name =                                    \
        ::tessary::record::registerRecord(&Name::recordInfo);
// clang-format on

namespace tessary::record {
bool equals(const RecordInfo& info, const void* a, const void* b);
void read(const RecordInfo& info, const Json& object, void* record);
Json write(const RecordInfo& info, const void* record);
}  // namespace tessary::record
