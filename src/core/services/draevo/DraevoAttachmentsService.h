#pragma once

#include "core/common/Json.h"
#include "core/models/draevo/AttachmentHistory.h"
#include "core/schema/common/GroupAndDocumentConnections.h"
#include "core/services/draevo/DraevoHttpRequests.h"

#include <QByteArray>
#include <QFuture>
#include <QList>
#include <QString>

#include <optional>

namespace tessary::draevo {

struct DraevoEnvironment;

// The attachments of Draevo entries: list, read, save, upload and download of the document bytes, the
// private documents of personal-information entries, and the history of deleted attachments with its
// restore and permanent delete. Stateless; nothing is encrypted on the client (a password travels in the
// record's "SafePassword").
class DraevoAttachmentsService {
public:
    using Item = schema::AttachmentItem;
    using HistoryLine = models::MirsalAttachmentHistoryEntity;
    using HistoryResult = models::AttachmentHistoryActionResult;

    DraevoAttachmentsService(DraevoEnvironment& environment, DraevoHttpRequests& requests);

    // Empty on failure.
    QFuture<QList<Item>> getAttachments(const QString& entryId);
    // An empty record on failure.
    QFuture<Item> getAttachment(const QString& attachmentId);
    // The saved record as the server returns it; nothing on failure (no document should follow then).
    QFuture<std::optional<Item>> saveAttachment(const Item& item);
    // The document bytes; false without bytes, before any request.
    QFuture<bool> uploadAttachmentDocument(const std::optional<QByteArray>& document, const QString& attachmentId);
    QFuture<std::optional<QByteArray>> downloadAttachmentDocumentData(const Item& item);
    // The private attachments of an entry as the server sends them; nothing without an entry id (no request).
    QFuture<std::optional<QList<Json>>> getPrivateAttachments(const std::optional<QString>& entryId);
    QFuture<QList<HistoryLine>> getDeletedAttachmentsHistory(const QString& entryId);
    // Nothing when the call failed; empty when the server gave no outcomes.
    QFuture<std::optional<QList<HistoryResult>>> restoreDeletedAttachments(const QList<HistoryLine>& lines);
    QFuture<std::optional<QList<HistoryResult>>> deleteDeletedAttachments(const QString& entryId,
                                                                          const QList<HistoryLine>& lines);
    QFuture<bool> deleteAttachment(const QString& attachmentId);

    // The private documents of personal-information entries: the record saved in its short form (a new
    // record, or with `isUpload` the uploaded one), answered as the server's "data"; then the bytes sent
    // under the file name ("file" when none).
    QFuture<std::optional<Json>> savePrivateAttachment(const Item& item, bool isUpload = false);
    QFuture<bool> uploadPrivateDocument(const QString& attachmentId, const QByteArray& document,
                                        const std::optional<QString>& fileName);

    // The document of a document entry: its bytes, saved where the user chose ("downloadLocation" when that
    // preference is set, else the chosen folder's "Tessary" folder; nothing is written when the user
    // cancelled the folder choice, `chosenFolder` empty), or copied to the temporary folder to be sent on.
    // Only the file name's last part is used, so a name cannot lead out of the folder.
    QFuture<std::optional<QByteArray>> getEntryDocumentData(const std::optional<QString>& entryId);
    QFuture<bool> getEntryDocument(const std::optional<QString>& entryId, const QString& fileName,
                                   const std::optional<QString>& chosenFolder,
                                   const std::optional<QString>& downloadLocation);
    QFuture<std::optional<QString>> getEntryFileFromAttachment(const std::optional<QString>& entryId,
                                                               const QString& fileName);
    // The path a document is written to; nothing without a usable file name.
    static std::optional<QString> documentPath(const QString& folder, const QString& fileName);

    // The record of a Draevo answer object: its id is taken from "id" alone.
    static std::optional<Item> itemFrom(const Json& object);
    // The short forms `savePrivateAttachment` sends.
    static Json privateBody(const Item& item, bool isUpload);

private:
    // `extra` headers replace those of the set; an empty value removes the header.
    QFuture<DraevoAnswer> send(const QByteArray& verb, const QString& path, bool octet, const QByteArray& body,
                               call::HeaderSet set = call::HeaderSet::Json, const net::HttpHeaders& extra = {});

    DraevoEnvironment& env_;
    DraevoHttpRequests& requests_;
};

}  // namespace tessary::draevo
