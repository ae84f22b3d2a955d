#include "core/services/business/DatasourceInfo.h"

#include <QUuid>

namespace tessary::services {

Json DatasourceInfo::toJson() const {
    Json json = Json::object();
    json["infoType"] = infoType.toStdString();
    json["data"] = data;
    json["type"] = datasourceTypeName(type).toStdString();
    json["application"] = application;
    json["eventDate"] = eventDate.toUTC().toString(Qt::ISODateWithMs).toStdString();
    json["eventID"] = eventID.toStdString();
    json["platform"] = platform;
    json["installID"] = installID.toStdString();
    json["datasourceId"] = datasourceId.toStdString();
    return json;
}

DatasourceInfo DatasourceInfo::authenticatorCount(std::int64_t count, Json application, Json platform,
                                                  QString installId) {
    DatasourceInfo info;
    info.data = count;
    info.application = std::move(application);
    info.eventDate = QDateTime::currentDateTimeUtc();
    info.eventID = QUuid::createUuid().toString(QUuid::WithoutBraces);
    info.platform = std::move(platform);
    info.installID = std::move(installId);
    info.datasourceId = QStringLiteral("authenticator");
    return info;
}

}  // namespace tessary::services
