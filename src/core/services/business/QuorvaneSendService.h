#pragma once

#include "core/models/business/Message.h"
#include "core/models/business/QuorvaneSend.h"
#include "core/net/BusinessRequests.h"
#include "core/schema/MiscHelper.h"
#include "core/services/business/BusinessContext.h"

#include <QByteArray>
#include <QFuture>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace tessary::services {

// What a payload post gives back: the payload id on success, with the link key (a link without passphrase)
// or the recipient's public key (an e-mail without passphrase); otherwise a failure text or nothing.
struct SendOutcome {
    std::optional<QString> payloadId;
    std::optional<QString> linkKey;
    std::optional<QByteArray> publicKey;
    std::optional<QString> failure;

    bool operator==(const SendOutcome&) const = default;
};

struct RecipientAnswer {
    std::optional<QString> publicKey;
    std::optional<QString> failure;
};

struct FileSendResult {
    std::optional<QString> reason;
    bool result = false;
};

// Sends a secret (a password, a note or a file) through the secure-send service, whose address the caller
// gives (the configuration's "quorvane_send"). Everything leaves encrypted: with a random 64-byte link key
// that travels only in the link's fragment, with a key derived from a passphrase the recipient must know,
// or with the recipient's public key. The payload and recipient requests carry the current space's headers;
// send activity is recorded on the instance through the request base.
class QuorvaneSendService : public net::BusinessRequests {
public:
    static constexpr qint64 kDefaultExpiration = 86400;
    static constexpr qsizetype kLinkKeySize = 64;
    static constexpr qsizetype kPieceSize = 1024;
    static constexpr qint64 kLimitSignedIn = 30LL * 1024 * 1024;
    static constexpr qint64 kLimitAnonymous = 1024 * 1024;

    QuorvaneSendService(BusinessContext& context, QString sendAddress);

    QFuture<std::optional<SendOutcome>> sendPasswordViaLinkNoPassphrase(const models::QuorvaneSendEmailModel& model,
                                                                        const std::optional<QString>& filePath,
                                                                        const schema::PayloadOptions& options);
    // The model's "passphrase" holds the passphrase; it is encrypted here with the derived key.
    QFuture<std::optional<SendOutcome>> sendPasswordViaLink(const models::QuorvaneSendEmailModel& model,
                                                            const QByteArray& derivationParameters,
                                                            const std::optional<models::PayloadFileInfo>& fileInfo,
                                                            const schema::PayloadOptions& options);
    // The content encrypted with the key derived from the passphrase, which is replaced by the derivation
    // parameters. Nothing when the parameters are unusable.
    QFuture<std::optional<models::QuorvaneSendEmailModel>> encryptData(const models::QuorvaneSendEmailModel& model,
                                                                       const QByteArray& derivationParameters);
    // Nothing when the send service knows the user but gives no key.
    QFuture<std::optional<RecipientAnswer>> getRecipient(const QString& userName);
    QFuture<std::optional<SendOutcome>> sendPasswordViaEmailNoPassphrase(const models::QuorvaneSendEmailModel& model,
                                                                         const QString& recipient,
                                                                         const std::optional<QString>& filePath,
                                                                         const schema::PayloadOptions& options);
    // The model was encrypted by the caller with the passphrase's key; its "passphrase" holds the parameters.
    QFuture<std::optional<SendOutcome>> sendPasswordViaEmail(const models::QuorvaneSendEmailModel& model,
                                                             const QString& recipient,
                                                             const std::optional<models::PayloadFileInfo>& fileInfo,
                                                             const schema::PayloadOptions& options);
    // Uploads the file of an accepted payload, encrypted piece by piece with the payload's key.
    QFuture<FileSendResult> sendPayloadFile(const std::optional<QString>& filePath, const QString& payloadId,
                                            const QByteArray& key, bool isAsymmetric = false);
    // Records the send on the instance: on the entry when both ids are given, else as a message send.
    QFuture<bool> postQuorvaneSendLogs(const std::optional<QString>& vaultId, const std::optional<QString>& entryId,
                                       const models::QuorvaneSendLogs& logs);
    // Sends in-app through the space's messages: a new message as it is, else as a copy of the entry's
    // password. The stored message, or nothing.
    QFuture<std::optional<models::Message>> sendPasswordCopyInApp(const std::optional<QString>& vaultId,
                                                                  const std::optional<QString>& entryId,
                                                                  const models::Message& message, bool isNewMessage);
    // Told when the messages service refuses a copy (title and text keys).
    std::function<void(const QString& titleKey, const QString& textKey)> showError;

    // ---- pure helpers ----
    // Every piece encrypted on its own; the first keeps its 8-byte header, later ones lose it. Nothing when a
    // piece does not encrypt (a bad key), so a broken upload is never sent.
    static std::optional<QList<QByteArray>> getEncryptionStream(const QList<QByteArray>& pieces, const QByteArray& key,
                                                                bool isAsymmetric);
    // The 32-byte cipher key of a send key: a 32-byte key as it is, any other (the 64-byte link key) through
    // SHA-256.
    static QByteArray cipherKey(const QByteArray& key);
    static QString base64Url(const QByteArray& bytes);
    // Unpadded or padded base64url; nothing for other text.
    static std::optional<QByteArray> fromBase64Url(const QString& text);

    enum class PayloadKind { Link, LinkWithPassphrase, Email, EmailWithPassphrase };
    struct PayloadParts {
        std::optional<QString> encryptedContent;
        std::optional<QString> derivationParameters;
        std::optional<QString> recipient;
        std::optional<QString> sender;
        std::optional<qint64> expiration;
        std::optional<models::PayloadFileInfo> fileInfo;
        schema::PayloadOptions options;
    };
    // The payload document, its members in the order each kind is sent in.
    static Json payloadBody(PayloadKind kind, const PayloadParts& parts);

private:
    QFuture<net::HttpResponse> sendToService(const QByteArray& verb, const QUrl& url, const QByteArray& body = {});
    QFuture<std::optional<QString>> firstSignedInToken();

    BusinessContext& ctx_;
    QString address_;
};

}  // namespace tessary::services
