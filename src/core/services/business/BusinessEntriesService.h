#pragma once

#include "core/models/DecryptedEntry.h"
#include "core/models/business/Audit.h"
#include "core/models/business/Entry.h"
#include "core/models/business/Vault.h"
#include "core/net/BusinessRequests.h"
#include "core/services/business/BusinessContext.h"
#include "core/services/business/EntryCrypto.h"
#include "core/services/business/SpaceSearch.h"
#include "core/services/business/TemporaryAccessRequest.h"

#include <QDateTime>

#include <QFuture>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tessary::services {

// The per-entry keys as the permission-guarded key request answers them.
struct EntryPassword {
    std::optional<QString> passwordKey;
    std::optional<QString> sensitiveKey;
    std::optional<qint64> version;
};

// The entries of a Kestrin Business instance ("/vaults"): lists and single entries decrypted with the space's
// company key, the per-entry keys and the protected values they open, saving and deleting, entry states,
// the name search, and the bulk fetch of changed vaults for the polling. Every call works on one space (the
// given one, else the resolved current one) and uses that space's key, address and token.
class BusinessEntriesService : public net::BusinessRequests {
public:
    explicit BusinessEntriesService(BusinessContext& context);

    BusinessContext& context() const { return ctx_; }

    // ---- reading ----
    QFuture<QList<models::Entry>> getAll(const QString& vaultId, const std::optional<QString>& baseUrl = std::nullopt,
                                         bool getRoot = false);
    QFuture<QList<models::Entry>> getOfflineEntries(const QString& vaultId, bool getRoot = false);
    QFuture<std::optional<models::DecryptedEntry>> getEntry(const QString& vaultId, const QString& entryId);
    // The vault's entries read and decrypted in one go (entry states attached, root left out unless asked).
    QFuture<EntryCrypto::BulkResult> loadVault(const QString& vaultId, bool getRoot = false);

    // ---- reading with the outcome ----
    // A vault's entries from the regular path or the offline path; nothing when the instance did not answer 200
    // (offline, refused, failed) or answered 200 with a body that is no list of entries, so a cache is never
    // replaced by the empty list of a failed request.
    QFuture<std::optional<QList<models::Entry>>> fetchEntries(const QString& vaultId, bool getRoot, bool offlinePath);

    // ---- keys and protected values ----
    QFuture<std::optional<QString>> getPasswordOrSensitiveKey(const QString& vaultId, const QString& entryId, int type,
                                                              const std::optional<QString>& baseUrl = std::nullopt);
    QFuture<std::optional<EntryPassword>> getEntryPasswordKeyWithPermission(const QString& vaultId,
                                                                            const QString& entryId);
    // The entry with its metadata keys filled when one was missing.
    QFuture<models::DecryptedEntry> getSetPasswordKey(const models::DecryptedEntry& entry, const QString& vaultId);
    // The plain text of a stored value: a plain value unchanged; a protected one decrypted with the entry's
    // key of its type (from the metadata offline or for an unsaved entry, else from the instance).
    QFuture<std::optional<QString>> resolvePassword(const QString& vaultId,
                                                    const std::optional<models::DecryptedEntry>& entry,
                                                    const QString& value,
                                                    const std::optional<BusinessApplication>& app = std::nullopt,
                                                    const std::optional<QString>& entryId = std::nullopt,
                                                    const std::optional<QString>& promptResponse = std::nullopt,
                                                    bool isNewEntry = false);
    // A private key's stored value decrypted with the entry's metadata keys; the value as it is when that
    // gives nothing.
    static QString decryptPrivateKeyData(const models::DecryptedEntry& entry, const QString& value);

    // The autofill files, under the "autofillKey" of secure storage: the empty text for an empty text or
    // without a key; nothing when encryption or decryption itself fails. The text is taken as UTF-8 (callers
    // pass URI-encoded JSON) and the decrypted text is URI-decoded.
    std::optional<QString> encryptAutofillData(const QString& text) const;
    std::optional<QString> decryptAutofillData(const QString& data) const;

