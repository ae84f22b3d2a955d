#include "app/MainWindowLock.h"
#include "app/Startup.h"
#include "core/host/AppUtils.h"
#include "core/host/LogHelper.h"
#include "core/state/space/OfflineNotifier.h"
#include "ui/desktop/frame/DesktopMainWindow.h"
#include "ui/kit/DialogHost.h"
#include "ui/kit/Notices.h"
#include "ui/tray/QuickAccessWindow.h"

#include "support/Await.h"
#include "support/Screenshots.h"

#include <QDir>
#include <QLabel>

#include <utility>

#include <gtest/gtest.h>

using namespace tessary;

namespace {

struct RecordingServices : StartupServices {
    bool disableUpdater = false;
    bool forceHello = false;
    bool biometrics = false;
    bool importSucceeds = true;
    int imports = 0;
    QStringList calls;

    bool policyDisableAutoUpdater() override { return disableUpdater; }
    bool policyForceWindowsHello() override { return forceHello; }
    void startUpdater() override { calls << QStringLiteral("updater"); }
    bool importConfiguration() override {
        ++imports;
        return importSucceeds;
    }
    std::optional<QSize> focusedMonitorSize() override { return QSize(1920, 1000); }
    bool canUseBiometrics() override { return biometrics; }
    void createImportExportKey() override { calls << QStringLiteral("importExportKey"); }
    void createDraevoKey() override { calls << QStringLiteral("draevoKey"); }
    std::optional<QString> unwritableFolder;
    std::optional<QString> unwritableSupportFolder() override { return unwritableFolder; }
    void showStartupMessage(const QString& text) override { calls << QStringLiteral("message: ") + text; }
    std::optional<QString> movedAsideRegistry;
    std::optional<QString> takeMovedAsideRegistry() override { return std::exchange(movedAsideRegistry, {}); }
};

// The text of the message dialog on top of the window, or nothing when none is open.
std::optional<QString> topDialogMessage(QWidget* window) {
    const kit::ModalLayer* layer = kit::DialogHost::of(window).top();
    if (!layer)
        return std::nullopt;
    const auto* message = layer->card()->findChild<QLabel*>(QStringLiteral("message"));
    return message ? std::optional(message->text()) : std::nullopt;
}

class StartupTest : public testing::Test {
protected:
    void TearDown() override { LogHelper::dispose(); }

    SharedPreferences preferences{QDir::homePath() + QStringLiteral("/prefs.json")};
    RecordingServices services;
};

}  // namespace

TEST_F(StartupTest, MainWindowStartsInOrderAtItsSize) {
    preferences.setBool(QStringLiteral("windowFullScreen"), true);
    Startup startup(preferences, services);
    EXPECT_EQ(startup.run({}), std::nullopt);

    EXPECT_EQ(startup.trace(),
              QStringList({"preferences", "environment", "singleInstance", "hostedBackend", "policies", "updater",
                           "configImport", "log", "window", "objectStores", "selectedSpace", "lockingOptions", "tray",
                           "userInterface", "startupKeys", "windowServices", "quickAccessWindow", "workerPool"}));
    EXPECT_EQ(services.calls, QStringList({"updater", "importExportKey", "draevoKey"}));
    ASSERT_TRUE(startup.mainWindow());
    EXPECT_EQ(startup.mainWindow()->size(), QSize(1200, 850));
    EXPECT_EQ(startup.mainWindow()->minimumSize(), QSize(1080, 850));
    EXPECT_EQ(startup.mainWindow()->windowTitle(), QStringLiteral("Tessary"));
    EXPECT_FALSE(preferences.contains(QStringLiteral("windowFullScreen")));
    EXPECT_EQ(preferences.getBool(QStringLiteral("configDone")), true);
    EXPECT_EQ(preferences.getBool(QStringLiteral("firstOpened")), true);
    EXPECT_EQ(preferences.getBool(QStringLiteral("skipLockedView")), false);
    ASSERT_TRUE(startup.quickAccessWindow());
    EXPECT_FALSE(startup.quickAccessWindow()->isVisible());
    EXPECT_EQ(preferences.getInt(QStringLiteral("quickAccessWindowId")), 1);
    EXPECT_TRUE(LogHelper::logFileExist());
    test::saveScreenshot(*startup.mainWindow(), QStringLiteral("main-window-start"));
}

