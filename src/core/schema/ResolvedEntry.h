#pragma once

#include "core/schema/EntryResolver.h"

#include <memory>
#include <optional>

namespace tessary::schema {

// The copy of a record whose texts have their variables replaced: only the members flagged Resolved are held,
// texts through `resolver` (an empty text becomes absent), sub-records as their own resolved copies, dropped
// when nothing is left in them. With no resolver the held members are copied unresolved. `source` is untouched.
Connection resolvedConnection(const Connection& source, EntryResolver* resolver);

template <class T>
std::optional<T> resolvedCopy(const T& source, EntryResolver* resolver) {
    record::TextResolver resolve = [resolver](const QString& t) { return resolver->resolveAllVariables(t); };
    T twin;
    if (!record::buildTwin(T::recordInfo(), &source, &twin, resolver ? &resolve : nullptr))
        return std::nullopt;
    return twin;
}

// An entry shown with its variables resolved. The full form works on its own copy of the entry and can find
// parents and contacts among `entries`; the light form resolves only the name and description, from the entry
// alone. Built once; never updated.
class ResolvedEntry {
public:
    static ResolvedEntry full(const EntrySource& entry, std::optional<QString> vaultName, EntryList entries,
                              bool resolveConnection = true, bool resolveVariables = true);
    static ResolvedEntry light(const EntrySource& entry, std::optional<QString> vaultName);

    // The unresolved working copy every value is read from.
    const EntrySource& raw() const { return *raw_; }
    bool hasResolvedMetadata() const { return hasMetadata_; }
    // The resolved name and description (an empty text stays empty here).
    const std::optional<QString>& name() const { return name_; }
    const std::optional<QString>& description() const { return description_; }
    // The resolved record; absent in the light form and when the record was not to be resolved.
    const std::optional<Connection>& connection() const { return connection_; }

    // The full resolved form of another entry of the list, or nothing.
    std::optional<ResolvedEntry> entryById(const QString& id) const;
    std::optional<ResolvedEntry> parent() const;

    EntryResolver resolver() const;

private:
    ResolvedEntry() = default;
    void resolveMetadata();

    std::shared_ptr<const EntrySource> raw_;
    std::optional<QString> vaultName_;
    EntryList entries_;
    std::vector<QString> resolving_;
    bool hasMetadata_ = false;
    std::optional<QString> name_;
    std::optional<QString> description_;
    std::optional<Connection> connection_;
};

}  // namespace tessary::schema
