#pragma once

#include "core/common/Json.h"
#include "core/services/draevo/DraevoHttpRequests.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <optional>

namespace tessary::draevo {

struct DraevoEnvironment;
class DraevoHttpRequests;

// The documentation pages of a Draevo entry and their attachments. Pages arrive in plain form. Each call
// returns a list of its own; the last successful list is also kept for the documentation tab.
class DraevoHandbookPageService {
public:
    DraevoHandbookPageService(DraevoEnvironment& environment, DraevoHttpRequests& requests);

    // The pages ("audit", "data", "id", "name", "version"); empty on failure (the kept list is cleared).
    QFuture<QList<Json>> getHandbookPages(const QString& entryId);
    // A page as the overview shows it: its plain members without "isTrusted".
    static Json buildHandbookPageWithDecryptedData(const Json& page);
    QFuture<QList<Json>> getAttachments(const QString& entryId);

    // A page made in the application: a new random id and version 1 (the version never travels).
    static Json newHandbookPage(const QString& name, const QString& data);
    // Creates the page of the entry; the page as the server stored it, or nothing.
    QFuture<std::optional<Json>> createHandbookPage(const QString& entryId, const Json& page);
    // The given page once the server took the change, or nothing.
    QFuture<std::optional<Json>> updateHandbookPage(const QString& entryId, const Json& page);
    QFuture<bool> deleteHandbookPage(const QString& pageId);
    // Downloads an attachment's document ({"id", "filename"}) into the folder under a new unique name with
    // the file name's extension; the written path, or nothing.
    QFuture<std::optional<QString>> downloadAttachmentDocumentFile(const Json& attachment, const QString& folder);
    // The name a download is saved under: a unique id, "." and the extension (letters and digits only).
    static QString downloadFileName(const std::optional<QString>& fileName);

    const QList<Json>& keptPages() const { return pages_; }
    // Forgets the kept list (it belongs to the space that read it).
    void clearKeptPages() { pages_.clear(); }

private:
    DraevoEnvironment& env_;
    DraevoHttpRequests& requests_;
    QList<Json> pages_;
};

}  // namespace tessary::draevo
