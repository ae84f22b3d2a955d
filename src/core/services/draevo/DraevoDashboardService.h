#pragma once

#include "core/host/DraevoApplication.h"
#include "core/models/draevo/DashboardRecords.h"
#include "core/models/draevo/TreeNodeRecords.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <optional>

namespace tessary::draevo {

struct DraevoEnvironment;
class DraevoHttpRequests;

// One page of the server's custom images.
struct DraevoCustomImagePage {
    QList<models::DraevoCustomImage> images;
    std::optional<std::int64_t> totalCount;
    std::optional<std::int64_t> totalPage;
    std::optional<std::int64_t> currentPage;
};

// The Draevo vault dashboard (counters and the user's layout), the image picker's pages, sealing and issue
// reports. Stateless.
class DraevoDashboardService {
public:
    DraevoDashboardService(DraevoEnvironment& environment, DraevoHttpRequests& requests);

    // The vault's counters; nothing offline (no request) or on failure.
    QFuture<std::optional<models::SummaryModel>> getDashboardSummary(const QString& vaultId);
    QFuture<std::optional<models::DashboardWidgetVaultLayout>> getDashboardLayout(const QString& userId,
                                                                                  const QString& vaultId);
    QFuture<bool> updateDashboardLayout(const QString& userId, const models::DashboardWidgetVaultLayout& layout);
    // Nothing when the answer's "data" is no list.
    QFuture<std::optional<DraevoCustomImagePage>> getCustomImages(int pageNumber, int pageSize,
                                                                  const std::optional<QString>& imageId = {});
    // Seals the entry on the given space's server; true for any status 200.
    QFuture<bool> sealEntry(const QString& entryId, const DraevoApplication& space);
    // The body the seal sends: the text {"id": <entry id>} as a JSON string.
    static QByteArray sealBody(const QString& entryId);
    // Reports an issue ("attachments" ... "vaultId"); true for any status 200.
    QFuture<bool> reportAnIssue(const Json& issue);

private:
    DraevoEnvironment& env_;
    DraevoHttpRequests& requests_;
};

}  // namespace tessary::draevo
