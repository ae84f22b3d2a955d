#pragma once

#include "core/common/Json.h"
#include "core/host/DraevoApplication.h"
#include "core/models/draevo/SecureMessage.h"
#include "core/services/draevo/DraevoHttpRequests.h"

#include <QFuture>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tessary::draevo {

struct DraevoEnvironment;
class DraevoHttpRequests;

// The state of the secure messages (read, prompted, unread, all read, deletions), saving the entries a
// message carries, and the user's notifications of a Draevo space. Stateless.
class DraevoNotificationService {
public:
    // The message state changes, each one request whose success is status 200 and "result" 1.
    enum class MessageChange { Read, Prompted, Unread, AllRead, DeleteAll, DeleteAllCompleted };

    DraevoNotificationService(DraevoEnvironment& environment, DraevoHttpRequests& requests);

    // `messageId` is ignored by the bulk changes.
    QFuture<bool> changeMessages(MessageChange change, const QString& messageId = {});
    QFuture<bool> saveAll(const QString& messageId, const QString& vaultId,
                          const std::optional<QString>& destinationParentConnectionId = {});
    // Saves the listed entries of a message (current servers only: false without a request on older ones).
    QFuture<bool> saveEntriesFromMessage(const QStringList& entries, const QString& messageId);
    // One attachment of a message; nothing without a space or on failure.
    QFuture<std::optional<models::SecureMessageAttachment>> getMessageAttachment(const QString& messageId,
                                                                                 const QString& attachmentId);
    // The attachment as the server sends it ("data"): plain "content" from current servers, an encrypted
    // "jsonData" from older ones (read by the attachment id alone there).
    QFuture<std::optional<Json>> getAttachmentFromId(const QString& attachmentId, const QString& messageId);
    // An older server's attachment ("jsonData") decrypted with the session key of the access token.
    static std::optional<Json> decryptAttachmentData(const QString& cipher, const QString& accessToken);

    // Empty offline or without a space (nothing sent); nothing on failure.
    QFuture<std::optional<QList<models::UserNotification>>> getNotifications(
        const std::optional<DraevoApplication>& space = {});
    // Sends the notification with the status the caller set.
    QFuture<bool> updateNotification(const models::UserNotification& notification);
    QFuture<bool> deleteNotification(const models::UserNotification& notification);
    QFuture<bool> readAllNotifications();

private:
    // Sends to the current space; nothing without one.
    QFuture<DraevoAnswer> request(const QByteArray& verb, const QString& path, bool jsonHeaders,
                                  const QByteArray& requestName, const QByteArray& body);
    QFuture<bool> send(const QByteArray& verb, const QString& path, bool jsonHeaders, const QByteArray& requestName,
                       const QByteArray& body);
    bool currentServerIsSupported() const;

    DraevoEnvironment& env_;
    DraevoHttpRequests& requests_;
};

}  // namespace tessary::draevo
