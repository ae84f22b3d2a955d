#include "core/services/draevo/StoreDraevoTreeCache.h"

#include "core/record/RecordEngine.h"
#include "core/store/ObjectBoxService.h"

namespace tessary::draevo {
namespace {

const QString kUserEntity = QStringLiteral("OBUserEntity");
const QString kUserIdProperty = QStringLiteral("userId");

}  // namespace

StoreDraevoTreeCache::StoreDraevoTreeCache(store::ObjectBoxService& store,
                                           std::function<std::optional<QString>()> signedInUserId)
    : store_(store), signedInUserId_(std::move(signedInUserId)) {}

bool StoreDraevoTreeCache::mayCacheOffline() {
    const auto userId = signedInUserId_ ? signedInUserId_() : std::nullopt;
    if (!userId)
        return true;
    const auto user = getUserEntity(*userId);
    if (!user || !user->userSecurity || !user->userSecurity->customSecurityEntity)
        return true;
    return !user->userSecurity->customSecurityEntity->forbidsOfflineUse();
}

std::optional<models::DraevoVault> StoreDraevoTreeCache::getVaultById(const QString& vaultId) {
    return store_.getDraevoVault(vaultId);
}

void StoreDraevoTreeCache::putVault(const models::DraevoVault& vault) {
    store_.putDraevoVault(vault);
}

std::optional<models::PartialConnectionModel> StoreDraevoTreeCache::getPartialConnectionTree(const QString& vaultId) {
    return store_.getPartialConnectionTree(vaultId);
}

void StoreDraevoTreeCache::putPartialConnection(const models::PartialConnectionModelCollection& tree) {
    store_.putPartialConnection(tree, mayCacheOffline());
}

std::optional<models::UserEntity> StoreDraevoTreeCache::getUserEntity(const QString& userId) {
    const auto document = store_.getDocument(kUserEntity, kUserIdProperty, userId);
    return document ? record::tryFromJson<models::UserEntity>(*document) : std::nullopt;
}

void StoreDraevoTreeCache::putUserEntity(const models::UserEntity& user) {
    store_.putDocument(kUserEntity, user.toJson());
}

std::optional<models::DraevoAccountInfoEntity> StoreDraevoTreeCache::getAccount(const QString& userId) {
    return store_.getDraevoUserById(userId);
}

void StoreDraevoTreeCache::putAccount(const models::DraevoAccountInfoEntity& account) {
    store_.putDraevoUser(account);
}

std::optional<models::DraevoLoginAccessEntity> StoreDraevoTreeCache::getLoginAccess() {
    const auto document = store_.getLoginAccessEntity();
    if (!document)
        return std::nullopt;
    auto access = record::tryFromJson<models::DraevoLoginAccessEntity>(*document);
    if (access)
        access->hasAccessToDraevoViaPontrel = document->value("hasAccessToDraevoViaPontrel", false);
    return access;
}

void StoreDraevoTreeCache::putLoginAccess(const models::DraevoLoginAccessEntity& access) {
    if (!mayCacheOffline())
        return;
    Json document = access.toJson();
    document["hasAccessToDraevoViaPontrel"] = access.hasAccessToDraevoViaPontrel;
    store_.putLoginAccessEntity(document);
}

std::optional<models::DataSourceSettings> StoreDraevoTreeCache::getDataSourceSettings() {
    return store_.getDataSourceSettings();
}

void StoreDraevoTreeCache::putDataSourceSettings(const models::DataSourceSettings& settings) {
    if (mayCacheOffline())
        store_.putDataSourceSettings(settings);
}

std::optional<models::Entry> StoreDraevoTreeCache::getEntryFromId(const QString& entryId) {
    return store_.getEntryFromId(entryId);
}

void StoreDraevoTreeCache::putEntry(const QString& vaultId, models::Entry entry) {
    store_.putEntry(vaultId, entry, mayCacheOffline());
}

}  // namespace tessary::draevo