    // Tells the instance that a secret was shown or copied.
    QFuture<bool> sendLogsAfterReveal(const QString& vaultId, const QString& entryId, bool isCopy, bool isSensitive,
                                      const std::optional<BusinessApplication>& app = std::nullopt);

    // ---- writing ----
    // The value encrypted with the entry's key of its type (1 password, else sensitive), as base64; for a new
    // entry (`isAdd`) with the key its metadata carries, else with the key the instance hands out.
    QFuture<QString> encryptPassword(const QString& vaultId, const models::DecryptedEntry& entry, const QString& value,
                                     int type, bool isAdd = false);
    QFuture<std::optional<models::DecryptedEntry>> upsertEntry(const QString& vaultId,
                                                               const models::DecryptedEntry& entry,
                                                               bool isFromAuthenticator = false,
                                                               const std::optional<QString>& address = std::nullopt,
                                                               bool forBackup = false,
                                                               const std::optional<QString>& userId = std::nullopt);
    QFuture<bool> deleteEntryById(const QString& vaultId, const QString& entryId,
                                  const std::optional<QString>& address = std::nullopt);
    QFuture<bool> deleteEntry(const QString& vaultId, const models::DecryptedEntry& entry);

    // ---- entry states, locks and temporary access ----
    QFuture<QList<models::EntryState>> getEntryStates(const QString& vaultId,
                                                      const std::optional<BusinessApplication>& app = std::nullopt);
    QFuture<std::optional<models::EntryState>> getEntryState(const QString& vaultId, const QString& entryId);
    // The state answered; nothing on failure or, for a lock and a check-in, an empty answer (the caller keeps
    // the entry's old state). `state` is a state map (`stateMap`).
    QFuture<std::optional<models::EntryState>> lockEntry(const QString& vaultId, const QString& entryId,
                                                         const Json& state);
    QFuture<std::optional<models::EntryState>> unlockEntry(const QString& vaultId, const QString& entryId,
                                                           const Json& state);
    QFuture<std::optional<models::EntryState>> checkoutEntry(const QString& vaultId,
                                                             const models::DecryptedEntry& entry, const Json& state);
    QFuture<std::optional<models::EntryState>> checkinEntry(const QString& vaultId,
                                                            const models::DecryptedEntry& entry);
    // True on 200; the entry, its state's `isOpened` changed, then goes to the context's `entryRefreshed`.
    QFuture<bool> openEntry(const QString& vaultId, const models::DecryptedEntry& entry);
    QFuture<bool> closeEntry(const QString& vaultId, const models::DecryptedEntry& entry);
    QFuture<bool> flagAsBroken(const QString& vaultId, const models::DecryptedEntry& entry);
    QFuture<bool> removeBrokenFlag(const QString& vaultId, const models::DecryptedEntry& entry);

    // Reading stops at the first unreadable request for one entry; for a whole vault it skips it.
    QFuture<QList<models::TemporaryAccessRequest>> getTemporaryAccess(const QString& vaultId, const QString& entryId);
    QFuture<QList<models::TemporaryAccessRequest>> getTemporaryAccessForVault(const QString& vaultId);
    // The requester asks; an approver grants directly. Both send the request without its null members.
    QFuture<bool> temporaryAccess(const QString& vaultId, const models::TemporaryAccessRequest& request);
    QFuture<bool> grantTemporaryAccess(const QString& vaultId, const models::TemporaryAccessRequest& request);
    // Approve (PUT) or deny (DELETE) with the whole request; failures are logged with their status.
    QFuture<bool> actionOnTemporaryAccessStatus(const QString& vaultId, const models::TemporaryAccessRequest& request,
                                                bool approve);
    QFuture<bool> cancelTemporaryAccessStatus(const QString& vaultId, const QString& requestId);
    QFuture<bool> revokeTemporaryAccessStatus(const QString& vaultId, const QString& requestId);

