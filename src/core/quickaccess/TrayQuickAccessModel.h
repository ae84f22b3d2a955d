#pragma once

#include "core/quickaccess/TrayQuickAccessEntity.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace tessary::draevo {
class DraevoEntriesService;
}

namespace tessary::services {
struct TrayQuickAccessEntity;
}

namespace tessary::quickaccess {

// The main window's quick-access data: one entity per vault the user met (loaded, searched or opened) and
// the entry selected in the quick-access window. Every change is told through `changed`. Vaults are held
// once: Kestrin ones by id, Draevo ones by `id`, else `idString`.
class TrayQuickAccessModel : public QObject {
    Q_OBJECT
public:
    using Source = models::TrayQuickAccessEntitySource;
    using Entities = QList<TrayQuickAccessEntity>;

    explicit TrayQuickAccessModel(QObject* parent = nullptr);

    // Where a Draevo vault's tree is fetched from (forced from the server, with the offline flag). Without
    // it, new Draevo entities hold no tree.
    void setDraevoEntriesService(draevo::DraevoEntriesService* service, std::function<bool()> isOffline);

    const Entities& entities() const { return entities_; }
    const TrayQuickAccessEntity* entityOfVault(const std::optional<QString>& vaultId) const;
    const TrayQuickAccessEntity* entityOfDraevoVault(const std::optional<QString>& vaultId) const;

    const std::optional<models::DecryptedEntry>& selectedEntry() const { return selected_; }
    void setSelectedEntry(const std::optional<models::DecryptedEntry>& entry);
    void clear();

    // ---- Kestrin Business ----
    // The vault's entries replaced by `entries` when the model holds the vault.
    void setTrayQuickAccessEntityEntriesToVault(const std::optional<QString>& vaultId,
                                                const QList<models::Entry>& entries);
    // Adds an entity for the vault unless one is held; nothing for no vault.
    void addTrayQuickAccessEntity(const std::optional<models::Vault>& vault, const QList<models::Entry>& entries,
                                  const models::LightApplication& application,
                                  const std::optional<models::AuthenticatedUser>& user, Source source = Source::Memory);
    // Merges the entries into the vault's entity: an id already held keeps its entry.
    void addEntriesToVaultIfNotExists(const std::optional<QString>& vaultId, const QList<models::Entry>& entries);
    // What a search of a space found, told to the model: each vault added (from the server) when not held,
    // and its entries merged.
    void addSearchResults(const QList<services::TrayQuickAccessEntity>& found);
    // Files `entries` into `list`: a new entity (from the local store) for a vault not in it, else merged
    // into that vault's entity, the later entry of an id kept.
    static void populateTrayQuickAccessEntity(Entities& list, const models::Vault& vault,
                                              const QList<models::Entry>& entries,
                                              const models::LightApplication& application,
                                              const std::optional<models::AuthenticatedUser>& user);

    // ---- Draevo ----
    // The vault's entries replaced by `entries` when the model holds the vault; nothing for no id.
    void setTrayQuickAccessDraevoEntityEntriesToVault(const std::optional<QString>& vaultId,
                                                      const QList<models::Entry>& entries);
    // Adds an entity for the vault, with its tree, unless one is held; nothing for no vault. Completes when
    // the entity is in the model. While a vault's tree is on the way, adding it again waits for the same
    // fetch: the first call's entries and source are kept.
    QFuture<void> addTrayQuickAccessDraevoEntity(const std::optional<models::DraevoVault>& vault,
                                                 const QList<models::Entry>& entries,
                                                 const models::LightApplication& application,
                                                 const std::optional<models::DraevoAccountInfoEntity>& accountInfo,
                                                 Source source = Source::Memory);
    void addEntriesToDraevoVaultIfNotExists(const std::optional<QString>& vaultId, const QList<models::Entry>& entries);
    // `list` with the entries and decrypted entries filed: merged into the vault's entity (the later entry of
    // an id kept), else a new entity (from the local store) with the given tree, or the fetched one.
    QFuture<Entities> populateDraevoTrayQuickAccessEntity(
        Entities list, const models::DraevoVault& vault, const QList<models::Entry>& entries,
        const models::LightApplication& application, const std::optional<models::DraevoAccountInfoEntity>& accountInfo,
        const std::optional<models::PartialConnectionModel>& tree,
        const QList<models::DecryptedEntry>& decryptedEntries);

Q_SIGNALS:
    void changed();

private:
    TrayQuickAccessEntity* findVault(const std::optional<QString>& vaultId);
    TrayQuickAccessEntity* findDraevoVault(const std::optional<QString>& vaultId);
    TrayQuickAccessEntity* findDraevoVault(const models::DraevoVault& vault);
    QFuture<std::optional<models::PartialConnectionModel>> fetchTree(const models::DraevoVault& vault);
    // A held vault's entries replaced, or merged keeping the entries already held; nothing for no entity.
    void replaceEntries(TrayQuickAccessEntity* entity, const QList<models::Entry>& entries);
    void mergeEntries(TrayQuickAccessEntity* entity, const QList<models::Entry>& entries);

    struct PendingVault {
        models::DraevoVault vault;
        QFuture<void> added;
    };

    Entities entities_;
    QList<PendingVault> pending_;
    std::optional<models::DecryptedEntry> selected_;
    draevo::DraevoEntriesService* draevoEntries_ = nullptr;
    std::function<bool()> isOffline_;
};

}  // namespace tessary::quickaccess
