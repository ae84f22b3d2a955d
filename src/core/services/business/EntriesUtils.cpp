#include "core/services/business/EntriesUtils.h"

#include "core/record/RecordEngine.h"
#include "core/schema/Connection.h"

namespace tessary::services {
namespace {

using schema::ConnectionType;

QString groupOf(const schema::Connection& c) {
    return c.group.value_or(QString());
}

}  // namespace

bool EntriesUtils::isChildFromGroup(const models::DecryptedEntry* parent, const models::DecryptedEntry* child) {
    if (!parent || !child || !parent->connection || !child->connection)
        return false;
    const schema::Connection& p = *parent->connection;
    const schema::Connection& c = *child->connection;
    if (p.id && p.id == c.id)
        return false;
    const bool parentIsRoot = p.connectionType == ConnectionType::Root;
    const bool parentIsFolder = p.connectionType == ConnectionType::Group;
    if (!parentIsRoot && !parentIsFolder)
        return false;
    const bool childIsFolder = c.connectionType == ConnectionType::Group;
    if (parentIsFolder && childIsFolder && groupOf(p) == groupOf(c))
        return false;
    if (childIsFolder) {
        const QString name = c.name.value_or(QString());
        if (parentIsRoot)
            return groupOf(c) == name;
        return groupOf(c) == groupOf(p) + QLatin1Char('\\') + name;
    }
    if (parentIsRoot)
        return groupOf(c).isEmpty();
    return groupOf(c) == groupOf(p);
}

std::optional<models::DecryptedEntry> EntriesUtils::getParentFromGroup(const models::DecryptedEntry& entry,
                                                                       const QList<models::DecryptedEntry>& entries) {
    if (!entry.connection || groupOf(*entry.connection).isEmpty())
        return std::nullopt;
    for (const auto& candidate : entries)
        if (isChildFromGroup(&candidate, &entry))
            return candidate;
    return std::nullopt;
}

std::optional<models::DecryptedEntry> EntriesUtils::getLinkedCredential(const models::DecryptedEntry& entry,
                                                                        const QList<models::DecryptedEntry>* entries) {
    if (!entry.connection || !entries)
        return std::nullopt;
    std::optional<QString> source;
    if (entry.metadata && entry.metadata->connectionType == 32) {
        // Read through the written form, whatever kind of member the document's data entry is.
        const Json dataEntry =
            record::memberValue(schema::Connection::recordInfo(), entry.connection.get(), "DataEntry");
        if (dataEntry.is_object() && dataEntry.contains("CredentialConnectionID") &&
            dataEntry["CredentialConnectionID"].is_string())
            source = QString::fromStdString(dataEntry["CredentialConnectionID"].get<std::string>());
    } else {
        source = entry.connection->credentialConnectionID;
    }
    if (!source || source->isEmpty())
        return std::nullopt;
    for (const auto& candidate : *entries)
        if (candidate.connection && candidate.connection->id == source)
            return candidate;
    return std::nullopt;
}

}  // namespace tessary::services
