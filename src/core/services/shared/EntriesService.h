#pragma once

#include "core/host/DraevoApplication.h"
#include "core/models/DecryptedEntry.h"
#include "core/models/business/Audit.h"
#include "core/models/business/Vault.h"
#include "core/services/business/BusinessContext.h"
#include "core/services/shared/EntriesServiceHooks.h"
#include "core/services/shared/ResolvedDecryptedEntry.h"

#include <QByteArray>
#include <QFuture>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace tessary::services {

class TessaryServices;

// How `getAll` loads a vault.
struct GetAllOptions {
    std::optional<DraevoApplication> draevoApplication;  // given: the Draevo road for that space
    bool getRoot = false;
    bool skipCache = false;
    bool skipEntriesExpiredFlag = false;  // Draevo: expired entries go without the warning or unmarking the vault
};

// How `getAllResolved` loads a Kestrin vault.
struct GetAllResolvedOptions {
    bool getRoot = false;
    bool skipCache = false;
    bool skipPutCache = false;            // nothing is written to the store
    bool addToQuickAccessEntity = false;  // the raw entries go to the quick-access window too
};

// The edition-neutral facade through which screens get, save and delete the entries of a vault. Loading
// answers from the space's store or from the server, by the vault's change tick, the offline state and the
// offline expiry period, and writes fresh server answers back to the store. Saving goes through the Kestrin
// entries service after the facade's normalisation, or through the Draevo handlers (else the Draevo entries
// service). It keeps no state of its own: what it changes lives in the store and in the window's state it
// reaches through its hooks. It must outlive the requests it starts (the window owns it).
class EntriesService {
public:
    struct DraevoHandlers {
        std::function<QFuture<std::optional<models::DecryptedEntry>>(const QString& vaultId,
                                                                     const models::DecryptedEntry& entry, bool isNew)>
            save;
        std::function<QFuture<bool>(const QString& entryId)> remove;
    };

    // Kestrin Business only, over the context's cache: what the save and delete paths need.
    explicit EntriesService(BusinessContext& context) : ctx_(context) {}
    // Both editions, reading the edition and the services of the current space from the registry.
    explicit EntriesService(TessaryServices& services, EntriesServiceHooks hooks = {});

    EntriesServiceHooks& hooks() { return hooks_; }

    void setDraevo(bool isDraevo, DraevoHandlers handlers = {}) {
        isDraevo_ = isDraevo;
        draevo_ = std::move(handlers);
    }
    // Told when an existing entry was saved, so the user's favourites hold its new copy.
    std::function<void(const models::DecryptedEntry& entry, const QString& vaultId)> favoriteChanged;

    // Kestrin: "AppVersion" set to the major and minor version, never a shared template, the metadata's
    // connection type from the document, empty permission maps when none are set; an existing entry goes out
    // with its metadata keys cleared (the instance keeps its own) and the caller's record is left unchanged.
    QFuture<std::optional<models::DecryptedEntry>> saveEntry(const QString& vaultId,
                                                             const std::optional<models::DecryptedEntry>& entry,
                                                             bool isNew, bool isFromAuthenticator = false,
                                                             const std::optional<QString>& url = std::nullopt,
                                                             const std::optional<QString>& userId = std::nullopt);
    QFuture<bool> deleteEntry(const QString& vaultId, const std::optional<models::DecryptedEntry>& entry);

    // The entry as the Kestrin save sends it (exposed for the edit forms' preview and for tests).
    models::DecryptedEntry normalizedForSave(const models::DecryptedEntry& entry, bool isNew) const;

    // ---- loading ----
    // The entries of a vault of the current space, decrypted, in the store's or the server's order. Never
    // fails: problems fall back to the server while online and to what was read while offline.
    QFuture<QList<models::DecryptedEntry>> getAll(const QString& vaultId, const GetAllOptions& options = {});
    // Every cached entry of the current space, from the store only (expired ones left out).
    QFuture<QList<models::DecryptedEntry>> getAllDatabaseEntries();
    // The raw cached (or fetched) entries of a Draevo vault, handed to the quick-access window.
    QFuture<void> getDraevoEncryptedEntriesForQuickAccess(const QString& vaultId);
    // Nothing while offline, without a request.
    QFuture<std::optional<models::DecryptedEntry>> getEntry(const QString& vaultId, const QString& entryId);
    QFuture<QList<models::EntryState>> getEntryState(const QString& vaultId);
    // The entry's stored members without decoding its document.
    static std::optional<models::DecryptedEntry> buildDecryptedentryFromEntry(
        const std::optional<models::Entry>& entry, const std::optional<QString>& parentVaultId,
        const std::optional<QString>& parentVaultName);

    // The in-memory caches of the open vault: emptied, then the root (when given) and each entry with an id.
    void setEntryCache(const QList<models::DecryptedEntry>& entries, const std::optional<models::DecryptedEntry>& root);
    void setGlobalEntriesCache(const QList<models::DecryptedEntry>& entries);

    // ---- resolved entries, order and sort ----
    // A Kestrin vault loaded as `getAll` decides, with the entries that do not decrypt left out, each wrapped
    // with its variables resolved (the full form only for names that use a parent variable).
    QFuture<QList<ResolvedDecryptedEntry>> getAllResolved(const QString& vaultId,
                                                          const GetAllResolvedOptions& options = {});
    // The vault root first, then the parent, the grandparent and so on (Draevo spaces by folder paths).
    QList<models::DecryptedEntry> getAncestors(const models::DecryptedEntry* entry,
                                               const QList<models::DecryptedEntry>& entries) const;
    static void orderEntries(QList<models::DecryptedEntry>& entries);
    static void sortEntries(QList<models::DecryptedEntry>& entries);
    static void sortResolvedEntries(QList<ResolvedDecryptedEntry>& entries);

private:
    struct KestrinLoad;
    struct DraevoLoad;
    bool draevoSpace() const;
    bool personalSpace() const;
    bool offline() const;
    // The Kestrin road up to the raw list (store or server), shared by the plain and the resolved loads.
    QFuture<std::shared_ptr<KestrinLoad>> loadKestrin(const QString& vaultId, bool skipCache, bool skipPutCache,
                                                      bool getRoot, bool resolved);
    // The Draevo road up to the raw list; `quiet` shows no warning on expiry (the quick-access loader).
    QFuture<std::shared_ptr<DraevoLoad>> loadDraevo(const QString& vaultId, const GetAllOptions& options, bool quiet);
    QFuture<QList<models::DecryptedEntry>> getAllKestrin(const QString& vaultId, const GetAllOptions& options);
    QFuture<QList<models::DecryptedEntry>> getAllDraevo(const QString& vaultId, const GetAllOptions& options);
    QFuture<QList<models::DecryptedEntry>> getAllDatabaseEntriesDraevo();
    std::optional<DraevoApplication> draevoApplication(const std::optional<DraevoApplication>& given) const;
    std::optional<std::int64_t> kestrinConfiguredDays(const QString& spaceId,
                                                      const std::optional<models::SystemSettings>& settings) const;
    void hideSystemVaultItems(QList<models::DecryptedEntry>& entries) const;

    BusinessContext& ctx_;
    TessaryServices* services_ = nullptr;
    EntriesServiceHooks hooks_;
    bool isDraevo_ = false;
    DraevoHandlers draevo_;
};

}  // namespace tessary::services
