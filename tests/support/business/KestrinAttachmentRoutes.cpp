#include "support/business/KestrinAttachmentRoutes.h"

#include "support/business/KestrinJson.h"

namespace tessary::test {
namespace {

QString key(const QString& vaultId, const QString& entryId) {
    return vaultId + QStringLiteral("/") + entryId;
}

struct Part {
    QString name;
    std::optional<QString> fileName;
    QByteArray bytes;
};

QString parameter(const QByteArray& disposition, const QByteArray& name) {
    const QByteArray marker = name + "=\"";
    const qsizetype at = disposition.indexOf(marker);
    if (at < 0)
        return {};
    const qsizetype end = disposition.indexOf('"', at + marker.size());
    return QString::fromUtf8(disposition.mid(at + marker.size(), end - at - marker.size()));
}

// A plain multipart/form-data reader of our own, so the client's encoding is checked by a second hand.
std::optional<QList<Part>> readMultipart(const QByteArray& contentType, const QByteArray& body) {
    const qsizetype at = contentType.indexOf("boundary=");
    if (!contentType.startsWith("multipart/form-data") || at < 0)
        return std::nullopt;
    const QByteArray delimiter = QByteArray("--") + contentType.mid(at + 9).trimmed();
    QList<Part> parts;
    qsizetype pos = body.indexOf(delimiter);
    while (pos >= 0) {
        pos += delimiter.size();
        if (body.mid(pos, 2) == "--")
            return parts;
        const qsizetype headersEnd = body.indexOf("\r\n\r\n", pos);
        const qsizetype next = body.indexOf(QByteArray(QByteArray("\r\n") + delimiter), pos);
        if (headersEnd < 0 || next < 0)
            return std::nullopt;
        const QByteArray headers = body.mid(pos, headersEnd - pos);
        Part part;
        part.name = parameter(headers, "name");
        if (headers.contains("filename=\""))
            part.fileName = parameter(headers, "filename");
        part.bytes = body.mid(headersEnd + 4, next - headersEnd - 4);
        parts.append(part);
        pos = next + 2;
    }
    return std::nullopt;
}

}  // namespace

void StoredAttachments::put(const QString& vaultId, const QString& entryId, const Json& record,
                            const QByteArray& file) {
    const QString id = QString::fromStdString(record["id"].get<std::string>());
    if (!byId.contains(id))
        order[key(vaultId, entryId)].append(id);
    byId[id] = {record, file};
}

std::shared_ptr<StoredAttachments> addAttachmentRoutes(KestrinStandIn& kestrin) {
    auto store = std::make_shared<StoredAttachments>();
    const QString base = QStringLiteral("/api/vaults/([^/]+)/entries/([^/]+)/attachments");
    kestrin.guard("GET", base, [store](const StandInRequest& request) {
        Json list = Json::array();
        for (const QString& id : store->order.value(key(request.match.captured(1), request.match.captured(2))))
            list.push_back(store->byId[id].record);
        return StandInReply::json(dump(list));
    });
    kestrin.guard("GET", base + QStringLiteral("/([^/]+)"), [store](const StandInRequest& request) {
        const QString id = request.match.captured(3);
        return store->byId.contains(id) ? StandInReply::json(dump(store->byId[id].record))
                                        : StandInReply::withStatus(404);
    });
    kestrin.guard("GET", base + QStringLiteral("/([^/]+)/file"), [store](const StandInRequest& request) {
        const QString id = request.match.captured(3);
        if (!store->byId.contains(id))
            return StandInReply::withStatus(404);
        return StandInReply{200, store->byId[id].file, "application/octet-stream"};
    });
    kestrin.guard("PUT", base + QStringLiteral("/([^/]+)"), [store](const StandInRequest& request) {
        const QByteArray contentType = request.header("Content-Type");
        const auto parts = readMultipart(contentType, request.body);
        if (!parts)
            return StandInReply::withStatus(400);
        StoredAttachments::Upload upload;
        upload.contentType = contentType;
        std::optional<QByteArray> file;
        for (const Part& part : *parts) {
            upload.partNames.append(part.name);
            if (part.name == QStringLiteral("json"))
                upload.json = Json::parse(part.bytes.begin(), part.bytes.end(), nullptr, false);
            if (part.name == QStringLiteral("file")) {
                upload.fileName = part.fileName;
                file = part.bytes;
            }
        }
        store->uploads.append(upload);
        if (!upload.json.is_object())
            return StandInReply::withStatus(400);
        const QString id = request.match.captured(3);
        Json record = upload.json;
        record["id"] = id.toStdString();
        const QByteArray kept = store->byId.contains(id) ? store->byId[id].file : QByteArray();
        store->put(request.match.captured(1), request.match.captured(2), record, file.value_or(kept));
        return StandInReply::json("true");
    });
    kestrin.guard("DELETE", base + QStringLiteral("/([^/]+)"), [store](const StandInRequest& request) {
        const QString id = request.match.captured(3);
        if (!store->byId.contains(id))
            return StandInReply::withStatus(404);
        store->byId.remove(id);
        store->order[key(request.match.captured(1), request.match.captured(2))].removeAll(id);
        return StandInReply::json("true");
    });
    kestrin.guard("GET", QStringLiteral("/api/vaults/([^/]+)/Entries/([^/]+)/attachments/([^/]+)/password-key"),
                  [store](const StandInRequest& request) {
                      if (store->passwordKeyStatus != 200)
                          return StandInReply::withStatus(store->passwordKeyStatus);
                      Json answer = Json::object();
                      const QString id = request.match.captured(3);
                      if (store->servedPasswordKey) {
                          answer["passwordKey"] = store->servedPasswordKey->toStdString();
                      } else if (store->byId.contains(id)) {
                          const Json& metadata = store->byId[id].record["metadata"];
                          if (metadata.is_object() && metadata.contains("passwordKey"))
                              answer["passwordKey"] = metadata["passwordKey"];
                      }
                      return StandInReply::json(dump(answer));
                  });
    return store;
}

std::shared_ptr<StoredSetup> addSetupRoutes(KestrinStandIn& kestrin) {
    auto setup = std::make_shared<StoredSetup>();
    kestrin.guard("GET", QStringLiteral("/api/setup/emergency-reset"), [setup](const StandInRequest&) {
        Json answer = Json::object();
        if (setup->encryptedEmergencyKey)
            answer["encryptedEmergencyKey"] = setup->encryptedEmergencyKey->toStdString();
        answer["emergencyKeyVersion"] = setup->version;
        return StandInReply::json(dump(answer));
    });
    kestrin.guard("PUT", QStringLiteral("/api/setup/emergency-key-reset"), [setup](const StandInRequest& request) {
        if (setup->resetStatus != 200)
            return StandInReply::withStatus(setup->resetStatus);
        const Json body = Json::parse(request.body.begin(), request.body.end(), nullptr, false);
        if (!body.is_string())
            return StandInReply::withStatus(400);
        setup->encryptedEmergencyKey = QString::fromStdString(body.get<std::string>());
        ++setup->version;
        if (!setup->versionAnswer.isEmpty())
            return StandInReply::json(setup->versionAnswer);
        return StandInReply::json(QByteArray::number(static_cast<qlonglong>(setup->version)));
    });
    kestrin.guard("PUT", QStringLiteral("/api/system-settings/reset-emergency-key-notifications"),
                  [setup, &kestrin](const StandInRequest& request) {
                      setup->reminderQueries.append(request.query.queryItemValue(QStringLiteral("isReminder")));
                      if (setup->reminderStatus != 200)
                          return StandInReply::withStatus(setup->reminderStatus);
                      Json settings = kestrin.systemSettings;
                      settings["kestrinNotification"]["nextEmergencyKeyNotification"] = "2031-01-01T00:00:00Z";
                      return StandInReply::json(dump(settings));
                  });
    kestrin.guard("POST", QStringLiteral("/api/setup"), [setup, &kestrin](const StandInRequest& request) {
        setup->setupRequests.append(Json::parse(request.body.begin(), request.body.end(), nullptr, false));
        return StandInReply::json(dump(kestrin.currentUser));
    });
    return setup;
}

}  // namespace tessary::test
