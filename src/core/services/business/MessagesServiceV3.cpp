#include "core/services/business/MessagesServiceV3.h"

#include "core/crypto/CryptoUtils.h"
#include "core/host/LogHelper.h"
#include "core/services/business/PermissionsServiceV3.h"

namespace tessary::services {

using net::HttpResponse;

namespace {

std::optional<models::Message> readMessage(const HttpResponse& response) {
    if (!response.ok())
        return std::nullopt;
    const Json json = Json::parse(response.body.begin(), response.body.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        LogHelper::writeInLog(QStringLiteral("Error posting a message: the answer is not a message"));
        return std::nullopt;
    }
    auto message = record::tryFromJson<models::Message>(json);
    if (!message)
        LogHelper::writeInLog(QStringLiteral("Error posting a message: the answer could not be read"));
    return message;
}

}  // namespace

MessagesServiceV3::MessagesServiceV3(BusinessContext& context, QString path)
    : net::BusinessRequests(context.env, std::move(path)), ctx_(context) {}

std::optional<MessageRefusal> MessagesServiceV3::checkErrorMessage(const models::Message& message,
                                                                   const models::AuthenticatedUser* user,
                                                                   const models::SystemSettings* settings) {
    if (!message.isNew())
        return MessageRefusal::Conflict;
    const bool carriesEntries = message.entries.size() > 0;
    if (carriesEntries && user && settings) {
        const auto own = user->userSendMessagePermission;
        if (own == 0 || (own == 3 && settings->userSendMessagePermission == 0))
            return MessageRefusal::Forbid;
    }
    return PermissionsServiceV3::canSendMessages(user, settings) ? std::nullopt : std::optional(MessageRefusal::Forbid);
}

std::optional<models::Message> MessagesServiceV3::encryptMessage(models::Message message, const QByteArray& key,
                                                                 bool encryptEmptyContent) {
    if (message.title) {
        auto cipher = CryptoUtils::encryptToBase64(message.title->toUtf8(), key);
        if (!cipher)
            return std::nullopt;
        message.title = *cipher;
    }
    if (message.content && (encryptEmptyContent || !message.content->isEmpty())) {
        auto cipher = CryptoUtils::encryptToBase64(message.content->toUtf8(), key);
        if (!cipher)
            return std::nullopt;
        message.content = *cipher;
    }
    return message;
}

Json MessagesServiceV3::cleanedJson(const models::Message& message) {
    return record::writeClean(models::Message::recordInfo(), &message);
}

QFuture<std::optional<models::Message>> MessagesServiceV3::postMessage(const models::Message& message) {
    // An empty body goes out as it is; any other, even one character, leaves encrypted.
    return postEncrypted(path(), message, false, resolveSpace());
}

QFuture<std::optional<models::Message>> MessagesServiceV3::postSendPasswordCopyInApp(
    const std::optional<QString>& vaultId, const std::optional<QString>& entryId, const models::Message& message) {
    const auto space = resolveSpace();
    const QString spaceId = space && space->id ? *space->id : QString();
    const auto user = ctx_.cachedUser(spaceId);
    const auto settings = ctx_.cachedSettings(spaceId);
    if (checkErrorMessage(message, user ? &*user : nullptr, settings ? &*settings : nullptr)) {
        if (showError)
            showError(QStringLiteral("lblError"), QStringLiteral("AnErrorOccured"));
        return QtFuture::makeReadyFuture(std::optional<models::Message>());
    }
    // The ids name the vault and the entry whose password is shared; an absent one is written as "null".
    const QString target = path() + QStringLiteral("/send-in-app?vaultId=") + vaultId.value_or(QStringLiteral("null")) +
                           QStringLiteral("&entryId=") + entryId.value_or(QStringLiteral("null"));
    return postEncrypted(target, message, true, space);
}

QFuture<std::optional<models::Message>> MessagesServiceV3::postEncrypted(
    const QString& target, const models::Message& message, bool encryptEmptyContent,
    const std::optional<BusinessApplication>& space) {
    // The key of the space the message goes to, never another space's.
    const auto key = ctx_.companyKey(space ? space->id : std::nullopt);
    if (!key) {
        LogHelper::writeInLog(QStringLiteral("Error posting a message: no company key for the space"));
        return QtFuture::makeReadyFuture(std::optional<models::Message>());
    }
    const auto encrypted = encryptMessage(message, *key, encryptEmptyContent);
    if (!encrypted) {
        // Never post a secret in the clear because its encryption failed.
        LogHelper::writeInLog(QStringLiteral("Error posting a message: its texts could not be encrypted"));
        return QtFuture::makeReadyFuture(std::optional<models::Message>());
    }
    const QByteArray body = QByteArray::fromStdString(cleanedJson(*encrypted).dump());
    return send("POST", target, body, space).then(ctx_.env.context, [](const HttpResponse& response) {
        return readMessage(response);
    });
}

}  // namespace tessary::services
