#include "core/state/lock/MainLockBackend.h"

#include "core/host/AppUtils.h"
#include "core/host/StringHelper.h"

namespace tessary {

MainLockBackend::MainLockBackend(SharedPreferences& preferences, AppLockStateNotifier& lockState,
                                 MasterPasswordStore& passwords, WindowsAuthHelper& windowsAuth, Hooks hooks,
                                 QObject* parent)
    : QObject(parent),
      preferences_(preferences),
      lockState_(lockState),
      passwords_(passwords),
      windowsAuth_(windowsAuth),
      hooks_(std::move(hooks)) {
    // Kept so the quick-access window's question can be answered at once.
    windowsAuth_.isWindowsHelloAvailable().then(this, [this](bool available) { platformPromptAvailable_ = available; });
}

std::function<QFuture<void>()> MainLockBackend::forcedSignInCheck(
    std::function<bool()> kestrinBusinessOnline,
    std::function<QFuture<std::optional<models::SystemSettings>>()> fetchFromServer,
    std::function<void()> showForcedSignIn) {
    return [=]() -> QFuture<void> {
        if (!kestrinBusinessOnline || !kestrinBusinessOnline() || !fetchFromServer)
            return QtFuture::makeReadyFuture();
        return fetchFromServer().then([showForcedSignIn](QFuture<std::optional<models::SystemSettings>> answer) {
            std::optional<models::SystemSettings> settings;
            try {
                settings = answer.result();
            } catch (...) {
                return;
            }
            if (settings && settings->forcePromptLogin.value_or(false) && showForcedSignIn)
                showForcedSignIn();
        });
    };
}

bool MainLockBackend::forcedPromptWithoutPlatformPrompt() const {
    return windowsAuth_.isForceWindowsHelloEnabled() && !platformPromptAvailable_;
}

QFuture<LockScreenSetup> MainLockBackend::setup() {
    return windowsAuth_.isWindowsHelloAvailable().then(this, [this](bool available) {
        platformPromptAvailable_ = available;
        LockScreenSetup setup;
        setup.options = AppUtils(preferences_).getLockingOptions();
        setup.platformPromptAvailable = available;
        setup.forcedPromptWithoutPlatformPrompt = windowsAuth_.isForceWindowsHelloEnabled() && !available;
        setup.applicationPasswordMissing = setup.options.usePIN && !passwords_.isSet();
        return setup;
    });
}

void MainLockBackend::storeUnlocked(bool applicationPasswordMissing) {
    AppUtils utils(preferences_);
    LockingOptions options = utils.getUpdatedLockingOptions();
    options.appIsLocked = false;
    if (applicationPasswordMissing && !passwords_.isSet())
        options.usePIN = false;
    utils.setLockingOptions(options);
}

QFuture<void> MainLockBackend::unlock(bool applicationPasswordMissing) {
    storeUnlocked(applicationPasswordMissing);
    QFuture<void> next = QtFuture::makeReadyFuture();
    if (startup_) {
        startup_ = false;
        if (hooks_.loadMainView)
            hooks_.loadMainView();
    } else if (hooks_.forcedSignInCheck) {
        next = hooks_.forcedSignInCheck();
    }
    return next.then(this, [this] { lockState_.setLockApp(); });
}

std::optional<Json> MainLockBackend::answerChannel(const QString& method, const Json& arguments) {
    if (method == QStringLiteral("getLockingOptions"))
        return Json(StringHelper::jsonEncodeSafe(AppUtils(preferences_).getLockingOptions().toJson()).toStdString());
    if (method == QStringLiteral("isForceWindowsHelloEnabledAndNotAvailable"))
        return Json(forcedPromptWithoutPlatformPrompt());
    if (method == QStringLiteral("isApplicationPasswordMissing"))
        return Json(AppUtils(preferences_).getLockingOptions().usePIN && !passwords_.isSet());
    if (method == QStringLiteral("verifyApplicationPassword")) {
        const Json typed = arguments.is_object() ? arguments.value("password", Json()) : Json();
        // The channel answers at once, so this one check runs on the main window's thread.
        return Json(typed.is_string() && passwords_.verifyBlocking(QString::fromStdString(typed.get<std::string>())));
    }
    if (method == QStringLiteral("unlockApp")) {
        const bool missing = arguments.is_object() && arguments.value("applicationPasswordMissing", false) == true;
        storeUnlocked(missing);
        lockState_.setLockApp();
        return Json(true);
    }
    return std::nullopt;
}

}  // namespace tessary
