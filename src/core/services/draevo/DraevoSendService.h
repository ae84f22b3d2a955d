#pragma once

#include "core/common/Json.h"

#include <QFuture>
#include <QString>
#include <QStringList>

#include <optional>

namespace tessary::draevo {

struct DraevoEnvironment;
class DraevoHttpRequests;
class DraevoTokenService;

// The message of a send: a secret shared as a link, by e-mail or as a message.
struct QuorvaneSendMessage {
    std::optional<bool> allowRecipientToDeleteMessage;
    std::optional<QString> connectionID;
    std::optional<qint64> duration;  // seconds
    std::optional<QString> message;
    std::optional<QString> passphrase;
    QStringList recipientsEmails;
    QStringList recipientsUserIds;
    std::optional<qint64> viewLimit;

    Json toJson() const;
    // The multipart fields: message, passphrase, the delete flag, the duration (86400 when absent), the view
    // limit when there is one, one field per non-empty recipient address.
    QList<QPair<QString, QString>> formFields() const;
};

// Quorvane Send on a Draevo server.
class DraevoSendService {
public:
    DraevoSendService(DraevoEnvironment& environment, DraevoHttpRequests& requests, DraevoTokenService& tokens);

    // The link, or nothing. The file (a path) is attached when given and readable.
    QFuture<std::optional<QString>> createLinkWithFile(const QuorvaneSendMessage& message,
                                                       const std::optional<QString>& filePath = {});
    QFuture<bool> sendMessageWithFile(const QuorvaneSendMessage& message, const std::optional<QString>& filePath = {});
    QFuture<bool> sendMessage(const QuorvaneSendMessage& message);

private:
    QFuture<std::optional<Json>> multipart(const QString& action, const QuorvaneSendMessage& message,
                                           const std::optional<QString>& filePath);

    DraevoEnvironment& env_;
    DraevoHttpRequests& requests_;
    DraevoTokenService& tokens_;
};

}  // namespace tessary::draevo
