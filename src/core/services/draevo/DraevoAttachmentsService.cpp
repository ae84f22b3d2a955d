#include "core/services/draevo/DraevoAttachmentsService.h"

#include "core/record/RecordEngine.h"
#include "core/services/draevo/DraevoCall.h"
#include "core/services/draevo/DraevoEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tessary::draevo {
namespace {

template <typename T>
QFuture<T> ready(T value) {
    return QtFuture::makeReadyFuture(std::move(value));
}

const Json* dataList(const DraevoAnswer& answer, Json& holder) {
    if (!answer || answer->status != 200)
        return nullptr;
    holder = answer->json();
    return DraevoResponse::dataArray(holder);
}

bool resultOne(const DraevoAnswer& answer) {
    return answer && answer->status == 200 && answer->envelopeSucceeded();
}

std::optional<QList<models::AttachmentHistoryActionResult>> outcomes(const DraevoAnswer& answer) {
    if (!answer || answer->status != 200)
        return std::nullopt;
    QList<models::AttachmentHistoryActionResult> results;
    Json body;
    if (const Json* data = dataList(answer, body))
        for (const Json& item : *data)
            if (auto result = models::AttachmentHistoryActionResult::fromServer(item))
                results.append(std::move(*result));
    return results;
}

QByteArray idList(const QList<models::MirsalAttachmentHistoryEntity>& lines, bool attachmentIds) {
    Json list = Json::array();
    for (const auto& line : lines)
        list.push_back((attachmentIds ? line.attachmentID : line.id).value_or(QString()).toStdString());
    return QByteArray::fromStdString(list.dump());
}

Json textOrNull(const std::optional<QString>& text) {
    return text ? Json(text->toStdString()) : Json();
}

}  // namespace

DraevoAttachmentsService::DraevoAttachmentsService(DraevoEnvironment& environment, DraevoHttpRequests& requests)
    : env_(environment), requests_(requests) {}

QFuture<DraevoAnswer> DraevoAttachmentsService::send(const QByteArray& verb, const QString& path, bool octet,
                                                     const QByteArray& body, call::HeaderSet set,
                                                     const net::HttpHeaders& extra) {
    return requests_.sendToCurrentSpace(verb, path, body, octet ? call::HeaderSet::Octet : set, extra);
}

std::optional<DraevoAttachmentsService::Item> DraevoAttachmentsService::itemFrom(const Json& object) {
    if (!object.is_object())
        return std::nullopt;
    auto item = record::tryFromJson<Item>(object);
    if (!item)
        return std::nullopt;
    const auto id = object.find("id");
    item->id =
        id != object.end() && id->is_string() ? std::optional<QString>(QString::fromStdString(*id)) : std::nullopt;
    return item;
}

QFuture<QList<DraevoAttachmentsService::Item>> DraevoAttachmentsService::getAttachments(const QString& entryId) {
    return send("GET", QStringLiteral("api/attachment/") + call::component(entryId), false, {})
        .then(env_.context, [](DraevoAnswer answer) {
            QList<Item> items;
            Json body;
            const Json* data = dataList(answer, body);
            if (!data)
                return items;
            for (const Json& object : *data) {
                auto item = itemFrom(object);
                if (!item)
                    return QList<Item>();
                items.append(std::move(*item));
            }
            return items;
        });
}

QFuture<DraevoAttachmentsService::Item> DraevoAttachmentsService::getAttachment(const QString& attachmentId) {
    return send("GET",
                QStringLiteral("api/attachment/byId/") + call::component(attachmentId) +
                    QStringLiteral("?private=false&useSensitiveMode=true"),
                false, {})
        .then(env_.context, [](DraevoAnswer answer) {
            if (!answer || answer->status != 200)
                return Item();
            const Json body = answer->json();
            const auto item = body.is_object() && body.contains("data") ? itemFrom(body["data"]) : std::nullopt;
            return item.value_or(Item());
        });
}

QFuture<std::optional<DraevoAttachmentsService::Item>> DraevoAttachmentsService::saveAttachment(const Item& item) {
    return send("POST", QStringLiteral("api/attachment/save?private=false&useSensitiveMode=true"), false,
                QByteArray::fromStdString(item.toJson().dump()))
        .then(env_.context, [](DraevoAnswer answer) -> std::optional<Item> {
            if (!answer || answer->status != 200)
                return std::nullopt;
            const Json body = answer->json();
            return body.is_object() && body.contains("data") ? itemFrom(body["data"]) : std::nullopt;
        });
}