TEST_F(StartupTest, SecondStartHandsOverAndChangesNothing) {
    Startup first(preferences, services);
    ASSERT_EQ(first.run({}), std::nullopt);
    preferences.setBool(QStringLiteral("configDone"), false);
    const int imports = services.imports;

    Startup second(preferences, services);
    EXPECT_EQ(second.run({}), 0);
    EXPECT_EQ(second.mainWindow(), nullptr);
    EXPECT_EQ(services.imports, imports);
    EXPECT_EQ(preferences.getBool(QStringLiteral("configDone")), false);
}

TEST_F(StartupTest, LaterStartsSkipTheImportAndTheUpdaterWhenDisabled) {
    preferences.setBool(QStringLiteral("configDone"), true);
    preferences.setBool(QStringLiteral("firstOpened"), true);
    preferences.setDouble(QStringLiteral("windowWidth"), 1920);
    preferences.setDouble(QStringLiteral("windowHeight"), 1200);
    services.disableUpdater = true;
    Startup startup(preferences, services);
    startup.run({});
    EXPECT_EQ(services.imports, 0);
    EXPECT_FALSE(startup.trace().contains(QStringLiteral("updater")));
    EXPECT_EQ(preferences.getBool(QStringLiteral("firstOpened")), false);
    EXPECT_EQ(startup.mainWindow()->size(), QSize(1920, 1000));
}

TEST_F(StartupTest, FailedImportIsTriedAgainNextTime) {
    services.importSucceeds = false;
    Startup startup(preferences, services);
    startup.run({});
    EXPECT_FALSE(preferences.contains(QStringLiteral("configDone")));
}

TEST_F(StartupTest, UnwritableSupportFolderIsToldBeforeAnyWindow) {
    services.unwritableFolder = QStringLiteral("/home/someone/.local/share/Tessary");
    Startup startup(preferences, services);
    ASSERT_EQ(startup.run({}), std::nullopt);
    ASSERT_FALSE(services.calls.isEmpty());
    // Told first, in words, before the updater and the window; the start then goes on.
    EXPECT_TRUE(
        services.calls.front().startsWith(QStringLiteral("message: Tessary cannot save anything in its "
                                                         "folder /home/someone/.local/share/Tessary")))
        << services.calls.front().toStdString();
    const QStringList& trace = startup.trace();
    EXPECT_LT(trace.indexOf(QStringLiteral("unwritableFolder")), trace.indexOf(QStringLiteral("window")));
    EXPECT_TRUE(startup.mainWindow());
}

TEST_F(StartupTest, MovedAsideRegistryIsToldInTheMainWindow) {
    const QString aside = QStringLiteral("/home/someone/.local/share/Tessary/tessary.db.unreadable-20260102-030405");
    services.movedAsideRegistry = aside;
    Startup startup(preferences, services);
    ASSERT_EQ(startup.run({}), std::nullopt);
    EXPECT_TRUE(startup.trace().contains(QStringLiteral("registryNotice")));
    const auto message = topDialogMessage(startup.mainWindow());
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->contains(QStringLiteral("was damaged")));
    EXPECT_TRUE(message->contains(aside));
    test::saveScreenshot(*kit::DialogHost::of(startup.mainWindow()).top(), QStringLiteral("registry-moved-aside"));
}

