#include "core/host/OpenSearch.h"

#include "core/host/AppDatabase.h"
#include "core/host/AppPaths.h"
#include "core/host/AppUtils.h"
#include "core/host/LogHelper.h"
#include "core/host/PolicyManager.h"
#include "core/host/SharedPreferences.h"

#include <QDateTime>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPromise>
#include <QSysInfo>
#include <QUrl>
#include <QUuid>

#include <array>
#include <memory>

namespace tessary {

namespace {

constexpr std::array<const char*, 5> kDatasourceTypes{"Default", "Business", "Personal", "PersonalLegacy", "Draevo"};
constexpr std::array<const char*, 9> kFeatureTypes{
    "AdministrationTab", "AdministrationTabWeb", "EditInAppFile", "EntriesAutoSyncDisabled",
    "OfflineMode",       "OpenSessionInApp",     "QrCodeAdd",     "QuickAccess",
    "ReleaseHistory",
};

std::string uuid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
}

std::string nowUtc() {
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString();
}

Json textOrNull(const QString& text) {
    return text.isEmpty() ? Json(nullptr) : Json(text.toStdString());
}

}  // namespace

QString datasourceTypeName(DatasourceType type) {
    return QLatin1String(kDatasourceTypes[static_cast<std::size_t>(type)]);
}

QString featureEventTypeName(FeatureEventType type) {
    return QLatin1String(kFeatureTypes[static_cast<std::size_t>(type)]);
}

OpenSearch::OpenSearch(SharedPreferences& preferences, const PolicyManager& policies, TelemetrySettings settings,
                       QString queueFolder, AppDatabase* registry, QObject* parent)
    : QObject(parent),
      preferences_(preferences),
      policies_(policies),
      settings_(std::move(settings)),
      queue_(std::move(queueFolder)),
      registry_(registry) {}

QString OpenSearch::defaultQueueFolder() {
    return AppPaths::cacheDir() + QStringLiteral("/open_search");
}

bool OpenSearch::isDevelopmentComputer() const {
    return QSysInfo::machineHostName().toLower().contains(QStringLiteral("quorvane")) ||
           preferences_.getBool(QStringLiteral("useWendryMode")).value_or(false) ||
           preferences_.getBool(QStringLiteral("useDev")).value_or(false);
}

Json OpenSearch::getApplicationInfo() const {
    Json application = Json::object();
    application["name"] = "Tessary";
    application["version"] = AppUtils::getApplicationVersion().toStdString();
    return application;
}

std::pair<Json, Json> OpenSearch::getPlatformInfo() const {
    const auto part = [](const QString& value) { return value.isEmpty() ? QStringLiteral("null") : value; };
    Json platform = Json::object();
    platform["architecture"] = "Unknown";
    platform["name"] = "Linux";
    platform["model"] = nullptr;
    const QString version = part(QSysInfo::prettyProductName()) + QStringLiteral(" - ") +
                            part(QSysInfo::productVersion()) + QStringLiteral(" - ") + part(QSysInfo::kernelVersion());
    platform["version"] = version.toStdString();
    platform["type"] = nullptr;
    return {platform, textOrNull(QString::fromLatin1(QSysInfo::machineUniqueId()))};
}

bool OpenSearch::write(const Json& event, const char* queueName) {
    const QString name = (isDevelopmentComputer() ? QStringLiteral("dev-") : QString()) + QLatin1String(queueName);
    return queue_.writeOpenSearchEvent(event, name);
}

bool OpenSearch::writeDatasourceEvent(const QString& eventType, DatasourceType type,
                                      const std::optional<QString>& spaceId) {
    const auto [platform, installId] = getPlatformInfo();
    Json event = Json::object();
    event["eventType"] = eventType.toStdString();
    event["type"] = datasourceTypeName(type).toStdString();
    event["application"] = getApplicationInfo();
    event["eventDate"] = nowUtc();
    event["eventID"] = uuid();
    event["platform"] = platform;
    event["installID"] = installId;
    event["datasourceId"] = spaceId.value_or(QString()).toStdString();
    return write(event, "tessary_datasource_events");
}

bool OpenSearch::writeFeatureEvent(FeatureEventType type, const std::optional<QString>& featureSubtype,
                                   const std::optional<QString>& featureSubtype2) {
    const auto [platform, installId] = getPlatformInfo();
    Json event = Json::object();
    event["application"] = getApplicationInfo();
    event["eventDate"] = nowUtc();
    event["eventID"] = uuid();
    event["installID"] = installId;
    event["platform"] = platform;
    event["featureType"] = featureEventTypeName(type).toStdString();
    event["featureSubtype"] = featureSubtype.value_or(QString()).toStdString();
    event["featureSubtype2"] = featureSubtype2.value_or(QString()).toStdString();
    return write(event, "tessary_feature_events");
}

bool OpenSearch::writeDatasourceInfo(std::int64_t data) {
    const auto [platform, installId] = getPlatformInfo();
    Json event = Json::object();
    event["infoType"] = "EntriesCount";
    event["data"] = data;
    event["type"] = "Default";
    event["application"] = getApplicationInfo();
    event["eventDate"] = nowUtc();
    event["eventID"] = uuid();
    event["platform"] = platform;
    event["installID"] = installId;
    event["datasourceId"] = "authenticator";
    return write(event, "tessary_datasource_info");
}

bool OpenSearch::writePerformanceEvent(std::optional<std::int64_t> startupTime, const std::optional<Json>& space) {
    const auto [platform, installId] = getPlatformInfo();
    Json event = Json::object();
    event["application"] = getApplicationInfo();
    event["platform"] = platform;
    event["startupTime"] = startupTime ? Json(*startupTime) : Json(nullptr);
    event["eventDate"] = nowUtc();
    event["eventID"] = uuid();
    event["installID"] = installId;
    event["space"] = space.value_or(Json(nullptr));
    return write(event, "tessary_performance_events");
}

