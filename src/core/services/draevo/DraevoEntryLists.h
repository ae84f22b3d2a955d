#pragma once

#include "core/common/Json.h"
#include "core/host/DraevoApplication.h"
#include "core/models/DecryptedEntry.h"

#include <QDateTime>
#include <QFuture>
#include <QList>
#include <QStringList>

#include <optional>

namespace tessary::draevo {

struct DraevoEnvironment;
class DraevoHttpRequests;

// The list reads of a Draevo space beside the tree: the folders of a vault for the folder choosers, custom
// images, the user's recent activities and the vault's expiring entries. Nothing is kept between calls, so
// every answer is the one of its own vault.
class DraevoEntryLists {
public:
    DraevoEntryLists(DraevoEnvironment& environment, DraevoHttpRequests& requests);

    // The folders of the vault without the root and without `leaveOut`; empty on any failure.
    QFuture<QList<models::DecryptedEntry>> getFolders(const QString& vaultId,
                                                      const std::optional<DraevoApplication>& space = {},
                                                      const QString& leaveOut = {});
    // The images ("data") with these ids; empty offline or on failure.
    QFuture<QList<Json>> getCustomImages(const QStringList& imageIds);
    // The last seven days of the user's activity ("data"); nothing on failure.
    QFuture<std::optional<Json>> getRecentActivities(const QString& vaultId,
                                                     const QDateTime& now = QDateTime::currentDateTime());
    // The vault's entries expiring within 30 days ("data"); nothing on failure.
    QFuture<std::optional<Json>> getExpiredEntries(const QString& vaultId, const DraevoApplication& space);

    static QString idQuery(const QStringList& ids);
    // Local time, "yyyy-MM-dd HH:mm:ss.zzz" (microseconds are never kept by the clock here).
    static QString startDate(const QDateTime& now);

private:
    DraevoEnvironment& env_;
    DraevoHttpRequests& requests_;
};

}  // namespace tessary::draevo
