#include "core/services/business/QuorvaneSendService.h"

#include "core/crypto/CryptoUtils.h"
#include "core/host/AppDatabase.h"
#include "core/host/LogHelper.h"
#include "core/i18n/Translate.h"
#include "core/net/HttpTransport.h"
#include "core/net/TokenHelper.h"
#include "core/record/RecordEngine.h"
#include "core/services/business/MessagesServiceV3.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QUrlQuery>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>

namespace tessary::services {
namespace {

using net::HttpResponse;

std::optional<Json> parseObject(const QByteArray& body) {
    auto json = tryParseJson(body);
    if (!json || !json->is_object())
        return std::nullopt;
    return json;
}

// The answer's member as text (an id may come as a number).
std::optional<QString> member(const QByteArray& body, const char* name) {
    const auto json = parseObject(body);
    if (!json || !json->contains(name))
        return std::nullopt;
    const Json& value = (*json)[name];
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    if (value.is_number_integer())
        return QString::number(value.get<qint64>());
    return std::nullopt;
}

Json textOrNull(const std::optional<QString>& text) {
    return text ? Json(text->toStdString()) : Json();
}

QString statusText(const HttpResponse& response) {
    return QString::number(response.status) + QStringLiteral(", ") + response.reason;
}

// A payload post's answer: the stored payload's id, the failure's status (with the answer's text when asked), or
// nothing when a success names no id.
std::optional<SendOutcome> payloadOutcome(const HttpResponse& response, bool failureWithBody = false) {
    SendOutcome outcome;
    if (!response.ok()) {
        outcome.failure = statusText(response);
        if (failureWithBody)
            *outcome.failure += QStringLiteral(", ") + response.text();
        return outcome;
    }
    outcome.payloadId = member(response.body, "id");
    if (!outcome.payloadId)
        return std::nullopt;
    return outcome;
}

// The members of each payload kind, in the order the send service receives them.
enum class Member { Content, Derivation, Recipient, Sender, Type, Expiration, FileInfo, Options };
using Kind = QuorvaneSendService::PayloadKind;
struct PayloadShape {
    Kind kind;
    const char* type;
    std::initializer_list<Member> order;
};
const PayloadShape kShapes[] = {
    {Kind::Link,
     "Link",
     {Member::Content, Member::Type, Member::Expiration, Member::FileInfo, Member::Options, Member::Sender}},
    {Kind::LinkWithPassphrase,
     "Link",
     {Member::Content, Member::Derivation, Member::Type, Member::Expiration, Member::FileInfo, Member::Options,
      Member::Sender}},
    {Kind::Email,
     "Email",
     {Member::Content, Member::Recipient, Member::Sender, Member::Type, Member::FileInfo, Member::Options,
      Member::Expiration}},
    {Kind::EmailWithPassphrase,
     "Email",
     {Member::Content, Member::Derivation, Member::Recipient, Member::Sender, Member::Type, Member::FileInfo,
      Member::Options, Member::Expiration}},
};

std::optional<QString> encryptToUrlText(const QByteArray& plain, const QByteArray& key) {
    const auto cipher = CryptoUtils::encrypt(plain, QuorvaneSendService::cipherKey(key));
    return cipher ? std::optional<QString>(QuorvaneSendService::base64Url(*cipher)) : std::nullopt;
}

std::optional<QString> sealToUrlText(const QByteArray& plain, const QByteArray& publicKey) {
    const auto cipher = CryptoUtils::encryptAsymmetric(plain, publicKey);
    return cipher ? std::optional<QString>(QuorvaneSendService::base64Url(*cipher)) : std::nullopt;
}

}  // namespace

QuorvaneSendService::QuorvaneSendService(BusinessContext& context, QString sendAddress)
    : net::BusinessRequests(context.env), ctx_(context), address_(std::move(sendAddress)) {
    while (address_.endsWith(QLatin1Char('/')))
        address_.chop(1);
}

QByteArray QuorvaneSendService::cipherKey(const QByteArray& key) {
    if (key.size() == 32)
        return key;
    return QCryptographicHash::hash(key, QCryptographicHash::Sha256);
}

QString QuorvaneSendService::base64Url(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

std::optional<QByteArray> QuorvaneSendService::fromBase64Url(const QString& text) {
    QString padded = text;
    while (padded.size() % 4 != 0)
        padded += QLatin1Char('=');
    return CryptoUtils::fromBase64(padded, true);
}

Json QuorvaneSendService::payloadBody(PayloadKind kind, const PayloadParts& parts) {
    const PayloadShape* shape = nullptr;
    for (const auto& candidate : kShapes)
        if (candidate.kind == kind)
            shape = &candidate;
    Json body = Json::object();
    for (const Member m : shape->order) {
        switch (m) {
            case Member::Content:
                body["encryptedContent"] = textOrNull(parts.encryptedContent);
                break;
            case Member::Derivation:
                body["passphraseDerivationParams"] = textOrNull(parts.derivationParameters);
                break;
            case Member::Recipient:
                body["recipient"] = textOrNull(parts.recipient);
                break;
            case Member::Sender:
                body["sender"] = textOrNull(parts.sender);
                break;
            case Member::Type:
                body["type"] = shape->type;
                break;
            case Member::Expiration:
                body["expiration"] = parts.expiration.value_or(kDefaultExpiration);
                break;
            case Member::FileInfo:
                body["fileInfo"] = parts.fileInfo ? record::toJson(*parts.fileInfo) : Json();
                break;
            case Member::Options:
                body["options"] = record::toJson(parts.options);
                break;
        }
    }
    return body;
}

QFuture<HttpResponse> QuorvaneSendService::sendToService(const QByteArray& verb, const QUrl& url,
                                                         const QByteArray& body) {
    net::BusinessEnvironment* env = &ctx_.env;
    return createHttpRequestHeader()
        .then(
            ctx_.env.context,
            [env, verb, url, body](net::RequestContext request) -> QFuture<HttpResponse> {
                if (env->isOffline())
                    return QtFuture::makeReadyFuture(HttpResponse::offline());
                // The session's token never travels in the clear.
                if (url.scheme() != QStringLiteral("https"))
                    net::removeHeader(request.headers, "Authorization");
                return env->transport.send(verb, url, request.headers, body)
                    .then(env->context, [url](const HttpResponse& response) {
                        if (!response.sent)
                            LogHelper::writeInLog(QStringLiteral("Error sending to Send: ") + response.transportError);
                        return net::BusinessRequests::handleHttpResponse(response, url.path());
                    });
            })
        .unwrap();
}

QFuture<std::optional<SendOutcome>> QuorvaneSendService::sendPasswordViaLinkNoPassphrase(
    const models::QuorvaneSendEmailModel& model, const std::optional<QString>& filePath,
    const schema::PayloadOptions& options) {
    using Result = std::optional<SendOutcome>;
    const QByteArray key = CryptoUtils::generateKey(kLinkKeySize);
    PayloadParts parts;
    parts.sender = model.sender;
    parts.expiration = model.expiration;
    parts.options = options;
    if (model.content) {
        parts.encryptedContent = encryptToUrlText(model.content->toUtf8(), key);
        if (!parts.encryptedContent)
            return QtFuture::makeReadyFuture(Result(SendOutcome{}));
    }
    if (filePath && QFileInfo(*filePath).isFile()) {
        const QFileInfo file(*filePath);
        models::PayloadFileInfo info;
        info.name = encryptToUrlText(file.fileName().toUtf8(), key);
        info.size = file.size();
        parts.fileInfo = info;
    }
    const QString linkKey = base64Url(key);
    return sendToService("POST", QUrl(address_ + QStringLiteral("/api/send/payload")),
                         QByteArray::fromStdString(payloadBody(PayloadKind::Link, parts).dump()))
        .then(ctx_.env.context, [linkKey](const HttpResponse& response) -> Result {
            if (!response.ok())
                return SendOutcome{};
            const auto id = member(response.body, "id");
            if (!id)
                return std::nullopt;
            SendOutcome outcome;
            outcome.payloadId = id;
            outcome.linkKey = linkKey;
            return outcome;
        });
}

QFuture<std::optional<models::QuorvaneSendEmailModel>> QuorvaneSendService::encryptData(
    const models::QuorvaneSendEmailModel& model, const QByteArray& derivationParameters) {
    using Result = std::optional<models::QuorvaneSendEmailModel>;
    // The passphrase's UTF-8 bytes: every character counts, so two passphrases never share a key by
    // accident of their encoding.
    const QByteArray password = model.passphrase.value_or(QString()).toUtf8();
    return CryptoUtils::deriveKeyArgon2Async(password, derivationParameters)
        .then(ctx_.env.context, [model, derivationParameters](const std::optional<QByteArray>& key) -> Result {
            if (!key)
                return std::nullopt;
            models::QuorvaneSendEmailModel out = model;
            if (model.content) {
                // The content is always its UTF-8 text, even when it happens to read as base64.
                out.content = encryptToUrlText(model.content->toUtf8(), *key);
                if (!out.content)
                    return std::nullopt;
            }
            out.passphrase = base64Url(derivationParameters);
            return out;
        });
}

QFuture<std::optional<SendOutcome>> QuorvaneSendService::sendPasswordViaLink(
    const models::QuorvaneSendEmailModel& model, const QByteArray& derivationParameters,
    const std::optional<models::PayloadFileInfo>& fileInfo, const schema::PayloadOptions& options) {
    using Result = std::optional<SendOutcome>;
    const QUrl url(address_ + QStringLiteral("/api/send/payload"));
    BusinessContext* ctx = &ctx_;
    const QString address = address_;
    return encryptData(model, derivationParameters)
        .then(ctx_.env.context,
              [ctx, address, url, fileInfo,
               options](const std::optional<models::QuorvaneSendEmailModel>& encrypted) -> QFuture<Result> {
                  if (!encrypted) {
                      SendOutcome failed;
                      failed.failure = QStringLiteral("The passphrase key could not be derived");
                      return QtFuture::makeReadyFuture(Result(failed));
                  }
                  PayloadParts parts;
                  parts.encryptedContent = encrypted->content;
                  parts.derivationParameters = encrypted->passphrase;
                  parts.sender = encrypted->sender;
                  parts.expiration = encrypted->expiration;
                  parts.fileInfo = fileInfo;
                  parts.options = options;
                  return QuorvaneSendService(*ctx, address)
                      .sendToService(
                          "POST", url,
                          QByteArray::fromStdString(payloadBody(PayloadKind::LinkWithPassphrase, parts).dump()))
                      .then(ctx->env.context,
                            [](const HttpResponse& response) -> Result { return payloadOutcome(response, true); });
              })
        .unwrap();
}

QFuture<std::optional<RecipientAnswer>> QuorvaneSendService::getRecipient(const QString& userName) {
    using Result = std::optional<RecipientAnswer>;
    QUrl url(address_ + QStringLiteral("/api/send/recipient"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("username"), QString::fromLatin1(QUrl::toPercentEncoding(userName)));
    url.setQuery(query.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return sendToService("GET", url).then(ctx_.env.context, [](const HttpResponse& response) -> Result {
        RecipientAnswer answer;
        if (!response.ok()) {
            answer.failure = statusText(response);
            return answer;
        }
        answer.publicKey = member(response.body, "publicKey");
        if (!answer.publicKey)
            return std::nullopt;
        return answer;
    });
}

QFuture<std::optional<SendOutcome>> QuorvaneSendService::sendPasswordViaEmailNoPassphrase(
    const models::QuorvaneSendEmailModel& model, const QString& recipient, const std::optional<QString>& filePath,
    const schema::PayloadOptions& options) {
    using Result = std::optional<SendOutcome>;
    BusinessContext* ctx = &ctx_;
    const QString address = address_;
    return getRecipient(recipient)
        .then(ctx_.env.context,
              [ctx, address, model, recipient, filePath,
               options](const std::optional<RecipientAnswer>& answer) -> QFuture<Result> {
                  SendOutcome nothing;
                  if (!answer || !answer->publicKey) {
                      if (answer)
                          nothing.failure = answer->failure;
                      return QtFuture::makeReadyFuture(Result(nothing));
                  }
                  const auto publicKey = fromBase64Url(*answer->publicKey);
                  if (!publicKey || publicKey->isEmpty())
                      return QtFuture::makeReadyFuture(Result(nothing));
                  PayloadParts parts;
                  parts.recipient = recipient;
                  parts.sender = model.sender;
                  parts.expiration = model.expiration;
                  parts.options = options;
                  // UTF-8 keeps every character of the secret and the file name.
                  if (model.content) {
                      parts.encryptedContent = sealToUrlText(model.content->toUtf8(), *publicKey);
                      if (!parts.encryptedContent)
                          return QtFuture::makeReadyFuture(Result(nothing));
                  }
                  if (filePath && QFileInfo(*filePath).isFile()) {
                      const QFileInfo file(*filePath);
                      models::PayloadFileInfo info;
                      info.name = sealToUrlText(file.fileName().toUtf8(), *publicKey);
                      info.size = file.size();
                      parts.fileInfo = info;
                  }
                  const QByteArray key = *publicKey;
                  return QuorvaneSendService(*ctx, address)
                      .sendToService("POST", QUrl(address + QStringLiteral("/api/send/payload")),
                                     QByteArray::fromStdString(payloadBody(PayloadKind::Email, parts).dump()))
                      .then(ctx->env.context, [key](const HttpResponse& response) -> Result {
                          auto outcome = payloadOutcome(response);
                          if (outcome && outcome->payloadId)
                              outcome->publicKey = key;
                          return outcome;
                      });
              })
        .unwrap();
}

QFuture<std::optional<SendOutcome>> QuorvaneSendService::sendPasswordViaEmail(
    const models::QuorvaneSendEmailModel& model, const QString& recipient,
    const std::optional<models::PayloadFileInfo>& fileInfo, const schema::PayloadOptions& options) {
    using Result = std::optional<SendOutcome>;
    PayloadParts parts;
    parts.encryptedContent = model.content;
    parts.derivationParameters = model.passphrase;
    parts.recipient = recipient;
    parts.sender = model.sender;
    parts.expiration = model.expiration;
    parts.fileInfo = fileInfo;
    parts.options = options;
    return sendToService("POST", QUrl(address_ + QStringLiteral("/api/send/payload")),
                         QByteArray::fromStdString(payloadBody(PayloadKind::EmailWithPassphrase, parts).dump()))
        .then(ctx_.env.context, [](const HttpResponse& response) -> Result { return payloadOutcome(response); });
}

std::optional<QList<QByteArray>> QuorvaneSendService::getEncryptionStream(const QList<QByteArray>& pieces,
                                                                          const QByteArray& key, bool isAsymmetric) {
    QList<QByteArray> out;
    const QByteArray symmetricKey = isAsymmetric ? QByteArray() : cipherKey(key);
    bool first = true;
    for (const QByteArray& piece : pieces) {
        if (piece.isEmpty()) {
            out.append(QByteArray());
            continue;
        }
        const auto cipher =
            isAsymmetric ? CryptoUtils::encryptAsymmetric(piece, key) : CryptoUtils::encrypt(piece, symmetricKey);
        if (!cipher)
            return std::nullopt;
        // The receiver reads one header for the whole file: only the first piece keeps it.
        out.append(first ? *cipher : cipher->mid(8));
        first = false;
    }
    return out;
}

QFuture<std::optional<QString>> QuorvaneSendService::firstSignedInToken() {
    QList<QFuture<std::optional<Json>>> records;
    for (const auto& space : ctx_.env.registry.getAllBusinessApplications())
        if (space.id)
            records.append(ctx_.env.tokens.getTokens(space.id, ApplicationType::PasswordKestrin));
    if (records.isEmpty())
        return QtFuture::makeReadyFuture(std::optional<QString>());
    return QtFuture::whenAll(records.begin(), records.end())
        .then(ctx_.env.context, [](const QList<QFuture<std::optional<Json>>>& done) -> std::optional<QString> {
            for (const auto& future : done) {
                const auto record = future.result();
                if (record && record->contains("accessToken") && (*record)["accessToken"].is_string() &&
                    !(*record)["accessToken"].get<std::string>().empty())
                    return QString::fromStdString((*record)["accessToken"].get<std::string>());
            }
            return std::nullopt;
        });
}

QFuture<FileSendResult> QuorvaneSendService::sendPayloadFile(const std::optional<QString>& filePath,
                                                             const QString& payloadId, const QByteArray& key,
                                                             bool isAsymmetric) {
    net::BusinessEnvironment* env = &ctx_.env;
    const QUrl url(address_ + QStringLiteral("/api/send/payload/") + payloadId + QStringLiteral("/file"));
    return firstSignedInToken()
        .then(ctx_.env.context,
              [env, url, filePath, key, isAsymmetric](const std::optional<QString>& token) -> QFuture<FileSendResult> {
                  if (!filePath || filePath->isEmpty() || key.isEmpty() || !QFileInfo(*filePath).isFile())
                      return QtFuture::makeReadyFuture(FileSendResult{});
                  const qint64 limit = token ? kLimitSignedIn : kLimitAnonymous;
                  const QFileInfo info(*filePath);
                  if (info.size() > limit) {
                      const QString megabytes = token ? QStringLiteral("30") : QStringLiteral("1");
                      return QtFuture::makeReadyFuture(FileSendResult{
                          translate(QStringLiteral("TheFileMustBeSmallerThanXmb"), QStringList{megabytes}), false});
                  }
                  const QString path = *filePath;
                  return QtConcurrent::run([path, key, isAsymmetric]() -> std::optional<QByteArray> {
                             QFile file(path);
                             if (!file.open(QIODevice::ReadOnly))
                                 return std::nullopt;
                             QList<QByteArray> pieces;
                             while (!file.atEnd()) {
                                 QByteArray piece = file.read(kPieceSize);
                                 if (piece.isEmpty())
                                     break;
                                 pieces.append(std::move(piece));
                             }
                             const auto encrypted = getEncryptionStream(pieces, key, isAsymmetric);
                             if (!encrypted)
                                 return std::nullopt;
                             QByteArray body;
                             for (const QByteArray& piece : *encrypted)
                                 body += piece;
                             return body;
                         })
                      .then(
                          env->context,
                          [env, url, token](const std::optional<QByteArray>& body) -> QFuture<FileSendResult> {
                              if (!body)
                                  return QtFuture::makeReadyFuture(FileSendResult{
                                      QStringLiteral("Error sending data to Send. Error: the file could not be "
                                                     "read or encrypted"),
                                      false});
                              if (env->isOffline())
                                  return QtFuture::makeReadyFuture(
                                      FileSendResult{QStringLiteral("Error sending data to Send. Code: ") +
                                                         QString::number(HttpResponse::kOffline),
                                                     false});
                              net::HttpHeaders headers;
                              headers.append(
                                  qMakePair(QByteArray("Content-Type"), QByteArray("application/octet-stream")));
                              if (token && url.scheme() == QStringLiteral("https"))
                                  headers.append(
                                      qMakePair(QByteArray("Authorization"), QByteArray("Bearer " + token->toUtf8())));
                              headers.append(qMakePair(QByteArray("Content-Length"), QByteArray::number(body->size())));
                              return env->transport.send("POST", url, headers, *body)
                                  .then(env->context, [](const HttpResponse& response) {
                                      if (!response.sent)
                                          return FileSendResult{QStringLiteral("Error sending data to Send. Error: ") +
                                                                    response.transportError,
                                                                false};
                                      if (!response.ok())
                                          return FileSendResult{QStringLiteral("Error sending data to Send. Code: ") +
                                                                    QString::number(response.status),
                                                                false};
                                      return FileSendResult{std::nullopt, true};
                                  });
                          })
                      .unwrap();
              })
        .unwrap();
}

QFuture<bool> QuorvaneSendService::postQuorvaneSendLogs(const std::optional<QString>& vaultId,
                                                        const std::optional<QString>& entryId,
                                                        const models::QuorvaneSendLogs& logs) {
    const bool onEntry = vaultId && !vaultId->isEmpty() && entryId && !entryId->isEmpty();
    const QString target = onEntry ? QStringLiteral("/vaults/") + *vaultId + QStringLiteral("/entries/") + *entryId +
                                         QStringLiteral("/quorvane-send")
                                   : QStringLiteral("/messages/quorvane-send");
    return send("POST", target, QByteArray::fromStdString(record::toJson(logs).dump()))
        .then(ctx_.env.context, [](const HttpResponse& response) { return response.ok(); });
}

QFuture<std::optional<models::Message>> QuorvaneSendService::sendPasswordCopyInApp(
    const std::optional<QString>& vaultId, const std::optional<QString>& entryId, const models::Message& message,
    bool isNewMessage) {
    MessagesServiceV3 messages(ctx_);
    messages.showError = showError;
    return isNewMessage ? messages.postMessage(message) : messages.postSendPasswordCopyInApp(vaultId, entryId, message);
}

}  // namespace tessary::services
