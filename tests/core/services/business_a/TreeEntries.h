#pragma once

#include "core/models/DecryptedEntry.h"
#include "core/record/RecordEngine.h"
#include "core/schema/Connection.h"
#include "core/schema/SchemaRecords.h"

#include <QList>
#include <QString>

#include <optional>

namespace tessary::test {

constexpr int kRootType = static_cast<int>(schema::ConnectionType::Root);
constexpr int kFolderType = static_cast<int>(schema::ConnectionType::Group);
constexpr int kCredentialType = static_cast<int>(schema::ConnectionType::Credential);
constexpr int kDataEntryType = static_cast<int>(schema::ConnectionType::DataEntry);
constexpr int kContactType = static_cast<int>(schema::ConnectionType::Contact);
constexpr int kShortcutType = static_cast<int>(schema::ConnectionType::Shortcut);
constexpr int kRdpType = static_cast<int>(schema::ConnectionType::RDPConfigured);
constexpr int kVpnType = static_cast<int>(schema::ConnectionType::VPN);

// An entry of a loaded vault: its id (also the document's "ID"), its document, and metadata with the parent
// id, the kind (0 entry, 1 folder, 2 shortcut, 4 root) and the document's connection type.
inline models::DecryptedEntry treeEntry(const QString& id, Json document, std::optional<QString> parentId = {},
                                        int metadataType = 0) {
    models::DecryptedEntry entry;
    entry.id = id;
    document["ID"] = id.toStdString();
    entry.connection = record::fromJson<schema::Connection>(document);
    auto& metadata = entry.metadata.ensure();
    metadata.type = metadataType;
    metadata.parentId = parentId;
    metadata.name = QString::fromStdString(document.value("Name", ""));
    if (document.contains("ConnectionType"))
        metadata.connectionType = document["ConnectionType"].get<std::int64_t>();
    return entry;
}

inline models::DecryptedEntry rootEntry(const QString& id = QStringLiteral("root"), Json extra = Json::object()) {
    extra["ConnectionType"] = kRootType;
    extra["Name"] = "[Root]";
    return treeEntry(id, extra, std::nullopt, 4);
}

// A folder whose path is `group` (ending with its own name).
inline models::DecryptedEntry folderEntry(const QString& id, const QString& group, const QString& parentId,
                                          Json extra = Json::object()) {
    extra["ConnectionType"] = kFolderType;
    extra["Group"] = group.toStdString();
    extra["Name"] = group.section(QLatin1Char('\\'), -1).toStdString();
    return treeEntry(id, extra, parentId, 1);
}

// A session entry inside the folder of path `group`.
inline models::DecryptedEntry sessionEntry(const QString& id, const QString& group, const QString& parentId,
                                           Json extra = Json::object()) {
    if (!extra.contains("ConnectionType"))
        extra["ConnectionType"] = kRdpType;
    extra["Group"] = group.toStdString();
    extra["Name"] = id.toStdString();
    return treeEntry(id, extra, parentId);
}

inline QStringList idsOf(const QList<models::DecryptedEntry>& entries) {
    QStringList ids;
    for (const auto& entry : entries)
        ids.append(entry.id.value_or(QString()));
    return ids;
}

}  // namespace tessary::test
