#include "NavigationFixture.h"

#include "core/state/navigation/VaultDownload.h"
#include "core/store/LocalDatabaseService.h"
#include "support/Await.h"

#include <gtest/gtest.h>

namespace tessary::test {

namespace {

state::DesktopMainNavigationController::Dependencies kestrinDependencies(KestrinNavigationFixture& f) {
    state::DesktopMainNavigationController::Dependencies deps;
    deps.vaults = &f.vaults;
    deps.users = &f.users;
    deps.isOffline = [&f] { return f.world.offline; };
    deps.groups = [&f] { return f.groupService.getAll(); };
    deps.saveUserSettings = [&f](const QString& userId, const models::UserSettings& settings) {
        return f.userService.updateSettings(userId, settings);
    };
    deps.downloadEntries = state::makeVaultDownload(
        f.facade, f.stores, [&f] { return f.world.offline; }, [] { return false; });
    deps.putVault = [&f](const models::Vault& vault) { store::LocalDatabaseService(f.stores).putVault(vault); };
    deps.notice = [&f](const QString& key, bool success) { f.notices << (success ? "ok:" : "fail:") + key; };
    return deps;
}

}  // namespace

KestrinNavigationFixture::KestrinNavigationFixture() : controller(kestrinDependencies(*this)) {
    facade.hooks().syncBusinessVault = [this](const models::Vault& vault) { controller.syncBusinessVaults(vault); };
}

void KestrinNavigationFixture::load() {
    ASSERT_TRUE(await(controller.loadVaults(space())));
}

QString KestrinNavigationFixture::addVaultWithEntry(const QString& name) {
    const QString id = world.kestrin.addVault(name);
    world.kestrin.addEntry(id, Json{{"Name", "Server"}, {"ConnectionType", 1}});
    return id;
}

QStringList namesOf(const QList<models::Vault>& vaults) {
    QStringList names;
    for (const auto& vault : vaults)
        names << vault.name.value_or(QString());
    return names;
}

QStringList namesOf(const QList<models::DraevoVault>& vaults) {
    QStringList names;
    for (const auto& vault : vaults)
        names << vault.name.value_or(QString());
    return names;
}

}  // namespace tessary::test
