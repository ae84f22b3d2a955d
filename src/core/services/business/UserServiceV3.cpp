#include "core/services/business/UserServiceV3.h"

#include "core/record/RecordEngine.h"

namespace tessary::services {
namespace {

using net::HttpResponse;

template <typename T>
std::optional<T> readOne(const QByteArray& body) {
    Json json = Json::parse(body.begin(), body.end(), nullptr, false);
    if (json.is_discarded())
        return std::nullopt;
    return record::tryFromJson<T>(json);
}

template <typename T>
QList<T> readList(const QByteArray& body) {
    QList<T> out;
    Json json = Json::parse(body.begin(), body.end(), nullptr, false);
    if (json.is_discarded() || !json.is_array())
        return out;
    for (const Json& item : json)
        if (auto value = record::tryFromJson<T>(item))
            out.append(std::move(*value));
    return out;
}

QString spaceKey(const std::optional<BusinessApplication>& space) {
    return space && space->id ? *space->id : QString();
}

}  // namespace

UserServiceV3::UserServiceV3(BusinessContext& context)
    : net::BusinessRequests(context.env, QStringLiteral("/users")), ctx_(context) {}

QFuture<std::optional<models::AuthenticatedUser>> UserServiceV3::getCurrentUser(
    const std::optional<BusinessApplication>& businessApp, bool forceGetUser) {
    const auto space = resolveSpace(businessApp);
    const auto cached = ctx_.cachedUser(spaceKey(space));
    if ((cached && !forceGetUser) || ctx_.env.isOffline() || (!forceGetUser && !businessApp))
        return QtFuture::makeReadyFuture(cached);
    return getUserFromHttp(space);
}

QFuture<std::optional<models::AuthenticatedUser>> UserServiceV3::getUserFromHttp(
    const std::optional<BusinessApplication>& given) {
    const auto space = resolveSpace(given);
    BusinessContext* ctx = &ctx_;
    return send("GET", path() + QStringLiteral("/current"), {}, space, given ? given->url : std::nullopt)
        .then(ctx_.env.context, [ctx, space](const HttpResponse& response) {
            std::optional<models::AuthenticatedUser> user;
            if (response.ok())
                user = readOne<models::AuthenticatedUser>(response.body);
            ctx->setCachedUser(spaceKey(space), user);
            return user;
        });
}

QFuture<QList<models::User>> UserServiceV3::getAll() {
    return send("GET", path()).then(ctx_.env.context, [](const HttpResponse& response) {
        return response.ok() ? readList<models::User>(response.body) : QList<models::User>();
    });
}

QFuture<std::optional<models::User>> UserServiceV3::getUserById(const QString& userId) {
    if (userId == QLatin1String(kSystemUserId)) {
        models::User system;
        system.name = QStringLiteral("System");
        return QtFuture::makeReadyFuture(std::optional<models::User>(system));
    }
    return send("GET", path() + QLatin1Char('/') + userId)
        .then(ctx_.env.context, [](const HttpResponse& response) -> std::optional<models::User> {
            return response.ok() ? readOne<models::User>(response.body) : std::nullopt;
        });
}

GroupServiceV3::GroupServiceV3(BusinessContext& context)
    : net::BusinessRequests(context.env, QStringLiteral("/groups")), ctx_(context) {}

QFuture<QList<models::Group>> GroupServiceV3::getAll() {
    return send("GET", path()).then(ctx_.env.context, [](const HttpResponse& response) {
        return response.ok() ? readList<models::Group>(response.body) : QList<models::Group>();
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
        .then(ctx_.env.context, [ctx, key](const HttpResponse& response) -> std::optional<models::SystemSettings> {
            if (!response.ok())
                return std::nullopt;
            auto settings = readOne<models::SystemSettings>(response.body);
            if (!settings)
                return std::nullopt;
            const auto before = ctx->cachedSettings(key);
            if ((!before || before->usageProfile != settings->usageProfile) && ctx->usageProfileChanged) {
                const auto profile = settings->usageProfile.value_or(0);
                ctx->usageProfileChanged(key, profile == 1 || profile == 2 ? static_cast<int>(profile) : 0);
            }
            ctx->setCachedSettings(key, settings);
            return settings;
        });
}

}  // namespace tessary::services
