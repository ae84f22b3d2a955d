#include "core/host/ConfigurationParser.h"

#include "core/host/AppDatabase.h"
#include "core/host/AppPaths.h"
#include "core/host/LogHelper.h"
#include "core/host/OpenSearch.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>
#include <QUuid>

namespace tessary {

namespace {

QString withoutTrailingSlash(QString url) {
    if (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url;
}

// A Kestrin address given with a scheme is reduced to its host.
QString kestrinHost(const QString& url) {
    if (url.startsWith(QLatin1String("http://")) || url.startsWith(QLatin1String("https://")))
        return QUrl(url).host();
    return url;
}

}  // namespace

ConfigurationParser::Paths ConfigurationParser::Paths::defaults() {
    return {AppPaths::appSupportDir() + QStringLiteral("/Config.cfg"), QStringLiteral("/etc/tessary/DefaultConfig.cfg"),
            QStringLiteral("/etc/tessary/config.ready")};
}

ConfigurationParser::ConfigurationParser(AppDatabase& registry, Paths paths, OpenSearch* telemetry)
    : registry_(registry), paths_(std::move(paths)), telemetry_(telemetry) {}

bool ConfigurationParser::copySystemConfigIfExists() {
    if (!QFile::exists(paths_.systemFile) || !QFile::exists(paths_.readyMarker)) {
        LogHelper::log(QStringLiteral("No system configuration found at: ") + paths_.systemFile);
        return false;
    }
    LogHelper::log(QStringLiteral("Found system configuration, copying to user space..."));
    QFile system(paths_.systemFile);
    if (!system.open(QIODevice::ReadOnly)) {
        LogHelper::log(QStringLiteral("Error copying system configuration: ") + system.errorString());
        return false;
    }
    QByteArray text = system.readAll();
    Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_object()) {
        json["preventStartup"] = false;
        json["configSource"] = "system-copy";
        json["userConfigCreated"] = QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toStdString();
        text = QByteArray::fromStdString(json.dump());
    }
    QDir().mkpath(QFileInfo(paths_.userFile).absolutePath());
    QSaveFile user(paths_.userFile);
    if (!user.open(QIODevice::WriteOnly) || user.write(text) != text.size() || !user.commit()) {
        LogHelper::log(QStringLiteral("Error copying system configuration: ") + user.errorString());
        return false;
    }
    LogHelper::log(QStringLiteral("System configuration copied successfully to: ") + paths_.userFile);
    return true;
}

bool ConfigurationParser::configureDraevo(const QString& serverUrl) {
    const QString url = withoutTrailingSlash(serverUrl);
    bool hasCurrent = false;
    for (const auto& existing : registry_.getAllDraevoApplications()) {
        if (existing.serverUrl == url)
            return true;  // already a space: a second import adds nothing
        hasCurrent = hasCurrent || existing.isCurrent == 1;
    }
    DraevoApplication app;
    app.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    app.serverUrl = url;
    app.serverName = QStringLiteral("Quorvane Server");
    app.display = QStringLiteral("Quorvane Server");
    app.status = 1;
    app.isCurrent = hasCurrent ? 0 : 1;
    for (auto* empty : {&app.culture, &app.email, &app.fullName, &app.name, &app.serverVersion, &app.sessionKey,
                        &app.systemMessage, &app.tokenId, &app.userID})
        *empty = QString(QLatin1String(""));
    if (!registry_.createDraevoApplication(app))
        return false;
    if (onSpaceCreated)
        onSpaceCreated(*app.id);
    if (telemetry_)
        telemetry_->writeDatasourceEvent(QStringLiteral("Added"), DatasourceType::Draevo, app.id);
    return true;
}

bool ConfigurationParser::configureKestrin(KestrinBusinessConfiguration& item) {
    const QString host = kestrinHost(item.url.value_or(QString()));
    if (host.isEmpty())
        return false;  // "https://" and the like name no instance
    item.url = host;
    bool hasCurrent = false;
    for (const auto& existing : registry_.getAllBusinessApplications()) {
        if (existing.url == host)
            return true;
        hasCurrent = hasCurrent || existing.isCurrent == 1;
    }
    BusinessApplication app;
    app.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    app.url = host;
    app.name = host;
    app.type = QStringLiteral("Kestrin");
    app.version = QStringLiteral("2020");
    app.organizationId = item.organizationId;
    app.status = 1;
    app.isCurrent = hasCurrent ? 0 : 1;
    app.userVaultId = QString(QLatin1String(""));
    app.useEncryptionService = 0;
    app.isFree = 0;
    if (!registry_.createBusinessApplication(app))
        return false;
    if (onSpaceCreated)
        onSpaceCreated(*app.id);
    if (telemetry_)
        telemetry_->writeDatasourceEvent(QStringLiteral("Added"), DatasourceType::Business, app.id);
    return true;
}

bool ConfigurationParser::parseConfigurationFile() {
    lastError_.clear();
    if (!QFile::exists(paths_.userFile)) {
        LogHelper::log(QStringLiteral("No user config found, checking for system configuration..."));
        if (!copySystemConfigIfExists()) {
            LogHelper::log(QStringLiteral("No system configuration found, will use defaults"));
            lastError_ = QStringLiteral("no configuration file");
            return false;
        }
        LogHelper::log(QStringLiteral("System configuration copied to user space"));
    }
    QFile file(paths_.userFile);
    if (!file.open(QIODevice::ReadOnly)) {
        lastError_ = file.errorString();
        LogHelper::log(QStringLiteral("Error parsing configuration file. ") + lastError_);
        return false;
    }
    const QByteArray text = file.readAll();
    const Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    QString error = json.is_discarded() ? QStringLiteral("the file is not valid JSON") : QString();
    const auto configuration = json.is_discarded() ? std::nullopt : TessaryConfiguration::fromJson(json, &error);
    if (!configuration) {
        lastError_ = error;
        LogHelper::log(QStringLiteral("Error parsing configuration file. ") + error);
        return false;
    }
    LogHelper::log(QStringLiteral("Processing configuration file..."));
    // Items that could not be stored keep the import from counting as done, so the next start tries them
    // again (spaces already stored are not added twice). An item that names no server can never be stored
    // and does not hold the import back.
    int notStored = 0;

    for (const auto& item : configuration->draevo.value_or(std::vector<DRAEVOConfiguration>{})) {
        if (!item.serverUrl)
            continue;
        LogHelper::log(QStringLiteral("Configuring DRAEVO: ") + *item.serverUrl);
        if (configureDraevo(*item.serverUrl)) {
            LogHelper::log(QStringLiteral("Successfully configured DRAEVO: ") + *item.serverUrl);
            continue;
        }
        ++notStored;
        LogHelper::log(
            QStringLiteral("Error importing DRAEVO space: ") +
            QString::fromStdString(TessaryConfiguration{std::nullopt, std::vector{item}}.toJson()["draevo"][0].dump()));
    }
    for (auto item : configuration->kestrins.value_or(std::vector<KestrinBusinessConfiguration>{})) {
        if (!item.url)
            continue;
        LogHelper::log(QStringLiteral("Configuring Kestrin: ") + *item.url);
        const bool named = !kestrinHost(*item.url).isEmpty();
        if (named && configureKestrin(item)) {
            LogHelper::log(QStringLiteral("Successfully configured Kestrin: ") + item.url.value_or(QString()));
            continue;
        }
        if (named)
            ++notStored;
        LogHelper::log(QStringLiteral("Error importing Business space: ") +
                       QString::fromStdString(
                           TessaryConfiguration{std::vector{item}, std::nullopt}.toJson()["kestrins"][0].dump()));
    }
    if (notStored > 0) {
        lastError_ = QStringLiteral("%1 configured spaces could not be stored").arg(notStored);
        return false;
    }
    return true;
}

}  // namespace tessary
