#include "core/platform/ProtectedFileMap.h"

#include "core/platform/DataProtector.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

#include <map>
#include <memory>
#include <mutex>

namespace tessary {

namespace {

constexpr int kLockWaitMs = 15000;

// QLockFile guards against other processes; threads of this process also meet on one mutex per file.
std::mutex& pathMutex(const QString& path) {
    static std::mutex registryMutex;
    static std::map<QString, std::unique_ptr<std::mutex>> mutexes;
    std::lock_guard guard(registryMutex);
    auto& slot = mutexes[path];
    if (!slot)
        slot = std::make_unique<std::mutex>();
    return *slot;
}

Json textMembers(const Json& object) {
    Json map = Json::object();
    for (const auto& [key, value] : object.items()) {
        if (value.is_string())
            map[key] = value;
    }
    return map;
}

}  // namespace

ProtectedFileMap::ProtectedFileMap(QString filePath, DataProtector& protector)
    : filePath_(std::move(filePath)), protector_(protector) {}

ProtectedFileMap::Outcome ProtectedFileMap::read(const std::function<void(const Json&)>& reader) const {
    return locked(
        [&](Json& map) {
            reader(map);
            return false;
        },
        false);
}

ProtectedFileMap::Outcome ProtectedFileMap::update(const std::function<bool(Json&)>& change) {
    return locked(change, true);
}

ProtectedFileMap::Outcome ProtectedFileMap::locked(const std::function<bool(Json&)>& work, bool mayWrite) const {
    Outcome outcome;
    const QFileInfo info(filePath_);
    if (!QDir().mkpath(info.absolutePath())) {
        return {false, QStringLiteral("cannot create the folder of ") + info.fileName(), {}};
    }
    std::lock_guard threadGuard(pathMutex(info.absoluteFilePath()));
    QLockFile lock(filePath_ + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMs))
        return {
            false, QStringLiteral("the file ") + info.fileName() + QStringLiteral(" is locked by another process"), {}};

    Json map = Json::object();
    QFile file(filePath_);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            return {false, QStringLiteral("cannot read ") + info.fileName(), {}};
        const QByteArray sealed = file.readAll();
        file.close();
        const auto plain = protector_.unprotect(sealed);
        // Without the key the file may well be intact: it stays where it is and nothing is written over it.
        if (!plain && !protector_.keyAvailable())
            return {false, QStringLiteral("the data protection key is not available"), {}};
        Json parsed;
        if (plain)
            parsed = Json::parse(plain->toStdString(), nullptr, false);
        if (!plain || !parsed.is_object()) {
            const QString aside = filePath_ + QStringLiteral(".unreadable-") +
                                  QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmsszzz"));
            if (!QFile::rename(filePath_, aside))
                return {false,
                        QStringLiteral("cannot move the unreadable file ") + info.fileName() + QStringLiteral(" aside"),
                        {}};
            outcome.error = plain ? QStringLiteral("the content is not a JSON object")
                                  : QStringLiteral("the file cannot be unsealed");
            outcome.movedAsideTo = aside;
        } else {
            map = textMembers(parsed);
        }
    }

    if (!work(map) || !mayWrite)
        return outcome;

    const auto sealed = protector_.protect(QByteArray::fromStdString(map.dump()));
    if (!sealed)
        return {false, QStringLiteral("the data protection key is not available"), outcome.movedAsideTo};
    QSaveFile out(filePath_);
    if (!out.open(QIODevice::WriteOnly))
        return {false, QStringLiteral("cannot write ") + info.fileName(), outcome.movedAsideTo};
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (out.write(*sealed) != sealed->size() || !out.commit())
        return {false, QStringLiteral("cannot write ") + info.fileName(), outcome.movedAsideTo};
    return outcome;
}

}  // namespace tessary
