#include "core/services/business/FileSeams.h"

#include <QDir>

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
    const QString path = QDir(QDir::tempPath()).filePath(QStringLiteral("Tessary"));
    if (!QDir().mkpath(path))
        return std::nullopt;
    return path;
}

}  // namespace tessary::services
