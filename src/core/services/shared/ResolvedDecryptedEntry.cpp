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
    if (entry.connection)
        source.connection = *entry.connection;
    return source;
}

schema::EntrySource ResolvedDecryptedEntry::lightSourceOf(const models::DecryptedEntry& entry) {
    schema::EntrySource source;
    source.id = entry.id.value_or(QString());
    if (!entry.metadata)
        return source;
    source.name = entry.metadata->name;
    source.description = entry.metadata->description;
    source.parentId = entry.metadata->parentId;
    // The document is read only for variables, so a name and a description without any need no copy of it.
    const auto hasVariable = [](const std::optional<QString>& text) {
        return text && schema::EntryResolver::containsVariable(*text);
    };
    if (entry.connection && (hasVariable(source.name) || hasVariable(source.description)))
        source.connection = *entry.connection;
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
    return {entry, schema::ResolvedEntry::light(lightSourceOf(entry), vaultName), false};
}

ResolvedDecryptedEntry ResolvedDecryptedEntry::fullForm(const models::DecryptedEntry& entry,
                                                        const std::optional<QString>& vaultName,
                                                        const schema::EntryList& entries, bool resolve) {
    return {entry, schema::ResolvedEntry::full(sourceOf(entry), vaultName, entries, resolve, resolve), true};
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
