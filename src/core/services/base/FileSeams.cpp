#include "core/services/base/FileSeams.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace tessary::services {

QFuture<std::optional<QString>> FileSeams::pickFolderSkippingLock(const QString& titleKey) const {
    if (!pickFolder)
        return QtFuture::makeReadyFuture(std::optional<QString>());
    if (setSkipLocked)
        setSkipLocked(true);
    auto skip = setSkipLocked;
    // The skip ends once the picker answers, picked or cancelled, so the lock never stays disabled.
    return pickFolder(titleKey).then([skip](const std::optional<QString>& folder) {
        if (skip)
            skip(false);
        return folder;
    });
}

void FileSeams::show(const QString& textKey, FileNotice kind, int durationMs) const {
    if (notify)
        notify(textKey, kind, durationMs);
}

std::optional<QString> FileSeams::defaultTemporaryFolder() {
    // Decrypted attachments land here: the folder is the user's alone, never another user's folder (or a
    // link) that happens to have the same name in the shared temporary directory.
    const QString path = QDir(QDir::tempPath()).filePath(QStringLiteral("Tessary-") + QString::number(::getuid()));
    if (!QDir().mkpath(path))
        return std::nullopt;
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isDir() || info.ownerId() != ::getuid())
        return std::nullopt;
    if (!QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return std::nullopt;
    return path;
}

}  // namespace tessary::services
