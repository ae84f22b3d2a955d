#pragma once

#include "../business/ServiceFixture.h"
#include "core/services/base/FileSeams.h"
#include "support/business/KestrinAttachmentRoutes.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace tessary::test {

// A signed-in space whose file seams answer at once: the folder picker gives `picked` (nothing = cancel),
// notices and the app lock's skip flag are recorded, the temporary folder is one of the test's own.
struct FileFixture : ServiceFixture {
    FileFixture() : picked(downloads.path()) {}

    services::FileSeams seams() {
        services::FileSeams seams;
        seams.pickFolder = [this](const QString&) {
            ++picks;
            return QtFuture::makeReadyFuture(picked);
        };
        seams.notify = [this](const QString& key, services::FileNotice kind, int) {
            notices.append(key);
            kinds.append(kind);
        };
        seams.setSkipLocked = [this](bool skip) { skips.append(skip); };
        seams.temporaryFolder = [this] { return std::optional<QString>(temporary.path()); };
        return seams;
    }

    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList filesIn(const QString& folder) const { return QDir(folder).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir downloads;
    QTemporaryDir temporary;
    std::optional<QString> picked;
    int picks = 0;
    QStringList notices;
    QList<services::FileNotice> kinds;
    QList<bool> skips;
};

}  // namespace tessary::test
