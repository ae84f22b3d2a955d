#include "core/services/business/SetupService.h"

#include "core/crypto/CryptoUtils.h"
#include "core/host/AppDatabase.h"
#include "core/record/RecordEngine.h"
#include "core/services/business/AnswerBody.h"
#include "core/services/business/BackgroundUtils.h"

#include <QtConcurrent/QtConcurrentRun>

namespace tessary::services {
namespace {

using net::HttpResponse;

std::optional<QString> urlOf(const std::optional<BusinessApplication>& space) {
    return space ? space->url : std::nullopt;
}

}  // namespace

SetupService::SetupService(BusinessContext& context, FileSeams seams, EmergencyKitAssets assets)
    : net::BusinessRequests(context.env, QStringLiteral("/setup")),
      ctx_(context),
      seams_(std::move(seams)),
      assets_(std::move(assets)) {}

QFuture<std::optional<models::EmergencyResetDetails>> SetupService::getEmergencyReset(
    const std::optional<BusinessApplication>& given) {
    const auto space = resolveSpace(given);
    return send("GET", path() + QStringLiteral("/emergency-reset"), {}, space, urlOf(space))
        .then(ctx_.env.context, [](const HttpResponse& response) -> std::optional<models::EmergencyResetDetails> {
            return response.ok() ? AnswerBody::one<models::EmergencyResetDetails>(response.body) : std::nullopt;
        });
}

QFuture<std::optional<models::AuthenticatedUser>> SetupService::postSetup(
    const models::SetupRequest& request, const std::optional<BusinessApplication>& given) {
    const auto space = resolveSpace(given);
    return send("POST", path(), QByteArray::fromStdString(request.toJson().dump()), space, urlOf(space))
        .then(ctx_.env.context, [](const HttpResponse& response) -> std::optional<models::AuthenticatedUser> {
            return response.ok() ? AnswerBody::one<models::AuthenticatedUser>(response.body) : std::nullopt;
        });
}

std::optional<std::int64_t> SetupService::readVersion(const QByteArray& body) {
    bool ok = false;
    const qlonglong version = body.trimmed().toLongLong(&ok);
    return ok ? std::optional<std::int64_t>(version) : std::nullopt;
}

std::pair<QString, QByteArray> SetupService::saveToPdf(const QString& url, const QString& email,
                                                       const QString& emergencyKey, bool isPersonal,
                                                       std::optional<std::int64_t> version) const {
    EmergencyKitContent content{url, email, emergencyKey, isPersonal, version};
    return {EmergencyKitDocument::fileName(url), EmergencyKitDocument::render(content, assets_)};
}

QFuture<bool> SetupService::resetEmergencyKey(const std::optional<models::SystemSettings>& settings,
                                              const std::optional<BusinessApplication>& space,
                                              const std::optional<models::AuthenticatedUser>& user) {
    if (!settings && !space && !user)
        return QtFuture::makeReadyFuture(false);
    BusinessContext* ctx = &ctx_;
    const FileSeams seams = seams_;
    const EmergencyKitAssets assets = assets_;
    const QString requestPath = path() + QStringLiteral("/emergency-key-reset");
    const auto keySource = keySource_;
    return seams_.pickFolderSkippingLock(QStringLiteral("Select folder to save file"))
        .then(ctx_.env.context,
              [ctx, seams, assets, space, user, requestPath, keySource](const std::optional<QString>& folder) {
                  if (!folder || folder->isEmpty())
                      return QtFuture::makeReadyFuture(false);
                  const auto companyKey = ctx->companyKey(space ? space->id : std::nullopt);
                  if (!companyKey || companyKey->size() < 32)
                      return QtFuture::makeReadyFuture(false);
                  const QByteArray emergencyKey = keySource ? keySource() : CryptoUtils::generateKey(32);
                  const auto cipher = CryptoUtils::encrypt(*companyKey, emergencyKey);
                  if (!cipher || cipher->size() < 80)
                      return QtFuture::makeReadyFuture(false);
                  const QString keyText = QString::fromLatin1(emergencyKey.toBase64());
                  const QByteArray body = QByteArray::fromStdString(Json(cipher->toBase64().toStdString()).dump());
                  const std::optional<BusinessApplication> target = net::BusinessRequests(ctx->env).resolveSpace(space);
                  return net::BusinessRequests(ctx->env)
                      .send("PUT", requestPath, body, target, urlOf(target))
                      .then(ctx->env.context,
                            [ctx, seams, assets, target, user, keyText, folder](const HttpResponse& response) {
                                if (!response.ok())
                                    return QtFuture::makeReadyFuture(false);
                                // The reminders start again from this kit; the answer is not needed here.
                                EmergencyNotificationService(*ctx).resetEmergencyKeyNotifications(false, target);
                                const auto version = readVersion(response.body);
                                const EmergencyKitContent content{target ? target->url.value_or(QString()) : QString(),
                                                                  user ? user->email.value_or(QString()) : QString(),
                                                                  keyText, target && target->isPersonal == 1, version};
                                const QByteArray pdf = EmergencyKitDocument::render(content, assets);
                                if (pdf.isEmpty())
                                    return QtFuture::makeReadyFuture(false);
                                return BackgroundUtils(*ctx, seams)
                                    .downloadFile(EmergencyKitDocument::fileName(content.spaceUrl), pdf, folder);
                            })
                      .unwrap();
              })
        .unwrap();
}

bool SetupService::checkEmergencyKey(const QString& encryptedEmergencyKey, const QString& typedKey,
                                     const std::optional<QByteArray>& companyKey) {
    if (!companyKey || companyKey->isEmpty())
        return false;
    QString compact = typedKey;
    // The key is printed in the kit and may be copied with line breaks or spaces; base64 has none.
    compact.removeIf([](QChar c) { return c.isSpace(); });
    const auto key = CryptoUtils::fromBase64(compact);
    if (!key || key->isEmpty())
        return false;
    const auto plain = CryptoUtils::decryptBase64(encryptedEmergencyKey, *key);
    return plain && plain->toBase64() == companyKey->toBase64();
}

QFuture<bool> SetupService::testEmergencyKey(const QString& encryptedEmergencyKey, const QString& typedKey,
                                             const std::optional<BusinessApplication>& given) {
    const auto space = resolveSpace(given);
    const auto companyKey = ctx_.companyKey(space ? space->id : std::nullopt);
    return QtConcurrent::run([encryptedEmergencyKey, typedKey, companyKey] {
        return checkEmergencyKey(encryptedEmergencyKey, typedKey, companyKey);
    });
}

EmergencyNotificationService::EmergencyNotificationService(BusinessContext& context)
    : net::BusinessRequests(context.env, QStringLiteral("/system-settings")), ctx_(context) {}

QFuture<std::optional<models::SystemSettings>> EmergencyNotificationService::resetEmergencyKeyNotifications(
    bool isReminder, const std::optional<BusinessApplication>& application) {
    const auto space = resolveSpace(application);
    const QString requestPath = path() + QStringLiteral("/reset-emergency-key-notifications?isReminder=") +
                                (isReminder ? QStringLiteral("true") : QStringLiteral("false"));
    return send("PUT", requestPath, QByteArray(), space, urlOf(space))
        .then(ctx_.env.context, [](const HttpResponse& response) -> std::optional<models::SystemSettings> {
            return response.ok() ? AnswerBody::one<models::SystemSettings>(response.body) : std::nullopt;
        });
}

}  // namespace tessary::services
