#include "core/services/business/AttachmentsServiceV3.h"

#include "core/crypto/CryptoUtils.h"
#include "core/host/LogHelper.h"
#include "core/record/RecordEngine.h"
#include "core/services/base/SavedFiles.h"
#include "core/services/business/AnswerBody.h"
#include "core/services/business/BackgroundUtils.h"
#include "core/services/business/EntryCrypto.h"
#include "core/services/business/MultipartForm.h"

#include <QDir>
#include <QSaveFile>
#include <QUrl>
#include <QUuid>

namespace tessary::services {
namespace {

using models::Attachment;
using models::DecryptedAttachment;
using net::HttpResponse;

QString segment(const QString& id) {
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

QString base64(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toBase64());
}

bool nonEmpty(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

// The item's JSON text encrypted with the company key, as base64; nothing when encryption fails.
std::optional<QString> encryptItem(const schema::AttachmentItem& item, const QByteArray& companyKey) {
    return CryptoUtils::encryptToBase64(QByteArray::fromStdString(item.toJson().dump()), companyKey);
}

// What a save of an attachment sends: its audit and id, the metadata and the encrypted item.
Attachment savedRecord(const Attachment& attachment, const models::AttachmentMetaData& metadata,
                       const QString& encryptedItem) {
    Attachment record;
    record.audit = attachment.audit;
    record.id = attachment.id;
    record.metadata = metadata;
    record.data = encryptedItem;
    return record;
}

// The "passwordKey" of a password-key answer, when present and not empty.
std::optional<QString> passwordKeyOf(const HttpResponse& response) {
    if (!response.ok())
        return std::nullopt;
    const auto json = AnswerBody::parse(response.body);
    if (!json || !json->is_object() || !json->contains("passwordKey") || !(*json)["passwordKey"].is_string())
        return std::nullopt;
    const QString key = QString::fromStdString((*json)["passwordKey"].get<std::string>());
    return key.isEmpty() ? std::nullopt : std::optional<QString>(key);
}

// The attachment's password protected with its password key. A value that is already protected with that
// key (an item read back and saved again unchanged) is kept as it is, never encrypted twice.
QString protectPassword(const QString& password, const QByteArray& passwordKey) {
    if (EntryCrypto::looksProtected(password))
        if (const auto stored = EntryCrypto::readProtected(password))
            if (EntryCrypto::decryptProtected(*stored, passwordKey))
                return password;
    return EntryCrypto::protect(password, 1, passwordKey);
}

}  // namespace

AttachmentsServiceV3::AttachmentsServiceV3(BusinessContext& context, FileSeams seams)
    : net::BusinessRequests(context.env, QStringLiteral("/vaults")),
      ctx_(context),
      seams_(std::move(seams)),
      list_(std::make_shared<QList<DecryptedAttachment>>()) {}

QString AttachmentsServiceV3::attachmentsPath(const QString& vaultId, const QString& entryId) const {
    return path() + QStringLiteral("/") + segment(vaultId) + QStringLiteral("/entries/") + segment(entryId) +
           QStringLiteral("/attachments");
}

QString AttachmentsServiceV3::passwordKeyPath(const QString& vaultId, const QString& entryId,
                                              const QString& attachmentId) const {
    return path() + QStringLiteral("/") + segment(vaultId) + QStringLiteral("/Entries/") + segment(entryId) +
           QStringLiteral("/attachments/") + segment(attachmentId) + QStringLiteral("/password-key");
}

std::optional<DecryptedAttachment> AttachmentsServiceV3::buildAttachmentWithDecryptedData(
    const Attachment& record, const QByteArray& companyKey) {
    const auto text = CryptoUtils::decryptText(record.data.value_or(QString()), companyKey);
    if (!text)
        return std::nullopt;
    const auto json = AnswerBody::parse(text->toUtf8());
    if (!json || !json->is_object() || json->empty())
        return std::nullopt;
    auto item = record::tryFromJson<schema::AttachmentItem>(*json);
    if (!item)
        return std::nullopt;
    DecryptedAttachment out;
    out.audit = record.audit;
    out.data = record.data;
    out.id = record.id;
    out.metadata = record.metadata;
    out.attachmentData = std::move(*item);
    return out;
}

QString AttachmentsServiceV3::temporaryFileName(const QString& fileName) {
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    QString extension = dot >= 0 ? fileName.mid(dot + 1) : fileName;
    // Only the characters an extension is made of: a name from the instance never becomes a path.
    extension.removeIf(
        [](QChar c) { return !(c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-')); });
    return extension.isEmpty() ? id : id + QStringLiteral(".") + extension.left(32);
}

QFuture<QList<DecryptedAttachment>> AttachmentsServiceV3::getAttachments(const std::optional<QString>& vaultId,
                                                                         const std::optional<QString>& entryId) {
    if (!vaultId || !entryId)
        return QtFuture::makeReadyFuture(*list_);
    list_->clear();
    const auto space = resolveSpace();
    const auto companyKey = ctx_.companyKey(space ? space->id : std::nullopt);
    auto list = list_;
    return send("GET", attachmentsPath(*vaultId, *entryId), {}, space, space ? space->url : std::nullopt)
        .then(ctx_.env.context, [list, companyKey](const HttpResponse& response) {
            if (!response.ok())
                return *list;
            const auto json = AnswerBody::parse(response.body);
            if (!json || !json->is_array()) {
                LogHelper::writeInLog(QStringLiteral("Error getting attachments: the answer is not a list"));
                return *list;
            }
            QList<DecryptedAttachment> fresh;
            for (const Json& element : *json) {
                const auto record = record::tryFromJson<Attachment>(element);
                if (!record || !companyKey)
                    continue;
                if (auto decrypted = buildAttachmentWithDecryptedData(*record, *companyKey))
                    fresh.append(std::move(*decrypted));
            }
            *list = fresh;
            return fresh;
        });
}

QFuture<int> AttachmentsServiceV3::getAttachmentsCount(const std::optional<QString>& vaultId,
                                                       const std::optional<QString>& entryId) {
    list_->clear();
    if (ctx_.env.isOffline())
        return QtFuture::makeReadyFuture(0);
    return getAttachments(vaultId, entryId).then(ctx_.env.context, [](const QList<DecryptedAttachment>& list) {
        int count = 0;
        for (const DecryptedAttachment& attachment : list) {
            const auto& item = attachment.attachmentData;
            const bool handbook = item.privateSubType == QStringLiteral("Handbook");
            const bool isPrivate = item.isPrivate.value_or(false);
            if (!handbook && !isPrivate)
                ++count;
        }
        return count;
    });
}

QFuture<std::optional<DecryptedAttachment>> AttachmentsServiceV3::getAttachment(const QString& vaultId,
                                                                                const QString& entryId,
                                                                                const QString& attachmentId) {
    const auto space = resolveSpace();
    const auto companyKey = ctx_.companyKey(space ? space->id : std::nullopt);
    return send("GET", attachmentsPath(vaultId, entryId) + QStringLiteral("/") + segment(attachmentId), {}, space,
                space ? space->url : std::nullopt)
        .then(ctx_.env.context, [companyKey](const HttpResponse& response) -> std::optional<DecryptedAttachment> {
            if (!response.ok() || !companyKey)
                return std::nullopt;
            const auto json = AnswerBody::parse(response.body);
            const auto record = json ? record::tryFromJson<Attachment>(*json) : std::nullopt;
            return record ? buildAttachmentWithDecryptedData(*record, *companyKey) : std::nullopt;
        });
}

QFuture<std::optional<QString>> AttachmentsServiceV3::getAttachmentFile(
    const QString& vaultId, const QString& entryId, const std::optional<DecryptedAttachment>& attachment,
    bool ignorePlatform) {
    if (!attachment) {
        LogHelper::writeInLog(QStringLiteral("Decrypted attachment is null in getAttachmentFile for entry ") + entryId);
        return QtFuture::makeReadyFuture(std::optional<QString>());
    }
    const auto space = resolveSpace();
    const auto companyKey = ctx_.companyKey(space ? space->id : std::nullopt);
    const std::optional<QString> dataKeyText = attachment->metadata ? attachment->metadata->dataKey : std::nullopt;
    const QString fileName = attachment->fileName();
    const auto folderOf = seams_.temporaryFolder;
    return send("GET",
                attachmentsPath(vaultId, entryId) + QStringLiteral("/") + segment(attachment->id.value_or(QString())) +
                    QStringLiteral("/file"),
                {}, space, space ? space->url : std::nullopt)
        .then(ctx_.env.context,
              [companyKey, dataKeyText, fileName, ignorePlatform,
               folderOf](const HttpResponse& response) -> std::optional<QString> {
                  if (!response.ok() || !companyKey || !dataKeyText)
                      return std::nullopt;
                  const auto dataKey = CryptoUtils::decryptBase64(*dataKeyText, *companyKey);
                  const auto plain = dataKey ? CryptoUtils::decrypt(response.body, *dataKey) : std::nullopt;
                  if (!plain) {
                      LogHelper::writeInLog(QStringLiteral("Error in decryptData: the attachment does not decrypt"));
                      return std::nullopt;
                  }
                  const auto folder = folderOf ? folderOf() : FileSeams::defaultTemporaryFolder();
                  if (!folder || folder->isEmpty())
                      return std::nullopt;
                  const QString name = ignorePlatform ? SavedFiles::safeFileName(fileName, temporaryFileName(fileName))
                                                      : temporaryFileName(fileName);
                  const QString path = QDir(*folder).filePath(name);
                  QSaveFile file(path);
                  if (!file.open(QIODevice::WriteOnly) || file.write(*plain) != plain->size() || !file.commit()) {
                      LogHelper::writeInLog(QStringLiteral("Error saving file: ") + file.errorString());
                      return std::nullopt;
                  }
                  // The decrypted copy is the user's alone.
                  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
                  return path;
              });
}

QFuture<HttpResponse> AttachmentsServiceV3::putMultipart(net::BusinessEnvironment& env,
                                                         const std::optional<BusinessApplication>& space,
                                                         const QString& requestPath, const Attachment& record,
                                                         const std::optional<QByteArray>& encryptedFile,
                                                         const QString& fileName) {
    // Offline nothing is sent, as with every other request of the space.
    if (env.isOffline())
        return QtFuture::makeReadyFuture(HttpResponse::offline());
    MultipartForm form;
    form.addText(QStringLiteral("json"), QByteArray::fromStdString(record.toJson().dump()));
    if (encryptedFile)
        form.addFile(QStringLiteral("file"), fileName, *encryptedFile);
    return net::BusinessRequests(env).putWithData(requestPath, form.body(), form.contentType(), space);
}

QFuture<std::optional<DecryptedAttachment>> AttachmentsServiceV3::createAttachment(const QString& vaultId,
                                                                                   const QString& entryId,
                                                                                   DecryptedAttachment attachment,
                                                                                   const QByteArray& fileContent,
                                                                                   bool isHandbook) {
    const auto space = resolveSpace();
    const auto companyKey = ctx_.companyKey(space ? space->id : std::nullopt);
    if (!companyKey)
        return QtFuture::makeReadyFuture(std::optional<DecryptedAttachment>());
    const QByteArray dataKey = CryptoUtils::generateKey(32);
    const QByteArray passwordKey = CryptoUtils::generateKey(32);
    attachment.passwordKey = base64(passwordKey);
    schema::AttachmentItem item = attachment.attachmentData;
    if (nonEmpty(item.safePassword))
        item.safePassword = protectPassword(*item.safePassword, passwordKey);
    const auto encryptedItem = encryptItem(item, *companyKey);
    const auto encryptedDataKey = CryptoUtils::encryptToBase64(dataKey, *companyKey);
    const auto encryptedFile = CryptoUtils::encrypt(fileContent, dataKey);
    if (!encryptedItem || !encryptedDataKey || !encryptedFile)
        return QtFuture::makeReadyFuture(std::optional<DecryptedAttachment>());

    const QString id =
        isHandbook ? (nonEmpty(item.id) ? *item.id : entryId) : QUuid::createUuid().toString(QUuid::WithoutBraces);
    Attachment record;
    if (attachment.audit) {
        models::Audit audit = *attachment.audit;
        if (!audit.createdOn)
            audit.createdOn = 4;
        if (!audit.modifiedOn)
            audit.modifiedOn = 4;
        record.audit = audit;
    }
    record.id = id;
    models::AttachmentMetaData metadata = attachment.metadata ? *attachment.metadata : models::AttachmentMetaData();
    metadata.dataKey = *encryptedDataKey;
    metadata.passwordKey = attachment.passwordKey;
    record.metadata = metadata;
    record.data = *encryptedItem;
    const QString fileName = nonEmpty(metadata.filename) ? *metadata.filename : QStringLiteral("Unknown");
    const QByteArray key = *companyKey;
    return putMultipart(ctx_.env, space, attachmentsPath(vaultId, entryId) + QStringLiteral("/") + segment(id), record,
                        *encryptedFile, fileName)
        .then(ctx_.env.context, [record, key](const HttpResponse& response) -> std::optional<DecryptedAttachment> {
            if (!response.ok())
                return std::nullopt;
            return buildAttachmentWithDecryptedData(record, key);
        });
}

QFuture<std::optional<DecryptedAttachment>> AttachmentsServiceV3::putAttachment(const std::optional<QString>& vaultId,
                                                                                const std::optional<QString>& entryId,
                                                                                DecryptedAttachment attachment,
                                                                                const QByteArray& fileContent,
                                                                                bool isNew) {
    const auto space = resolveSpace();
    const auto companyKey = ctx_.companyKey(space ? space->id : std::nullopt);
    if (!vaultId || !entryId || !companyKey)
        return QtFuture::makeReadyFuture(std::optional<DecryptedAttachment>());
    models::AttachmentMetaData metadata = attachment.metadata ? *attachment.metadata : models::AttachmentMetaData();
    std::optional<QByteArray> dataKey;
    if (isNew)
        dataKey = CryptoUtils::generateKey(32);
    else if (metadata.dataKey)
        dataKey = CryptoUtils::decryptBase64(*metadata.dataKey, *companyKey);
    // A file whose data key cannot be read would be stored where no one can decrypt it again.
    if (!dataKey)
        return QtFuture::makeReadyFuture(std::optional<DecryptedAttachment>());
    const auto encryptedItem = encryptItem(attachment.attachmentData, *companyKey);
    const auto encryptedFile = CryptoUtils::encrypt(fileContent, *dataKey);
    if (!encryptedItem || !encryptedFile)
        return QtFuture::makeReadyFuture(std::optional<DecryptedAttachment>());
    if (isNew) {
        const auto encryptedDataKey = CryptoUtils::encryptToBase64(*dataKey, *companyKey);
        if (!encryptedDataKey)
            return QtFuture::makeReadyFuture(std::optional<DecryptedAttachment>());
        metadata.dataKey = *encryptedDataKey;
    }
    const Attachment record = savedRecord(attachment, metadata, *encryptedItem);
    const QByteArray key = *companyKey;
    return putMultipart(
               ctx_.env, space,
               attachmentsPath(*vaultId, *entryId) + QStringLiteral("/") + segment(attachment.id.value_or(QString())),
               record, *encryptedFile, metadata.filename.value_or(QStringLiteral("Unknown")))
        .then(ctx_.env.context, [record, key](const HttpResponse& response) -> std::optional<DecryptedAttachment> {
            if (!response.ok())
                return std::nullopt;
            return buildAttachmentWithDecryptedData(record, key);
        });
}

QFuture<std::optional<DecryptedAttachment>> AttachmentsServiceV3::updateAttachment(
    const QString& vaultId, const QString& entryId, std::optional<DecryptedAttachment> given,
    const std::optional<QByteArray>& fileContent) {
    if (!given)
        return QtFuture::makeReadyFuture(std::optional<DecryptedAttachment>());
    const auto space = resolveSpace();
    const auto companyKey = ctx_.companyKey(space ? space->id : std::nullopt);
    if (!companyKey)
        return QtFuture::makeReadyFuture(std::optional<DecryptedAttachment>());
    const QString id = given->id.value_or(QString());
    const bool hasPassword = nonEmpty(given->attachmentData.safePassword);
    auto keyAnswer =
        hasPassword ? send("GET", passwordKeyPath(vaultId, entryId, id), {}, space, space ? space->url : std::nullopt)
                    : QtFuture::makeReadyFuture(HttpResponse());
    const QString requestPath = attachmentsPath(vaultId, entryId) + QStringLiteral("/") + segment(id);
    const QByteArray key = *companyKey;
    net::BusinessEnvironment* env = &ctx_.env;
    return keyAnswer
        .then(ctx_.env.context,
              [env, space, given, hasPassword, fileContent, key, requestPath](const HttpResponse& answer) mutable {
                  DecryptedAttachment attachment = *given;
                  models::AttachmentMetaData metadata =
                      attachment.metadata ? *attachment.metadata : models::AttachmentMetaData();
                  if (hasPassword) {
                      // The instance's key first, then the one the metadata holds, else a new one. A failed
                      // key request takes the same fallbacks: the password is never stored unprotected.
                      std::optional<QByteArray> passwordKey;
                      if (const auto served = passwordKeyOf(answer)) {
                          passwordKey = CryptoUtils::fromBase64(*served);
                          attachment.passwordKey = *served;
                          metadata.passwordKey = *served;
                      }
                      if (!passwordKey && nonEmpty(metadata.passwordKey))
                          passwordKey = CryptoUtils::fromBase64(*metadata.passwordKey);
                      if (!passwordKey) {
                          passwordKey = CryptoUtils::generateKey(32);
                          attachment.passwordKey = base64(*passwordKey);
                          metadata.passwordKey = attachment.passwordKey;
                      }
                      attachment.attachmentData.safePassword =
                          protectPassword(*attachment.attachmentData.safePassword, *passwordKey);
                  }
                  attachment.metadata = metadata;
                  const auto encryptedItem = encryptItem(attachment.attachmentData, key);
                  std::optional<QByteArray> encryptedFile;
                  if (fileContent) {
                      const auto dataKey =
                          metadata.dataKey ? CryptoUtils::decryptBase64(*metadata.dataKey, key) : std::nullopt;
                      if (dataKey)
                          encryptedFile = CryptoUtils::encrypt(*fileContent, *dataKey);
                      if (!encryptedFile)
                          return QtFuture::makeReadyFuture(std::optional<DecryptedAttachment>());
                  }
                  if (!encryptedItem)
                      return QtFuture::makeReadyFuture(std::optional<DecryptedAttachment>());
                  attachment.data = *encryptedItem;
                  const Attachment record = savedRecord(attachment, metadata, *encryptedItem);
                  return putMultipart(*env, space, requestPath, record, encryptedFile,
                                      metadata.filename.value_or(QStringLiteral("Unknown")))
                      .then(env->context,
                            [attachment](const HttpResponse& response) -> std::optional<DecryptedAttachment> {
                                if (!response.ok())
                                    return std::nullopt;
                                return attachment;
                            });
              })
        .unwrap();
}

QFuture<std::optional<QString>> AttachmentsServiceV3::resolvePassword(const QString& vaultId, const QString& entryId,
                                                                      const QString& attachmentId,
                                                                      const QString& safePassword) {
    const auto space = resolveSpace();
    return send("GET", passwordKeyPath(vaultId, entryId, attachmentId), {}, space, space ? space->url : std::nullopt)
        .then(ctx_.env.context, [safePassword](const HttpResponse& response) -> std::optional<QString> {
            const auto served = passwordKeyOf(response);
            const auto key = served ? CryptoUtils::fromBase64(*served) : std::nullopt;
            const auto stored = EntryCrypto::readProtected(safePassword);
            if (!key || !stored)
                return std::nullopt;
            return EntryCrypto::decryptProtected(*stored, *key);
        });
}

QFuture<bool> AttachmentsServiceV3::deleteAttachment(const QString& vaultId, const QString& entryId,
                                                     const QString& attachmentId) {
    const auto space = resolveSpace();
    return send("DELETE", attachmentsPath(vaultId, entryId) + QStringLiteral("/") + segment(attachmentId), {}, space,
                space ? space->url : std::nullopt)
        .then(ctx_.env.context, [](const HttpResponse& response) { return response.ok(); });
}

QFuture<bool> AttachmentsServiceV3::downloadAttachment(const QString& vaultId, const QString& entryId,
                                                       const DecryptedAttachment& attachment) {
    BusinessContext* ctx = &ctx_;
    const FileSeams seams = seams_;
    const QString fileName = attachment.fileName();
    return seams_.pickFolderSkippingLock(QStringLiteral("Select folder to save file"))
        .then(ctx_.env.context,
              [ctx, seams, vaultId, entryId, attachment, fileName](const std::optional<QString>& folder) {
                  if (!folder || folder->isEmpty()) {
                      seams.show(QStringLiteral("ErrorDownloadingFilesXY"), FileNotice::Error, 3000);
                      return QtFuture::makeReadyFuture(false);
                  }
                  return BackgroundUtils(*ctx, seams)
                      .downloadAttachment(vaultId, entryId, attachment)
                      .then(ctx->env.context, [seams, folder, fileName](const std::optional<QByteArray>& bytes) {
                          std::optional<QString> written;
                          if (!bytes)
                              LogHelper::writeInLog(QStringLiteral("Error saving file: Failed to download the file"));
                          else
                              written = SavedFiles::writeUnique(*folder, fileName, bytes);
                          if (written)
                              seams.show(QStringLiteral("lblDownloadCompleted"), FileNotice::Success, 3000);
                          else
                              seams.show(QStringLiteral("ErrorDownloadingFilesXY"), FileNotice::Error, 3000);
                          return written.has_value();
                      });
              })
        .unwrap();
}

}  // namespace tessary::services
