#include "app/Startup.h"

#include "app/SharedKitPreferences.h"
#include "core/i18n/Translate.h"
#include "ui/kit/Dialogs.h"
#include "ui/kit/Theme.h"

#include "app/MainWindowLock.h"
#include "core/host/AppUtils.h"
#include "core/host/EnvironmentFile.h"
#include "core/host/LogHelper.h"
#include "core/host/StringHelper.h"
#include "core/host/WindowGeometry.h"
#include "core/services/business/UserServiceV3.h"
#include "core/services/shared/TessaryServices.h"
#include "core/state/frame/DesktopMenuBarController.h"
#include "core/state/space/OfflineNotifier.h"
#include "ui/desktop/frame/DesktopBaseView.h"
#include "ui/desktop/frame/DesktopMainWindow.h"
#include "ui/desktop/frame/MainContentViews.h"
#include "ui/desktop/menubar/MenuBarWiring.h"
#include "ui/desktop/menubar/SpaceForms.h"
#include "ui/tray/QuickAccessWindow.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>

// Resources of a static library must be registered by name, outside any namespace.
static void initAppResources() {
    Q_INIT_RESOURCE(app);
}

namespace tessary {
namespace {

const QString kCreateSubWindow = QStringLiteral("create_sub_window");

}  // namespace

int Startup::currentTreeviewSize = 0;

Startup::Startup(SharedPreferences& preferences, StartupServices& services)
    : preferences_(preferences), services_(services) {
    sinceStart_.start();
}

Startup::~Startup() = default;

QLocale Startup::detectPlatformLanguage(const std::optional<QString>& languageCode,
                                        const std::optional<QString>& countryCode) {
    if (languageCode && !languageCode->isEmpty()) {
        const QString name =
            countryCode && !countryCode->isEmpty() ? *languageCode + QLatin1Char('_') + *countryCode : *languageCode;
        return QLocale(name);
    }
    const QString preferred = AppUtils::getDesktopPreferredLanguage();
    if (preferred.size() > 1 && preferred.contains(QLatin1Char('_')))
        return QLocale(preferred.section(QLatin1Char('_'), 0, 0) + QLatin1Char('_') +
                       preferred.section(QLatin1Char('_'), 1));
    return QLocale(QStringLiteral("en_US"));
}

std::optional<int> Startup::run(const QStringList& arguments) {
    initAppResources();
    step(QStringLiteral("preferences"));
    // The environment file ships with the application; it only carries feature flags.
    if (EnvironmentFile::loadBundled())
        step(QStringLiteral("environment"));
    std::optional<int> exitCode;
    if (arguments.value(0) == QStringLiteral("multi_window"))
        runSubWindow(arguments.value(1).toInt(), arguments.value(2));
    else
        exitCode = runMainWindow();
    if (!exitCode)
        startWorkerPool();
    return exitCode;
}

void Startup::startWorkerPool() {
    // One worker per processor but one, started lazily by the pool when a task first needs it.
    QThreadPool::globalInstance()->setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
    step(QStringLiteral("workerPool"));
}

void Startup::runSubWindow(int windowId, const QString& argumentText) {
    step(QStringLiteral("subWindow"));
    Json arguments = Json::object();
    if (!argumentText.isEmpty())
        if (const auto decoded = StringHelper::jsonDecodeSafe(argumentText); decoded && decoded->is_object())
            arguments = *decoded;
    const bool create = std::any_of(arguments.begin(), arguments.end(), [](const Json& value) {
        return value.is_string() && value.get<std::string>() == kCreateSubWindow.toStdString();
    });
    if (!create)
        return;
    services_.loadPolicies();
    step(QStringLiteral("policies"));
    locale_ = detectPlatformLanguage(preferences_.getString(QStringLiteral("languageCode")),
                                     preferences_.getString(QStringLiteral("countryCode")));
    i18n::activateLocale(preferences_.getString(QStringLiteral("languageCode")).value_or(QString()),
                         preferences_.getString(QStringLiteral("countryCode")).value_or(QString()));
    quickAccess_ = std::make_unique<QuickAccessWindow>(windowId > 0 ? windowId : 1, preferences_);
    SharedKitPreferences kitPreferences(preferences_);
    kit::Theme::application().setMode(kit::Theme::storedMode(kitPreferences));
    kit::Theme::application().applyTo(quickAccess_.get());
    services_.createQuickAccessContext(quickAccess_.get());
    step(QStringLiteral("quickAccessView"));
}

std::optional<int> Startup::runMainWindow() {
    // A second start must not touch the running instance's state (configuration import, stored window
    // and lock flags), so it hands over before anything else.
    singleInstance_ = std::make_unique<SingleInstance>();
    if (!singleInstance_->claim()) {
        step(QStringLiteral("handedOver"));
        return 0;
    }
    step(QStringLiteral("singleInstance"));
    warnIfSupportFolderUnwritable();

    services_.initHostedBackend();
    step(QStringLiteral("hostedBackend"));
    if (services_.registerUrlScheme())
        step(QStringLiteral("urlScheme"));
    services_.loadPolicies();
    step(QStringLiteral("policies"));
    if (!services_.policyDisableAutoUpdater()) {
        services_.startUpdater();
        step(QStringLiteral("updater"));
    }
    if (!preferences_.getBool(QStringLiteral("configDone")).value_or(false)) {
        step(QStringLiteral("configImport"));
        if (services_.importConfiguration())
            preferences_.setBool(QStringLiteral("configDone"), true);
    }

    const QSize size = WindowGeometry::startupSize(preferences_.getDouble(QStringLiteral("windowWidth")),
                                                   preferences_.getDouble(QStringLiteral("windowHeight")),
                                                   services_.focusedMonitorSize());
    preferences_.remove(QStringLiteral("windowFullScreen"));
    const bool maximized = preferences_.getBool(QStringLiteral("windowMaximized")).value_or(false);

    LogHelper::createLogFile();
    LogHelper::init();
    LogHelper::writeInLog(QStringLiteral("Tessary started"));
    step(QStringLiteral("log"));

    mainChannel_ = std::make_unique<MethodChannel>(0);
    mainWindow_ = std::make_unique<DesktopMainWindow>(preferences_, *mainChannel_);
    mainWindow_->setMinimumSize(WindowGeometry::kMinimumSize);
    SharedKitPreferences kitPreferences(preferences_);
    kit::Theme::application().setMode(kit::Theme::storedMode(kitPreferences));
    kit::Theme::application().applyTo(mainWindow_.get());
    mainWindow_->resize(size);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        mainWindow_->move(screen->availableGeometry().center() - mainWindow_->rect().center());
    if (maximized)
        mainWindow_->showMaximized();
    else
        mainWindow_->show();
    mainWindow_->activateWindow();
    step(QStringLiteral("window"));
    mainChannel_->setHandler([this](const QString& method, const Json& arguments) -> Json {
        if (lock_) {
            if (auto answer = lock_->answerChannel(method, arguments))
                return *answer;
        }
        if (method == QStringLiteral("getMainWindowSize"))
            return {{"width", mainWindow_->width()}, {"height", mainWindow_->height()}};
        if (method == QStringLiteral("getAllQuickAccessEntriesForAppAndKeyword")) {
            // The keyword comes alone or as {"keyword": ...}.
            const Json keyword = arguments.is_object() ? arguments.value("keyword", Json()) : arguments;
            return services_.answerQuickAccessSearch(
                keyword.is_string() ? QString::fromStdString(keyword.get<std::string>()) : QString());
        }
        return {};
    });

    services_.openObjectStores();
    step(QStringLiteral("objectStores"));
    currentTreeviewSize = static_cast<int>(preferences_.getInt(QStringLiteral("treeviewSize")).value_or(0));
    const auto languageCode = preferences_.getString(QStringLiteral("languageCode"));
    const auto countryCode = preferences_.getString(QStringLiteral("countryCode"));
    preferences_.setBool(QStringLiteral("skipLockedView"), false);

    AppUtils utils(preferences_);
    LockingOptions options = utils.getLockingOptions();
    if (!services_.canUseBiometrics() && options.useBiometric) {
        options.useBiometric = false;
        options.appIsLocked = false;
        utils.setLockingOptions(options);
    }
    locale_ = detectPlatformLanguage(languageCode, countryCode);
    i18n::activateLocale(languageCode.value_or(QString()), countryCode.value_or(QString()));
    services_.readSelectedSpace();
    step(QStringLiteral("selectedSpace"));
    checkFirstOpened();
    if (services_.policyForceWindowsHello()) {
        options.resetAuthentificationOptions();
        options.useBiometric = true;
    }
    options.appIsLocked = options.anyUnlockMethod();
    utils.setLockingOptions(options);
    step(QStringLiteral("lockingOptions"));

    services_.initCloudClient();
    LogHelper::createLogFile();
    services_.initTray();
    step(QStringLiteral("tray"));
    services_.startCrashReporter();
    step(QStringLiteral("userInterface"));
    services_.createImportExportKey();
    services_.createDraevoKey();
    step(QStringLiteral("startupKeys"));
    services_.createWindowServices(mainWindow_.get());
    step(QStringLiteral("windowServices"));
    if (state::WindowContext* context = services_.windowContext()) {
        auto* frame = new DesktopBaseView(*context, mainWindow_->events(), services_.mainContentLoader());
        mainWindow_->setFrame(frame);
        // The forms live with the frame whose views and bar open them.
        auto* forms = new SpaceForms(*context, mainWindow_.get(), frame);
        installDesktopMenuBar(*context, frame->menuBarArea(), mainWindow_.get(), *forms);
        installSpaceStatusViews(*context, *frame, *forms);
        MainContentViews::install(*context, *frame, mainWindow_.get());
        // Before the event loop paints the window, so a locked start never shows what is behind the lock. The
        // lock screen covers the middle area only: the title bar and the status bar stay.
        MainLockBackend::Hooks lockHooks;
        lockHooks.loadMainView = [frame, context] {
            frame->viewNotifier().loadView(context->menuBar().currentApplicationType());
        };
        // After a later unlock, an online Kestrin Business space asks its server whether a fresh sign-in is due.
        state::DesktopMenuBarController* menuBar = &context->menuBar();
        state::OfflineNotifier* offline = &context->offlineNotifier();
        services::TessaryServices* registry = &context->registry();
        lockHooks.forcedSignInCheck = MainLockBackend::forcedSignInCheck(
            [menuBar, offline, registry] {
                const BusinessApplication* space = menuBar->currentKestrin();
                return space && !space->isAppPersonal() && !registry->isDraevo() && !offline->isOffline();
            },
            [registry] {
                return registry->businessServices.systemSettingsService->getSystemSettings(std::nullopt, true);
            },
            [frame] {
                state::LoadOptions prompt;
                prompt.lockedSpaceReason = models::LockedSpaceReason::ForcePromptLogin;
                frame->viewNotifier().loadView(ApplicationType::PasswordKestrin, prompt);
            });
        lock_ = std::make_unique<MainWindowLock>(mainWindow_.get(), preferences_, *context, std::move(lockHooks),
                                                 frame->middle(),
                                                 [frame] { return QList<QWidget*>{frame->middleContent()}; });
        // Once the window has had its first layout.
        QTimer::singleShot(0, frame, [frame] { frame->afterFirstLayout(); });
        QObject::connect(&mainWindow_->events(), &MainWindowEvents::appLocked, &lock_->lockState(),
                         &AppLockStateNotifier::setLockApp);
        step(QStringLiteral("appLock"));
    }
    tellOfMovedAsideRegistry();
    createSubWindow();
    // Once the window has had its first layout.
    QTimer::singleShot(0, mainWindow_.get(), [this] { services_.reportStartup(sinceStart_.elapsed()); });
    return std::nullopt;
}

void Startup::warnIfSupportFolderUnwritable() {
    const auto folder = services_.unwritableSupportFolder();
    if (!folder)
        return;
    LogHelper::log(QStringLiteral("The support folder cannot be written: ") + *folder);
    // No window and no language yet: the message needs the user's language first.
    i18n::activateLocale(preferences_.getString(QStringLiteral("languageCode")).value_or(QString()),
                         preferences_.getString(QStringLiteral("countryCode")).value_or(QString()));
    services_.showStartupMessage(translate(QStringLiteral("SupportFolderNotWritable"), QStringList{*folder}));
    step(QStringLiteral("unwritableFolder"));
}

void Startup::tellOfMovedAsideRegistry() {
    const auto aside = services_.takeMovedAsideRegistry();
    if (!aside)
        return;
    auto* text = new QLabel(translate(QStringLiteral("RegistryFileWasDamaged"), QStringList{*aside}));
    text->setObjectName(QStringLiteral("message"));
    text->setProperty("kitRole", QStringLiteral("message"));
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);  // the path can be copied
    kit::MessageDialogOptions options;
    options.contentWidget = text;
    options.showCancel = false;
    options.width = 450;
    kit::showMessageDialog(mainWindow_.get(), options);
    step(QStringLiteral("registryNotice"));
}

void Startup::checkFirstOpened() {
    const bool firstStart = !services_.hasAnySpace() && !preferences_.contains(QStringLiteral("firstOpened"));
    preferences_.setBool(QStringLiteral("firstOpened"), firstStart);
}

void Startup::createSubWindow() {
    if (!MethodChannel::subWindowIds().isEmpty())
        return;
    const int id = MethodChannel::nextWindowId();
    // The sub-window has its own preferences object over the same store: the windows share no state.
    subWindowPreferences_ = std::make_unique<SharedPreferences>(preferences_.filePath());
    Startup sub(*subWindowPreferences_, services_);
    sub.runSubWindow(id, StringHelper::jsonEncodeSafe(Json{{"args1", kCreateSubWindow.toStdString()}}));
    quickAccess_ = std::move(sub.quickAccess_);
    if (!quickAccess_)
        return;
    preferences_.setInt(QStringLiteral("quickAccessWindowId"), id);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        quickAccess_->move(screen->availableGeometry().center() - quickAccess_->rect().center());
    quickAccess_->hide();
    step(QStringLiteral("quickAccessWindow"));
}

}  // namespace tessary
