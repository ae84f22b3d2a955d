#pragma once

#include "core/models/DecryptedEntry.h"
#include "core/models/business/DeletedEntry.h"
#include "core/models/business/Entry.h"
#include "core/models/business/Log.h"
#include "core/net/BusinessRequests.h"
#include "core/schema/ConnectionLogEntity.h"
#include "core/services/business/BusinessContext.h"

#include <QDate>
#include <QFuture>
#include <QList>
#include <QString>

#include <optional>

namespace tessary::services {

// What a Kestrin Business instance keeps about the past of entries ("/vaults"): the versions of an entry and
// the secrets each held, restoring a version, the activity logs of an entry, a vault and a session, the
// prompt notice that releases a password, and a vault's recycle bin. Every call works on the current space
// (its address, token and company key). Nothing raises: failures give empty lists, nothing or false.
class EntryHistoryService : public net::BusinessRequests {
public:
    explicit EntryHistoryService(BusinessContext& context);

    BusinessContext& context() const { return ctx_; }

    // ---- versions ----
    // The versions in the instance's order, data still encrypted.
    QFuture<QList<models::Entry>> getHistory(const QString& vaultId, const QString& entryId);
    QFuture<bool> clearHistory(const QString& vaultId, const QString& entryId);
    // The plain secret a version held: `secret` is the protected value {"Type", "Data"} as stored in that
    // version; the key of its type is asked for that version.
    QFuture<std::optional<QString>> resolveSensitiveHistory(const QString& vaultId, const QString& entryId,
                                                            const QString& version,
                                                            const std::optional<QString>& secret);
    // Sends the version as it came from the history; the saved entry is decrypted, stored locally and returned.
    QFuture<std::optional<models::DecryptedEntry>> restoreEntryVersion(const QString& vaultId,
                                                                       const models::Entry& version);

    // ---- logs ----
    // The entry's logs, newest first, with "data" decrypted (a log whose data does not decrypt keeps none).
    QFuture<QList<models::Log>> getEntryLogs(const QString& vaultId, const QString& entryId);
    // The vault's logs, newest first, as they come.
    QFuture<QList<models::Log>> getLogs(const QString& vaultId);
    // One page of the vault's logs. The date bounds are used only when both are given (the whole end day is
    // included); the first page is asked without a tick, the next with the answer's "lastTick".
    QFuture<std::optional<models::SortedLogs>> getSortedLogs(const QString& vaultId,
                                                             const std::optional<QDate>& endDate,
                                                             const std::optional<QString>& lastTick,
                                                             const std::optional<QDate>& startDate);
    QFuture<std::optional<models::SortedLogs>> getSessionLogs(const QString& sessionId);
    // The query of a sorted-logs request ("" when neither bound pair nor tick is given).
    static QString sortedLogsQuery(const std::optional<QDate>& endDate, const std::optional<QString>& lastTick,
                                   const std::optional<QDate>& startDate);

    // ---- prompts ----
    // Files the prompt a user answered before a password is released; the answer (the password key) comes
    // back unchanged. Nothing without an entry id or on refusal.
    QFuture<std::optional<QString>> sendConnectionLogEntity(const QString& vaultId,
                                                            const std::optional<QString>& entryId,
                                                            const schema::ConnectionLogEntity& entity);

    // ---- recycle bin ----
    // Newest deletion first.
    QFuture<QList<models::DeletedEntry>> getDeletedEntries(const QString& vaultId);
    QFuture<bool> deleteEntryPermanently(const QString& vaultId, const QString& entryId);
    QFuture<bool> restoreEntry(const models::DeletedEntry& deleted, const QString& vaultId);

    // Newest first by the given date; records without a date keep their order after the dated ones.
    static void sortNewestFirst(QList<models::Log>& logs);
    static void sortNewestFirst(QList<models::DeletedEntry>& entries);

private:
    QString entryPath(const QString& vaultId, const char* entries, const QString& entryId) const;

    BusinessContext& ctx_;
};

}  // namespace tessary::services
