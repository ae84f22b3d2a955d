// The entry-state and temporary-access operations of the entries service: locks, check-outs, sessions,
// broken flags, and requests for time-limited rights.
#include "core/host/LogHelper.h"
#include "core/record/RecordEngine.h"
#include "core/services/business/BusinessEntriesService.h"

namespace tessary::services {
namespace {

using models::DecryptedEntry;
using models::EntryState;
using models::TemporaryAccessRequest;
using net::HttpResponse;

std::optional<EntryState> readState(const QByteArray& body) {
    const Json json = Json::parse(body.begin(), body.end(), nullptr, false);
    if (json.is_discarded())
        return std::nullopt;
    return record::tryFromJson<EntryState>(json);
}

QByteArray dump(const Json& json) {
    return QByteArray::fromStdString(json.dump());
}

// Requests read in order; with `stopAtFirstBad` the first unreadable element ends the list, otherwise it is
// skipped. A body that is not a list gives nothing.
QList<TemporaryAccessRequest> readRequests(const QByteArray& body, bool stopAtFirstBad) {
    QList<TemporaryAccessRequest> out;
    const Json json = Json::parse(body.begin(), body.end(), nullptr, false);
    if (json.is_discarded() || !json.is_array())
        return out;
    for (const Json& item : json) {
        auto request = record::tryFromJson<TemporaryAccessRequest>(item);
        if (!request) {
            if (stopAtFirstBad)
                break;
            continue;
        }
        out.append(std::move(*request));
    }
    return out;
}

}  // namespace

Json BusinessEntriesService::cleanedJson(const Json& json) {
    if (json.is_object()) {
        Json out = Json::object();
        for (const auto& [key, value] : json.items())
            if (!value.is_null())
                out[key] = cleanedJson(value);
        return out;
    }
    return json;
}

Json BusinessEntriesService::stateMap(const EntryState& state) {
    return cleanedJson(state.toJson());
}

EntryState BusinessEntriesService::lockState(const QString& entryId, const QString& vaultId, bool lock,
                                             const QDateTime& nowUtc) {
    EntryState state;
    state.entryId = entryId;
    state.vaultId = vaultId;
    state.isCheckedOut = false;
    state.isLockedForEdit = lock;
    state.isOpened = false;
    models::Audit stamp;
    stamp.createdDate = DateTime::fromQDateTime(nowUtc.toUTC());
    state.lockedAudit = stamp;
    return state;
}

EntryState BusinessEntriesService::checkoutState(const DecryptedEntry& entry, const QString& vaultId,
                                                 const std::optional<QString>& comment,
                                                 const std::optional<int>& minutes, const QDateTime& nowUtc) {
    EntryState state;
    state.comment = comment;
    if (minutes)
        state.expirationDate = DateTime::fromQDateTime(nowUtc.toUTC().addSecs(qint64(*minutes) * 60));
    state.vaultId = vaultId;
    state.isCheckedOut = true;
    state.entryId = entry.id;
    state.entryName = entry.metadata ? entry.metadata->name : std::nullopt;
    return state;
}

QString BusinessEntriesService::statePath(const QString& vaultId, const QString& entryId, const QString& action) const {
    QString out = path() + QLatin1Char('/') + vaultId + QStringLiteral("/entry-states/") + entryId;
    if (!action.isEmpty())
        out += QLatin1Char('/') + action;
    return out;
}

QFuture<std::optional<EntryState>> BusinessEntriesService::putState(const QString& route, const QByteArray& body,
                                                                    bool needsBody) {
    return send("PUT", route, body)
        .then(ctx_.env.context, [needsBody](const HttpResponse& response) -> std::optional<EntryState> {
            if (!response.ok() || (needsBody && response.body.isEmpty()))
                return std::nullopt;
            return readState(response.body);
        });
}

QFuture<std::optional<EntryState>> BusinessEntriesService::lockEntry(const QString& vaultId, const QString& entryId,
                                                                     const Json& state) {
    return putState(statePath(vaultId, entryId, QStringLiteral("lock")), dump(state), true);
}

QFuture<std::optional<EntryState>> BusinessEntriesService::unlockEntry(const QString& vaultId, const QString& entryId,
                                                                       const Json& state) {
    return putState(statePath(vaultId, entryId, QStringLiteral("unlock")), dump(state), false);
}

QFuture<std::optional<EntryState>> BusinessEntriesService::checkoutEntry(const QString& vaultId,
                                                                         const DecryptedEntry& entry,
                                                                         const Json& state) {
    return putState(statePath(vaultId, entry.id.value_or(QString()), QStringLiteral("checkout")), dump(state), false);
}

QFuture<std::optional<EntryState>> BusinessEntriesService::checkinEntry(const QString& vaultId,
                                                                        const DecryptedEntry& entry) {
    return putState(statePath(vaultId, entry.id.value_or(QString()), QStringLiteral("checkin")), {}, true);
}

QFuture<bool> BusinessEntriesService::setOpened(const QString& vaultId, const DecryptedEntry& entry, bool opened) {
    BusinessContext* ctx = &ctx_;
    return send("PUT", statePath(vaultId, entry.id.value_or(QString()), opened ? "open" : "close"), "\"\"")
        .then(ctx_.env.context, [ctx, entry, opened](const HttpResponse& response) {
            if (!response.ok())
                return false;
            DecryptedEntry refreshed = entry;
            if (refreshed.resolvedState)
                refreshed.resolvedState->isOpened = opened;
            if (ctx->entryRefreshed)
                ctx->entryRefreshed(refreshed);
            return true;
        });
}

QFuture<bool> BusinessEntriesService::openEntry(const QString& vaultId, const DecryptedEntry& entry) {
    return setOpened(vaultId, entry, true);
}

QFuture<bool> BusinessEntriesService::closeEntry(const QString& vaultId, const DecryptedEntry& entry) {
    return setOpened(vaultId, entry, false);
}

QFuture<bool> BusinessEntriesService::flagAsBroken(const QString& vaultId, const DecryptedEntry& entry) {
    return send("PUT", statePath(vaultId, entry.id.value_or(QString()), QStringLiteral("flag-as-broken")), {})
        .then(ctx_.env.context, [](const HttpResponse& response) { return response.ok(); });
}

QFuture<bool> BusinessEntriesService::removeBrokenFlag(const QString& vaultId, const DecryptedEntry& entry) {
    return send("DELETE", statePath(vaultId, entry.id.value_or(QString()), QStringLiteral("remove-broken-flag")))
        .then(ctx_.env.context, [](const HttpResponse& response) { return response.ok(); });
}

QString BusinessEntriesService::temporaryAccessPath(const QString& vaultId) const {
    return path() + QLatin1Char('/') + vaultId + QStringLiteral("/temporary-access");
}

QFuture<QList<TemporaryAccessRequest>> BusinessEntriesService::getTemporaryAccess(const QString& vaultId,
                                                                                  const QString& entryId) {
    return send("GET", temporaryAccessPath(vaultId) + QStringLiteral("/entry/") + entryId)
        .then(ctx_.env.context, [](const HttpResponse& response) {
            return response.ok() ? readRequests(response.body, true) : QList<TemporaryAccessRequest>();
        });
}

QFuture<QList<TemporaryAccessRequest>> BusinessEntriesService::getTemporaryAccessForVault(const QString& vaultId) {
    return send("GET", temporaryAccessPath(vaultId)).then(ctx_.env.context, [](const HttpResponse& response) {
        return response.ok() ? readRequests(response.body, false) : QList<TemporaryAccessRequest>();
    });
}

QFuture<bool> BusinessEntriesService::temporaryAccess(const QString& vaultId, const TemporaryAccessRequest& request) {
    return send("POST", temporaryAccessPath(vaultId), dump(cleanedJson(request.toJson())))
        .then(ctx_.env.context, [](const HttpResponse& response) { return response.ok(); });
}

QFuture<bool> BusinessEntriesService::grantTemporaryAccess(const QString& vaultId,
                                                           const TemporaryAccessRequest& request) {
    return send("POST", temporaryAccessPath(vaultId) + QStringLiteral("/grant"), dump(cleanedJson(request.toJson())))
        .then(ctx_.env.context, [](const HttpResponse& response) { return response.ok(); });
}

QFuture<bool> BusinessEntriesService::actionOnTemporaryAccessStatus(const QString& vaultId,
                                                                    const TemporaryAccessRequest& request,
                                                                    bool approve) {
    const QString route = temporaryAccessPath(vaultId) + QLatin1Char('/') + request.id.value_or(QString()) +
                          (approve ? QStringLiteral("/approve") : QStringLiteral("/deny"));
    return send(approve ? "PUT" : "DELETE", route, dump(request.toJson()))
        .then(ctx_.env.context, [approve](const HttpResponse& response) {
            if (response.ok())
                return true;
            LogHelper::writeInLog((approve ? QStringLiteral("Error editing temporary access. ")
                                           : QStringLiteral("Error deleting temporary access. ")) +
                                  QString::number(response.status));
            return false;
        });
}

QFuture<bool> BusinessEntriesService::cancelTemporaryAccessStatus(const QString& vaultId, const QString& requestId) {
    return send("DELETE", temporaryAccessPath(vaultId) + QLatin1Char('/') + requestId + QStringLiteral("/cancel"))
        .then(ctx_.env.context, [](const HttpResponse& response) { return response.ok(); });
}

QFuture<bool> BusinessEntriesService::revokeTemporaryAccessStatus(const QString& vaultId, const QString& requestId) {
    return send("DELETE", temporaryAccessPath(vaultId) + QLatin1Char('/') + requestId + QStringLiteral("/revoke"))
        .then(ctx_.env.context, [](const HttpResponse& response) { return response.ok(); });
}

}  // namespace tessary::services