QFuture<bool> DraevoAttachmentsService::uploadAttachmentDocument(const std::optional<QByteArray>& document,
                                                                 const QString& attachmentId) {
    if (!document)
        return ready(false);
    return send("POST", QStringLiteral("api/attachment/") + call::component(attachmentId) + QStringLiteral("/document"),
                true, *document)
        .then(env_.context, [](DraevoAnswer answer) { return resultOne(answer); });
}

QFuture<std::optional<QByteArray>> DraevoAttachmentsService::downloadAttachmentDocumentData(const Item& item) {
    const QString path = QStringLiteral("api/attachment/") + call::component(item.id.value_or(QString())) +
                         QStringLiteral("/document?offlineCacheSync=false&offlineCacheSync=false");
    return send("GET", path, true, {}).then(env_.context, [](DraevoAnswer answer) -> std::optional<QByteArray> {
        if (!answer || answer->status != 200)
            return std::nullopt;
        return answer->body;
    });
}

QFuture<std::optional<QList<Json>>> DraevoAttachmentsService::getPrivateAttachments(
    const std::optional<QString>& entryId) {
    using Result = std::optional<QList<Json>>;
    if (!entryId)
        return ready(Result());
    const Json filter = {{"connectionId", entryId->toStdString()},
                         {"officeCacheSync", false},
                         {"offlineCacheSync", false},
                         {"privateSubType", ""},
                         {"unknownProperties", nullptr}};
    return send("POST", QStringLiteral("api/attachment/private"), false, QByteArray::fromStdString(filter.dump()))
        .then(env_.context, [](DraevoAnswer answer) -> Result {
            Json body;
            const Json* data = dataList(answer, body);
            if (!data)
                return std::nullopt;
            QList<Json> items;
            for (const Json& item : *data)
                items.append(item);
            return items;
        });
}

QFuture<QList<DraevoAttachmentsService::HistoryLine>> DraevoAttachmentsService::getDeletedAttachmentsHistory(
    const QString& entryId) {
    return send("GET",
                QStringLiteral("api/attachment/history?connectionId=") + call::component(entryId) +
                    QStringLiteral("&historyType=D"),
                false, {})
        .then(env_.context, [](DraevoAnswer answer) {
            QList<HistoryLine> lines;
            Json body;
            const Json* data = dataList(answer, body);
            if (!data)
                return lines;
            for (const Json& item : *data) {
                auto line = item.is_object() ? record::tryFromJson<HistoryLine>(item) : std::nullopt;
                if (!line)
                    return QList<HistoryLine>();
                lines.append(std::move(*line));
            }
            return lines;
        });
}

QFuture<std::optional<QList<DraevoAttachmentsService::HistoryResult>>>
DraevoAttachmentsService::restoreDeletedAttachments(const QList<HistoryLine>& lines) {
    return send("POST", QStringLiteral("api/attachment/resurrect"), false, idList(lines, true))
        .then(env_.context, [](DraevoAnswer answer) { return outcomes(answer); });
}

QFuture<std::optional<QList<DraevoAttachmentsService::HistoryResult>>>
DraevoAttachmentsService::deleteDeletedAttachments(const QString& entryId, const QList<HistoryLine>& lines) {
    return send("POST", QStringLiteral("api/attachment/history/delete?connectionId=") + call::component(entryId), false,
                idList(lines, false))
        .then(env_.context, [](DraevoAnswer answer) { return outcomes(answer); });
}

QFuture<bool> DraevoAttachmentsService::deleteAttachment(const QString& attachmentId) {
    return send("DELETE", QStringLiteral("api/attachment/delete/") + call::component(attachmentId), false, "\"\"")
        .then(env_.context, [](DraevoAnswer answer) { return resultOne(answer); });
}

std::optional<QString> DraevoAttachmentsService::documentPath(const QString& folder, const QString& fileName) {
    const QString name = QFileInfo(fileName).fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return std::nullopt;
    return QDir(folder).filePath(name);
}

namespace {

bool writeFile(const QString& path, const QByteArray& bytes) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size();
}

}  // namespace

