#include "core/net/DesktopLoginManager.h"

#include "core/common/Json.h"
#include "core/host/Configuration.h"
#include "core/host/LogHelper.h"
#include "core/host/SharedPreferences.h"
#include "core/net/HttpTransport.h"
#include "core/net/Jwt.h"

#include <QPromise>

#include <memory>

namespace tessary::net {
namespace {

std::optional<QString> jsonText(const Json& json, const char* key) {
    if (!json.is_object() || !json.contains(key) || !json[key].is_string())
        return std::nullopt;
    return QString::fromStdString(json[key].get<std::string>());
}

// The pairs of a "&key=value" text; a piece without "=" is dropped.
DesktopLoginManager::FormFields fieldsOf(const QString& extraParameters) {
    DesktopLoginManager::FormFields fields;
    for (const QString& piece : extraParameters.split(QLatin1Char('&'))) {
        const QStringList parts = piece.split(QLatin1Char('='));
        if (parts.size() >= 2)
            fields.append({parts[0], parts[1]});
    }
    return fields;
}

}  // namespace

DesktopLoginManager::DesktopLoginManager(Configuration& configuration, SharedPreferences& preferences,
                                         HttpTransport& transport, QObject* parent)
    : QObject(parent), configuration_(configuration), preferences_(preferences), transport_(transport) {
    connect(&pollTimer_, &QTimer::timeout, this, &DesktopLoginManager::tick);
    connect(&countdown_, &QTimer::timeout, this, &DesktopLoginManager::countdownTick);
}

DesktopLoginManager::~DesktopLoginManager() = default;

void DesktopLoginManager::initialize(bool useDevelopment) {
    provider_ = useDevelopment ? LoginProvider::quorvaneStaging : LoginProvider::quorvane;
}

void DesktopLoginManager::setSilentTarget(const QString& applicationId, const std::optional<QString>& companyKey) {
    applicationId_ = applicationId;
    companyKey_ = companyKey;
}

QString DesktopLoginManager::configured(const char* key) const {
    // Through the tables' one reader, so a developer's identity host ("devOrveskUrl") applies here too.
    return configuration_.text(QString::fromLatin1(key)).value_or(QString());
}

QStringList DesktopLoginManager::scopes() const {
    return configuration_.list(QStringLiteral("oidc_scopes")).value_or(QStringList());
}

DesktopLoginManager::FormFields DesktopLoginManager::authorizationForm(const QString& extraParameters) const {
    return authorizationForm(fieldsOf(extraParameters));
}

DesktopLoginManager::FormFields DesktopLoginManager::authorizationForm(const FormFields& extraFields) const {
    FormFields form{
        {QStringLiteral("client_id"), configured("oidc_client_id")},
        {QStringLiteral("scope"), scopes().join(QLatin1Char(' '))},
        {QStringLiteral("redirect_uri"), configured("oidc_redirect_url")},
        {QStringLiteral("auth_type"), QStringLiteral("none")},
    };
    FormFields extra = extraFields;
    extra.append({QStringLiteral("open_tessary"), QStringLiteral("true")});
    for (const auto& [name, given] : extra) {
        if (name.isEmpty())
            continue;
        bool replaced = false;
        for (auto& [key, value] : form) {
            if (key == name) {
                value = given;
                replaced = true;
            }
        }
        if (!replaced)
            form.append({name, given});
    }
    return form;
}

QFuture<void> DesktopLoginManager::login(ResultCallback callback, const QString& extraParameters) {
    return login(std::move(callback), fieldsOf(extraParameters));
}

QFuture<void> DesktopLoginManager::login(ResultCallback callback, const FormFields& extraFields) {
    callback_ = std::move(callback);
    extraFields_ = extraFields;
    state_ = State::authorizing;
    if (!pageOpener_) {
        countdown_.setInterval(secondMs_);
        countdown_.start();
    }
    const QUrl url(QStringLiteral("https://") + configured("oidc_url") + QStringLiteral("/auth/device-authorization"));
    QPointer<DesktopLoginManager> self(this);
    return transport_.postForm(url, authorizationForm(extraFields)).then(&transport_, [self](HttpResponse response) {
        if (self)
            self->onAuthorization(response);
    });
}

void DesktopLoginManager::onAuthorization(const HttpResponse& response) {
    if (state_ != State::authorizing)
        return;
    if (response.status != 200) {
        LogHelper::writeInLog(QStringLiteral("[Login] Can't log, device-authorization returned ") +
                              QString::number(response.status));
        finish(State::failed, false);
        return;
    }
    const Json answer = Json::parse(response.body.begin(), response.body.end(), nullptr, false);
    if (answer.is_discarded() || !answer.is_object()) {
        finish(State::failed, false);
        return;
    }
    const auto verification = jsonText(answer, "verification_uri");
    const auto deviceCode = jsonText(answer, "device_code");
    if (!verification || !deviceCode || !answer.contains("interval") || !answer.contains("expires_in") ||
        !answer["interval"].is_number() || !answer["expires_in"].is_number()) {
        // Nothing to poll with; the countdown, when it runs, reports the failure.
        return;
    }
    deviceCode_ = *deviceCode;
    intervalSeconds_ = std::max(1, static_cast<int>(answer["interval"].get<double>()));
    const qint64 expiresIn = static_cast<qint64>(answer["expires_in"].get<double>());
    deadline_ = QDateTime::currentDateTimeUtc().addMSecs(expiresIn * secondMs_);
    state_ = State::polling;
    pollTimer_.setInterval(intervalSeconds_ * secondMs_);
    pollTimer_.start();
    const QUrl page(*verification);
    if (page.isValid()) {
        if (pageOpener_)
            pageOpener_(page);
        else if (fallbackOpener_)
            fallbackOpener_(page);
    }
}

void DesktopLoginManager::tick() {
    if (state_ != State::polling)
        return;
    if (QDateTime::currentDateTimeUtc() >= deadline_) {
        finish(State::expired, false);
        return;
    }
    // One token request at a time: a slow identity service is not flooded.
    if (requestInFlight_)
        return;
    requestInFlight_ = true;
    const QUrl url(QStringLiteral("https://") + configured("oidc_url") + QStringLiteral("/auth/token"));
    const QList<QPair<QString, QString>> form{
        {QStringLiteral("client_id"), configured("oidc_client_id")},
        {QStringLiteral("grant_type"), QStringLiteral("urn:ietf:params:oauth:grant-type:device_code")},
        {QStringLiteral("device_code"), deviceCode_},
    };
    QPointer<DesktopLoginManager> self(this);
    transport_.postForm(url, form).then(&transport_, [self](HttpResponse response) {
        if (self)
            self->onTokenAnswer(response);
    });
}

void DesktopLoginManager::onTokenAnswer(const HttpResponse& response) {
    requestInFlight_ = false;
    if (state_ != State::polling)
        return;
    if (response.status == 200) {
        const Json answer = Json::parse(response.body.begin(), response.body.end(), nullptr, false);
        const auto access = jsonText(answer, "access_token");
        if (!access) {
            finish(State::failed, false);
            return;
        }
        finish(State::succeeded, true,
               OidcCredentials{*access, jsonText(answer, "id_token"), jsonText(answer, "refresh_token")});
        return;
    }
    if (response.body.contains("invalid_grant") || response.body.contains("access_denied") ||
        response.body.contains("expired_token")) {
        finish(State::denied, false);
        return;
    }
    if (response.body.contains("slow_down")) {
        intervalSeconds_ += 5;
        pollTimer_.setInterval(intervalSeconds_ * secondMs_);
    }
    // "authorization_pending" and anything else: keep polling until the deadline.
}

void DesktopLoginManager::countdownTick() {
    if (secondsLeft_ > 0) {
        --secondsLeft_;
        return;
    }
    countdown_.stop();
    if (state_ == State::authorizing || state_ == State::polling)
        finish(State::abandoned, false);
}

void DesktopLoginManager::finish(State state, bool success, const std::optional<OidcCredentials>& credentials) {
    state_ = state;
    pollTimer_.stop();
    countdown_.stop();
    // Reported once: the callback is dropped before it runs, so nothing later can report again.
    ResultCallback callback = std::move(callback_);
    callback_ = nullptr;
    if (!callback)
        return;
    if (success)
        callback(true, credentials, applicationId_, companyKey_);
    else
        callback(false, std::nullopt, std::nullopt, std::nullopt);
}

std::optional<QString> DesktopLoginManager::getUserInfo(const std::optional<OidcCredentials>& credentials) {
    if (!credentials || !credentials->idToken || credentials->idToken->isEmpty())
        return std::nullopt;
    const auto claims = Jwt::claims(*credentials->idToken);
    if (!claims)
        return std::nullopt;
    Json info = Json::object();
    for (const char* key : {"name", "email", "picture", "preferred_username", "sub", "private_key", "username"})
        info[key] = claims->contains(key) ? (*claims)[key] : Json();
    return QString::fromStdString(info.dump());
}

void DesktopLoginManager::deinit() {
    pollTimer_.stop();
    countdown_.stop();
    callback_ = nullptr;
    pageOpener_ = nullptr;
    fallbackOpener_ = nullptr;
    extraFields_.clear();
    if (state_ == State::authorizing || state_ == State::polling)
        state_ = State::idle;
}

}  // namespace tessary::net
