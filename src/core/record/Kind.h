#pragma once

#include <cstdint>

namespace tessary::record {

// What a member holds and how it travels in JSON. The member's C++ type follows from its kind (see
// MemberType in RecordInfo.h).
enum class Kind : std::uint8_t {
    Text,        // record::Text (an optional text one pointer wide); JSON string
    Flag,        // std::optional<bool>; JSON true/false
    Integer,     // std::optional<int64_t>; any JSON number, truncated toward zero
    Real,        // std::optional<double>; any JSON number
    DateTime,    // std::optional<tessary::DateTime>; ISO-8601 string
    Enum,        // record::Enum<E>; integer code from E's table
    EnumList,    // record::EnumList<E>; array of codes (null elements allowed)
    TextList,    // std::optional<std::vector<std::optional<QString>>>; array of strings or nulls
    Any,         // Json; any value kept as read (null = absent)
    Opaque,      // Json; a JSON object standing in for a record not modelled yet (null = absent); with a
                 // record type: an object mapping texts to records of that type (see README.md)
    Record,      // record::Box<T>; JSON object read by T's table
    RecordList,  // record::RecordList<T>; array of objects or nulls
    Unknown,     // Json; "UnknownProperties": array or null, carried unchanged
    // Members that are never absent or hold other value types (rows of local stores and stored options):
    PlainInteger,  // std::int64_t; as Integer, but the member always holds a number (absent keeps the default)
    PlainFlag,     // bool; as Flag, but the member always holds a value (absent keeps the default)
    Bytes,         // std::optional<QByteArray>; JSON binary value (also read: an array of byte values)
    JsonText,      // T, held in place; a JSON string holding the written text of the record T
};

const char* kindName(Kind kind);

// Per-member flags. They change how the generic engine treats a member without a second engine.
namespace F {
enum : std::uint16_t {
    None = 0,
    Resolved = 1 << 0,      // the resolved twin holds this member (texts pass through the resolver)
    Secret = 1 << 1,        // holds a secret in clear; never shown in logs or messages
    Safe = 1 << 2,          // holds the protected ("Safe") form of a secret
    CarriedOnly = 1 << 3,   // read and written, but never searched or shown
    OmitIfAbsent = 1 << 4,  // the writer leaves the key out when the member is absent
    ReadOnly = 1 << 5,      // read from documents but never written (a computed or legacy key)
    CarriedCopy = 1 << 6,   // with Resolved on a sub-record: the twin holds an unresolved copy of it (its own
                            // sub-records and lists whole)
    NoNullItems = 1 << 7,   // a null element of a list or map of records fails the read
    Required = 1 << 8,      // a missing or null key fails the read (checked after every other member)
};
}  // namespace F

// Per-record flags.
namespace RF {
enum : std::uint16_t {
    None = 0,
    ExactKeys = 1 << 0,   // keys are looked up exactly only (no case-insensitive second try)
    EmptyTwin = 1 << 1,   // the resolved twin of this record always holds nothing
    KeepsEmpty = 1 << 2,  // the resolved twin is kept even when it holds nothing
    Tolerant = 1 << 3,    // a member whose value cannot be read is left as if its key were absent (and a
                          // document that is not an object reads as an empty one)
    Loose = 1 << 4,       // Tolerant, and values convert between kinds as database columns give them:
                          // numbers read as texts, numeric texts and booleans read as integers
};
}  // namespace RF

}  // namespace tessary::record
