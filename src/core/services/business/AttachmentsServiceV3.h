#pragma once

#include "core/models/business/Attachment.h"
#include "core/net/BusinessRequests.h"
#include "core/services/base/FileSeams.h"
#include "core/services/business/BusinessContext.h"

#include <QByteArray>
#include <QFuture>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace tessary::services {

// The files attached to Kestrin Business entries ("/vaults/<vault>/entries/<entry>/attachments"). What the
// instance keeps is encrypted on the client: the attachment item with the company key, the file content
// with a data key of its own (kept encrypted with the company key in the metadata), the attachment's own
// password with a password key of its own. Requests go to the current space (the registry's selected one
// unless a search names another). The service keeps the last list it fetched.
class AttachmentsServiceV3 : public net::BusinessRequests {
public:
    AttachmentsServiceV3(BusinessContext& context, FileSeams seams);

    // The previous list unchanged when an id is missing; otherwise the list is emptied, fetched and
    // replaced. Records that do not decrypt are left out.
    QFuture<QList<models::DecryptedAttachment>> getAttachments(const std::optional<QString>& vaultId,
                                                               const std::optional<QString>& entryId);
    // Attachments that are neither documentation-page files nor private; 0 offline, without a request.
    QFuture<int> getAttachmentsCount(const std::optional<QString>& vaultId, const std::optional<QString>& entryId);
    QFuture<std::optional<models::DecryptedAttachment>> getAttachment(const QString& vaultId, const QString& entryId,
                                                                      const QString& attachmentId);
    // The decrypted content written to the temporary folder: under a fresh id and the name's extension, or
    // with `ignorePlatform` under the attachment's own (cleaned) name. The path, or nothing.
    QFuture<std::optional<QString>> getAttachmentFile(const QString& vaultId, const QString& entryId,
                                                      const std::optional<models::DecryptedAttachment>& attachment,
                                                      bool ignorePlatform = false);
    // A new attachment with fresh data and password keys; documentation-page files take the item's "ID" (else
    // the entry id) as their id, others a new id. The stored record read back, or nothing.
    QFuture<std::optional<models::DecryptedAttachment>> createAttachment(const QString& vaultId, const QString& entryId,
                                                                         models::DecryptedAttachment attachment,
                                                                         const QByteArray& fileContent,
                                                                         bool isHandbook = false);
    // The single file of a document entry, new or replaced.
    QFuture<std::optional<models::DecryptedAttachment>> putAttachment(const std::optional<QString>& vaultId,
                                                                      const std::optional<QString>& entryId,
                                                                      models::DecryptedAttachment attachment,
                                                                      const QByteArray& fileContent, bool isNew);
    // The item (and the file, when one is given) of an existing attachment; the attachment as sent (its
    // password protected), or nothing.
    QFuture<std::optional<models::DecryptedAttachment>> updateAttachment(
        const QString& vaultId, const QString& entryId, std::optional<models::DecryptedAttachment> attachment,
        const std::optional<QByteArray>& fileContent = std::nullopt);
    // The attachment's password in clear, from its protected "SafePassword" text, or nothing.
    QFuture<std::optional<QString>> resolvePassword(const QString& vaultId, const QString& entryId,
                                                    const QString& attachmentId, const QString& safePassword);
    QFuture<bool> deleteAttachment(const QString& vaultId, const QString& entryId, const QString& attachmentId);
    // Saves the decrypted content in a folder the user picks and shows a success or an error notice.
    QFuture<bool> downloadAttachment(const QString& vaultId, const QString& entryId,
                                     const models::DecryptedAttachment& attachment);

    // A copy of the last list fetched.
    QList<models::DecryptedAttachment> attachments() const { return *list_; }
    // Forgets the last list (it belongs to the space that fetched it).
    void clearAttachments() { list_->clear(); }

    // The record with its item decrypted with the company key; nothing when the item does not decrypt or read.
    static std::optional<models::DecryptedAttachment> buildAttachmentWithDecryptedData(const models::Attachment& record,
                                                                                       const QByteArray& companyKey);
    // The name of the temporary copy of a file: a fresh id, a dot and the name's extension (the text after
    // its last dot, or the whole name without a dot), cleaned so it stays one file name.
    static QString temporaryFileName(const QString& fileName);

private:
    QString attachmentsPath(const QString& vaultId, const QString& entryId) const;
    QString passwordKeyPath(const QString& vaultId, const QString& entryId, const QString& attachmentId) const;
    // The upload of a record (and its encrypted file) to the space; continuations hold only the environment.
    static QFuture<net::HttpResponse> putMultipart(net::BusinessEnvironment& env,
                                                   const std::optional<BusinessApplication>& space, const QString& path,
                                                   const models::Attachment& record,
                                                   const std::optional<QByteArray>& encryptedFile,
                                                   const QString& fileName);

    BusinessContext& ctx_;
    FileSeams seams_;
    std::shared_ptr<QList<models::DecryptedAttachment>> list_;
};

}  // namespace tessary::services
