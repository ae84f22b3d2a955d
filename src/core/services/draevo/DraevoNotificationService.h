#pragma once

#include "core/common/Json.h"
#include "core/host/DraevoApplication.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <optional>

namespace tessary::draevo {

struct DraevoEnvironment;
class DraevoHttpRequests;
class DraevoTokenService;

// The state of the secure messages (read, prompted, unread, all read, deletions), saving the entries a
// message carries, and the user's notifications of a Draevo space. Stateless.
class DraevoNotificationService {
public:
    // The message state changes, each one request whose success is status 200 and "result" 1.
    enum class MessageChange { Read, Prompted, Unread, AllRead, DeleteAll, DeleteAllCompleted };

    DraevoNotificationService(DraevoEnvironment& environment, DraevoHttpRequests& requests, DraevoTokenService& tokens);

    // `messageId` is ignored by the bulk changes.
    QFuture<bool> changeMessages(MessageChange change, const QString& messageId = {});
    QFuture<bool> saveAll(const QString& messageId, const QString& vaultId,
                          const std::optional<QString>& destinationParentConnectionId = {});
    // An older server's attachment ("jsonData") decrypted with the session key of the access token.
    static std::optional<Json> decryptAttachmentData(const QString& cipher, const QString& accessToken);

    // Empty offline or without a space (nothing sent); nothing on failure.
    QFuture<std::optional<QList<Json>>> getNotifications(const std::optional<DraevoApplication>& space = {});
    QFuture<bool> updateNotification(const Json& notification);
    QFuture<bool> deleteNotification(const Json& notification);
    QFuture<bool> readAllNotifications();

private:
    QFuture<bool> send(const QByteArray& verb, const QString& path, bool jsonHeaders, const QByteArray& requestName,
                       const QByteArray& body);

    DraevoEnvironment& env_;
    DraevoHttpRequests& requests_;
    DraevoTokenService& tokens_;
};

}  // namespace tessary::draevo
