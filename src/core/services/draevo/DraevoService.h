#pragma once

#include "core/common/Json.h"
#include "core/host/DraevoApplication.h"
#include "core/models/draevo/DataSourceSettings.h"
#include "core/models/draevo/DraevoAccountInfoEntity.h"
#include "core/models/draevo/InstanceInformation.h"
#include "core/models/draevo/SecureMessage.h"
#include "core/models/draevo/UserEntity.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <optional>

namespace tessary::draevo {

struct DraevoEnvironment;
class DraevoHttpRequests;
class DraevoTokenService;

// One poll of the device sign-in's token endpoint: the tokens once the user approved, else the server's
// OAuth error code ("authorization_pending", "slow_down", "access_denied", "expired_token"...), empty when
// the server gave none.
struct DeviceGrantPoll {
    std::optional<Json> tokens;
    QString error;
};

// The list of secure messages and whether the space's sign-in is still valid (false only on a 401 that
// the refresh could not cure).
struct DraevoMessages {
    bool valid = true;
    QList<models::SecureMessage> messages;
};

// One message of the list, with the list's validity flag.
struct DraevoMessage {
    bool valid = true;
    std::optional<models::SecureMessage> message;
};

// What a Draevo server is and can do, the device sign-in against it and the space it becomes, the signed-in
// user's account and the secure messages. Stateless; every operation reads the current space afresh.
class DraevoService {
public:
    DraevoService(DraevoEnvironment& environment, DraevoHttpRequests& requests, DraevoTokenService& tokens);

    // ---- server information and versions ----
    // The public instance information ("data"), read without a token; nothing offline or on failure.
    QFuture<std::optional<models::PublicWebInstanceInfo>> getServerInformation(const QString& serverUrl);
    QFuture<bool> getServerHealth(const QString& serverUrl);
    // The private instance information ("data", the body read as UTF-8) of the space (else the current one).
    QFuture<std::optional<models::DraevoPrivateWebInstanceInfo>> getPrivateServerInformation(
        const std::optional<DraevoApplication>& space = {});
    // The space's (else the current space's) server version against a required version.
    // With `isEntry`, a server strictly newer than the required version also marks adding and editing as
    // supported.
    bool isAfterVersion(const QString& required, const std::optional<DraevoApplication>& space = {},
                        bool isEntry = false) const;
    bool isApplicationAfterVersion(const DraevoApplication& space) const;

    // ---- device sign-in ----
    // The device authorization answer ("device_code", "verification_uri_complete", "expires_in"...).
    QFuture<std::optional<Json>> connectDevice(const QString& serverUrl);
    QFuture<DeviceGrantPoll> pollGrant(const QString& serverUrl, const QString& deviceCode);
    // The tokens once approved; nothing while pending or on failure.
    QFuture<std::optional<Json>> verifyGrant(const QString& serverUrl, const QString& deviceCode);
    // The data-source information ("data") read with the fresh access token.
    QFuture<std::optional<Json>> getDatasourceInfo(const QString& serverUrl, const QString& accessToken);
    // Registers the space of a finished sign-in (or turns the given existing one active) and selects it.
    bool createApplication(const std::optional<models::PublicWebInstanceInfo>& publicInformation,
                           const QString& idToken, const QString& serverHost, bool isAdmin, const QString& displayName,
                           const Json& dataSource, const std::optional<DraevoApplication>& existing = {},
                           const std::optional<QString>& uid = {}, bool updateFromPending = false);
    // A space listed by the administrator's configuration, waiting for its first sign-in.
    bool createPendingApplication(const QString& serverUrl);
    // The data-source settings of the space (read online; the object store answers offline) and the
    // usage-profile number of the first user template (the system profile), when there is one.
    struct DataSource {
        models::DataSourceSettings settings;
        std::optional<std::int64_t> systemUsageProfile;
    };
    QFuture<std::optional<DataSource>> getDatasourceInformation(const QString& serverUrl,
                                                                const DraevoApplication& space,
                                                                bool completeInformation);
    bool updateApplication(const DraevoApplication& space);
    // Push notifications are not offered for Draevo spaces: false, without a request.
    static QFuture<bool> registerDeviceForPush();
    // Nothing to tell the server when a space is left.
    static QFuture<bool> disconnect();
    // Stores the tokens of the space; false for no id.
    bool connectionSuccessful(const std::optional<QString>& spaceId, const QString& accessToken, const QString& idToken,
                              const QString& refreshToken);

    // ---- the user ----
    // The account of the space's user (given, else current): the cached one unless a fetch is forced while
    // online; the server when nothing is cached or when forced, and the cache again when the server fails.
    // With `url` and `accessToken` both given, the server is that one with that token (while a space is
    // being created; nothing is written to the cache then). A fetched account of the space is cached.
    QFuture<std::optional<models::DraevoAccountInfoEntity>> getUserAccount(
        const std::optional<DraevoApplication>& space = {}, const std::optional<QString>& url = {},
        const std::optional<QString>& accessToken = {}, bool forceHttpCall = false);
    // The user entity of the space's user: the cached one offline or unless forced; the server when nothing
    // was cached, the application is online and the space is active (a pending space never asks). A fetched
    // entity is cached.
    QFuture<std::optional<models::UserEntity>> getUserFromId(const std::optional<DraevoApplication>& space = {},
                                                             bool force = false);

    // ---- secure messages ----
    QFuture<DraevoMessages> getMessagesList(const std::optional<DraevoApplication>& space = {});
    // The first message of the list with this id.
    QFuture<DraevoMessage> getMessage(const QString& messageId, const std::optional<DraevoApplication>& space = {});
    // A message as the screens show it: servers that pass the version gate send subject and body in plain
    // text; older ones send the subject and the message data ("jsonData") encrypted with the session key of
    // the access token, which are decrypted in place (nothing where that fails). Nothing for a message that
    // cannot be read.
    static std::optional<models::SecureMessage> handleMessage(const Json& message,
                                                              const std::optional<QString>& serverVersion,
                                                              const QString& accessToken);
    QFuture<bool> sendMessage(const QByteArray& body);
    QFuture<bool> deleteMessage(const QString& messageId);

private:
    DraevoEnvironment& env_;
    DraevoHttpRequests& requests_;
    DraevoTokenService& tokens_;
};

}  // namespace tessary::draevo
