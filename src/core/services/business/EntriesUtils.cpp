#include "core/services/business/EntriesUtils.h"

#include "core/record/RecordEngine.h"
#include "core/schema/Connection.h"
#include "core/schema/SchemaRecords.h"
#include "core/services/business/BusinessEntryTree.h"
#include "core/services/business/EntryOrdering.h"

#include <QHash>
#include <QSet>
#include <QUuid>

#include <algorithm>
#include <array>

namespace tessary::services {
namespace {

using models::DecryptedEntry;
using schema::ConnectionType;
using schema::CredentialResolverConnectionType;
using schema::DataEntryConnectionType;
using schema::VPNApplication;

QString groupOf(const schema::Connection& c) {
    return c.group.value_or(QString());
}

std::optional<QString> connectionId(const DecryptedEntry& entry) {
    return entry.connection ? entry.connection->id : std::nullopt;
}

std::optional<QString> credentialSource(const DecryptedEntry& entry) {
    return entry.connection ? entry.connection->credentialConnectionID : std::nullopt;
}

bool sameConnectionId(const DecryptedEntry& a, const DecryptedEntry& b) {
    const auto ia = connectionId(a);
    return ia && ia == connectionId(b);
}

bool hasConnectionType(const DecryptedEntry& entry, ConnectionType type) {
    return entry.connection && entry.connection->connectionType == type;
}

const DecryptedEntry* firstWithConnectionId(const QList<DecryptedEntry>& entries, const QString& id) {
    for (const auto& candidate : entries)
        if (candidate.connection && candidate.connection->id == id)
            return &candidate;
    return nullptr;
}

bool isNonEmpty(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

constexpr std::array kConnectionTypes{
    ConnectionType::DataEntry,   ConnectionType::Contact,  ConnectionType::WebBrowser,  ConnectionType::Credential,
    ConnectionType::Document,    ConnectionType::Host,     ConnectionType::CommandLine, ConnectionType::RDPConfigured,
    ConnectionType::PortForward, ConnectionType::SSHShell, ConnectionType::SSHTunnel,   ConnectionType::Telnet,
    ConnectionType::VNC,         ConnectionType::Scp,      ConnectionType::Sftp,        ConnectionType::TeamViewer,
    ConnectionType::Group,       ConnectionType::Root,
};

constexpr std::array kVpnApplications{VPNApplication::CustomPowerShell, VPNApplication::Custom};

constexpr std::array kCredentialTypes{
    CredentialResolverConnectionType::AccessCode, CredentialResolverConnectionType::ApiKey,
    CredentialResolverConnectionType::PrivateKey, CredentialResolverConnectionType::AzureServicePrincipal,
    CredentialResolverConnectionType::OTP,        CredentialResolverConnectionType::PasswordList,
    CredentialResolverConnectionType::Passkey,    CredentialResolverConnectionType::Default,
};

constexpr std::array kDataEntryTypes{
    DataEntryConnectionType::Alarm,         DataEntryConnectionType::BankInfo,
    DataEntryConnectionType::CreditCard,    DataEntryConnectionType::Cryptocurrency,
    DataEntryConnectionType::DoorEntryCode, DataEntryConnectionType::EmailAccount,
    DataEntryConnectionType::Web,           DataEntryConnectionType::Passport,
    DataEntryConnectionType::SafetyDeposit, DataEntryConnectionType::SecureNote,
    DataEntryConnectionType::Serial,        DataEntryConnectionType::DriverLicense,
    DataEntryConnectionType::Membership,    DataEntryConnectionType::SocialSecurityNumber,
    DataEntryConnectionType::Wifi,          DataEntryConnectionType::Vehicle,
    DataEntryConnectionType::Firearm,       DataEntryConnectionType::Custom,
};

template <class E, std::size_t N>
bool listed(const std::array<E, N>& list, E value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The text of an empty rich-text document, which the desktop editors write as a credential source.
const QString& emptyRichText() {
    static const QString text = QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang4105{\\fonttbl{\\f0\\fnil\\fcharset0 Tahoma;}}\n"
        "\\viewkind4\\uc1\\pard\\f0\\fs17\\par\n"
        "}\n");
    return text;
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

// ---- tree by parent ids ----

bool EntriesUtils::isChild(const DecryptedEntry& parent, const DecryptedEntry& child) {
    if (sameConnectionId(parent, child))
        return false;
    const std::optional<QString> parentId = child.metadata ? child.metadata->parentId : std::nullopt;
    if (hasConnectionType(parent, ConnectionType::Root))
        return !parentId || *parentId == QLatin1String(kTopOfVault) || (parent.id && parentId == parent.id);
    if (!parent.id || parentId != parent.id)
        return false;
    if (child.isShortcutDraevo)
        return true;
    if (!child.connection || !child.connection->group)
        return false;
    const QString parentGroup = parent.connection ? groupOf(*parent.connection) : QString();
    // A folder's path ends with its own name, so a sub-folder is held by the path without its last segment;
    // any other entry's path is the path of the folder that holds it.
    const bool childIsFolder = hasConnectionType(child, ConnectionType::Group);
    for (const QString& path : child.connection->group->split(QLatin1Char(';'))) {
        const QString holder = childIsFolder ? path.section(QLatin1Char('\\'), 0, -2) : path;
        if (holder == parentGroup)
            return true;
    }
    return false;
}

QList<DecryptedEntry> EntriesUtils::getAncestors(const DecryptedEntry* entry, const QList<DecryptedEntry>* entries) {
    QList<DecryptedEntry> result;
    if (!entry)
        return result;
    QSet<QString> visited;
    if (entry->id)
        visited.insert(*entry->id);
    const DecryptedEntry* current = entry;
    while (current && entries && current->metadata && current->metadata->parentId) {
        const DecryptedEntry* parent = nullptr;
        for (const auto& candidate : *entries)
            if (isChild(candidate, *current)) {
                parent = &candidate;
                break;
            }
        // Parent links that form a cycle in server data end the walk at the first entry met again.
        if (!parent || (parent->id && visited.contains(*parent->id)))
            break;
        if (parent->id)
            visited.insert(*parent->id);
        result.append(*parent);
        current = parent;
    }
    if (entries)
        for (const auto& candidate : *entries)
            if (hasConnectionType(candidate, ConnectionType::Root)) {
                const bool listed = std::any_of(result.cbegin(), result.cend(), [&](const DecryptedEntry& e) {
                    return e.id == candidate.id && sameConnectionId(e, candidate);
                });
                if (!listed)
                    result.append(candidate);
                break;
            }
    return result;
}

bool EntriesUtils::isDescendant(const DecryptedEntry& folder, const DecryptedEntry& entry,
                                const QList<DecryptedEntry>* entries) {
    if (sameConnectionId(folder, entry) || !folder.id)
        return false;
    const auto ancestors = getAncestors(&entry, entries);
    return std::any_of(ancestors.cbegin(), ancestors.cend(),
                       [&](const DecryptedEntry& e) { return e.id == folder.id; });
}

std::optional<QList<DecryptedEntry>> EntriesUtils::findContactsAndParents(
    const QList<DecryptedEntry>* entries, std::optional<schema::ContactConnectionType> contactType) {
    if (!entries)
        return std::nullopt;
    QHash<QString, const DecryptedEntry*> byId;
    for (const auto& entry : *entries)
        if (entry.id)
            byId.insert(*entry.id, &entry);
    QList<DecryptedEntry> result;
    QSet<QString> listed;
    for (const auto& entry : *entries) {
        if (!hasConnectionType(entry, ConnectionType::Contact))
            continue;
        if (contactType) {
            const auto* info = entry.connection->metaInformation.get();
            if (!info || !(info->contactType == *contactType))
                continue;
        }
        if (entry.id) {
            if (listed.contains(*entry.id))
                continue;
            listed.insert(*entry.id);
        }
        result.append(entry);
        const DecryptedEntry* current = &entry;
        while (current->metadata && current->metadata->parentId) {
            const DecryptedEntry* parent = byId.value(*current->metadata->parentId, nullptr);
            if (!parent || listed.contains(*parent->id))
                break;
            listed.insert(*parent->id);
            result.append(*parent);
            current = parent;
        }
    }
    return result;
}

QList<DecryptedEntry>& EntriesUtils::updateEntriesIdAndLinkId(QList<DecryptedEntry>& entries) {
    QHash<QString, QString> newIds;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        QList<qsizetype> children;
        for (qsizetype j = 0; j < entries.size(); ++j)
            if (j != i && isChild(entries[i], entries[j]))
                children.append(j);
        DecryptedEntry& entry = entries[i];
        const std::optional<QString> oldId = connectionId(entry);
        entry.originalID = oldId;
        const QString newId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        if (oldId)
            newIds.insert(*oldId, newId);
        entry.connection.ensure().id = newId;
        entry.id = newId;
        for (const qsizetype j : children)
            entries[j].metadata.ensure().parentId = newId;
    }
    for (auto& entry : entries) {
        if (!entry.connection)
            continue;
        record::Text& link = entry.connection->dataEntry ? entry.connection->dataEntry->credentialConnectionID
                                                         : entry.connection->credentialConnectionID;
        if (!link)
            continue;
        const auto found = newIds.constFind(*link);
        link = found == newIds.cend() ? std::nullopt : std::optional<QString>(*found);
    }
    return entries;
}

// ---- supported entry types ----

std::span<const ConnectionType> EntriesUtils::supportedConnectionTypes() {
    return kConnectionTypes;
}

std::span<const VPNApplication> EntriesUtils::supportedVPNConnectionTypes() {
    return kVpnApplications;
}

std::span<const CredentialResolverConnectionType> EntriesUtils::supportedCredentialConnectionTypes() {
    return kCredentialTypes;
}

std::span<const DataEntryConnectionType> EntriesUtils::supportedDataEntryConnectionTypes() {
    return kDataEntryTypes;
}

bool EntriesUtils::isEntrySupported(DecryptedEntry& entry) {
    if (!entry.connection || !entry.connection->connectionType)
        return false;
    schema::Connection& c = *entry.connection;
    switch (*c.connectionType) {
        case ConnectionType::DataEntry: {
            const auto kind = entry.dataEntryKind();
            return kind && listed(kDataEntryTypes, static_cast<DataEntryConnectionType>(*kind));
        }
        case ConnectionType::Credential: {
            auto& credentials = c.credentials.ensure();
            if (!credentials.credentialType)
                credentials.credentialType = CredentialResolverConnectionType::Default;
            return listed(kCredentialTypes, *credentials.credentialType);
        }
        case ConnectionType::VPN:
            return c.vpn && c.vpn->application && listed(kVpnApplications, *c.vpn->application);
        default:
            return listed(kConnectionTypes, *c.connectionType);
    }
}

// ---- credential inheritance and links ----

DecryptedEntry EntriesUtils::getInheritedOrLinkedEntry(const DecryptedEntry& entry,
                                                       const QList<DecryptedEntry>* entries) {
    if (!entries || entries->isEmpty())
        return entry;
    QSet<QString> visited;
    const DecryptedEntry* current = &entry;
    while (true) {
        if (const auto id = connectionId(*current))
            visited.insert(*id);
        const auto source = credentialSource(*current);
        if (!source)
            return *current;
        const DecryptedEntry* found = firstWithConnectionId(*entries, *source);
        if (found) {
            // A chain of links that comes back to an entry already met ends where it loops.
            if (visited.contains(*source))
                return *current;
            current = found;
            continue;
        }
        if (*source != QLatin1String(kInheritedCredential))
            return *current;
        QList<DecryptedEntry> ancestors = EntryOrdering::getAncestors(current, *entries);
        EntryOrdering::orderEntries(ancestors);
        if (auto supplier = getEntryByCredentialSource(ancestors))
            return *supplier;
        return *current;
    }
}

std::optional<DecryptedEntry> EntriesUtils::getEntryByCredentialSource(const QList<DecryptedEntry>& ancestors) {
    for (const auto& ancestor : ancestors) {
        if (ancestor.metadata && ancestor.metadata->connectionType == 42)  // a shortcut
            continue;
        if (credentialSource(ancestor))
            return ancestor;
        if (hasValidPassword(EntryCredentials::getPasswordByEntry(ancestor, &ancestors)))
            return ancestor;
    }
    return std::nullopt;
}

bool EntriesUtils::hasValidPassword(const PasswordResult& result) {
    switch (result.kind) {
        case PasswordResult::Kind::Text:
            return isNonEmpty(result.text);
        case PasswordResult::Kind::EmailAccount:
            return isNonEmpty(result.pop3) || isNonEmpty(result.imap) || isNonEmpty(result.smtp);
        case PasswordResult::Kind::CreditCard:
            return isNonEmpty(result.pin) || isNonEmpty(result.text);
        case PasswordResult::Kind::List:  // the items of a password list are records, not texts
        case PasswordResult::Kind::None:
            return false;
    }
    return false;
}

std::optional<DecryptedEntry> EntriesUtils::getRecursiveInheritedCredentialEntry(const DecryptedEntry* entry,
                                                                                 const QList<DecryptedEntry>& entries,
                                                                                 int level) {
    if (!entry || level >= kMaxInheritanceLevel)
        return std::nullopt;
    const QList<DecryptedEntry> ancestors = getAncestors(entry, &entries);
    for (const auto& ancestor : ancestors) {
        if (const auto source = credentialSource(ancestor)) {
            if (!isChild(ancestor, *entry))
                continue;
            if (*source == QLatin1String(kInheritedCredential))
                return getRecursiveInheritedCredentialEntry(&ancestor, ancestors, level + 1);
            return ancestor;
        }
        if (BusinessEntryTree::isRoot(ancestor))
            return ancestor;
        const auto* group = ancestor.connection ? ancestor.connection->groupDetails.get() : nullptr;
        if (group && (group->userName || group->domain || group->safePassword))
            return ancestor;
    }
    return std::nullopt;
}

QFuture<std::optional<DecryptedEntry>> EntriesUtils::getAncestorDecryptedEntry(const QString& vaultId,
                                                                               const DecryptedEntry& entry,
                                                                               const EntriesLoader& load,
                                                                               QObject* context) {
    auto walk = [entry](const QList<DecryptedEntry>& entries) {
        return getRecursiveInheritedCredentialEntry(&entry, entries, 0);
    };
    if (!load)
        return QtFuture::makeReadyFuture(std::optional<DecryptedEntry>());
    if (context)
        return load(vaultId).then(context, walk);
    return load(vaultId).then(walk);
}

std::optional<DecryptedEntry> EntriesUtils::getInheritedOtpEntry(const DecryptedEntry& entry,
                                                                 const QList<DecryptedEntry>* entries) {
    for (const auto& ancestor : getAncestors(&entry, entries)) {
        const auto* otp = ancestor.connection ? ancestor.connection->otp.get() : nullptr;
        if (!otp)
            continue;
        if (otp->sourceMode == schema::CredentialSourceMode::CredentialEntry && isNonEmpty(otp->connectionID)) {
            if (entries)
                for (const auto& candidate : *entries)
                    if (candidate.id == otp->connectionID)
                        return candidate;
            return std::nullopt;
        }
        if (otp->safeKey)
            return ancestor;
    }
    return std::nullopt;
}

std::optional<DecryptedEntry> EntriesUtils::getFirstDecryptedEntryLinkedToCredential(
    const DecryptedEntry& credential, const QList<DecryptedEntry>& entries) {
    if (!hasConnectionType(credential, ConnectionType::Credential))
        return std::nullopt;
    const auto id = connectionId(credential);
    if (!id)
        return std::nullopt;
    for (const auto& entry : entries) {
        if (!entry.connection)
            continue;
        if (entry.connection->dataEntry && entry.connection->dataEntry->credentialConnectionID == id)
            return entry;
        if (entry.connection->credentialConnectionID == id)
            return entry;
    }
    return std::nullopt;
}

bool EntriesUtils::isCredentialRepositoryType(const std::optional<QString>& value) {
    static const QStringList fixed = {
        QString(),
        QLatin1String(kEmbeddedCredential),
        QLatin1String(kInheritedCredential),
        QLatin1String(kInheritedCredentialSecondForm),
        QLatin1String(kMyDefaultCredential),
        QLatin1String(kNoCredential),
        QLatin1String(kPrivilegedAccountCredential),
        QLatin1String(kUserVaultSearchCredential),
        QLatin1String(kLinkedHostCredential),
        QStringLiteral("2904ECF2-D3B5-4912-95DC-93F091CA032D"),
        QStringLiteral("B9107443-6A28-4410-A13F-A8845E12431A"),
        QStringLiteral("45479560-173E-435D-8848-C22F863FDC96"),
        emptyRichText(),
    };
    return !value || !fixed.contains(*value);
}

}  // namespace tessary::services
