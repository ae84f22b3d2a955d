#pragma once

// Small records that use every member kind and flag, so the engine is tested apart from any schema.
#include "core/record/Record.h"

namespace tessary::record::sample {

#define TESSARY_SAMPLE_COLOUR(X) X(Red, 0) X(Green, 5) X(Blue, 6)
TESSARY_ENUM(SampleColour, TESSARY_SAMPLE_COLOUR)

#define TESSARY_SAMPLE_MODE(X) X(Default) X(Inherited) X(Never)
TESSARY_ENUM_POSITIONAL(SampleMode, TESSARY_SAMPLE_MODE)

#define TESSARY_SAMPLE_STATUS(X) X(Valid, 1) X(Expired, 2) X(Broken, 4) X(Revoked, 32)
TESSARY_ENUM_BITS(SampleStatus, TESSARY_SAMPLE_STATUS)

#define TESSARY_SAMPLE_ITEM(X)                                        \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void) \
    X(Text, title, "Title", F::Resolved, void)                        \
    X(Text, value, "Value", F::Resolved | F::Secret, void)            \
    X(Text, safeValue, "SafeValue", F::Safe, void)                    \
    X(Enum, status, "Status", F::None, SampleStatus)                  \
    X(Flag, isEmpty, "IsEmpty", F::None, void)

struct SampleItem {
    TESSARY_RECORD_MEMBERS(TESSARY_SAMPLE_ITEM)
    TESSARY_RECORD(SampleItem)
};

#define TESSARY_SAMPLE_NODE(X)                                        \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void) \
    X(Text, name, "Name", F::Resolved, void)                          \
    X(Flag, enabled, "Enabled", F::None, void)                        \
    X(Integer, port, "Port", F::None, void)                           \
    X(Real, interval, "Interval", F::None, void)                      \
    X(DateTime, created, "Created", F::None, void)                    \
    X(Enum, colour, "Colour", F::None, SampleColour)                  \
    X(Enum, mode, "Mode", F::None, SampleMode)                        \
    X(EnumList, colours, "Colours", F::None, SampleColour)            \
    X(TextList, hosts, "Hosts", F::Resolved, void)                    \
    X(Any, tag, "Tag", F::None, void)                                 \
    X(Opaque, later, "Later", F::None, void)                          \
    X(Record, item, "Item", F::Resolved, SampleItem)                  \
    X(RecordList, items, "Items", F::Resolved, SampleItem)            \
    X(Record, child, "Child", F::Resolved, SampleNode)                \
    X(RecordList, children, "Children", F::Resolved, SampleNode)      \
    X(Flag, hasItem, "HasItem", F::None, void)

struct SampleNode {
    TESSARY_RECORD_MEMBERS(TESSARY_SAMPLE_NODE)
    TESSARY_RECORD(SampleNode)
};

// A service-model-like record: camel-case keys looked up exactly, a key left out when absent, a default,
// and "UnknownProperties" as an ordinary member in the middle of the table.
#define TESSARY_SAMPLE_MODEL(X)                                       \
    X(Text, id, "id", F::None, void)                                  \
    X(Flag, hasSensitiveData, "hasSensitiveData", F::None, void)      \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void) \
    X(Integer, viewLimit, "viewLimit", F::OmitIfAbsent, void)         \
    X(Text, sameText, "sametext", F::None, void)                      \
    X(Text, sameTextUpper, "SameText", F::None, void)

struct SampleModel {
    TESSARY_RECORD_MEMBERS(TESSARY_SAMPLE_MODEL)
    TESSARY_RECORD(SampleModel)
    SampleModel() { hasSensitiveData = false; }
};

// Rows of a local store: plain members that are never absent, bytes, a record kept as JSON text, and read
// defaults. SampleStored reads strictly; SampleRow converts values as database columns give them.
#define TESSARY_SAMPLE_SETTINGS(X)             \
    X(Text, landing, "landing", F::None, void) \
    X(PlainInteger, size, "size", F::None, void)

struct SampleSettings {
    TESSARY_RECORD_MEMBERS(TESSARY_SAMPLE_SETTINGS)
    TESSARY_RECORD(SampleSettings)
};

#define TESSARY_SAMPLE_STORED(X)                           \
    X(Text, id, "id", F::None, void)                       \
    X(Text, note, "note", F::None, record::ReadAs<"">)     \
    X(Integer, count, "count", F::None, record::ReadAs<7>) \
    X(Integer, maybe, "maybe", F::None, void)              \
    X(PlainInteger, level, "level", F::None, void)         \
    X(PlainFlag, on, "on", F::None, void)                  \
    X(Bytes, image, "image", F::None, void)                \
    X(JsonText, settings, "settings", F::None, SampleSettings)

struct SampleStored {
    TESSARY_RECORD_MEMBERS(TESSARY_SAMPLE_STORED)
    TESSARY_RECORD(SampleStored)
    SampleStored() { level = 3; }
};

struct SampleRow {
    TESSARY_RECORD_MEMBERS(TESSARY_SAMPLE_STORED)
    TESSARY_RECORD(SampleRow)
    SampleRow() { level = 3; }
};

// Stored options: mistyped values keep the default, without conversions.
#define TESSARY_SAMPLE_OPTIONS(X)                  \
    X(PlainFlag, on, "on", F::None, void)          \
    X(PlainInteger, level, "level", F::None, void) \
    X(Text, name, "name", F::None, void)

struct SampleOptions {
    TESSARY_RECORD_MEMBERS(TESSARY_SAMPLE_OPTIONS)
    TESSARY_RECORD(SampleOptions)
};

}  // namespace tessary::record::sample