QFuture<std::optional<QByteArray>> DraevoAttachmentsService::getEntryDocumentData(
    const std::optional<QString>& entryId) {
    return send("GET",
                QStringLiteral("api/connections/") + call::component(entryId.value_or(QString())) +
                    QStringLiteral("/document"),
                false, {})
        .then(env_.context, [](DraevoAnswer answer) -> std::optional<QByteArray> {
            if (!answer || answer->status != 200)
                return std::nullopt;
            return answer->body;
        });
}

QFuture<bool> DraevoAttachmentsService::getEntryDocument(const std::optional<QString>& entryId, const QString& fileName,
                                                         const std::optional<QString>& chosenFolder,
                                                         const std::optional<QString>& downloadLocation) {
    return getEntryDocumentData(entryId).then(
        env_.context, [fileName, chosenFolder, downloadLocation](const std::optional<QByteArray>& bytes) {
            if (!bytes || !chosenFolder)
                return false;
            const QString folder = downloadLocation && !downloadLocation->isEmpty()
                                       ? *downloadLocation
                                       : QDir(*chosenFolder).filePath(QStringLiteral("Tessary"));
            const auto path = documentPath(folder, fileName);
            return path && writeFile(*path, *bytes);
        });
}

QFuture<std::optional<QString>> DraevoAttachmentsService::getEntryFileFromAttachment(
    const std::optional<QString>& entryId, const QString& fileName) {
    return getEntryDocumentData(entryId).then(
        env_.context, [fileName](const std::optional<QByteArray>& bytes) -> std::optional<QString> {
            const auto path = documentPath(QDir::tempPath(), fileName);
            if (!bytes || !path || !writeFile(*path, *bytes))
                return std::nullopt;
            return path;
        });
}

Json DraevoAttachmentsService::privateBody(const Item& item, bool isUpload) {
    if (isUpload)
        return {{"id", textOrNull(item.id)},
                {"connectionID", textOrNull(item.connectionID)},
                {"filename", textOrNull(item.filename)},
                {"modifiedUsername", textOrNull(item.modifiedUsername)},
                {"size", item.size ? Json(*item.size) : Json()},
                {"isPrivate", true}};
    return {{"attachmentData", ""},
            {"connectionID", textOrNull(item.connectionID)},
            {"connectionIDString", ""},
            {"createdBy", textOrNull(item.createdBy)},
            {"description", ""},
            {"displayMode", 0},
            {"document", nullptr},
            {"filename", textOrNull(item.filename)},
            {"formattedLocalCreationDate", ""},
            {"formattedSize", ""},
            {"groupName", ""},
            {"historyID", ""},
            {"idString", ""},
            {"isPrivate", true},
            {"modifiedLoggedUsername", ""},
            {"modifiedUsername", ""},
            {"privateSubType", ""},
            {"safePassword", ""},
            {"size", item.size ? Json(*item.size) : Json()},
            {"title", ""},
            {"unknownProperties", Json::array()}};
}

QFuture<std::optional<Json>> DraevoAttachmentsService::savePrivateAttachment(const Item& item, bool isUpload) {
    return send("POST", QStringLiteral("api/attachment/save?private=false&useSensitiveMode=true"), false,
                QByteArray::fromStdString(privateBody(item, isUpload).dump()), call::HeaderSet::JsonAnyAccept)
        .then(env_.context, [](DraevoAnswer answer) -> std::optional<Json> {
            if (!answer || answer->status != 200)
                return std::nullopt;
            const Json body = answer->declaredJson();
            if (!body.is_object() || !body.contains("data") || !body["data"].is_object())
                return std::nullopt;
            return body["data"];
        });
}

QFuture<bool> DraevoAttachmentsService::uploadPrivateDocument(const QString& attachmentId, const QByteArray& document,
                                                              const std::optional<QString>& fileName) {
    const QString name = fileName ? call::component(*fileName) : QStringLiteral("file");
    const net::HttpHeaders headers{{"content-disposition", "inline; filename=\"" + name.toUtf8() + "\""},
                                   {"accept", {}}};
    // Sent through the request layer like every other call, so a silent server cannot hold the upload forever.
    return send("POST", QStringLiteral("api/attachment/") + call::component(attachmentId) + QStringLiteral("/document"),
                true, document, call::HeaderSet::Json, headers)
        .then(env_.context, [](DraevoAnswer answer) { return resultOne(answer); });
}

}  // namespace tessary::draevo
