#include "core/services/business/UserServiceV3.h"

#include "core/host/AppDatabase.h"
#include "core/host/DateHelper.h"
#include "core/record/RecordEngine.h"
#include "core/services/business/AnswerBody.h"
#include "core/services/business/EntryCrypto.h"

namespace tessary::services {
namespace {

using net::HttpResponse;

QString spaceKey(const std::optional<BusinessApplication>& space) {
    return space && space->id ? *space->id : QString();
}

}  // namespace

UserServiceV3::UserServiceV3(BusinessContext& context)
    : net::BusinessRequests(context.env, QStringLiteral("/users")), ctx_(context) {}

QFuture<std::optional<models::AuthenticatedUser>> UserServiceV3::getCurrentUser(
    const std::optional<BusinessApplication>& businessApp, bool forceGetUser, const std::optional<QString>& userId) {
    const auto space = resolveSpace(businessApp);
    const QString key = spaceKey(space);
    const auto cached = ctx_.cachedUser(key);
    if (cached && !forceGetUser && !userId)
        return QtFuture::makeReadyFuture(cached);
    const bool offline = ctx_.env.isOffline();
    if (offline || !forceGetUser) {
        const auto stored = ctx_.storedUser ? ctx_.storedUser(key, userId) : std::nullopt;
        // Only the signed-in user stands in the cache: a user asked for by id never replaces it.
        const bool signedIn = !userId || (space && space->userId == userId);
        if (signedIn)
            ctx_.setCachedUser(key, stored);
        if (stored || !businessApp || offline)
            return QtFuture::makeReadyFuture(stored);
    }
    return getUserFromHttp(space);
}

QFuture<std::optional<models::AuthenticatedUser>> UserServiceV3::getUserFromHttp(
    const std::optional<BusinessApplication>& given) {
    const auto space = resolveSpace(given);
    BusinessContext* ctx = &ctx_;
    return send("GET", path() + QStringLiteral("/current"), {}, space, space ? space->url : std::nullopt)
        .then(ctx_.env.context, [ctx, space](const HttpResponse& response) {
            std::optional<models::AuthenticatedUser> user;
            if (response.ok())
                user = AnswerBody::one<models::AuthenticatedUser>(response.body);
            ctx->setCachedUser(spaceKey(space), user);
            return user;
        });
}

QFuture<QList<std::optional<models::User>>> UserServiceV3::getAll() {
    return send("GET", path()).then(ctx_.env.context, [](const HttpResponse& response) {
        QList<std::optional<models::User>> out;
        if (response.ok()) {
            for (auto& user : AnswerBody::readableItems<models::User>(response.body))
                out.append(std::move(user));
        } else if (response.body.trimmed() == "3") {
            out.append(std::nullopt);
        }
        return out;
    });
}

QFuture<std::optional<models::User>> UserServiceV3::getUserById(const QString& userId) {
    using Result = std::optional<models::User>;
    if (userId == QLatin1String(kSystemUserId)) {
        models::User system;
        system.name = QStringLiteral("System");
        return QtFuture::makeReadyFuture(Result(system));
    }
    if (ctx_.env.isOffline()) {
        const auto space = resolveSpace();
        const auto stored = ctx_.storedUser ? ctx_.storedUser(spaceKey(space), userId) : std::nullopt;
        return QtFuture::makeReadyFuture(stored ? Result(stored->toUser()) : Result());
    }
    const auto authenticator = ctx_.env.registry.getAuthenticatorApplication();
    if (!authenticator)
        return QtFuture::makeReadyFuture(Result());
    const auto backup = authenticator->personalIdentifier
                            ? ctx_.env.registry.getBusinessApplication(authenticator->personalIdentifier)
                            : std::nullopt;
    // Without the backup space there is no token to ask with: the current space's is never lent to it.
    if (!backup)
        return QtFuture::makeReadyFuture(Result());
    return send("GET", path() + QLatin1Char('/') + userId, {}, std::nullopt, backup->url, true)
        .then(ctx_.env.context, [](const HttpResponse& response) -> Result {
            return response.ok() ? AnswerBody::one<models::User>(response.body) : std::nullopt;
        });
}

QFuture<bool> UserServiceV3::updateSettings(const QString& userId, const models::UserSettings& settings,
                                            const std::optional<BusinessApplication>& businessApp) {
    const auto space = resolveSpace(businessApp);
    return send("PUT", path() + QLatin1Char('/') + userId + QStringLiteral("/settings"),
                QByteArray::fromStdString(settings.toJson().dump()), space,
                businessApp ? businessApp->url : std::nullopt)
        .then(ctx_.env.context, [](const HttpResponse& response) { return response.ok(); });
}

QFuture<QList<RecentEntry>> UserServiceV3::getRecentEntries(const std::optional<QString>& userId) {
    if (!userId)
        return QtFuture::makeReadyFuture(QList<RecentEntry>());
    const auto space = resolveSpace();
    BusinessContext* ctx = &ctx_;
    return send("GET", path() + QLatin1Char('/') + *userId + QStringLiteral("/recent-entries"), {}, space)
        .then(ctx_.env.context, [ctx, space](const HttpResponse& response) {
            QList<RecentEntry> out;
            if (!response.ok())
                return out;
            const Json json = Json::parse(response.body.begin(), response.body.end(), nullptr, false);
            if (json.is_discarded() || !json.is_array())
                return out;
            const auto key = ctx->companyKey(space ? space->id : std::nullopt);
            for (const Json& item : json) {
                if (!item.is_object() || !item.contains("entry"))
                    continue;
                const auto entry = record::tryFromJson<models::Entry>(item["entry"]);
                if (!entry)
                    continue;
                RecentEntry recent;
                recent.entry = EntryCrypto::buildEntryWithDecryptedData(*entry, key);
                if (item.contains("vaultId") && item["vaultId"].is_string())
                    recent.vaultId = QString::fromStdString(item["vaultId"].get<std::string>());
                if (item.contains("date") && item["date"].is_string())
                    recent.date = DateHelper::parseFromDotNet(QString::fromStdString(item["date"].get<std::string>()));
                out.append(std::move(recent));
            }
            return out;
        });
}

QFuture<bool> UserServiceV3::deleteRecentEntry(const QString& userId, const QString& vaultId, const QString& entryId) {
    return send("DELETE", path() + QLatin1Char('/') + userId + QStringLiteral("/recent-entries/") + vaultId +
                              QLatin1Char('/') + entryId)
        .then(ctx_.env.context, [](const HttpResponse& response) { return response.ok(); });
}

GroupServiceV3::GroupServiceV3(BusinessContext& context)
    : net::BusinessRequests(context.env, QStringLiteral("/groups")), ctx_(context) {}

QFuture<QList<models::Group>> GroupServiceV3::getAll() {
    return send("GET", path()).then(ctx_.env.context, [](const HttpResponse& response) {
        return response.ok() ? AnswerBody::readableItems<models::Group>(response.body) : QList<models::Group>();
    });
}

SystemSettingsServiceV3::SystemSettingsServiceV3(BusinessContext& context)
    : net::BusinessRequests(context.env, QStringLiteral("/system-settings")), ctx_(context) {}

QFuture<std::optional<models::SystemSettings>> SystemSettingsServiceV3::getSystemSettings(
    const std::optional<BusinessApplication>& given, bool forceHttpCall) {
    const auto space = resolveSpace(given);
    const QString key = spaceKey(space);
    const auto cached = ctx_.cachedSettings(key);
    if ((cached && !forceHttpCall) || ctx_.env.isOffline())
        return QtFuture::makeReadyFuture(cached);
    ctx_.setCachedSettings(key, std::nullopt);
    BusinessContext* ctx = &ctx_;
    return send("GET", path(), {}, space, given ? given->url : std::nullopt)
        .then(
            ctx_.env.context,
            [ctx, key, forced = forceHttpCall](const HttpResponse& response) -> std::optional<models::SystemSettings> {
                if (!response.ok())
                    return std::nullopt;
                auto settings = AnswerBody::one<models::SystemSettings>(response.body);
                if (!settings)
                    return std::nullopt;
                const auto before = ctx->cachedSettings(key);
                if ((!before || before->usageProfile != settings->usageProfile) && ctx->usageProfileChanged) {
                    const auto profile = settings->usageProfile.value_or(0);
                    ctx->usageProfileChanged(key, profile == 1 || profile == 2 ? static_cast<int>(profile) : 0);
                }
                ctx->setCachedSettings(key, settings);
                if (ctx->storeSettings)
                    ctx->storeSettings(key, *settings, forced);
                return settings;
            });
}

}  // namespace tessary::services
