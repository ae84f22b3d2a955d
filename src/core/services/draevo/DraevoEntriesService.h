#pragma once

#include "core/common/Json.h"
#include "core/host/DraevoApplication.h"
#include "core/models/DecryptedEntry.h"
#include "core/models/business/Entry.h"
#include "core/models/draevo/PartialConnectionModel.h"
#include "core/services/draevo/DraevoHttpRequests.h"
#include "core/services/draevo/DraevoSearch.h"

#include <QByteArray>
#include <QFuture>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tessary::draevo {

struct DraevoEnvironment;
class DraevoHttpRequests;
class DraevoTokenService;

// How `getEntryResolved` asks for an entry.
struct EntryResolveOptions {
    bool isEdit = false;
    bool isSensitive = false;
    bool resolvePasswords = true;
    bool resolveSensitives = false;
    bool resolveVariable = true;
    // The entry opened to be copied: its resolved protected values moved into their plain twins.
    bool plainSecrets = false;
};

// The body of a check-out.
struct CheckOutParameters {
    std::optional<QString> comment;
    QString connectionID;
    std::optional<QString> expirationDate;

    Json toJson() const;
};

// The tree of a vault as the server sends it, with the vault's counters on the root.
struct PartialConnectionTree {
    models::PartialConnectionModel root;
    Json summary;
};

// The entries service of a Draevo space: the partial-connection tree of a vault, single entries (read,
// created, updated, deleted, renamed, status), the edit lock, check-out and check-in, sensitive data, the
// multi-vault search and the local cache key. Stateless; every operation reads the current space afresh.
class DraevoEntriesService {
public:
    DraevoEntriesService(DraevoEnvironment& environment, DraevoHttpRequests& requests, DraevoTokenService& tokens);

    // ---- the tree ----
    // Offline: the cached tree only. Online: the cached tree when the vault may be used offline and no fetch
    // is forced, else the server's (cached again when the vault allows it).
    QFuture<std::optional<models::PartialConnectionModel>> getPartialConnectionTree(
        const std::optional<QString>& vaultId, bool forceHttpCall = false, bool isOffline = false);
    // Reads a tree answer's text ({"result": 1, "data": {"tree", "summary"}}); nothing when it is no
    // success or lacks either member. An empty repository id becomes the zero id.
    static std::optional<PartialConnectionTree> parseTreeAnswer(const QString& answerText);
    QFuture<std::optional<models::PartialConnectionModel>> getResolvedVariables(
        const QString& partialConnectionId, const std::optional<DraevoApplication>& space = {});
    QFuture<std::optional<models::PartialConnectionModel>> getPartialConnection(const QString& entryId);

    // ---- entries ----
    static QString entryPath(const QString& vaultId, const QString& entryId, const EntryResolveOptions& options);
    QFuture<std::optional<models::DecryptedEntry>> getEntryResolved(const QString& vaultId, const QString& entryId,
                                                                    const EntryResolveOptions& options = {},
                                                                    const std::optional<DraevoApplication>& space = {});
    QFuture<QList<models::Entry>> getAllEntries(const QString& vaultId,
                                                const std::optional<DraevoApplication>& space = {});
    // The same list, or nothing when there is no whole answer to keep: no answer, a status other than 200, or
    // a body that is no list of entries. What may replace a vault's cache.
    QFuture<std::optional<QList<models::Entry>>> fetchEntries(const QString& vaultId,
                                                              const std::optional<DraevoApplication>& space = {});
    QFuture<std::optional<models::DecryptedEntry>> addEntry(const QString& vaultId, const models::DecryptedEntry& entry,
                                                            const std::optional<DraevoApplication>& space = {});
    QFuture<std::optional<models::DecryptedEntry>> upsertEntry(const QString& vaultId,
                                                               const models::DecryptedEntry& entry);
    // The vault's root entry (connection type 92): the first of the answer's list.
    QFuture<std::optional<models::DecryptedEntry>> getVaultRoot(const QString& vaultId,
                                                                const std::optional<DraevoApplication>& space = {});
    QFuture<bool> deleteEntryById(const QString& entryId, const std::optional<DraevoApplication>& space = {});
    QFuture<bool> deleteBatchEntries(const QList<models::DecryptedEntry>& entries);
    // {"status", "message", "expirationDate"}; false without an entry id, before any request.
    QFuture<bool> saveEntryStatus(const QString& entryId, const Json& statusParameter);
    // The renamed node, or the server's refusal text, or neither.
    // Moves {"id", "destinationFolder", "originFolder"}: true when every item of the answer's "data" has
    // result 1.
    QFuture<bool> moveBatchEntries(const Json& moves);
    // Duplicates with their sub-entries; the new id of the first copy when every copy succeeded.
    QFuture<std::optional<QString>> duplicateEntries(const QStringList& entryIds);
    struct RenameResult {
        std::optional<models::PartialConnectionModel> node;
        std::optional<QString> errorMessage;
    };
    QFuture<RenameResult> renamePartial(const QString& entryId, const QString& newName);