TEST_F(StartupTest, LockStateAtStart) {
    struct Case {
        const char* name;
        LockingOptions stored;
        bool deviceBiometrics;
        bool forceHello;
        bool locked, usePIN, useBiometric;
    };
    LockingOptions bioOnly;
    bioOnly.useBiometric = true;
    LockingOptions bioAndPin = bioOnly;
    bioAndPin.usePIN = true;
    LockingOptions credentials;
    credentials.useWindowsCredentials = true;
    LockingOptions pinAndCredentials = credentials;
    pinAndCredentials.usePIN = true;
    const Case cases[] = {
        {"nothing configured", {}, false, false, false, false, false},
        {"biometrics without a device", bioOnly, false, false, false, false, false},
        {"biometrics without a device, PIN too", bioAndPin, false, false, true, true, false},
        {"OS credentials", credentials, false, false, true, false, false},
        {"forced Hello", pinAndCredentials, false, true, true, false, true},
    };
    for (const auto& c : cases) {
        SharedPreferences prefs(QDir::homePath() + QStringLiteral("/") + QString::fromLatin1(c.name));
        AppUtils(prefs).setLockingOptions(c.stored);
        services.biometrics = c.deviceBiometrics;
        services.forceHello = c.forceHello;
        {
            Startup startup(prefs, services);
            startup.run({});
        }
        const LockingOptions after = AppUtils(prefs).getLockingOptions();
        EXPECT_EQ(after.appIsLocked, c.locked) << c.name;
        EXPECT_EQ(after.usePIN, c.usePIN) << c.name;
        EXPECT_EQ(after.useBiometric, c.useBiometric) << c.name;
        EXPECT_FALSE(after.useWindowsCredentials && c.forceHello) << c.name;
    }
}

TEST_F(StartupTest, QuickAccessStartRunsOnlyItsOwnPath) {
    Startup startup(preferences, services);
    EXPECT_EQ(startup.run({QStringLiteral("multi_window"), QStringLiteral("1"),
                           QStringLiteral(R"({"args1":"create_sub_window"})")}),
              std::nullopt);
    EXPECT_EQ(startup.trace(),
              QStringList({"preferences", "environment", "subWindow", "policies", "quickAccessView", "workerPool"}));
    EXPECT_EQ(startup.mainWindow(), nullptr);
    ASSERT_TRUE(startup.quickAccessWindow());
    EXPECT_EQ(startup.quickAccessWindow()->windowTitle(), QStringLiteral("Tessary sub window"));
    EXPECT_FALSE(LogHelper::logFileExist());

    Startup other(preferences, services);
    other.run({QStringLiteral("multi_window"), QStringLiteral("2"), QStringLiteral(R"({"args1":"something"})")});
    EXPECT_EQ(other.trace(), QStringList({"preferences", "environment", "subWindow", "workerPool"}));
    EXPECT_EQ(other.quickAccessWindow(), nullptr);
}

TEST(StartupLocale, FromStoredCodesElseTheDesktopLanguage) {
    EXPECT_EQ(Startup::detectPlatformLanguage(QStringLiteral("fr"), QStringLiteral("CA")).name(),
              QStringLiteral("fr_CA"));
    EXPECT_EQ(Startup::detectPlatformLanguage(QStringLiteral("de"), std::nullopt).language(), QLocale::German);
    EXPECT_EQ(Startup::detectPlatformLanguage(std::nullopt, std::nullopt).name(), QStringLiteral("en_US"));
}

