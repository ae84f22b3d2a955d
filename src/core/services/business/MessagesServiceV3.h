#pragma once

#include "core/models/business/Message.h"
#include "core/models/business/User.h"
#include "core/net/BusinessRequests.h"
#include "core/services/business/BusinessContext.h"

#include <QFuture>
#include <QString>

#include <functional>
#include <optional>

namespace tessary::services {

// Why a message may not be sent.
enum class MessageRefusal {
    Conflict,  // the message is already stored
    Forbid,    // the sender may not send it
};

// The in-app messages of a Kestrin Business space. Titles and contents leave encrypted with the company key
// of the space the request goes to; the caller's message is never changed (the service encrypts a copy).
class MessagesServiceV3 : public net::BusinessRequests {
public:
    explicit MessagesServiceV3(BusinessContext& context, QString path = QStringLiteral("/messages"));

    // Creates a message. The stored message as the instance answers it (still encrypted), or nothing.
    QFuture<std::optional<models::Message>> postMessage(const models::Message& message);
    // Shares a copy of an entry's password as a message, once the sender may send it; a refusal is told
    // through `showError` and sends nothing. The stored message, or nothing.
    QFuture<std::optional<models::Message>> postSendPasswordCopyInApp(const std::optional<QString>& vaultId,
                                                                      const std::optional<QString>& entryId,
                                                                      const models::Message& message);

    // Nothing when the message may be sent by the user under the settings.
    static std::optional<MessageRefusal> checkErrorMessage(const models::Message& message,
                                                           const models::AuthenticatedUser* user,
                                                           const models::SystemSettings* settings);
    // The message's title (when present) and content (when present and, unless `encryptEmptyContent`, not
    // empty) replaced by their ciphertext under `key`. Nothing when a text does not encrypt.
    static std::optional<models::Message> encryptMessage(models::Message message, const QByteArray& key,
                                                         bool encryptEmptyContent);
    // The message as posted: null members dropped, nested records pruned and placed last.
    static Json cleanedJson(const models::Message& message);

    // Told a refusal of `postSendPasswordCopyInApp` (title and text keys): the window shows its error dialog.
    std::function<void(const QString& titleKey, const QString& textKey)> showError;

private:
    QFuture<std::optional<models::Message>> postEncrypted(const QString& target, const models::Message& message,
                                                          bool encryptEmptyContent,
                                                          const std::optional<BusinessApplication>& space);

    BusinessContext& ctx_;
};

}  // namespace tessary::services
