#include "core/state/lock/QuickAccessLockBackend.h"

#include "core/host/StringHelper.h"

namespace tessary {

QuickAccessLockBackend::QuickAccessLockBackend(MethodChannel& channel, WindowsAuthHelper& windowsAuth,
                                               std::function<void()> showView, QObject* parent)
    : QObject(parent), channel_(channel), windowsAuth_(windowsAuth), showView_(std::move(showView)) {}

QFuture<bool> QuickAccessLockBackend::askMain(const QString& method, const Json& arguments) {
    return channel_.invoke(0, method, arguments).then(this, [](const std::optional<Json>& answer) {
        return answer && answer->is_boolean() && answer->get<bool>();
    });
}

QFuture<LockScreenSetup> QuickAccessLockBackend::setup() {
    auto setup = std::make_shared<LockScreenSetup>();
    return channel_.invoke(0, QStringLiteral("getLockingOptions"))
        .then(this,
              [this, setup](const std::optional<Json>& answer) {
                  // No answer: every default.
                  if (answer && answer->is_string()) {
                      const auto json =
                          StringHelper::jsonDecodeSafe(QString::fromStdString(answer->get<std::string>()));
                      if (json && json->is_object())
                          setup->options = LockingOptions::fromJson(*json);
                  }
                  return windowsAuth_.isWindowsHelloAvailable();
              })
        .unwrap()
        .then(this,
              [this, setup](bool available) {
                  setup->platformPromptAvailable = available;
                  return askMain(QStringLiteral("isForceWindowsHelloEnabledAndNotAvailable"));
              })
        .unwrap()
        .then(this,
              [this, setup](bool forced) {
                  setup->forcedPromptWithoutPlatformPrompt = forced;
                  return askMain(QStringLiteral("isApplicationPasswordMissing"));
              })
        .unwrap()
        .then(this, [setup](bool missing) {
            setup->applicationPasswordMissing = missing;
            return *setup;
        });
}

QFuture<bool> QuickAccessLockBackend::verifyApplicationPassword(const QString& typed) {
    return askMain(QStringLiteral("verifyApplicationPassword"), Json{{"password", typed.toStdString()}});
}

QFuture<bool> QuickAccessLockBackend::platformPrompt() {
    return channel_.invoke(channel_.windowId(), QStringLiteral("validateBiometricLockToSub"))
        .then(this,
              [](const std::optional<Json>& answer) { return answer && answer->is_boolean() && answer->get<bool>(); });
}

QFuture<void> QuickAccessLockBackend::unlock(bool applicationPasswordMissing) {
    return askMain(QStringLiteral("unlockApp"), Json{{"applicationPasswordMissing", applicationPasswordMissing}})
        .then(this, [this](bool) {
            if (showView_)
                showView_();
        });
}

std::optional<Json> QuickAccessLockBackend::answerChannel(const QString& method, const Json&) {
    if (method == QStringLiteral("validateBiometricLockToSub"))
        return Json(false);
    return std::nullopt;
}

}  // namespace tessary
