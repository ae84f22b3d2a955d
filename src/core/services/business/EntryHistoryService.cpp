#include "core/services/business/EntryHistoryService.h"

#include "core/crypto/CryptoUtils.h"
#include "core/record/RecordEngine.h"
#include "core/services/business/AnswerBody.h"
#include "core/services/business/BusinessCache.h"
#include "core/services/business/EntryCrypto.h"

#include <algorithm>

namespace tessary::services {
namespace {

using models::DeletedEntry;
using models::Entry;
using models::Log;
using models::SortedLogs;
using net::HttpResponse;

template <typename T>
QList<T> readList(const HttpResponse& response) {
    return response.ok() ? AnswerBody::readableItems<T>(response.body) : QList<T>();
}

template <typename T>
std::optional<T> readOne(const HttpResponse& response) {
    return response.ok() ? AnswerBody::one<T>(response.body) : std::nullopt;
}

template <typename T, typename DateOf>
void newestFirst(QList<T>& list, DateOf dateOf) {
    std::stable_sort(list.begin(), list.end(), [&dateOf](const T& a, const T& b) {
        const auto da = dateOf(a);
        const auto db = dateOf(b);
        if (!da || !db)
            return da.has_value() && !db.has_value();
        return *da > *db;
    });
}

}  // namespace

EntryHistoryService::EntryHistoryService(BusinessContext& context)
    : net::BusinessRequests(context.env, QStringLiteral("/vaults")), ctx_(context) {}

QString EntryHistoryService::entryPath(const QString& vaultId, const char* entries, const QString& entryId) const {
    return path() + QLatin1Char('/') + vaultId + QLatin1Char('/') + QLatin1String(entries) + QLatin1Char('/') + entryId;
}

QFuture<QList<Entry>> EntryHistoryService::getHistory(const QString& vaultId, const QString& entryId) {
    return send("GET", entryPath(vaultId, "Entries", entryId) + QStringLiteral("/history"))
        .then(ctx_.env.context, [](const HttpResponse& response) { return readList<Entry>(response); });
}

QFuture<bool> EntryHistoryService::clearHistory(const QString& vaultId, const QString& entryId) {
    return send("DELETE", entryPath(vaultId, "Entries", entryId) + QStringLiteral("/history"))
        .then(ctx_.env.context, [](const HttpResponse& response) { return response.ok(); });
}

QFuture<std::optional<QString>> EntryHistoryService::resolveSensitiveHistory(const QString& vaultId,
                                                                             const QString& entryId,
                                                                             const QString& version,
                                                                             const std::optional<QString>& secret) {
    using Result = std::optional<QString>;
    if (!secret || secret->isEmpty())
        return QtFuture::makeReadyFuture(Result());
    const auto document = AnswerBody::parse(secret->toUtf8());
    if (!document || !document->is_object() || !document->contains("Type") || !document->contains("Data") ||
        !(*document)["Data"].is_string())
        return QtFuture::makeReadyFuture(Result());
    const Json& type = (*document)["Type"];
    const bool password = type.is_number() && type.get<double>() == 1;
    const QString data = QString::fromStdString((*document)["Data"].get<std::string>());
    const char* keyName = password ? "passwordKey" : "sensitiveKey";
    const QString keyPath = entryPath(vaultId, "Entries", entryId) + QStringLiteral("/history/") + version +
                            QLatin1Char('/') +
                            (password ? QStringLiteral("password-key") : QStringLiteral("sensitive-key"));
    return send("GET", keyPath).then(ctx_.env.context, [data, keyName](const HttpResponse& response) -> Result {
        if (!response.ok())
            return std::nullopt;
        const auto answer = AnswerBody::parse(response.body);
        if (!answer || !answer->is_object() || !answer->contains(keyName) || !(*answer)[keyName].is_string())
            return std::nullopt;
        const auto key = CryptoUtils::fromBase64(QString::fromStdString((*answer)[keyName].get<std::string>()));
        if (!key || key->isEmpty())
            return std::nullopt;
        return CryptoUtils::decryptText(data, *key);
    });
}

QFuture<std::optional<models::DecryptedEntry>> EntryHistoryService::restoreEntryVersion(const QString& vaultId,
                                                                                        const Entry& version) {
    using Result = std::optional<models::DecryptedEntry>;
    if (!version.id)
        return QtFuture::makeReadyFuture(Result());
    const auto space = resolveSpace();
    const QByteArray body = QByteArray::fromStdString(record::toJson(version).dump());
    BusinessContext* ctx = &ctx_;
    return send("PUT", entryPath(vaultId, "entries", *version.id), body, space)
        .then(ctx_.env.context, [ctx, space, vaultId](const HttpResponse& response) -> Result {
            const auto saved = readOne<Entry>(response);
            if (!saved)
                return std::nullopt;
            const auto spaceId = space ? space->id : std::nullopt;
            models::DecryptedEntry restored =
                EntryCrypto::buildEntryWithDecryptedData(*saved, ctx->companyKey(spaceId));
            if (ctx->store && spaceId)
                ctx->store->putEntry(*spaceId, vaultId, *saved);
            return restored;
        });
}

QFuture<QList<Log>> EntryHistoryService::getEntryLogs(const QString& vaultId, const QString& entryId) {
    const auto space = resolveSpace();
    const auto key = ctx_.companyKey(space ? space->id : std::nullopt);
    return send("GET", entryPath(vaultId, "entries", entryId) + QStringLiteral("/logs"), {}, space)
        .then(ctx_.env.context, [key](const HttpResponse& response) {
            QList<Log> logs = readList<Log>(response);
            for (Log& log : logs) {
                if (!log.data)
                    continue;
                log.data = key ? CryptoUtils::decryptText(*log.data, *key) : std::nullopt;
            }
            sortNewestFirst(logs);
            return logs;
        });
}

QFuture<QList<Log>> EntryHistoryService::getLogs(const QString& vaultId) {
    return send("GET", path() + QLatin1Char('/') + vaultId + QStringLiteral("/logs"))
        .then(ctx_.env.context, [](const HttpResponse& response) {
            QList<Log> logs = readList<Log>(response);
            sortNewestFirst(logs);
            return logs;
        });
}

QString EntryHistoryService::sortedLogsQuery(const std::optional<QDate>& endDate,
                                             const std::optional<QString>& lastTick,
                                             const std::optional<QDate>& startDate) {
    static const QString kFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    QString query;
    if (startDate && endDate && startDate->isValid() && endDate->isValid()) {
        query = QStringLiteral("?startDate=") + QDateTime(*startDate, QTime(0, 0)).toString(kFormat) +
                QStringLiteral("&endDate=") + QDateTime(endDate->addDays(1), QTime(0, 0)).toString(kFormat);
    }
    if (lastTick)
        query += (query.isEmpty() ? QStringLiteral("?lastTick=") : QStringLiteral("&lastTick=")) + *lastTick;
    return query;
}

QFuture<std::optional<SortedLogs>> EntryHistoryService::getSortedLogs(const QString& vaultId,
                                                                      const std::optional<QDate>& endDate,
                                                                      const std::optional<QString>& lastTick,
                                                                      const std::optional<QDate>& startDate) {
    return send("GET", path() + QLatin1Char('/') + vaultId + QStringLiteral("/sorted-logs") +
                           sortedLogsQuery(endDate, lastTick, startDate))
        .then(ctx_.env.context, [](const HttpResponse& response) { return readOne<SortedLogs>(response); });
}

QFuture<std::optional<SortedLogs>> EntryHistoryService::getSessionLogs(const QString& sessionId) {
    return send("GET", QStringLiteral("/users/session-logs/") + sessionId)
        .then(ctx_.env.context, [](const HttpResponse& response) { return readOne<SortedLogs>(response); });
}

QFuture<std::optional<QString>> EntryHistoryService::sendConnectionLogEntity(
    const QString& vaultId, const std::optional<QString>& entryId, const schema::ConnectionLogEntity& entity) {
    using Result = std::optional<QString>;
    if (!entryId || entryId->isEmpty())
        return QtFuture::makeReadyFuture(Result());
    const auto space = resolveSpace();
    const auto key = ctx_.companyKey(space ? space->id : std::nullopt);
    // The prompt's answers may hold personal details: they travel only encrypted with the company key.
    const auto sealed =
        key ? CryptoUtils::encryptToBase64(QByteArray::fromStdString(record::toJson(entity).dump()), *key)
            : std::nullopt;
    if (!sealed)
        return QtFuture::makeReadyFuture(Result());
    Json body = Json::object();
    body["connectionLogEntityData"] = sealed->toStdString();
    body["permissonType"] = 5;
    return send("POST",
                entryPath(vaultId, "entries", *entryId) + QStringLiteral("/password-key-permission-with-prompt"),
                QByteArray::fromStdString(body.dump()), space)
        .then(ctx_.env.context, [](const HttpResponse& response) -> Result {
            if (!response.ok())
                return std::nullopt;
            return response.text();
        });
}

QFuture<QList<DeletedEntry>> EntryHistoryService::getDeletedEntries(const QString& vaultId) {
    return send("GET", path() + QLatin1Char('/') + vaultId + QStringLiteral("/deleted-entries"))
        .then(ctx_.env.context, [](const HttpResponse& response) {
            QList<DeletedEntry> entries = readList<DeletedEntry>(response);
            sortNewestFirst(entries);
            return entries;
        });
}

QFuture<bool> EntryHistoryService::deleteEntryPermanently(const QString& vaultId, const QString& entryId) {
    return send("DELETE", path() + QLatin1Char('/') + vaultId + QStringLiteral("/deleted-entries/") + entryId)
        .then(ctx_.env.context, [](const HttpResponse& response) { return response.ok(); });
}

QFuture<bool> EntryHistoryService::restoreEntry(const DeletedEntry& deleted, const QString& vaultId) {
    if (!deleted.entryId || deleted.entryId->isEmpty())
        return QtFuture::makeReadyFuture(false);
    return send("POST", entryPath(vaultId, "Entries", *deleted.entryId) + QStringLiteral("/restore-deleted"), "\"\"")
        .then(ctx_.env.context, [](const HttpResponse& response) { return response.ok(); });
}

void EntryHistoryService::sortNewestFirst(QList<Log>& logs) {
    newestFirst(logs, [](const Log& log) { return log.dateTime; });
}

void EntryHistoryService::sortNewestFirst(QList<DeletedEntry>& entries) {
    newestFirst(entries, [](const DeletedEntry& entry) {
        return entry.audit ? entry.audit->createdDate : std::optional<DateTime>();
    });
}

}  // namespace tessary::services
