#include "core/services/draevo/DraevoHandbookPageService.h"

#include "core/services/draevo/DraevoCall.h"
#include "core/services/draevo/DraevoEnvironment.h"
#include "core/services/draevo/DraevoHttpRequests.h"

#include <QDir>
#include <QFile>
#include <QUuid>

namespace tessary::draevo {

DraevoHandbookPageService::DraevoHandbookPageService(DraevoEnvironment& environment, DraevoHttpRequests& requests)
    : env_(environment), requests_(requests) {}

Json DraevoHandbookPageService::buildHandbookPageWithDecryptedData(const Json& page) {
    Json built = Json::object();
    for (const char* key : {"audit", "data", "id", "name", "version"})
        built[key] = page.is_object() && page.contains(key) ? page[key] : Json();
    return built;
}

QFuture<QList<Json>> DraevoHandbookPageService::getHandbookPages(const QString& entryId) {
    pages_.clear();
    const auto space = env_.currentSpace();
    const auto url =
        space ? call::url(*space, QStringLiteral("api/handbook/") + call::component(entryId)) : std::nullopt;
    if (!url)
        return QtFuture::makeReadyFuture(QList<Json>());
    return requests_.getSigned(*space, *url).then(env_.context, [this](DraevoAnswer answer) {
        QList<Json> pages;
        if (!answer || answer->status != 200)
            return pages;
        const Json body = answer->json();
        if (const Json* data = DraevoResponse::dataArray(body))
            for (const Json& page : *data)
                pages.append(buildHandbookPageWithDecryptedData(page));
        pages_ = pages;
        return pages;
    });
}

QFuture<QList<Json>> DraevoHandbookPageService::getAttachments(const QString& entryId) {
    const auto space = env_.currentSpace();
    const auto url = space ? call::url(*space, QStringLiteral("api/attachment/private")) : std::nullopt;
    if (!url)
        return QtFuture::makeReadyFuture(QList<Json>());
    const Json request = {{"connectionID", entryId.toStdString()},
                          {"officeCacheSync", false},
                          {"offlineCacheSync", false},
                          {"privateSubType", "Handbook"},
                          {"unknownProperties", Json::array()}};
    const QByteArray body = QByteArray::fromStdString(request.dump());
    return requests_.postSigned(*space, *url, body).then(env_.context, [](DraevoAnswer answer) {
        QList<Json> attachments;
        if (!answer || answer->status != 200)
            return attachments;
        const Json list = answer->json();
        if (list.is_object() && list.contains("data") && list["data"].is_array())
            for (const Json& item : list["data"])
                if (item.is_object())
                    attachments.append(item);
        return attachments;
    });
}

Json DraevoHandbookPageService::newHandbookPage(const QString& name, const QString& data) {
    return {{"audit", nullptr},
            {"data", data.toStdString()},
            {"id", QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString()},
            {"name", name.toStdString()},
            {"version", 1}};
}

namespace {

QByteArray pageBody(const QString& entryId, const Json& page) {
    Json body = {{"connectionID", entryId.toStdString()}};
    for (const char* key : {"data", "id", "name"})
        body[key] = page.is_object() && page.contains(key) ? page[key] : Json();
    return QByteArray::fromStdString(body.dump());
}

}  // namespace

QFuture<std::optional<Json>> DraevoHandbookPageService::createHandbookPage(const QString& entryId, const Json& page) {
    return requests_.sendToCurrentSpace("POST", QStringLiteral("api/handbook/pages"), pageBody(entryId, page))
        .then(env_.context, [](DraevoAnswer answer) -> std::optional<Json> {
            if (!answer || answer->status != 200)
                return std::nullopt;
            const Json body = answer->json();
            if (!body.is_object() || !body.contains("data") || !body["data"].is_object())
                return std::nullopt;
            return buildHandbookPageWithDecryptedData(body["data"]);
        });
}

QFuture<std::optional<Json>> DraevoHandbookPageService::updateHandbookPage(const QString& entryId, const Json& page) {
    return requests_.sendToCurrentSpace("PUT", QStringLiteral("api/handbook/pages"), pageBody(entryId, page))
        .then(env_.context, [page](DraevoAnswer answer) -> std::optional<Json> {
            if (!answer || answer->status != 200)
                return std::nullopt;
            return page;
        });
}

QFuture<bool> DraevoHandbookPageService::deleteHandbookPage(const QString& pageId) {
    return requests_.sendToCurrentSpace("DELETE", QStringLiteral("api/handbook/pages/") + call::component(pageId), {})
        .then(env_.context, [](DraevoAnswer answer) { return answer && answer->status == 200; });
}

QString DraevoHandbookPageService::downloadFileName(const std::optional<QString>& fileName) {
    QString extension = QStringLiteral("null");
    if (fileName)
        extension = fileName->section(QLatin1Char('.'), -1);
    // The server's file name never reaches the path: only letters and digits of its extension do.
    extension.removeIf([](QChar c) { return !c.isLetterOrNumber(); });
    if (extension.isEmpty())
        extension = QStringLiteral("bin");
    return QUuid::createUuid().toString(QUuid::WithoutBraces) + QLatin1Char('.') + extension;
}

QFuture<std::optional<QString>> DraevoHandbookPageService::downloadAttachmentDocumentFile(const Json& attachment,
                                                                                          const QString& folder) {
    using Result = std::optional<QString>;
    const auto space = env_.currentSpace();
    const QString id = attachment.is_object() && attachment.contains("id") && attachment["id"].is_string()
                           ? QString::fromStdString(attachment["id"].get<std::string>())
                           : QString();
    const auto url =
        space ? call::url(*space, QStringLiteral("api/attachment/") + call::component(id) +
                                      QStringLiteral("/document?offlineCacheSync=false&offlineCacheSync=false"))
              : std::nullopt;
    if (!url)
        return QtFuture::makeReadyFuture(Result());
    const std::optional<QString> fileName =
        attachment.contains("filename") && attachment["filename"].is_string()
            ? std::optional<QString>(QString::fromStdString(attachment["filename"].get<std::string>()))
            : std::nullopt;
    return requests_.getSigned(*space, *url, call::HeaderSet::Octet)
        .then(env_.context, [folder, fileName](DraevoAnswer answer) -> Result {
            if (!answer || answer->status != 200)
                return std::nullopt;
            if (!QDir().mkpath(folder))
                return std::nullopt;
            const QString path = QDir(folder).filePath(downloadFileName(fileName));
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(answer->body) != answer->body.size())
                return std::nullopt;
            return path;
        });
}

}  // namespace tessary::draevo
