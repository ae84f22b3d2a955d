#pragma once

#include "core/common/Json.h"
#include "core/host/OpenSearch.h"

#include <QDateTime>
#include <QString>

#include <cstdint>

namespace tessary::services {

// The usage record of a data source that the telemetry writer keeps in its local event file: how many
// items a data source holds. Written with its keys in a fixed order.
struct DatasourceInfo {
    QString infoType = QStringLiteral("EntriesCount");  // the only kind of information
    std::int64_t data = 0;
    DatasourceType type = DatasourceType::Default;
    Json application;
    QDateTime eventDate;  // UTC
    QString eventID;
    Json platform;
    QString installID;
    QString datasourceId;

    Json toJson() const;

    // The authenticator's account count: kind "EntriesCount", type "Default", data source "authenticator",
    // stamped now with a new version-4 UUID.
    static DatasourceInfo authenticatorCount(std::int64_t count, Json application, Json platform, QString installId);
};

}  // namespace tessary::services
