#include "core/schema/ResolvedEntry.h"

namespace tessary::schema {

Connection resolvedConnection(const Connection& source, EntryResolver* resolver) {
    record::TextResolver resolve = [resolver](const QString& t) { return resolver->resolveAllVariables(t); };
    Connection twin;
    record::buildTwin(Connection::recordInfo(), &source, &twin, resolver ? &resolve : nullptr);
    return twin;
}

ResolvedEntry ResolvedEntry::full(const EntrySource& entry, std::optional<QString> vaultName, EntryList entries,
                                  bool resolveConnection, bool resolveVariables) {
    ResolvedEntry r;
    // Its own copy: the document is shared copy-on-write, so a later change to the caller's never reaches it.
    r.raw_ = std::make_shared<const EntrySource>(entry);
    r.vaultName_ = std::move(vaultName);
    r.entries_ = std::move(entries);
    if (!resolveVariables)
        return r;
    r.resolveMetadata();
    if (resolveConnection && r.raw_->connection) {
        EntryResolver resolver = r.resolver();
        r.connection_ = resolvedConnection(*r.raw_->connection, &resolver);
    }
    return r;
}

ResolvedEntry ResolvedEntry::light(const EntrySource& entry, std::optional<QString> vaultName) {
    ResolvedEntry r;
    r.raw_ = std::make_shared<const EntrySource>(entry);
    r.vaultName_ = std::move(vaultName);
    r.resolveMetadata();
    return r;
}

void ResolvedEntry::resolveMetadata() {
    hasMetadata_ = true;
    EntryResolver resolver = this->resolver();
    if (raw_->description)
        description_ = resolver.resolveAllVariables(*raw_->description);
    if (raw_->name)
        name_ = resolver.resolveAllVariables(*raw_->name);
}

EntryResolver ResolvedEntry::resolver() const {
    return EntryResolver(*raw_, vaultName_, entries_, resolving_);
}

std::optional<ResolvedEntry> ResolvedEntry::entryById(const QString& id) const {
    const EntrySource* found = resolver().findEntry(id);
    if (!found)
        return std::nullopt;
    ResolvedEntry r = full(*found, vaultName_, entries_);
    return r;
}

std::optional<ResolvedEntry> ResolvedEntry::parent() const {
    return entryById(raw_->parentId.value_or(QString()));
}

}  // namespace tessary::schema
