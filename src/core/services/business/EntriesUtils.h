#pragma once

#include "core/models/DecryptedEntry.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/credentials/CredentialEnums.h"
#include "core/schema/dataentry/DataEntryEnums.h"
#include "core/schema/remote/RemoteEnums.h"
#include "core/services/business/EntryCredentials.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <span>

namespace tessary::services {

// Tests and walks on the folder tree of a vault (by the entries' folder paths, "Group", and by the metadata
// parent ids), the credential source of an entry (linked, inherited from the folders above, or one of the
// fixed sources), and the entry types the application shows and opens itself. Nothing here throws: missing
// members make a test false and a lookup empty. Lookups in a list take the first match in list order.
class EntriesUtils {
public:
    // ---- credential source values ----
    static constexpr const char* kEmbeddedCredential = "0C0C8D0A-CE6D-40E7-84D0-343D488E2DBA";
    static constexpr const char* kInheritedCredential = "1310CF82-6FAB-4B7A-9EEA-3E2E451CA2CF";
    static constexpr const char* kInheritedCredentialSecondForm = "E2CC9029-CA3A-4308-BA54-16D5029BC8ED";
    static constexpr const char* kMyDefaultCredential = "9F3C3BCF-068A-4927-B996-CA52154CAE3B";
    static constexpr const char* kPersonalCredential = "245A4245-48E7-4DF5-9C4C-11861D8E1F81";
    static constexpr const char* kNoCredential = "B87B29D9-9239-4D7B-86D8-9B53DCD3BA9F";
    static constexpr const char* kUserVaultSearchCredential = "88E4BE76-4C5B-4694-AA9C-D53B7E0FE0DC";
    static constexpr const char* kPrivilegedAccountCredential = "56EDBCA3-E76A-457B-8F6A-6B78F3D084CE";
    static constexpr const char* kMyPrivilegedAccountCredential = "0BCD4B51-1E29-4FCF-9B01-15684E1FA033";
    static constexpr const char* kLinkedHostCredential = "96F36952-FA6D-42DF-BB25-3316A9CD9498";
    // Also written for a credential entry not chosen yet.
    static constexpr const char* kExternalVaultCredential = "00000000-0000-0000-0000-000000000000";
    static constexpr const char* kTopOfVault = "00000000-0000-0000-0000-000000000000";
    // Searches through the inherited credentials end after this many levels.
    static constexpr int kMaxInheritanceLevel = 24;

    // ---- folder paths ----
    // Whether `parent` is the folder (or the vault root) that holds `child` by path.
    static bool isChildFromGroup(const models::DecryptedEntry* parent, const models::DecryptedEntry* child);
    // The first entry of the list that holds the entry by path; nothing for a top-level entry.
    static std::optional<models::DecryptedEntry> getParentFromGroup(const models::DecryptedEntry& entry,
                                                                    const QList<models::DecryptedEntry>& entries);

    // ---- tree by parent ids ----
    // Parent, grandparent, ... then the vault root (listed once). The walk ends at an entry already visited.
    static QList<models::DecryptedEntry> getAncestors(const models::DecryptedEntry* entry,
                                                      const QList<models::DecryptedEntry>* entries);
    // The parent test by metadata parent id and path; a shortcut by its parent id alone.
    static bool isChild(const models::DecryptedEntry& parent, const models::DecryptedEntry& child);
    // Whether the folder lies above the entry.
    static bool isDescendant(const models::DecryptedEntry& folder, const models::DecryptedEntry& entry,
                             const QList<models::DecryptedEntry>* entries);
    // The contacts (of the given kind, when one is given), each followed by its parents not listed yet.
    static std::optional<QList<models::DecryptedEntry>> findContactsAndParents(
        const QList<models::DecryptedEntry>* entries, std::optional<schema::ContactConnectionType> contactType);
    // For copies and moves: every entry gets a new id (`originalID` keeps the old one), children follow
    // their parent's new id, and credential links are re-pointed to the new ids (a link to an entry outside
    // the list is removed). Changes the list in place and returns it.
    static QList<models::DecryptedEntry>& updateEntriesIdAndLinkId(QList<models::DecryptedEntry>& entries);

    // ---- supported entry types ----
    static std::span<const schema::ConnectionType> supportedConnectionTypes();
    static std::span<const schema::VPNApplication> supportedVPNConnectionTypes();
    static std::span<const schema::CredentialResolverConnectionType> supportedCredentialConnectionTypes();
    static std::span<const schema::DataEntryConnectionType> supportedDataEntryConnectionTypes();
    // Whether the application shows and opens the entry itself. A credential without credential type is
    // given the default type first.
    static bool isEntrySupported(models::DecryptedEntry& entry);

    // ---- credential inheritance and links ----
    // The credential entry the entry's credential source names (the data-entry source for a data entry).
    static std::optional<models::DecryptedEntry> getLinkedCredential(const models::DecryptedEntry& entry,
                                                                     const QList<models::DecryptedEntry>* entries);
    // The entry that supplies the credentials: a linked credential entry (links followed to their end), an
    // ancestor for an inherited source, else the entry itself. A chain of links that loops ends at the first
    // entry met again.
    static models::DecryptedEntry getInheritedOrLinkedEntry(const models::DecryptedEntry& entry,
                                                            const QList<models::DecryptedEntry>* entries);
    // The first ancestor (nearest first) that names a credential source or holds a usable password;
    // shortcuts are skipped.
    static std::optional<models::DecryptedEntry> getEntryByCredentialSource(
        const QList<models::DecryptedEntry>& ancestors);
    static bool hasValidPassword(const PasswordResult& result);
    // The ancestor that supplies the credentials of an inheriting entry; nothing after 24 levels.
    static std::optional<models::DecryptedEntry> getRecursiveInheritedCredentialEntry(
        const models::DecryptedEntry* entry, const QList<models::DecryptedEntry>& entries, int level = 0);
    // Loads the vault's entries (through the entries facade) and applies the walk above.
    using EntriesLoader = std::function<QFuture<QList<models::DecryptedEntry>>(const QString& vaultId)>;
    static QFuture<std::optional<models::DecryptedEntry>> getAncestorDecryptedEntry(const QString& vaultId,
                                                                                    const models::DecryptedEntry& entry,
                                                                                    const EntriesLoader& load,
                                                                                    QObject* context = nullptr);
    // The entry whose one-time-password settings apply to the entry.
    static std::optional<models::DecryptedEntry> getInheritedOtpEntry(const models::DecryptedEntry& entry,
                                                                      const QList<models::DecryptedEntry>* entries);
    static std::optional<models::DecryptedEntry> getFirstDecryptedEntryLinkedToCredential(
        const models::DecryptedEntry& credential, const QList<models::DecryptedEntry>& entries);
    // True when the value names a credential entry (also a missing value); false for a fixed source value.
    static bool isCredentialRepositoryType(const std::optional<QString>& value);
};

}  // namespace tessary::services
