#pragma once

#include "core/net/HttpResponse.h"

#include <QDateTime>
#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <optional>

namespace tessary {
class Configuration;
class SharedPreferences;
}  // namespace tessary

namespace tessary::net {

class HttpTransport;

// The tokens an identity-service sign-in gives.
struct OidcCredentials {
    QString accessToken;
    std::optional<QString> idToken;
    std::optional<QString> refreshToken;
};

// Signs the user in at the identity service with the OAuth 2.0 device authorization grant: asks for a
// device code, hands the verification page to the page opener, polls the token endpoint at the pace the
// service asks for ("interval", raised by five seconds on every "slow_down") until the user approves,
// denies or the code's deadline passes, and reports the outcome exactly once.
class DesktopLoginManager : public QObject {
public:
    enum class LoginProvider { quorvane, quorvaneStaging };
    enum class State { idle, authorizing, polling, succeeded, denied, expired, abandoned, failed };

    // (success, credentials, space id, company key); the space id and key come back only on success.
    using ResultCallback =
        std::function<void(bool success, const std::optional<OidcCredentials>& credentials,
                           const std::optional<QString>& applicationId, const std::optional<QString>& companyKey)>;
    using PageOpener = std::function<void(const QUrl&)>;
    // Extra fields of the device authorization request, each value sent form-encoded as it stands.
    using FormFields = QList<QPair<QString, QString>>;

    static constexpr int kDefaultSeconds = 90;

    DesktopLoginManager(Configuration& configuration, SharedPreferences& preferences, HttpTransport& transport,
                        QObject* parent = nullptr);
    ~DesktopLoginManager() override;

    void initialize(bool useDevelopment);
    LoginProvider provider() const { return provider_; }

    // With a page opener the page goes to it and no countdown runs; without one, the fallback opener (the
    // window's web view) gets it and the countdown ends an unattended sign-in.
    void setPageOpener(PageOpener opener) { pageOpener_ = std::move(opener); }
    void setFallbackPageOpener(PageOpener opener) { fallbackOpener_ = std::move(opener); }
    void setSecondsLeft(int seconds) { secondsLeft_ = seconds; }
    int secondsLeft() const { return secondsLeft_; }
    // The length of one "second" of the flow's clocks (tests shorten it).
    void setSecondMs(int ms) { secondMs_ = ms; }
    void setSilentTarget(const QString& applicationId, const std::optional<QString>& companyKey);

    // Starts the flow; the future finishes once the device authorization has been answered.
    QFuture<void> login(ResultCallback callback, const QString& extraParameters);
    QFuture<void> login(ResultCallback callback, const FormFields& extraFields);

    State state() const { return state_; }
    int pollIntervalSeconds() const { return intervalSeconds_; }

    // The form of the device authorization request.
    // The text form "&key=value&..." is split at "&" and "="; a value that may hold either goes in as a field.
    FormFields authorizationForm(const QString& extraParameters) const;
    FormFields authorizationForm(const FormFields& extraFields) const;
    // The profile claims of the identity token as JSON text; nothing without credentials or token.
    static std::optional<QString> getUserInfo(const std::optional<OidcCredentials>& credentials);

    // Stops both clocks and forgets the callbacks: nothing is reported afterwards.
    void deinit();

private:
    QString configured(const char* key) const;
    QStringList scopes() const;
    void onAuthorization(const HttpResponse& response);
    void tick();
    void onTokenAnswer(const HttpResponse& response);
    void countdownTick();
    void finish(State state, bool success, const std::optional<OidcCredentials>& credentials = std::nullopt);

    Configuration& configuration_;
    SharedPreferences& preferences_;
    HttpTransport& transport_;
    LoginProvider provider_ = LoginProvider::quorvane;
    State state_ = State::idle;
    ResultCallback callback_;
    PageOpener pageOpener_;
    PageOpener fallbackOpener_;
    FormFields extraFields_;
    std::optional<QString> applicationId_;
    std::optional<QString> companyKey_;
    int secondsLeft_ = kDefaultSeconds;
    int secondMs_ = 1000;
    int intervalSeconds_ = 1;
    QString deviceCode_;
    QDateTime deadline_;
    bool requestInFlight_ = false;
    QTimer pollTimer_;
    QTimer countdown_;
};

}  // namespace tessary::net
