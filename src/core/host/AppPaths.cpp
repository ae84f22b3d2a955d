#include "core/host/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace tessary {
namespace {

QString ensured(const QString& path) {
    QDir().mkpath(path);
    return path;
}

// The folder name is fixed so the location does not depend on what a test or tool set as the
// application name.
QString underApp(QStandardPaths::StandardLocation location) {
    return QStandardPaths::writableLocation(location) + QStringLiteral("/Tessary");
}

}  // namespace

QString AppPaths::appSupportDir() {
    const QString path = underApp(QStandardPaths::GenericDataLocation);
    makePrivateFolder(path);
    return path;
}

bool AppPaths::makePrivateFolder(const QString& path) {
    if (!QDir().mkpath(path))
        return false;
    constexpr auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    if (QFile::permissions(path) & others)
        return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return true;
}

std::optional<QString> AppPaths::unwritableSupportFolder(const QString& supportFolder) {
    // A probe file that is removed at once: only creating and writing a file proves the folder usable.
    QTemporaryFile probe(supportFolder + QStringLiteral("/.write-probe-XXXXXX"));
    if (QDir().mkpath(supportFolder) && probe.open() && probe.write("1", 1) == 1 && probe.flush())
        return std::nullopt;
    return supportFolder;
}

QString AppPaths::tempDir() {
    return ensured(appSupportDir() + QStringLiteral("/Temp"));
}

QString AppPaths::documentsDir() {
    return ensured(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QString AppPaths::cacheDir() {
    return ensured(underApp(QStandardPaths::GenericCacheLocation));
}

}  // namespace tessary
