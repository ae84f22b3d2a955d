#pragma once

#include "core/common/Json.h"
#include "core/host/OpenSearchQueue.h"

#include <QFuture>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>

#include <optional>
#include <vector>

namespace tessary {

class AppDatabase;
class PolicyManager;
class SharedPreferences;

enum class DatasourceType { Default, Business, Personal, PersonalLegacy, Draevo };

enum class FeatureEventType {
    AdministrationTab,
    AdministrationTabWeb,
    EditInAppFile,
    EntriesAutoSyncDisabled,
    OfflineMode,
    OpenSessionInApp,
    QrCodeAdd,
    QuickAccess,
    ReleaseHistory,
};

QString datasourceTypeName(DatasourceType type);
QString featureEventTypeName(FeatureEventType type);

// Where usage events go: the search index's HTTPS base address and its basic-authentication login
// (deployment settings). With no endpoint, nothing is sent: the upload logs what it would have sent.
struct TelemetrySettings {
    QString endpoint;
    QString userName;
    QString password;
};

// Anonymous usage events: written to the local queue whatever the consent, uploaded in bulk once per
// start of the main window while the user's consent "shareAnonymousData" (on when absent) holds and the
// policy disableAnalytics is off.
class OpenSearch : public QObject {
    Q_OBJECT
public:
    static constexpr int kBatchSize = 100;

    // `registry` may be null (the general event then reports no cloud backup).
    OpenSearch(SharedPreferences& preferences, const PolicyManager& policies, TelemetrySettings settings,
               QString queueFolder, AppDatabase* registry = nullptr, QObject* parent = nullptr);

    static QString defaultQueueFolder();

    // True when the host name holds the maker's name or a developer switch ("useWendryMode", "useDev") is on.
    bool isDevelopmentComputer() const;

    bool writeDatasourceEvent(const QString& eventType, DatasourceType type, const std::optional<QString>& spaceId);
    bool writeFeatureEvent(FeatureEventType type, const std::optional<QString>& featureSubtype = std::nullopt,
                           const std::optional<QString>& featureSubtype2 = std::nullopt);
    bool writeDatasourceInfo(std::int64_t data);
    bool writePerformanceEvent(std::optional<std::int64_t> startupTime,
                               const std::optional<Json>& space = std::nullopt);
    bool writeGeneralEvent(bool hasAccounts);

    Json getApplicationInfo() const;
    // The platform record and the install id.
    std::pair<Json, Json> getPlatformInfo() const;

    // Reads and empties the queue and uploads each file's events to the index of the same name.
    QFuture<void> sendEvents();
    // True when every batch was accepted (or there was nothing to send).
    QFuture<bool> sendBulkEvents(const QString& indexName, const std::vector<Json>& events);

    // The bulk request bodies: per event an action line {"index":{"_id": new id}} and the event's line,
    // at most `batch` events per body.
    static std::vector<QByteArray> bulkBodies(const std::vector<Json>& events, std::size_t batch = kBatchSize);

    OpenSearchQueue& queue() { return queue_; }

private:
    Json common() const;
    bool write(const Json& event, const char* queueName);

    SharedPreferences& preferences_;
    const PolicyManager& policies_;
    TelemetrySettings settings_;
    OpenSearchQueue queue_;
    AppDatabase* registry_;
    QNetworkAccessManager network_;
};

}  // namespace tessary
