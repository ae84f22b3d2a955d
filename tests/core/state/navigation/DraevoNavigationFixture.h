#pragma once

#include "NavigationFixture.h"
#include "core/host/SharedPreferences.h"
#include "core/services/draevo/DraevoLookups.h"
#include "core/services/draevo/DraevoUserService.h"
#include "core/state/space/ApplicationNotifier.h"
#include "core/state/space/DraevoVaultModel.h"
#include "core/state/space/VaultPasswordPrompt.h"
#include "core/store/ObjectBoxService.h"
#include "support/Await.h"
#include "support/draevo/DraevoWorld.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace tessary::test {

using models::DraevoVault;

inline Json vaultJson(const QString& id, const QString& name, Json extra = Json::object()) {
    extra["id"] = id.toStdString();
    extra["name"] = name.toStdString();
    if (!extra.contains("isAllowedOffline"))
        extra["isAllowedOffline"] = true;
    return extra;
}

// A Draevo space on the stand-in with its vault model, a real store, a vault-password prompt whose typed
// answers the test scripts, and the navigation controller over them. Downloads are recorded: the Draevo
// entries road of the facade is covered by its own tests.
struct DraevoNavigationFixture {
    DraevoNavigationFixture()
        : stores(storeFolder.path(), environment()),
          prompt(
              *world.vaults, [this](const DraevoVault&) { return ask(); }, &world.context),
          model({*world.environment, *world.requests, *world.tokens, *world.service, &stores,
                 [this] { return world.offline; }, [this] { return std::optional<QString>(selected); },
                 [] { return std::optional<models::DataSourceSettings>(); }, [this] { return entity; },
                 [](models::MenuIndex) {}, [] {}, &applicationState, &prompt}),
          users(*world.environment, *world.requests),
          lookups(*world.environment, *world.requests),
          controller(dependencies()) {
        stores.openObjectBoxStore(selected);
        world.signIn();
        world.space.isAdmin = 1;
        applicationState.addAppState({}, {world.space});
    }
    store::StoreEnvironment environment() {
        store::StoreEnvironment env;
        env.isOffline = [this] { return world.offline; };
        env.isDraevo = [] { return true; };
        env.selectedSpaceId = [this] { return std::optional<QString>(selected); };
        return env;
    }
    state::DesktopMainNavigationController::Dependencies dependencies() {
        state::DesktopMainNavigationController::Dependencies deps;
        deps.draevoVaults = &model;
        deps.isOffline = [this] { return world.offline; };
        deps.draevoFavorites = [this] { return world.vaults->getFavorites(); };
        deps.setDraevoFavorite = [this](const QString& id, bool add) {
            return add ? world.vaults->addFavoriteVault(id) : world.vaults->removeFavoriteVault(id);
        };
        deps.vaultLogin = [this](const QString& id, const QString& password) {
            return world.vaults->login(id, password);
        };
        deps.draevoUser = [this] { return QtFuture::makeReadyFuture(entity); };
        deps.draevoWebSettings = [this] { return users.getUserWebSettings(); };
        deps.saveDraevoWebSettings = [this](const Json& settings) { return lookups.updateUserWebSettings(settings); };
        deps.downloadEntries = [this](const QString& id) {
            fetched << id;
            return QtFuture::makeReadyFuture(true);
        };
        deps.putDraevoVault = [this](const DraevoVault& vault) { stored << vault.id.value_or(QString()); };
        deps.notice = [this](const QString& key, bool success) { notices << (success ? "ok:" : "fail:") + key; };
        deps.preferences = &world.preferences;
        deps.confirm = [this](const QString&, const QString&) {
            ++confirmations;
            return QtFuture::makeReadyFuture(confirmAnswer);
        };
        deps.developerOptionsChanged = [this](bool on) { developerSections << on; };
        return deps;
    }
    QFuture<std::optional<QString>> ask() {
        ++prompts;
        std::optional<QString> answer;
        if (!typed.isEmpty())
            answer = typed.takeFirst();
        return QtFuture::makeReadyFuture(answer);
    }
    // Vaults Alpha, Beta, Gamma, a private vault and the system vault.
    void addVaults() {
        world.standIn.vaults = Json::array({vaultJson("b", "Beta"), vaultJson("a", "Alpha"), vaultJson("g", "Gamma"),
                                            vaultJson("mine", "Mine", {{"isPrivate", true}}),
                                            vaultJson(QString::fromLatin1(models::kSystemVaultId), "System")});
    }
    void load() { ASSERT_TRUE(await(controller.loadVaults(world.space))); }
    std::optional<DraevoVault> listed(const QString& id) const {
        for (const DraevoVault& vault : controller.allDraevoVaults())
            if (vault.id == id)
                return vault;
        return std::nullopt;
    }

    DraevoWorld world;
    QTemporaryDir storeFolder;
    store::ObjectBoxService stores;
    QString selected = QStringLiteral("draevo-1");
    std::optional<models::UserEntity> entity;
    QStringList typed;
    int prompts = 0;
    state::ApplicationNotifier applicationState{[this] { return std::optional<QString>(selected); }};
    state::VaultLoginPrompt prompt;
    state::DraevoVaultModel model;
    draevo::DraevoUserService users;
    draevo::DraevoLookups lookups;
    QStringList fetched;
    QStringList stored;
    QStringList notices;
    int confirmations = 0;
    bool confirmAnswer = true;
    QList<bool> developerSections;
    state::DesktopMainNavigationController controller;
};

}  // namespace tessary::test
