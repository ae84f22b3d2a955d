#pragma once

#include "core/models/business/Attachment.h"
#include "core/schema/common/GroupAndDocumentConnections.h"
#include "core/services/base/FileSeams.h"

#include <QByteArray>
#include <QFuture>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tessary::draevo {

// The attachment list of an entry (of either edition) as a spreadsheet the user saves in a folder of their
// choice: one sheet "Sheet1", a bold header row and one row per attachment in list order. The workbook is
// built in a private temporary folder and its bytes are then written under a free name in the chosen
// folder, so neither a half-written file nor a replaced one is ever left behind. Holds no state of its own.
class DraevoAttachmentExport {
public:
    using DraevoItem = schema::AttachmentItem;
    using BusinessItem = models::DecryptedAttachment;

    explicit DraevoAttachmentExport(services::FileSeams seams);

    // Asks for a folder (the app lock skips locking while the picker is open) and writes the list there as
    // `prefix` + "_attachments_data.xlsx". The Draevo list is used when given, else the Kestrin list, else
    // only the header is written. True when the file was written; false when the choice was cancelled or
    // the workbook could not be built or written (the reason is logged).
    QFuture<bool> exportAttachments(const QString& prefix,
                                    const std::optional<QList<DraevoItem>>& draevoAttachments = std::nullopt,
                                    const std::optional<QList<BusinessItem>>& businessAttachments = std::nullopt) const;

    // The steps, for callers and tests that already hold their parts.
    static QString fileName(const QString& prefix);
    // The header texts in the user's language: title, file size, file name, creation date.
    static QStringList header();
    static QStringList row(const DraevoItem& item);
    static QStringList row(const BusinessItem& item);
    // The header followed by the rows of the list that is used.
    static QList<QStringList> table(const std::optional<QList<DraevoItem>>& draevoAttachments,
                                    const std::optional<QList<BusinessItem>>& businessAttachments);
    // The workbook of the table (the first row bold at size 16, the others at size 14, all cells text),
    // built inside `temporaryFolder`, which keeps nothing afterwards; nothing when it cannot be built.
    static std::optional<QByteArray> workbookBytes(const QList<QStringList>& table, const QString& temporaryFolder);
    // A byte count as a size text: "0 Byte" below 1, else the value in the largest unit of 1024 that fits
    // ("Bytes", "KB", "MB", "GB", "TB"), whole or with one decimal.
    static QString formatFileSize(std::int64_t bytes);

private:
    services::FileSeams seams_;
};

}  // namespace tessary::draevo