TEST(LinuxStartup, HostServicesAnswerTheStartUpCalls) {
    const QString root = QDir::homePath();
    QDir().mkpath(root + QStringLiteral("/etc"));
    QFile policies(root + QStringLiteral("/etc/policies.json"));
    ASSERT_TRUE(policies.open(QIODevice::WriteOnly));
    policies.write(R"({"disableAutoUpdater": "1"})");
    policies.close();
    QFile::setPermissions(policies.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QDir().mkpath(root + QStringLiteral("/support"));
    QFile config(root + QStringLiteral("/support/Config.cfg"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(R"({"draevo": [{"name": "Ops", "serverUrl": "https://draevo.example/"}]})");
    config.close();

    HostSettings settings;
    settings.sharedTransferKey = QStringLiteral("0123456789abcdefghijklmnopqrstuv");
    settings.policyFolder = root + QStringLiteral("/etc");
    settings.supportFolder = root + QStringLiteral("/support");
    settings.telemetryFolder = root + QStringLiteral("/queue");
    settings.configurationPaths =
        ConfigurationParser::Paths{root + QStringLiteral("/support/Config.cfg"), root + QStringLiteral("/none.cfg"),
                                   root + QStringLiteral("/none.ready")};
    SharedPreferences preferences(root + QStringLiteral("/prefs.json"));
    {
        LinuxStartupServices services(preferences, settings);
        Startup startup(preferences, services);
        ASSERT_EQ(startup.run({}), std::nullopt);
        EXPECT_FALSE(startup.trace().contains(QStringLiteral("updater")));
        EXPECT_EQ(preferences.getBool(QStringLiteral("configDone")), true);
        EXPECT_TRUE(services.hasAnySpace());
        // The import ran before the first-start check, so the installation no longer counts as empty.
        EXPECT_EQ(preferences.getBool(QStringLiteral("firstOpened")), false);
        // The main window's lock screen follows the lock state of the window's own context, and a lock the
        // window's events store reaches it.
        ASSERT_TRUE(startup.appLock());
        EXPECT_EQ(&startup.appLock()->lockState(), &services.windowContext()->lockState());
        EXPECT_NE(&startup.appLock()->lockState(), &services.quickAccessContext()->lockState());
        AppUtils lockUtils(preferences);
        LockingOptions locking = lockUtils.getLockingOptions();
        locking.usePIN = true;
        locking.lockWhenPause = true;
        lockUtils.setLockingOptions(locking);
        startup.mainWindow()->events().onWindowMinimize();
        EXPECT_TRUE(services.windowContext()->lockState().isLocked());
        locking.usePIN = false;
        locking.lockWhenPause = false;
        locking.appIsLocked = false;
        lockUtils.setLockingOptions(locking);
        services.windowContext()->lockState().setLockApp();
        EXPECT_TRUE(services.host().secureStorage.read(QStringLiteral("importExportKey")).has_value());
        EXPECT_TRUE(services.host().secureStorage.read(QStringLiteral("draevoKey")).has_value());
        // The imported space got its object store.
        const auto spaces = services.host().registry->getAllDraevoApplications();
        ASSERT_EQ(spaces.size(), 1u);
        EXPECT_TRUE(
            QDir(store::ObjectBoxService::storeFolder(root + QStringLiteral("/support"), *spaces[0].id)).exists());

        // The window's services follow the selected space's edition, and the screens reach the facade through
        // the registry.
        WindowServices* window = services.windowServices();
        ASSERT_TRUE(window);
        // The quick-access window has a state container of its own.
        ASSERT_TRUE(services.quickAccessContext());
        EXPECT_NE(&services.quickAccessContext()->registry(), &window->registry());
        EXPECT_EQ(window->registry().sharedServices.entriesService, &window->entries());
        auto& registry = *services.host().registry;
        registry.setSelectedApplicationContext(spaces[0].id, spaces[0].serverUrl, QStringLiteral("user"),
                                               static_cast<std::int64_t>(ApplicationType::Draevo));
        window->followSelectedSpace();
        EXPECT_TRUE(window->registry().isDraevo());
        EXPECT_FALSE(services.quickAccessContext()->registry().isDraevo());
        BusinessApplication personal;
        personal.id = QStringLiteral("personal-1");
        personal.url = QStringLiteral("personal.example");
        personal.isPersonal = 1;
        ASSERT_TRUE(registry.createBusinessApplication(personal));
        registry.setSelectedApplicationContext(personal.id, personal.url, QStringLiteral("user"),
                                               static_cast<std::int64_t>(ApplicationType::PasswordKestrin));
        window->followSelectedSpace();
        EXPECT_FALSE(window->registry().isDraevo());
        EXPECT_TRUE(window->registry().isPersonal());

        // The window's offline state holder alone answers every request's "offline now?".
        window->offline = true;
        EXPECT_FALSE(window->registry().business.env.isOffline()) << "the services' own flag is no longer read";
        state::OfflineNotifier& offline = services.windowContext()->offlineNotifier();
        offline.setIsOffline(true);
        EXPECT_TRUE(window->registry().business.env.isOffline());
        offline.setIsOffline(false);
        EXPECT_FALSE(window->registry().business.env.isOffline());
        window->offline = false;

        // What a vault load hands the facade reaches the window's quick-access model.
        models::Vault vault;
        vault.id = QStringLiteral("vault-1");
        window->quickAccess().addTrayQuickAccessEntity(vault, {}, models::LightApplication(), std::nullopt);
        models::Entry entry;
        entry.id = QStringLiteral("entry-1");
        window->entries().hooks().setQuickAccessEntries(*vault.id, {entry});
        ASSERT_EQ(window->quickAccess().entities().size(), 1);
        ASSERT_EQ(window->quickAccess().entities().front().entries.size(), 1);
        EXPECT_EQ(window->quickAccess().entities().front().entries.front().id, entry.id);

        // The quick-access window's offline search answers from the selected space's cache.
        services.stores().openObjectBoxStore(*personal.id);
        models::SystemSettings cachedSettings;
        cachedSettings.offlineSettings = models::OfflineSettings();
        cachedSettings.offlineSettings->expirationDays = 30;
        services.stores().putSystemSettings(cachedSettings, personal.id);
        models::Vault cachedVault;
        cachedVault.id = QStringLiteral("vault-cached");
        services.stores().putVault(cachedVault, personal.id);
        models::Entry cached;
        cached.id = QStringLiteral("entry-cached");
        cached.metadata = models::EntryMetaData();
        cached.metadata->name = QStringLiteral("Mail server");
        std::vector<models::Entry> cachedEntries{cached};
        services.stores().putEntries(cachedVault.id, cachedEntries);
        const Json found = services.answerQuickAccessSearch(QStringLiteral("mail"));
        ASSERT_TRUE(found.is_array());
        EXPECT_EQ(found.size(), 1u);
        EXPECT_EQ(services.answerQuickAccessSearch(QStringLiteral("nothing like it")), Json::array());

        // The store's notices reach the main window.
        services.stores().expireAllEntries();
        const auto* notice = kit::Notices::current(startup.mainWindow());
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->durationMs(), 3000);
    }
    LogHelper::dispose();
}

TEST(LinuxStartup, DamagedRegistryIsSetAsideAndToldOnce) {
    const QString root = QDir::homePath() + QStringLiteral("/damaged");
    QDir().mkpath(root + QStringLiteral("/support"));
    QFile registry(root + QStringLiteral("/support/tessary.db"));
    ASSERT_TRUE(registry.open(QIODevice::WriteOnly));
    registry.write(QByteArray(8192, '\x5a'));
    registry.close();
    HostSettings settings;
    settings.policyFolder = root + QStringLiteral("/etc");
    settings.supportFolder = root + QStringLiteral("/support");
    settings.telemetryFolder = root + QStringLiteral("/queue");
    settings.configurationPaths =
        ConfigurationParser::Paths{root + QStringLiteral("/support/Config.cfg"), root + QStringLiteral("/none.cfg"),
                                   root + QStringLiteral("/none.ready")};
    SharedPreferences preferences(root + QStringLiteral("/prefs.json"));
    for (const bool firstStart : {true, false}) {
        SCOPED_TRACE(firstStart ? "start that finds the damage" : "next start");
        LinuxStartupServices services(preferences, settings);
        Startup startup(preferences, services);
        ASSERT_EQ(startup.run({}), std::nullopt);
        const auto message = topDialogMessage(startup.mainWindow());
        EXPECT_EQ(message.has_value(), firstStart);
        EXPECT_EQ(startup.trace().contains(QStringLiteral("registryNotice")), firstStart);
        const QStringList aside =
            QDir(root + QStringLiteral("/support")).entryList({QStringLiteral("tessary.db.unreadable-*")});
        ASSERT_EQ(aside.size(), 1);
        if (message) {
            EXPECT_TRUE(message->contains(root + QStringLiteral("/support/") + aside.front()));
        }
        EXPECT_FALSE(services.takeMovedAsideRegistry());  // told once
        EXPECT_TRUE(services.host().registry->createBusinessApplication(BusinessApplication{}));
    }
    LogHelper::dispose();
}
