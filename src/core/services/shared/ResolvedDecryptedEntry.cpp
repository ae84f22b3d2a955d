#include "core/services/shared/ResolvedDecryptedEntry.h"

namespace tessary::services {

std::optional<QString> ResolvedDecryptedEntry::resolvedName() const {
    if (resolved && resolved->hasResolvedMetadata())
        return resolved->name();
    return entry.metadata ? entry.metadata->name : std::nullopt;
}

schema::EntrySource ResolvedDecryptedEntry::sourceOf(const models::DecryptedEntry& entry) {
    schema::EntrySource source;
    source.id = entry.id.value_or(QString());
    if (entry.metadata) {
        source.name = entry.metadata->name;
        source.description = entry.metadata->description;
        source.parentId = entry.metadata->parentId;
    }
    source.connection = entry.connection;
    return source;
}

schema::EntryList ResolvedDecryptedEntry::listOf(const QList<models::DecryptedEntry>& entries) {
    auto list = std::make_shared<std::vector<schema::EntrySource>>();
    list->reserve(size_t(entries.size()));
    for (const auto& entry : entries)
        list->push_back(sourceOf(entry));
    return list;
}

ResolvedDecryptedEntry ResolvedDecryptedEntry::light(const models::DecryptedEntry& entry,
                                                     const std::optional<QString>& vaultName) {
    // Texts without a variable resolve to themselves: most entries need no resolved form, nor a copy of their
    // document for one.
    const auto hasVariable = [](const std::optional<QString>& text) {
        return text && schema::EntryResolver::containsVariable(*text);
    };
    if (!entry.metadata || (!hasVariable(entry.metadata->name) && !hasVariable(entry.metadata->description)))
        return {entry, nullptr, false};
    return {entry,
            std::make_shared<const schema::ResolvedEntry>(schema::ResolvedEntry::light(sourceOf(entry), vaultName)),
            false};
}

ResolvedDecryptedEntry ResolvedDecryptedEntry::fullForm(const models::DecryptedEntry& entry,
                                                        const std::optional<QString>& vaultName,
                                                        const schema::EntryList& entries, bool resolve) {
    return {entry,
            std::make_shared<const schema::ResolvedEntry>(
                schema::ResolvedEntry::full(sourceOf(entry), vaultName, entries, resolve, resolve)),
            true};
}

bool ResolvedDecryptedEntry::needsFullForm(const std::optional<QString>& name) {
    const QString text = name.value_or(QString());
    if (!text.contains(QStringLiteral("PARENT")) && !text.contains(QStringLiteral("REPOSITORY")))
        return false;
    for (const QString& variable : schema::EntryResolver::parentVariables())
        if (text.contains(variable))
            return true;
    return false;
}

}  // namespace tessary::services
