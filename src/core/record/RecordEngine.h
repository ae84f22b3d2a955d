#pragma once

#include "core/common/Json.h"
#include "core/record/KeepRule.h"
#include "core/record/RecordError.h"
#include "core/record/RecordInfo.h"

#include <QString>

#include <functional>
#include <optional>
#include <span>
#include <string_view>

// The generic engine: every operation works on any record from its member table.
namespace tessary::record {

// Deepest nesting of objects and arrays a document may have; deeper documents fail to read.
inline constexpr int kMaxDepth = 128;

// Reads `object` into `record`, a freshly created record of `info`'s kind. Throws RecordError at the
// first member that breaks its rule; `record` must then be discarded.
void read(const RecordInfo& info, const Json& object, void* record);

// Every key of the table in table order (absent members as null, except OmitIfAbsent ones).
Json write(const RecordInfo& info, const void* record);

bool equals(const RecordInfo& info, const void* a, const void* b);

// True when the member holds no value.
bool memberValueIsAbsent(const Field& field, const void* record);

// True when every member is absent.
bool isEmpty(const RecordInfo& info, const void* record);

// A member reached by key (exact key): its JSON form, or null when absent or unknown.
Json memberValue(const RecordInfo& info, const void* record, std::string_view key);
// Sets a member reached by key from its JSON form (null clears it). Throws RecordError for a value of
// the wrong kind; returns false when the table has no such key.
bool setMember(const RecordInfo& info, void* record, std::string_view key, const Json& value);

// The written form with empty members pruned. Top level: null members go unless `keep` names them.
// Members holding sub-records (Record and Opaque kinds) are pruned one level down (null or empty text go
// unless `keep` names them) and moved after all other members, in table order. Hold a rule that is used often
// (KeepRule marks each record kind's members once per rule).
Json writeClean(const RecordInfo& info, const void* record, const KeepRule& keep = {});
// The same pruning applied to a written document, for callers that only hold the map. Which members are
// sub-records is told by `info`; members outside the table are left as they are.
void pruneWritten(const RecordInfo& info, Json& written, const KeepRule& keep = {});

// ---- resolved copies ----------------------------------------------------------------------------------------

// Gives a text with its variables replaced.
using TextResolver = std::function<QString(const QString&)>;

// Fills `twin`, a fresh record of `info`'s kind, with the members of `source` flagged Resolved: texts through
// `resolve` (an absent or empty text stays absent), sub-records as their own twins, lists of records element by
// element (an empty element becomes a record with every member absent), other flagged members as they are.
// With `resolve` null the flagged members are copied unresolved. `source` is never changed.
// Returns whether the twin is kept where it is nested: false when, after its texts, it holds nothing (sub-records
// and lists count as held even if their own twins come out empty) or when the record is flagged RF::EmptyTwin.
bool buildTwin(const RecordInfo& info, const void* source, void* twin, const TextResolver* resolve);

// The same documents as write(...).dump() and writeClean(...).dump(), written straight to text.
std::string writeText(const RecordInfo& info, const void* record);
std::string writeCleanText(const RecordInfo& info, const void* record, const KeepRule& keep = {});

// The text form a member's value takes for searching (empty optional when the member is absent).
std::optional<QString> searchText(const Field& field, const void* record);

// ---- typed front ends --------------------------------------------------------------------------------------

template <class T>
T fromJson(const Json& object) {
    T result;
    read(T::recordInfo(), object, &result);
    return result;
}

// As fromJson, but a failure gives nothing (and the error, when asked for).
template <class T>
std::optional<T> tryFromJson(const Json& object, std::optional<RecordError>* error = nullptr) {
    try {
        return fromJson<T>(object);
    } catch (const RecordError& e) {
        if (error)
            error->emplace(e);
        return std::nullopt;
    }
}

template <class T>
Json toJson(const T& record) {
    return write(T::recordInfo(), &record);
}

}  // namespace tessary::record
