#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace tessary::record {

// One member of an enumeration: its C++ name and the integer that stands for it in documents. The
// enumerator's value is always its code, so converting is a cast.
struct EnumEntry {
    std::string_view name;
    std::int64_t code;
};

struct EnumTable {
    std::string_view name;
    std::span<const EnumEntry> entries;
    // Codes are bits: any combination of the listed bits is a valid value and is kept as given.
    bool bits = false;

    const EnumEntry* find(std::int64_t code) const;
    bool accepts(std::int64_t code) const;
    std::string_view nameOf(std::int64_t code) const;  // empty when not a listed code
    std::optional<std::int64_t> codeOf(std::string_view entryName) const;
    std::string codeList() const;  // "0, 1, 2": every code in table order
};

// Type-erased storage of an enumeration member; the engine reads and writes it without knowing E.
struct EnumSlot {
    std::int64_t code = 0;
    bool present = false;

    bool operator==(const EnumSlot& other) const {
        return present == other.present && (!present || code == other.code);
    }
};

// An optional enumeration value. Behaves like std::optional<E>.
template <class E>
class Enum : public EnumSlot {
public:
    Enum() = default;
    Enum(std::nullopt_t) {}
    Enum(E value) { *this = value; }
    Enum& operator=(E value) {
        code = static_cast<std::int64_t>(value);
        present = true;
        return *this;
    }
    Enum& operator=(std::nullopt_t) {
        reset();
        return *this;
    }
    void reset() {
        present = false;
        code = 0;
    }
    bool has_value() const { return present; }
    explicit operator bool() const { return present; }
    E operator*() const { return static_cast<E>(code); }
    E value_or(E fallback) const { return present ? static_cast<E>(code) : fallback; }
    std::optional<E> get() const { return present ? std::optional<E>(static_cast<E>(code)) : std::nullopt; }
    bool operator==(const Enum&) const = default;
    bool operator==(E value) const { return present && code == static_cast<std::int64_t>(value); }
};

struct EnumListSlot {
    std::optional<std::vector<EnumSlot>> items;
    bool operator==(const EnumListSlot&) const = default;
};

// An optional list of enumeration values whose elements may be empty.
template <class E>
class EnumList : public EnumListSlot {
public:
    EnumList() = default;
    EnumList(std::initializer_list<E> values) {
        items.emplace();
        for (E v : values)
            push_back(v);
    }
    bool has_value() const { return items.has_value(); }
    void reset() { items.reset(); }
    std::size_t size() const { return items ? items->size() : 0; }
    std::optional<E> at(std::size_t i) const {
        const EnumSlot& s = items->at(i);
        return s.present ? std::optional<E>(static_cast<E>(s.code)) : std::nullopt;
    }
    void push_back(std::optional<E> value) {
        if (!items)
            items.emplace();
        items->push_back(value ? EnumSlot{static_cast<std::int64_t>(*value), true} : EnumSlot{});
    }
    bool operator==(const EnumList&) const = default;
};

}  // namespace tessary::record

// Declaring an enumeration (at namespace scope, in the record family's namespace):
//
//   #define TESSARY_FOO_KIND(X) X(Alpha, 0) X(Beta, 5) X(Gamma, 6)
//   TESSARY_ENUM(FooKind, TESSARY_FOO_KIND)            // explicit codes
//
//   #define TESSARY_BAR_MODE(X) X(Default) X(Inherited) X(Never)
//   TESSARY_ENUM_POSITIONAL(BarMode, TESSARY_BAR_MODE)  // codes are the positions 0, 1, 2...
//
//   TESSARY_ENUM_BITS(...) as TESSARY_ENUM, for codes that are bits and may be combined.
//
// Each gives `enum class Name : int64_t`, the constexpr table `Name_table` and `tessaryEnumTable(Name)`,
// which the record tables find by argument-dependent lookup.
#define TESSARY_ENUM_VALUE_(name, code) name = code,
#define TESSARY_ENUM_ENTRY_(name, code) {#name, code},
#define TESSARY_ENUM_POS_VALUE_(name) name,
#define TESSARY_ENUM_DEFINE_TABLE_(Name, entries, isBits)                               \
    inline constexpr ::tessary::record::EnumTable Name##_table{#Name, entries, isBits}; \
    constexpr const ::tessary::record::EnumTable& tessaryEnumTable(Name) {              \
        return Name##_table;                                                            \
    }

#define TESSARY_ENUM(Name, LIST)                                                                  \
    enum class Name : std::int64_t { LIST(TESSARY_ENUM_VALUE_) };                                 \
    inline constexpr ::tessary::record::EnumEntry Name##_entries[] = {LIST(TESSARY_ENUM_ENTRY_)}; \
    TESSARY_ENUM_DEFINE_TABLE_(Name, Name##_entries, false)

#define TESSARY_ENUM_BITS(Name, LIST)                                                             \
    enum class Name : std::int64_t { LIST(TESSARY_ENUM_VALUE_) };                                 \
    inline constexpr ::tessary::record::EnumEntry Name##_entries[] = {LIST(TESSARY_ENUM_ENTRY_)}; \
    TESSARY_ENUM_DEFINE_TABLE_(Name, Name##_entries, true)

#define TESSARY_ENUM_POSITIONAL(Name, LIST)                                                        \
    enum class Name : std::int64_t { LIST(TESSARY_ENUM_POS_VALUE_) };                              \
    namespace Name##_detail_ {                                                                     \
        using E = Name;                                                                            \
        inline constexpr ::tessary::record::EnumEntry entries[] = {LIST(TESSARY_ENUM_POS_ENTRY_)}; \
    }                                                                                              \
    TESSARY_ENUM_DEFINE_TABLE_(Name, Name##_detail_::entries, false)
#define TESSARY_ENUM_POS_ENTRY_(name) {#name, static_cast<std::int64_t>(E::name)},
