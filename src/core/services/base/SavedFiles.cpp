#include "core/services/base/SavedFiles.h"

#include "core/host/LogHelper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace tessary::services {

QString SavedFiles::safeFileName(const QString& name, const QString& fallback) {
    QString last = name;
    const qsizetype cut = std::max(last.lastIndexOf(QLatin1Char('/')), last.lastIndexOf(QLatin1Char('\\')));
    if (cut >= 0)
        last = last.mid(cut + 1);
    QString clean;
    clean.reserve(last.size());
    for (const QChar c : last)
        if (c.unicode() >= 0x20 && c.unicode() != 0x7f)
            clean.append(c);
    clean = clean.trimmed();
    if (clean.isEmpty() || clean == QStringLiteral(".") || clean == QStringLiteral(".."))
        return fallback;
    return clean;
}

QString SavedFiles::uniqueFilePath(const std::optional<QString>& folder, const QString& fileName) {
    if (!folder || folder->isEmpty())
        return {};
    QDir dir(*folder);
    if (!dir.exists() && !QDir().mkpath(*folder))
        return {};
    const QString name = safeFileName(fileName);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot >= 0 ? name.left(dot) : name;
    const QString extension = dot >= 0 ? name.mid(dot) : QString();
    QString path = dir.filePath(name);
    for (int counter = 1; QFileInfo::exists(path); ++counter)
        path = dir.filePath(base + QStringLiteral(" (") + QString::number(counter) + QStringLiteral(")") + extension);
    return path;
}

std::optional<QString> SavedFiles::writeUnique(const QString& folder, const QString& fileName,
                                               const std::optional<QByteArray>& bytes) {
    // A file that appears between the choice of a free name and the write is never replaced: the name is
    // taken only when the file can be created new, else the next free name is tried.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString path = uniqueFilePath(folder, fileName);
        if (path.isEmpty())
            return std::nullopt;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (QFileInfo::exists(path))
                continue;
            LogHelper::writeInLog(QStringLiteral("Error saving file: ") + file.errorString());
            return std::nullopt;
        }
        const bool written = !bytes || file.write(*bytes) == bytes->size();
        file.close();
        if (written && file.error() == QFileDevice::NoError)
            return path;
        LogHelper::writeInLog(QStringLiteral("Error saving file: ") + file.errorString());
        file.remove();
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace tessary::services
