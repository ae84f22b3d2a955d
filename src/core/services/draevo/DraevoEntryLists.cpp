#include "core/services/draevo/DraevoEntryLists.h"

#include "core/record/RecordEngine.h"
#include "core/services/base/EntryDocument.h"
#include "core/services/draevo/DraevoCall.h"
#include "core/services/draevo/DraevoEnvironment.h"
#include "core/services/draevo/DraevoHttpRequests.h"

namespace tessary::draevo {
namespace {

bool isFolder(const models::DecryptedEntry& entry) {
    if (entry.metadata && entry.metadata->connectionType)
        return *entry.metadata->connectionType == 25;
    return entry.connection && entry.connection->connectionType &&
           *entry.connection->connectionType == schema::ConnectionType::Group;
}

bool isRoot(const models::DecryptedEntry& entry) {
    if (entry.metadata && entry.metadata->name == QStringLiteral("[Root]"))
        return true;
    return entry.connection && entry.connection->connectionType &&
           *entry.connection->connectionType == schema::ConnectionType::Root;
}

}  // namespace

DraevoEntryLists::DraevoEntryLists(DraevoEnvironment& environment, DraevoHttpRequests& requests)
    : env_(environment), requests_(requests) {}

QString DraevoEntryLists::idQuery(const QStringList& ids) {
    QStringList parts;
    for (const QString& id : ids)
        parts.append(QStringLiteral("ids=") + call::component(id));
    return parts.join(QLatin1Char('&'));
}

QString DraevoEntryLists::startDate(const QDateTime& now) {
    return now.addDays(-7).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

QFuture<QList<models::DecryptedEntry>> DraevoEntryLists::getFolders(const QString& vaultId,
                                                                    const std::optional<DraevoApplication>& given,
                                                                    const QString& leaveOut) {
    const auto space = given ? given : env_.currentSpace();
    const auto url = space ? call::url(*space, QStringLiteral("api/vaults/") + call::component(vaultId) +
                                                   QStringLiteral("/entries?includeSubFolder=true"))
                           : std::nullopt;
    if (!url)
        return QtFuture::makeReadyFuture(QList<models::DecryptedEntry>());
    return requests_.getSigned(*space, *url).then(env_.context, [leaveOut](DraevoAnswer answer) {
        QList<models::DecryptedEntry> folders;
        if (!answer || answer->status != 200)
            return folders;
        const Json list = answer->json();
        if (!list.is_array())
            return folders;
        for (const Json& item : list) {
            const auto entry = item.is_object() ? record::tryFromJson<models::Entry>(item) : std::nullopt;
            if (!entry)
                return QList<models::DecryptedEntry>();
            auto built = services::EntryDocument::buildEntryWithData(*entry, std::nullopt);
            if (!built || isRoot(*built) || !isFolder(*built) || built->id == leaveOut)
                continue;
            folders.append(std::move(*built));
        }
        return folders;
    });
}

QFuture<QList<Json>> DraevoEntryLists::getCustomImages(const QStringList& imageIds) {
    const auto space = env_.currentSpace();
    if (!space || env_.isOffline())
        return QtFuture::makeReadyFuture(QList<Json>());
    const auto url = call::url(*space, QStringLiteral("api/custom-images?") + idQuery(imageIds));
    if (!url)
        return QtFuture::makeReadyFuture(QList<Json>());
    return requests_.getSigned(*space, *url, call::HeaderSet::JsonAnyAccept)
        .then(env_.context, [](DraevoAnswer answer) {
            QList<Json> images;
            if (!answer || answer->status != 200)
                return images;
            const Json body = answer->declaredJson();
            const Json* data = DraevoResponse::dataArray(body);
            if (!data)
                return images;
            for (const Json& item : *data) {
                if (!item.is_object())
                    return QList<Json>();  // never a partial list
                images.append(item);
            }
            return images;
        });
}

QFuture<std::optional<Json>> DraevoEntryLists::getRecentActivities(const QString& vaultId, const QDateTime& now) {
    const auto space = env_.currentSpace();
    const auto url = space ? call::url(*space, QStringLiteral("api/my-activity-logs")) : std::nullopt;
    if (!url)
        return QtFuture::makeReadyFuture(std::optional<Json>());
    const QByteArray body = QByteArray::fromStdString(
        Json{{"repositoryID", vaultId.toStdString()}, {"startDateUTC", startDate(now).toStdString()}}.dump());
    return requests_.postSigned(*space, *url, body, call::HeaderSet::JsonAnyAccept)
        .then(env_.context, [](DraevoAnswer answer) -> std::optional<Json> {
            if (!answer || answer->status != 200 || !answer->envelopeSucceeded())
                return std::nullopt;
            const Json data = answer->json()["data"];
            if (!data.is_array())
                return std::nullopt;
            return data;
        });
}

QFuture<std::optional<Json>> DraevoEntryLists::getExpiredEntries(const QString& vaultId,
                                                                 const DraevoApplication& space) {
    const auto url = call::url(space, QStringLiteral("api/connections/partial/expiringSummary?numberOfResults=25"));
    if (!url)
        return QtFuture::makeReadyFuture(std::optional<Json>());
    const QByteArray body = QByteArray::fromStdString(Json{
        {"includeExpired", "true"},
        {"includeStatusExpired", "true"},
        {"numberOfDays", "30"},
        {"repositoriesId", Json::array()},
        {"repositoryId", vaultId.toStdString()}}.dump());
    return requests_.postSigned(space, *url, body).then(env_.context, [](DraevoAnswer answer) -> std::optional<Json> {
        if (!answer || answer->status != 200)
            return std::nullopt;
        const Json json = answer->json();
        if (!json.is_object() || !json.contains("data") || json["data"].is_null())
            return std::nullopt;
        return json["data"];
    });
}

}  // namespace tessary::draevo
