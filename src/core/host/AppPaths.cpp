#include "core/host/AppPaths.h"

#include <QDir>
#include <QStandardPaths>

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
    return ensured(underApp(QStandardPaths::GenericDataLocation));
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
