#include "core/platform/LocalAuth.h"

#include <QFuture>

namespace tessary {

QFuture<bool> LinuxLocalAuth::isDeviceSupported() {
    return QtFuture::makeReadyFuture(false);
}

QFuture<bool> LinuxLocalAuth::canCheckBiometrics() {
    return QtFuture::makeReadyFuture(false);
}

QFuture<QList<BiometricKind>> LinuxLocalAuth::getAvailableBiometrics() {
    return QtFuture::makeReadyFuture(QList<BiometricKind>{});
}

QFuture<bool> LinuxLocalAuth::authenticate(const QString&) {
    return QtFuture::makeReadyFuture(false);
}

}  // namespace tessary