    // ---- locks, check-out, sensitive data ----
    QFuture<bool> lockEditEntry(const QString& entryId);
    QFuture<bool> releaseLockEditEntry(const QString& entryId);
    QFuture<bool> checkOutEntry(const CheckOutParameters& parameters);
    QFuture<bool> checkInEntry(const QString& entryId);
    // The JSON value of the sensitive data (the answer's "data" is itself JSON text); type 0 the entry's
    // credentials, 1 the sensitive custom values.
    QFuture<std::optional<Json>> getSensitiveDataByTypeInUrl(const QString& entryId, int type = 1,
                                                             const std::optional<DraevoApplication>& space = {});

    // The resolved overrides of an entry's sensitive data (the answer's "data" is JSON text).
    QFuture<std::optional<Json>> getPartialResolvedOverrides(const QString& entryId);
    QFuture<bool> validateCredentialForWebClient(const QString& entryId);
    // The values of the enabled keywords; nothing on failure.
    QFuture<std::optional<QStringList>> getKeywords(const QString& vaultId, const QString& entryId);
    // The passphrase dictionaries; empty when the server refused, nothing on failure.
    QFuture<std::optional<QList<Json>>> getDictionaries();

    // ---- search ----
    QFuture<DraevoSearch::Outcome> searchMultivault(const QStringList& vaultIds, const Json& root);
    // By entry name in one space; results without vault name are shown under "lblPrivateVault".
    QFuture<QList<models::SearchResultConnection>> searchMultivaultBySpace(const DraevoApplication& space,
                                                                           const QStringList& vaultIds,
                                                                           const QString& searchText);
    // The entries the browser extension may fill in, with the long time-out.
    QFuture<DraevoSearch::Outcome> autofillSearchMultivault(const QString& spaceId, const QStringList& vaultIds);

    // ---- the local cache key ----
    std::optional<QByteArray> getEncryptionKey() const;
    // The text's UTF-8 bytes encrypted with the cache key, as Base64; the empty text without key or on failure.
    QString encryptEntryData(const QString& text) const;
    // The reverse: the entry's data decrypted with the key and read as UTF-8; nothing without key or on failure.
    static std::optional<QString> decryptEntryData(const models::Entry& entry, const std::optional<QByteArray>& key);

    // ---- parents ----
    static bool isChild(const models::DecryptedEntry& parent, const models::DecryptedEntry& child);
    static std::optional<models::DecryptedEntry> getParent(const models::DecryptedEntry& entry,
                                                           const QList<models::DecryptedEntry>& entries);

private:
    QFuture<bool> resultOne(const QByteArray& verb, const QString& path, const QByteArray& body);
    // Keeps the entry of a create or save answer in the vault's cache, whether or not it builds.
    void keepAnswered(const QString& vaultId, const Json& object);

    DraevoEnvironment& env_;
    DraevoHttpRequests& requests_;
    DraevoTokenService& tokens_;
};

}  // namespace tessary::draevo