bool OpenSearch::writeGeneralEvent(bool hasAccounts) {
    const auto [platform, installId] = getPlatformInfo();
    const auto theme = preferences_.getInt(QStringLiteral("themeValue"));
    QString language = preferences_.getString(QStringLiteral("languageCode")).value_or(QString());
    const QString country = preferences_.getString(QStringLiteral("countryCode")).value_or(QString());
    if (!country.isEmpty())
        language += QLatin1Char('-') + country;
    if (language.isEmpty())
        language = QStringLiteral("en-US");
    const QString landing = preferences_.getString(QStringLiteral("startupLandingPage")).value_or(QStringLiteral("0"));

    Json event = Json::object();
    event["type"] = "ApplicationStart";
    event["application"] = getApplicationInfo();
    event["eventDate"] = nowUtc();
    event["eventID"] = uuid();
    event["installID"] = installId;
    event["platform"] = platform;
    event["theme"] = theme == 0 ? "Light" : theme == 1 ? "Dark" : "System";
    event["language"] = language.toStdString();
    event["uiMode"] =
        preferences_.getString(QStringLiteral("spacesLayout")).value_or(QStringLiteral("Default")).toStdString();
    if (hasAccounts) {
        const auto authenticator = registry_ ? registry_->getAuthenticatorApplication() : std::nullopt;
        event["useCloudBackup"] = authenticator && authenticator->usePersonalSync == 1;
    } else {
        event["useCloudBackup"] = nullptr;
    }
    event["startupLandingPage"] = landing == QLatin1String("0")   ? "StartupPage"
                                  : landing == QLatin1String("1") ? "LastUsed"
                                                                  : "DataSource";
    event["isFromInstall"] = true;
    return write(event, "tessary_general_events");
}

std::vector<QByteArray> OpenSearch::bulkBodies(const std::vector<Json>& events, std::size_t batch) {
    std::vector<QByteArray> bodies;
    for (std::size_t start = 0; start < events.size(); start += batch) {
        QByteArray body;
        for (std::size_t i = start; i < std::min(events.size(), start + batch); ++i) {
            const Json action{{"index", {{"_id", uuid()}}}};
            body += QByteArray::fromStdString(action.dump()) + '\n';
            body += QByteArray::fromStdString(events[i].dump()) + '\n';
        }
        bodies.push_back(body);
    }
    return bodies;
}

QFuture<bool> OpenSearch::sendBulkEvents(const QString& indexName, const std::vector<Json>& events) {
    const bool consent = preferences_.getBool(QStringLiteral("shareAnonymousData")).value_or(true);
    if (policies_.cachedFlag(Policies::disableAnalytics) || !consent || events.empty())
        return QtFuture::makeReadyFuture(events.empty());
    if (settings_.endpoint.isEmpty()) {
        LogHelper::log(QStringLiteral("Telemetry: no endpoint configured; %1 events for %2 would have been sent")
                           .arg(events.size())
                           .arg(indexName));
        return QtFuture::makeReadyFuture(true);
    }
    QUrl url(settings_.endpoint + QLatin1Char('/') + indexName + QStringLiteral("/_bulk"));
    const QByteArray authorization =
        "Basic " + (settings_.userName + QLatin1Char(':') + settings_.password).toUtf8().toBase64();

    auto promise = std::make_shared<QPromise<bool>>();
    promise->start();
    auto bodies = std::make_shared<std::vector<QByteArray>>(bulkBodies(events));
    auto sendOne = std::make_shared<std::function<void(std::size_t)>>();
    std::weak_ptr<std::function<void(std::size_t)>> weakSend = sendOne;
    *sendOne = [this, promise, bodies, weakSend, url, authorization](std::size_t i) {
        if (i == bodies->size()) {
            promise->addResult(true);
            promise->finish();
            return;
        }
        QNetworkRequest request(url);
        request.setRawHeader("Authorization", authorization);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        request.setTransferTimeout(60000);
        QNetworkReply* reply = network_.post(request, bodies->at(i));
        auto keepAlive = weakSend.lock();
        connect(reply, &QNetworkReply::finished, this, [reply, promise, keepAlive, i] {
            reply->deleteLater();
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            const QByteArray answer = reply->readAll();
            const Json json = Json::parse(answer.begin(), answer.end(), nullptr, false);
            const bool accepted = status == 200 && !(json.is_object() && json.value("errors", false) == true);
            if (!accepted) {
                // Failed uploads are dropped, as the events were already taken off the queue.
                promise->addResult(false);
                promise->finish();
                return;
            }
            (*keepAlive)(i + 1);
        });
    };
    (*sendOne)(0);
    return promise->future();
}

QFuture<void> OpenSearch::sendEvents() {
    auto indices =
        std::make_shared<std::vector<EventIndex>>(queue_.readOpenSearchEvents().value_or(std::vector<EventIndex>{}));
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    auto next = std::make_shared<std::function<void(std::size_t)>>();
    std::weak_ptr<std::function<void(std::size_t)>> weakNext = next;
    *next = [this, indices, promise, weakNext](std::size_t i) {
        if (i == indices->size()) {
            promise->finish();
            return;
        }
        auto keepAlive = weakNext.lock();
        sendBulkEvents(indices->at(i).name, indices->at(i).events).then(this, [keepAlive, i](bool) {
            (*keepAlive)(i + 1);
        });
    };
    (*next)(0);
    return promise->future();
}

}  // namespace tessary
