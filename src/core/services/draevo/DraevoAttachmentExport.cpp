#include "core/services/draevo/DraevoAttachmentExport.h"

#include "core/host/LogHelper.h"
#include "core/i18n/Translate.h"
#include "core/services/base/SavedFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <array>
#include <memory>

namespace tessary::draevo {
namespace {

constexpr double kHeaderFontSize = 16;
constexpr double kRowFontSize = 14;

QString orElse(const std::optional<QString>& value, const char* fallback) {
    return value ? *value : QString::fromLatin1(fallback);
}

void logFailure(const QString& reason) {
    LogHelper::writeInLog(QStringLiteral("Error saving file: ") + reason);
}

// The date in local time with the hour on the 12-hour clock (01 to 12) and no day-half marker, as the
// list has always shown it.
QString creationText(const std::optional<DateTime>& created) {
    if (!created)
        return {};
    const QDateTime local = created->toQDateTime().toLocalTime();
    int hour = local.time().hour() % 12;
    if (hour == 0)
        hour = 12;
    return local.toString(QStringLiteral("yyyy-MM-dd ")) + QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0')) +
           local.toString(QStringLiteral(":mm:ss"));
}

// Closes a workbook that is abandoned half-way; closing is the only way to free it, and it writes a file
// that the temporary folder's removal then takes away.
struct WorkbookCloser {
    void operator()(lxw_workbook* workbook) const { workbook_close(workbook); }
};

}  // namespace

DraevoAttachmentExport::DraevoAttachmentExport(services::FileSeams seams) : seams_(std::move(seams)) {}

QString DraevoAttachmentExport::fileName(const QString& prefix) {
    return prefix + QStringLiteral("_attachments_data.xlsx");
}

QStringList DraevoAttachmentExport::header() {
    return {translate(QStringLiteral("lblTitle")), translate(QStringLiteral("lblFileSize")),
            translate(QStringLiteral("lblFileName")), translate(QStringLiteral("lblCreationDate"))};
}

QStringList DraevoAttachmentExport::row(const DraevoItem& item) {
    return {orElse(item.title, "Unknown Title"), orElse(item.formattedSize, "0 Byte"),
            orElse(item.filename, "Unknown Filename"), orElse(item.formattedLocalCreationDate, "Unknown Date")};
}

QStringList DraevoAttachmentExport::row(const BusinessItem& item) {
    const models::AttachmentMetaData* metadata = item.metadata.get();
    const models::Audit* audit = item.audit.get();
    return {orElse(metadata ? metadata->name : std::nullopt, "Unknown Title"),
            formatFileSize(metadata && metadata->fileSize ? *metadata->fileSize : 0),
            orElse(metadata ? metadata->filename : std::nullopt, "Unknown Filename"),
            creationText(audit ? audit->createdDate : std::nullopt)};
}

QList<QStringList> DraevoAttachmentExport::table(const std::optional<QList<DraevoItem>>& draevoAttachments,
                                                 const std::optional<QList<BusinessItem>>& businessAttachments) {
    QList<QStringList> rows{header()};
    if (draevoAttachments) {
        for (const DraevoItem& item : *draevoAttachments)
            rows.append(row(item));
    } else if (businessAttachments) {
        for (const BusinessItem& item : *businessAttachments)
            rows.append(row(item));
    }
    return rows;
}

std::optional<QByteArray> DraevoAttachmentExport::workbookBytes(const QList<QStringList>& table,
                                                                const QString& temporaryFolder) {
    // A folder of its own (owner-only) for the workbook and the parts the writer packs into it; it goes
    // away with everything in it when this returns.
    QTemporaryDir scratch(QDir(temporaryFolder).filePath(QStringLiteral("export-XXXXXX")));
    if (!scratch.isValid()) {
        logFailure(scratch.errorString());
        return std::nullopt;
    }
    const QByteArray path = QFile::encodeName(scratch.filePath(QStringLiteral("attachments.xlsx")));
    QByteArray partsFolder = QFile::encodeName(scratch.path());
    lxw_workbook_options options{};
    options.tmpdir = partsFolder.data();

    lxw_workbook* workbook = workbook_new_opt(path.constData(), &options);
    if (!workbook) {
        logFailure(QStringLiteral("the workbook could not be created"));
        return std::nullopt;
    }
    std::unique_ptr<lxw_workbook, WorkbookCloser> open(workbook);
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Sheet1");
    lxw_format* headerFormat = workbook_add_format(workbook);
    lxw_format* rowFormat = workbook_add_format(workbook);
    if (!sheet || !headerFormat || !rowFormat) {
        logFailure(QStringLiteral("the workbook could not be created"));
        return std::nullopt;
    }
    format_set_bold(headerFormat);
    format_set_font_size(headerFormat, kHeaderFontSize);
    format_set_font_size(rowFormat, kRowFontSize);

    for (qsizetype r = 0; r < table.size(); ++r) {
        const QStringList& cells = table[r];
        for (qsizetype c = 0; c < cells.size(); ++c) {
            const QByteArray text = cells[c].toUtf8();
            const lxw_error written = worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c), text.constData(),
                                                             r == 0 ? headerFormat : rowFormat);
            if (written != LXW_NO_ERROR) {
                logFailure(QString::fromUtf8(lxw_strerror(written)));
                return std::nullopt;
            }
        }
    }
    const lxw_error closed = workbook_close(open.release());
    if (closed != LXW_NO_ERROR) {
        logFailure(QString::fromUtf8(lxw_strerror(closed)));
        return std::nullopt;
    }
    QFile file(scratch.filePath(QStringLiteral("attachments.xlsx")));
    if (!file.open(QIODevice::ReadOnly)) {
        logFailure(file.errorString());
        return std::nullopt;
    }
    return file.readAll();
}

QString DraevoAttachmentExport::formatFileSize(std::int64_t bytes) {
    if (bytes < 1)
        return QStringLiteral("0 Byte");
    static constexpr std::array<const char*, 5> units{"Bytes", "KB", "MB", "GB", "TB"};
    // Sizes past the last unit stay in terabytes rather than running off the list.
    std::size_t unit = 0;
    double value = double(bytes);
    while (value >= 1024 && unit + 1 < units.size()) {
        value /= 1024;
        ++unit;
    }
    const bool whole = value == double(std::int64_t(value));
    return QString::number(value, 'f', whole ? 0 : 1) + QLatin1Char(' ') + QString::fromLatin1(units[unit]);
}

QFuture<bool> DraevoAttachmentExport::exportAttachments(
    const QString& prefix, const std::optional<QList<DraevoItem>>& draevoAttachments,
    const std::optional<QList<BusinessItem>>& businessAttachments) const {
    const QList<QStringList> rows = table(draevoAttachments, businessAttachments);
    const auto temporaryFolder =
        seams_.temporaryFolder ? seams_.temporaryFolder() : services::FileSeams::defaultTemporaryFolder();
    if (!temporaryFolder) {
        logFailure(QStringLiteral("no private temporary folder"));
        return QtFuture::makeReadyFuture(false);
    }
    const std::optional<QByteArray> bytes = workbookBytes(rows, *temporaryFolder);
    if (!bytes)
        return QtFuture::makeReadyFuture(false);
    const QString name = fileName(prefix);
    return seams_.pickFolderSkippingLock(QStringLiteral("Select folder to save file"))
        .then([name, bytes](const std::optional<QString>& folder) {
            if (!folder || folder->isEmpty())
                return false;
            return services::SavedFiles::writeUnique(*folder, name, bytes).has_value();
        });
}

}  // namespace tessary::draevo