    // A document without its null members, nested objects included.
    static Json cleanedJson(const Json& json);
    // A state as the lock, unlock and check-out requests send it: its members that are set.
    static Json stateMap(const models::EntryState& state);
    // The state the entry actions send to lock (or unlock) an entry, stamped at `nowUtc`.
    static models::EntryState lockState(const QString& entryId, const QString& vaultId, bool lock,
                                        const QDateTime& nowUtc);
    // The state of a check-out: the comment, the end after `minutes` when given, the entry's id and name.
    static models::EntryState checkoutState(const models::DecryptedEntry& entry, const QString& vaultId,
                                            const std::optional<QString>& comment, const std::optional<int>& minutes,
                                            const QDateTime& nowUtc);

    // ---- search ----
    // Entries whose name matches, over all vaults of the current space, root entries left out, appended to
    // `searchResults` (and answered). Entries of vaults missing from `vaults` keep an empty parent vault name.
    QFuture<QList<models::DecryptedEntry>> searchAllVaults(const QString& text, const QList<models::Vault>& vaults);
    // The results the name searches of this service gathered; the search view clears them before a search.
    const QList<models::DecryptedEntry>& searchResults() const { return *searchResults_; }
    void clearSearchResults() { searchResults_->clear(); }
    // The same search on any registered space, for the global search list; entries of vaults missing from
    // `vaults` are left out.
    QFuture<QList<CustomEntry>> searchAllVaultsInSpace(const QString& text, const BusinessApplication& space,
                                                       const QList<models::Vault>& vaults);
    // The same for the quick-access window: nothing decrypted, the entries filed by vault.
    QFuture<QList<TrayQuickAccessEntity>> quickAccessSearchAllVaultsInSpace(
        const QString& text, const BusinessApplication& space, const QList<models::Vault>& vaults,
        const std::optional<models::AuthenticatedUser>& user);
    QFuture<QList<models::DecryptedEntry>> getEntriesForAdvancedSearch(const models::Vault& vault);

    // ---- bulk sync of changed vaults ----
    // Fetches the entries of the vaults in one streamed answer and replaces their cached entries (still
    // encrypted). Gives the vaults whose entries were stored: none when the answer could not be read, and
    // never a vault whose record had the wrong shape.
    QFuture<QStringList> getAllEntriesFromVaultsList(const QStringList& vaultIds, const QString& spaceId);
    using VaultEntries = std::vector<std::pair<QString, QList<models::Entry>>>;
    // The streamed answer parsed in chunks of at most 200 vault records, in parallel; vault order kept.
    // Nothing when the answer is not a JSON array; a vault with a record of the wrong shape is left out.
    static std::optional<VaultEntries> parseVaultEntries(const QByteArray& body);
    static QList<QList<Json>> chunkUp(const Json& records, qsizetype size = 200);

    // The entries of a list answer; nothing when the body is no JSON list, and with `whole` also when one of
    // its elements is no entry.
    static std::optional<QList<models::Entry>> readEntryList(const QByteArray& body, bool getRoot, bool whole);
    // The readable entries of a list answer, the others left out; empty when the body is no list.
    static QList<models::Entry> readEntries(const QByteArray& body, bool getRoot);
    static QFuture<QList<models::Entry>> readOffThread(const net::HttpResponse& response, bool getRoot);

private:
    QString statePath(const QString& vaultId, const QString& entryId, const QString& action) const;
    QString temporaryAccessPath(const QString& vaultId) const;
    QFuture<std::optional<models::EntryState>> putState(const QString& route, const QByteArray& body, bool needsBody);
    QFuture<bool> setOpened(const QString& vaultId, const models::DecryptedEntry& entry, bool opened);

    BusinessContext& ctx_;
    std::shared_ptr<QList<models::DecryptedEntry>> searchResults_;
};

}  // namespace tessary::services
