#include "core/state/lock/WindowsAuthHelper.h"

#include "core/host/LogHelper.h"
#include "core/i18n/Translate.h"

#include <QFuture>

#include <exception>
#include <memory>

namespace tessary {

namespace {

QString errorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
    }
    return QStringLiteral("unknown error");
}

}  // namespace

WindowsAuthHelper::WindowsAuthHelper(LocalAuth& localAuth, OsLogon& osLogon, std::function<bool()> forcePromptPolicy,
                                     QObject* parent)
    : QObject(parent), localAuth_(localAuth), osLogon_(osLogon), forcePromptPolicy_(std::move(forcePromptPolicy)) {}

QFuture<bool> WindowsAuthHelper::isWindowsHelloAvailable() {
    // Any error on the way is logged and answered as "not available".
    auto failed = [](const std::exception_ptr& error) {
        LogHelper::writeInLog(QStringLiteral("Error while trying to check if Windows Hello is available: ") %
                              errorText(error));
        return QtFuture::makeReadyFuture(false);
    };
    auto supported = localAuth_.isDeviceSupported();
    auto biometrics = localAuth_.canCheckBiometrics();
    return supported
        .then(this,
              [this, biometrics, failed](QFuture<bool> device) mutable -> QFuture<bool> {
                  return biometrics
                      .then(this,
                            [this, device, failed](QFuture<bool> strong) -> QFuture<bool> {
                                try {
                                    if (!device.result() || !strong.result())
                                        return QtFuture::makeReadyFuture(false);
                                } catch (...) {
                                    return failed(std::current_exception());
                                }
                                return localAuth_.getAvailableBiometrics()
                                    .then(this,
                                          [failed](QFuture<QList<BiometricKind>> kinds) -> QFuture<bool> {
                                              try {
                                                  return QtFuture::makeReadyFuture(!kinds.result().isEmpty());
                                              } catch (...) {
                                                  return failed(std::current_exception());
                                              }
                                          })
                                    .unwrap();
                            })
                      .unwrap();
              })
        .unwrap();
}

QFuture<bool> WindowsAuthHelper::authenticateWindowsHello() {
    return isWindowsHelloAvailable()
        .then(this,
              [this](bool available) -> QFuture<bool> {
                  if (!available)
                      return QtFuture::makeReadyFuture(false);
                  return localAuth_.authenticate(translate(QStringLiteral("ApplicationPasswordMode_WindowsHello")))
                      .then(this, [](QFuture<bool> answer) {
                          try {
                              return answer.result();
                          } catch (...) {
                              LogHelper::writeInLog(
                                  QStringLiteral("Error while trying to authenticate user with Windows Hello ") %
                                  errorText(std::current_exception()));
                              return false;
                          }
                      });
              })
        .unwrap();
}

QFuture<bool> WindowsAuthHelper::validateBiometricLock(std::optional<bool> enabled) {
    if (enabled != true)
        return QtFuture::makeReadyFuture(false);
    return authenticateWindowsHello();
}

}  // namespace tessary
