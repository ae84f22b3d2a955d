#include "core/host/OpenSearchQueue.h"

#include "core/host/LogHelper.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>

namespace tessary {

namespace {

QString lockPath(const QString& folder) {
    return folder + QStringLiteral("/.queue.lock");
}

}  // namespace

OpenSearchQueue::OpenSearchQueue(QString folder) : folder_(std::move(folder)) {}

bool OpenSearchQueue::writeOpenSearchEvent(const Json& event, const QString& fileName) {
    if (!QDir().mkpath(folder_)) {
        LogHelper::log(QStringLiteral("Error writing OpenSearch data: cannot create the queue folder"));
        return false;
    }
    QLockFile lock(lockPath(folder_));
    if (!lock.tryLock(10000)) {
        LogHelper::log(QStringLiteral("Error writing OpenSearch data: the queue is locked"));
        return false;
    }
    const QString path = folder_ + QLatin1Char('/') + fileName;
    Json events = Json::array();
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = existing.readAll();
        Json parsed = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
        if (parsed.is_array())
            events = std::move(parsed);
        existing.close();
    }
    events.push_back(event);
    QSaveFile out(path);
    const QByteArray bytes = QByteArray::fromStdString(events.dump());
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        LogHelper::log(QStringLiteral("Error writing OpenSearch data: ") + out.errorString());
        return false;
    }
    return true;
}

std::optional<std::vector<EventIndex>> OpenSearchQueue::readOpenSearchEvents() {
    std::vector<EventIndex> indices;
    QDir dir(folder_);
    if (!dir.exists())
        return indices;
    QLockFile lock(lockPath(folder_));
    if (!lock.tryLock(10000)) {
        LogHelper::log(QStringLiteral("Error reading OpenSearch data: the queue is locked"));
        return std::nullopt;
    }
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (name.startsWith(QLatin1Char('.')))
            continue;
        const QString path = dir.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            file.close();
            const Json parsed = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
            if (parsed.is_array() && !parsed.empty())
                indices.push_back({name, std::vector<Json>(parsed.begin(), parsed.end())});
        }
        if (!QFile::remove(path))
            LogHelper::log(QStringLiteral("Error deleting OpenSearch data: ") + name);
    }
    return indices;
}

}  // namespace tessary
