#include "core/services/draevo/DraevoService.h"

#include "core/host/AppDatabase.h"
#include "core/host/LogHelper.h"
#include "core/net/HttpResponse.h"
#include "core/net/Jwt.h"
#include "core/record/RecordEngine.h"
#include "core/schema/MiscHelper.h"
#include "core/services/draevo/DraevoCall.h"
#include "core/services/draevo/DraevoCryptoService.h"
#include "core/services/draevo/DraevoEnvironment.h"
#include "core/services/draevo/DraevoHttpRequests.h"
#include "core/services/draevo/DraevoTokenService.h"
#include "core/services/draevo/DraevoTreeCache.h"
#include "core/services/draevo/DraevoVersion.h"

#include <QDateTime>
#include <QUuid>

namespace tessary::draevo {
namespace {

template <typename T>
QFuture<T> ready(T value) {
    return QtFuture::makeReadyFuture(std::move(value));
}

QString text(const Json& json, const char* key) {
    if (json.is_object() && json.contains(key) && json[key].is_string())
        return QString::fromStdString(json[key].get<std::string>());
    return {};
}

QString bodyForLog(const DraevoAnswer& answer) {
    return answer ? net::bodyExcerpt(answer->body) : QStringLiteral("null");
}

}  // namespace

DraevoService::DraevoService(DraevoEnvironment& environment, DraevoHttpRequests& requests, DraevoTokenService& tokens)
    : env_(environment), requests_(requests), tokens_(tokens) {}

// ---- server information and versions ----

QFuture<std::optional<models::PublicWebInstanceInfo>> DraevoService::getServerInformation(const QString& serverUrl) {
    using Result = std::optional<models::PublicWebInstanceInfo>;
    const auto url = DraevoHttpRequests::getCleanUrl(serverUrl, QStringLiteral("api/public-instance-information"));
    if (env_.isOffline() || !url)
        return ready(Result());
    return requests_.get(*url, {}).then(env_.context, [](DraevoAnswer answer) -> Result {
        const auto data = answeredObjectData(answer);
        return data ? record::tryFromJson<models::PublicWebInstanceInfo>(*data) : std::nullopt;
    });
}

QFuture<bool> DraevoService::getServerHealth(const QString& serverUrl) {
    const auto url = DraevoHttpRequests::getCleanUrl(serverUrl);
    if (!url)
        return ready(false);
    const QString address = url->toString();
    return requests_.head(*url, {}).then(env_.context, [address](DraevoAnswer answer) {
        if (answer && answer->status == 200)
            return true;
        LogHelper::writeInLog(QStringLiteral("Server is unreachable, url: ") + address +
                              QStringLiteral(" statusCode: ") +
                              (answer ? QString::number(answer->status) : QStringLiteral("null")));
        return false;
    });
}

QFuture<std::optional<models::DraevoPrivateWebInstanceInfo>> DraevoService::getPrivateServerInformation(
    const std::optional<DraevoApplication>& given) {
    using Result = std::optional<models::DraevoPrivateWebInstanceInfo>;
    const auto space = given ? given : env_.currentSpace();
    if (env_.isOffline() || !space)
        return ready(Result());
    const auto url = call::url(*space, QStringLiteral("api/private-instance-information"));
    if (!url)
        return ready(Result());
    return requests_.getSigned(*space, *url, call::HeaderSet::JsonWildcardAccept)
        .then(env_.context, [](DraevoAnswer answer) -> Result {
            const auto data = answeredObjectData(answer);
            return data ? models::DraevoPrivateWebInstanceInfo::fromServer(*data) : std::nullopt;
        });
}

bool DraevoService::isAfterVersion(const QString& required, const std::optional<DraevoApplication>& given,
                                   bool isEntry) const {
    const auto space = given ? given : env_.currentSpace();
    if (!space)
        return true;
    bool later = false;
    const bool after = DraevoVersion::isAfterVersion(space->serverVersion, required, &later);
    if (later && isEntry && env_.onAddEditSupported)
        env_.onAddEditSupported();
    return after;
}

bool DraevoService::isApplicationAfterVersion(const DraevoApplication& space) const {
    return DraevoVersion::isAfterVersion(space.serverVersion, QString::fromLatin1(DraevoVersion::kApplicationVersion));
}

// ---- device sign-in ----

QFuture<std::optional<Json>> DraevoService::connectDevice(const QString& serverUrl) {
    const auto url = DraevoHttpRequests::getCleanUrl(serverUrl, QStringLiteral("api/connect/device"));
    if (!url)
        return ready(std::optional<Json>());
    const DraevoForm form{{QStringLiteral("scope"), env_.setting("draevo_scopes", "openid offline_access")},
                          {QStringLiteral("client_id"), env_.setting("draevo_client_id", "tessary")}};
    return requests_
        .postWithObjectBody(*url, form, {{"content-type", "application/x-www-form-urlencoded"}, {"accept", "*/*"}})
        .then(env_.context, [serverUrl](DraevoAnswer answer) -> std::optional<Json> {
            if (!answer)
                return std::nullopt;
            if (answer->status != 200) {
                LogHelper::writeInLog(QStringLiteral("Error connect device with DRAEVO. URL: ") + serverUrl +
                                      QStringLiteral(". Code: ") + QString::number(answer->status) +
                                      QStringLiteral(" - message: ") + net::bodyExcerpt(answer->body));
                return std::nullopt;
            }
            const Json body = answer->json();
            if (!body.is_object())
                return std::nullopt;
            return body;
        });
}

QFuture<DeviceGrantPoll> DraevoService::pollGrant(const QString& serverUrl, const QString& deviceCode) {
    const auto url = DraevoHttpRequests::getCleanUrl(serverUrl, QStringLiteral("api/connect/token"));
    if (!url)
        return ready(DeviceGrantPoll{std::nullopt, QStringLiteral("invalid_request")});
    const DraevoForm form{{QStringLiteral("grant_type"),
                           env_.setting("draevo_grant_type", "urn:ietf:params:oauth:grant-type:device_code")},
                          {QStringLiteral("client_id"), env_.setting("draevo_client_id", "tessary")},
                          {QStringLiteral("device_code"), deviceCode}};
    return requests_
        .postWithObjectBody(*url, form, {{"content-type", "application/x-www-form-urlencoded"}, {"accept", "*/*"}})
        .then(env_.context, [](DraevoAnswer answer) {
            DeviceGrantPoll poll;
            if (!answer)
                return poll;
            const Json body = answer->json();
            if (answer->status == 200 && body.is_object())
                poll.tokens = body;
            else
                poll.error = text(body, "error");
            return poll;
        });
}

QFuture<std::optional<Json>> DraevoService::verifyGrant(const QString& serverUrl, const QString& deviceCode) {
    return pollGrant(serverUrl, deviceCode).then(env_.context, [](const DeviceGrantPoll& poll) { return poll.tokens; });
}

QFuture<std::optional<Json>> DraevoService::getDatasourceInfo(const QString& serverUrl, const QString& accessToken) {
    const auto url = DraevoHttpRequests::getCleanUrl(serverUrl, QStringLiteral("api/connection/datasourceinfo"));
    if (!url)
        return ready(std::optional<Json>());
    return requests_.get(*url, call::jsonHeaders(accessToken, call::kAcceptAny))
        .then(env_.context, [](DraevoAnswer answer) -> std::optional<Json> {
            if (!answer || answer->status != 200) {
                LogHelper::writeInLog(QStringLiteral("Error getting user access, ") + bodyForLog(answer));
                return std::nullopt;
            }
            return answer->envelopeData();
        });
}

bool DraevoService::createApplication(const std::optional<models::PublicWebInstanceInfo>& publicInformation,
                                      const QString& idToken, const QString& serverHost, bool isAdmin,
                                      const QString& displayName, const Json& dataSource,
                                      const std::optional<DraevoApplication>& existing,
                                      const std::optional<QString>& uid, bool updateFromPending) {
    const QString serverVersion = publicInformation ? publicInformation->version.value_or(QString()) : QString();
    QString serverUrl = text(dataSource, "accessUri");
    const QString serverName = text(dataSource, "name");
    const Json claims = net::Jwt::claims(idToken).value_or(Json::object());
    // The space keeps the address the sign-in went to, which the caller hands in as "accessUri". The ID
    // token's issuer is never taken instead: the token is not verified here, and its bearer tokens would
    // then go to whatever host it names.
    if (serverUrl.isEmpty() || serverHost.isEmpty() || !serverUrl.contains(serverHost)) {
        LogHelper::writeInLog(
            QStringLiteral("Draevo sign-in not registered: the data source address does not "
                           "match the server signed in to."));
        return false;
    }
    const QString newUid = uid.value_or(schema::MiscHelper::randomString(16));

    if (!serverUrl.isEmpty() && !serverName.isEmpty())
        env_.registry.createDraevoRecent(
            {serverUrl, serverName, QDateTime::currentDateTime().toString(Qt::ISODateWithMs)});
    env_.registry.setAllDraevoCurrentNull();

    DraevoApplication space;
    space.id = existing && existing->id ? *existing->id : QUuid::createUuid().toString(QUuid::WithoutBraces);
    space.name = text(claims, "sub");
    space.userID = text(claims, "Quorvane.UserId");
    space.display = displayName.isEmpty() ? text(claims, "sub") : displayName;
    space.uid = existing && existing->uid ? *existing->uid : newUid;
    space.skipSystemMessage = existing ? existing->skipSystemMessage : 0;
    space.systemMessage = existing ? existing->systemMessage : std::nullopt;
    space.systemMessageHashToHide = existing ? existing->systemMessageHashToHide.value_or(QString()) : QString();
    space.isAdmin = isAdmin ? 1 : 0;
    space.isCurrent = 1;
    space.status = 0;
    space.serverUrl = serverUrl;
    space.serverName = serverName;
    space.serverVersion = serverVersion;
    space.tokenId = idToken;
    space.culture = QString();
    space.email = QString();
    space.fullName = QString();
    space.sessionKey = QString();

    // The same user signing in again keeps its row's id and uid, so its tokens and per-space state stay
    // keyed as before and the selection names a row that exists.
    if (!existing) {
        for (const DraevoApplication& row : env_.registry.getAllDraevoApplications()) {
            if (row.serverUrl == space.serverUrl && row.userID == space.userID && row.id) {
                space.id = row.id;
                if (row.uid)
                    space.uid = row.uid;
                break;
            }
        }
    }
    // A finished sign-in brings fresh tokens.
    tokens_.setValidity(space.key(), true);
    env_.registry.setSelectedApplicationContext(space.id, space.serverUrl, space.userID, 3);
    if (existing)
        return env_.registry.updateDraevoApplication(space, updateFromPending);
    if (env_.registry.draevoApplicationExists(space))
        return env_.registry.updateDraevoApplicationByUserIdAndUrl(space);
    return env_.registry.createDraevoApplication(space);
}

bool DraevoService::createPendingApplication(const QString& serverUrl) {
    DraevoApplication space;
    space.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    space.display = QStringLiteral("Quorvane Server");
    space.serverName = QStringLiteral("Quorvane Server");
    space.serverUrl = serverUrl;
    space.status = 1;
    space.isCurrent = 1;
    space.isAdmin = 0;
    space.skipSystemMessage = 0;
    for (auto* text : {&space.serverVersion, &space.sessionKey, &space.fullName, &space.culture, &space.userID,
                       &space.tokenId, &space.email, &space.name})
        *text = QString();
    return env_.registry.createDraevoApplication(space);
}

QFuture<std::optional<DraevoService::DataSource>> DraevoService::getDatasourceInformation(
    const QString& serverUrl, const DraevoApplication& space, bool completeInformation) {
    using Result = std::optional<DataSource>;
    auto withProfile = [](models::DataSourceSettings settings) {
        DataSource result{std::move(settings), std::nullopt};
        const auto& templates = result.settings.userTemplatesArray;
        if (templates.size() > 0 && templates.at(0))
            result.systemUsageProfile = templates.at(0)->usageProfile.value_or(0);
        return result;
    };
    if (env_.isOffline()) {
        auto cached = env_.cache ? env_.cache->getDataSourceSettings() : std::nullopt;
        return ready(cached ? Result(withProfile(std::move(*cached))) : Result());
    }
    const auto url = DraevoHttpRequests::getCleanUrl(
        serverUrl, QStringLiteral("api/data-source-settings?completeInfo=") +
                       (completeInformation ? QStringLiteral("true") : QStringLiteral("false")));
    if (!url)
        return ready(Result());
    return requests_.getSigned(space, *url, call::HeaderSet::JsonWildcardAccept)
        .then(env_.context, [this, withProfile](DraevoAnswer answer) -> Result {
            const auto data = answeredObjectData(answer);
            if (!data)
                return std::nullopt;
            auto settings = record::tryFromJson<models::DataSourceSettings>(*data);
            if (!settings)
                return std::nullopt;
            if (env_.cache)
                env_.cache->putDataSourceSettings(*settings);
            return withProfile(std::move(*settings));
        });
}

bool DraevoService::updateApplication(const DraevoApplication& space) {
    return env_.registry.updateDraevoApplication(space);
}

QFuture<bool> DraevoService::registerDeviceForPush() {
    return ready(false);
}

QFuture<bool> DraevoService::disconnect() {
    return ready(true);
}

bool DraevoService::connectionSuccessful(const std::optional<QString>& spaceId, const QString& accessToken,
                                         const QString& idToken, const QString& refreshToken) {
    if (!spaceId)
        return false;
    tokens_.saveTokens(*spaceId, accessToken, refreshToken, idToken);
    return true;
}

// ---- the user ----

QFuture<std::optional<models::DraevoAccountInfoEntity>> DraevoService::getUserAccount(
    const std::optional<DraevoApplication>& given, const std::optional<QString>& url,
    const std::optional<QString>& accessToken, bool forceHttpCall) {
    using Result = std::optional<models::DraevoAccountInfoEntity>;
    const auto space = given ? given : env_.currentSpace();
    const bool offline = env_.isOffline();
    Result cached;
    if (env_.cache && space && (offline || !forceHttpCall))
        cached = env_.cache->getAccount(space->userID.value_or(QString()));
    if (offline || (cached && !forceHttpCall))
        return ready(cached);
    auto read = [this, cached](DraevoAnswer answer, bool keep) -> Result {
        const auto data = answeredObjectData(answer);
        auto account = data ? record::tryFromJson<models::DraevoAccountInfoEntity>(*data) : std::nullopt;
        if (!account)
            return cached;
        if (keep && env_.cache)
            env_.cache->putAccount(*account);
        return account;
    };
    if (url && accessToken) {
        const auto address = DraevoHttpRequests::getCleanUrl(*url, QStringLiteral("api/account"));
        if (!address)
            return ready(cached);
        return requests_.get(*address, {{"Authorization", "Bearer " + accessToken->toUtf8()}})
            .then(env_.context, [read](DraevoAnswer answer) { return read(std::move(answer), false); });
    }
    const auto address = space ? call::url(*space, QStringLiteral("api/account")) : std::nullopt;
    if (!address)
        return ready(cached);
    return requests_.getSigned(*space, *address, call::HeaderSet::Bearer)
        .then(env_.context, [read](DraevoAnswer answer) { return read(std::move(answer), true); });
}

QFuture<std::optional<models::UserEntity>> DraevoService::getUserFromId(const std::optional<DraevoApplication>& given,
                                                                        bool force) {
    using Result = std::optional<models::UserEntity>;
    const auto space = given ? given : env_.currentSpace();
    const bool offline = env_.isOffline();
    const QString userId = space ? space->userID.value_or(QString()) : QString();
    Result cached;
    if (env_.cache && (offline || !force))
        cached = env_.cache->getUserEntity(userId);
    if (cached || offline || !space || space->status != 0)
        return ready(cached);
    const auto url = call::url(
        *space, QStringLiteral("api/security/user/") + call::component(userId) + QStringLiteral("?csFromXml=true"));
    if (!url)
        return ready(cached);
    return requests_.getSigned(*space, *url, call::HeaderSet::JsonAnyAccept)
        .then(env_.context, [this](DraevoAnswer answer) {
            const auto data = answeredObjectData(answer);
            auto user = data ? record::tryFromJson<models::UserEntity>(*data) : std::nullopt;
            if (user && env_.cache)
                env_.cache->putUserEntity(*user);
            return user;
        });
}

// ---- secure messages ----

std::optional<models::SecureMessage> DraevoService::handleMessage(const Json& message,
                                                                  const std::optional<QString>& serverVersion,
                                                                  const QString& accessToken) {
    auto read = models::SecureMessage::fromServer(message);
    if (!read || DraevoVersion::isVersionSupported(serverVersion.value_or(QString())))
        return read;
    read->jsonData = DraevoCryptoService::rsaDecrypt(text(message, "jsonData"), accessToken);
    read->subject = DraevoCryptoService::rsaDecrypt(text(message, "subject"), accessToken);
    return read;
}

QFuture<DraevoMessages> DraevoService::getMessagesList(const std::optional<DraevoApplication>& given) {
    const auto space = given ? given : env_.currentSpace();
    const auto url = space ? call::url(*space, QStringLiteral("api/secure-messages")) : std::nullopt;
    if (!url)
        return ready(DraevoMessages{});
    const QString spaceId = space->key();
    const std::optional<QString> version = space->serverVersion;
    auto token = std::make_shared<QString>();
    return tokens_.accessToken(*space)
        .then(env_.context,
              [this, url, spaceId, token](const QString& accessToken) {
                  *token = accessToken;
                  return requests_.get(*url, call::jsonHeaders(accessToken), spaceId);
              })
        .unwrap()
        .then(env_.context, [this, version, token, spaceId](DraevoAnswer answer) {
            DraevoMessages result;
            result.valid = !(answer && answer->status == 401);
            if (!answer || answer->status != 200)
                return result;
            const Json body = answer->json();
            const Json* data = DraevoResponse::dataArray(body);
            if (!data)
                return result;
            // The refresh of a 401 may have changed the token.
            const QString current = tokens_.storedAccessToken(spaceId);
            for (const Json& item : *data)
                if (auto message = handleMessage(item, version, current.isEmpty() ? *token : current))
                    result.messages.append(std::move(*message));
            return result;
        });
}

QFuture<DraevoMessage> DraevoService::getMessage(const QString& messageId,
                                                 const std::optional<DraevoApplication>& space) {
    return getMessagesList(space).then(env_.context, [messageId](const DraevoMessages& list) {
        DraevoMessage found{list.valid, std::nullopt};
        for (const auto& message : list.messages)
            if (message.id == messageId) {
                found.message = message;
                break;
            }
        return found;
    });
}

QFuture<bool> DraevoService::sendMessage(const QByteArray& body) {
    const auto space = env_.currentSpace();
    const auto url = space ? call::url(*space, QStringLiteral("api/secure-messages")) : std::nullopt;
    if (!url)
        return ready(false);
    return requests_
        .sendSigned(*space, "POST", *url, body, call::HeaderSet::JsonAnyAccept,
                    {{"x-Request-Name", "SaveSecureAttachment"}})
        .then(env_.context, [](DraevoAnswer answer) { return answer && answer->ok() && answer->envelopeSucceeded(); });
}

QFuture<bool> DraevoService::deleteMessage(const QString& messageId) {
    const auto space = env_.currentSpace();
    const auto url =
        space ? call::url(*space, QStringLiteral("api/secure-messages/") + call::component(messageId)) : std::nullopt;
    if (!url)
        return ready(false);
    return requests_
        .sendSigned(*space, "DELETE", *url, {}, call::HeaderSet::Bearer,
                    {{"X-Request-Name", "DeleteCompletedRequestMessages"}})
        .then(env_.context, [](DraevoAnswer answer) { return answer && answer->ok() && answer->envelopeSucceeded(); });
}

}  // namespace tessary::draevo
