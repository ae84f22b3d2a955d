#include "core/quickaccess/TrayQuickAccessModel.h"

#include "core/services/business/SpaceSearch.h"
#include "core/services/draevo/DraevoEntriesService.h"

#include <QPointer>

namespace tessary::quickaccess {

namespace {

std::optional<QString> draevoVaultId(const models::DraevoVault& vault) {
    return vault.id ? vault.id : vault.idString;
}

using Source = models::TrayQuickAccessEntitySource;

TrayQuickAccessEntity kestrinEntity(const models::Vault& vault, const QList<models::Entry>& entries,
                                    const models::LightApplication& application,
                                    const std::optional<models::AuthenticatedUser>& user, Source source) {
    TrayQuickAccessEntity entity;
    entity.vault = vault;
    entity.addOrReplace(entries);
    entity.application = application;
    entity.user = user;
    entity.source = source;
    return entity;
}

TrayQuickAccessEntity draevoEntity(const models::DraevoVault& vault, const QList<models::Entry>& entries,
                                   const QList<models::DecryptedEntry>& decryptedEntries,
                                   const std::optional<models::PartialConnectionModel>& tree,
                                   const models::LightApplication& application,
                                   const std::optional<models::DraevoAccountInfoEntity>& accountInfo, Source source) {
    TrayQuickAccessEntity entity;
    entity.draevoVault = vault;
    entity.addOrReplace(entries);
    entity.addOrReplaceDecrypted(decryptedEntries);
    entity.tree = tree;
    entity.application = application;
    entity.accountInfo = accountInfo;
    entity.source = source;
    return entity;
}

}  // namespace

TrayQuickAccessModel::TrayQuickAccessModel(QObject* parent) : QObject(parent) {}

void TrayQuickAccessModel::setDraevoEntriesService(draevo::DraevoEntriesService* service,
                                                   std::function<bool()> isOffline) {
    draevoEntries_ = service;
    isOffline_ = std::move(isOffline);
}

TrayQuickAccessEntity* TrayQuickAccessModel::findVault(const std::optional<QString>& vaultId) {
    for (auto& entity : entities_) {
        if (!entity.isDraevo() && entity.holdsVault(vaultId))
            return &entity;
    }
    return nullptr;
}

TrayQuickAccessEntity* TrayQuickAccessModel::findDraevoVault(const std::optional<QString>& vaultId) {
    for (auto& entity : entities_) {
        if (entity.holdsDraevoVault(vaultId))
            return &entity;
    }
    return nullptr;
}

TrayQuickAccessEntity* TrayQuickAccessModel::findDraevoVault(const models::DraevoVault& vault) {
    for (auto& entity : entities_) {
        if (entity.holdsDraevoVault(vault))
            return &entity;
    }
    return nullptr;
}

const TrayQuickAccessEntity* TrayQuickAccessModel::entityOfVault(const std::optional<QString>& vaultId) const {
    return const_cast<TrayQuickAccessModel*>(this)->findVault(vaultId);
}

const TrayQuickAccessEntity* TrayQuickAccessModel::entityOfDraevoVault(const std::optional<QString>& vaultId) const {
    return const_cast<TrayQuickAccessModel*>(this)->findDraevoVault(vaultId);
}

void TrayQuickAccessModel::setSelectedEntry(const std::optional<models::DecryptedEntry>& entry) {
    selected_ = entry;
    Q_EMIT changed();
}

void TrayQuickAccessModel::clear() {
    entities_.clear();
    selected_.reset();
    Q_EMIT changed();
}

// ---- Kestrin Business ----

void TrayQuickAccessModel::replaceEntries(TrayQuickAccessEntity* entity, const QList<models::Entry>& entries) {
    if (!entity)
        return;
    entity->entries.clear();
    entity->addOrReplace(entries);  // each id once, as everywhere in the model
    Q_EMIT changed();
}

void TrayQuickAccessModel::mergeEntries(TrayQuickAccessEntity* entity, const QList<models::Entry>& entries) {
    if (!entity)
        return;
    entity->addIfNotExists(entries);
    Q_EMIT changed();
}

void TrayQuickAccessModel::setTrayQuickAccessEntityEntriesToVault(const std::optional<QString>& vaultId,
                                                                  const QList<models::Entry>& entries) {
    replaceEntries(findVault(vaultId), entries);
}

void TrayQuickAccessModel::addTrayQuickAccessEntity(const std::optional<models::Vault>& vault,
                                                    const QList<models::Entry>& entries,
                                                    const models::LightApplication& application,
                                                    const std::optional<models::AuthenticatedUser>& user,
                                                    Source source) {
    if (!vault || findVault(vault->id))
        return;
    entities_.append(kestrinEntity(*vault, entries, application, user, source));
    Q_EMIT changed();
}

void TrayQuickAccessModel::addEntriesToVaultIfNotExists(const std::optional<QString>& vaultId,
                                                        const QList<models::Entry>& entries) {
    mergeEntries(findVault(vaultId), entries);
}

void TrayQuickAccessModel::addSearchResults(const QList<services::TrayQuickAccessEntity>& found) {
    for (const auto& hit : found) {
        addTrayQuickAccessEntity(hit.vault, {}, hit.application, hit.user, Source::Remote);
        addEntriesToVaultIfNotExists(hit.vault.id, hit.entries);
    }
}

void TrayQuickAccessModel::populateTrayQuickAccessEntity(Entities& list, const models::Vault& vault,
                                                         const QList<models::Entry>& entries,
                                                         const models::LightApplication& application,
                                                         const std::optional<models::AuthenticatedUser>& user) {
    for (auto& entity : list) {
        if (!entity.isDraevo() && entity.holdsVault(vault.id)) {
            entity.addOrReplace(entries);
            return;
        }
    }
    list.append(kestrinEntity(vault, entries, application, user, Source::Locale));
}

// ---- Draevo ----

void TrayQuickAccessModel::setTrayQuickAccessDraevoEntityEntriesToVault(const std::optional<QString>& vaultId,
                                                                        const QList<models::Entry>& entries) {
    replaceEntries(findDraevoVault(vaultId), entries);
}

void TrayQuickAccessModel::addEntriesToDraevoVaultIfNotExists(const std::optional<QString>& vaultId,
                                                              const QList<models::Entry>& entries) {
    mergeEntries(findDraevoVault(vaultId), entries);
}

QFuture<std::optional<models::PartialConnectionModel>> TrayQuickAccessModel::fetchTree(
    const models::DraevoVault& vault) {
    if (!draevoEntries_)
        return QtFuture::makeReadyFuture(std::optional<models::PartialConnectionModel>());
    const bool offline = isOffline_ && isOffline_();
    return draevoEntries_->getPartialConnectionTree(draevoVaultId(vault), true, offline);
}

QFuture<void> TrayQuickAccessModel::addTrayQuickAccessDraevoEntity(
    const std::optional<models::DraevoVault>& vault, const QList<models::Entry>& entries,
    const models::LightApplication& application, const std::optional<models::DraevoAccountInfoEntity>& accountInfo,
    Source source) {
    if (!vault || findDraevoVault(*vault))
        return QtFuture::makeReadyFuture();
    for (const auto& pending : pending_) {
        if (TrayQuickAccessEntity::sameDraevoVault(pending.vault, *vault))
            return pending.added;
    }
    QPointer<TrayQuickAccessModel> self(this);
    // A synchronous continuation: the tree's future completes on the event loop, and the model may be gone
    // by then (the guard tells).
    auto added = fetchTree(*vault).then(
        QtFuture::Launch::Sync, [self, vault = *vault, entries, application, accountInfo,
                                 source](const std::optional<models::PartialConnectionModel>& tree) {
            if (!self)
                return;
            self->pending_.removeIf([&vault](const PendingVault& pending) {
                return TrayQuickAccessEntity::sameDraevoVault(pending.vault, vault);
            });
            if (self->findDraevoVault(vault))
                return;
            self->entities_.append(draevoEntity(vault, entries, {}, tree, application, accountInfo, source));
            Q_EMIT self->changed();
        });
    if (!added.isFinished())
        pending_.append({*vault, added});
    return added;
}

QFuture<TrayQuickAccessModel::Entities> TrayQuickAccessModel::populateDraevoTrayQuickAccessEntity(
    Entities list, const models::DraevoVault& vault, const QList<models::Entry>& entries,
    const models::LightApplication& application, const std::optional<models::DraevoAccountInfoEntity>& accountInfo,
    const std::optional<models::PartialConnectionModel>& tree, const QList<models::DecryptedEntry>& decryptedEntries) {
    for (auto& entity : list) {
        if (entity.holdsDraevoVault(vault)) {
            entity.addOrReplace(entries);
            entity.addOrReplaceDecrypted(decryptedEntries);
            return QtFuture::makeReadyFuture(std::move(list));
        }
    }
    auto file = [list, vault, entries, application, accountInfo,
                 decryptedEntries](const std::optional<models::PartialConnectionModel>& found) mutable {
        list.append(draevoEntity(vault, entries, decryptedEntries, found, application, accountInfo, Source::Locale));
        return list;
    };
    if (tree)
        return QtFuture::makeReadyFuture(file(tree));
    return fetchTree(vault).then(QtFuture::Launch::Sync, std::move(file));
}

}  // namespace tessary::quickaccess
