#pragma once

#include "core/common/Json.h"
#include "core/host/AuthenticatorApplication.h"
#include "core/net/AsyncLock.h"

#include <QDateTime>
#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QString>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace tessary {
class AppDatabase;
class Configuration;
class SharedPreferences;
class TessarySecureStorage;
struct BusinessApplication;
struct DraevoApplication;
}  // namespace tessary

namespace tessary::net {

class DesktopLoginManager;
class HttpTransport;

// The tokens of every space, in secure storage under the space's id as {"accessToken", "refreshToken",
// "idToken", "companyKey"}, and their refresh. Every request asks `getTokens` first; an access token that
// expires within 30 seconds is refreshed before it is handed out. All refreshes, of every edition, run
// one at a time under one lock, so many concurrent requests cause one refresh and then all find the fresh
// token. Kestrin spaces refresh at the identity service; other editions register their own refresher.
class TokenHelper : public QObject {
public:
    static constexpr int kRefreshTimeoutMs = 15000;

    struct Dependencies {
        AppDatabase& registry;
        TessarySecureStorage& storage;
        Configuration& configuration;
        SharedPreferences& preferences;
        HttpTransport& transport;
        std::function<bool()> isOffline = [] { return false; };
        // The whole identity refresh, answer included: the token lock is held meanwhile, so every request
        // of the window waits at most this long for a refresh that goes nowhere.
        int refreshTimeoutMs = kRefreshTimeoutMs;
    };

    // Refreshes a space of another edition, run inside the token lock; true when its tokens are usable.
    using Refresher = std::function<QFuture<bool>(const QString& spaceId)>;
    // Opens the identity service's page of a silent re-sign-in (the window's web view).
    using PageOpener = std::function<void(const QUrl&)>;

    static constexpr qint64 kFreshnessMarginSeconds = 30;

    explicit TokenHelper(Dependencies dependencies, QObject* parent = nullptr);
    ~TokenHelper() override;

    // The space's token record after any due refresh; nothing for no id or no record. Without a type, the
    // type of the selected space.
    QFuture<std::optional<Json>> getTokens(const std::optional<QString>& spaceId,
                                           std::optional<ApplicationType> type = std::nullopt,
                                           bool forceRefreshForKestrin = false);

    // Kestrin refresh at the identity service under the lock; false when nothing could be examined
    // (no id, no record, offline), else true.
    QFuture<bool> refreshAccessToken(const QString& spaceId, bool force);

    void setRefresher(ApplicationType type, Refresher refresher);
    void setRefreshTimeoutMs(int timeoutMs) { deps_.refreshTimeoutMs = timeoutMs; }
    void setSilentSignInPageOpener(PageOpener opener) { pageOpener_ = std::move(opener); }

    bool saveTokens(const QString& spaceId, const Json& record);
    std::optional<Json> readTokens(const QString& spaceId) const;

    // Sign-out: signs out at the identity service (Kestrin) and deletes the space's token record and company
    // key; without an id, those of every space of the type.
    QFuture<void> deleteTokens(const std::optional<QString>& spaceId, ApplicationType type);

    // Whether the token is usable for at least the margin more (undecodable tokens are never fresh).
    static bool isFresh(const QString& accessToken, const QDateTime& now = QDateTime::currentDateTimeUtc());

    // The silent re-sign-in of a space whose refresh token the identity service refused.
    void initSilentDesktop(const QString& spaceId, const std::optional<QString>& companyKey);
    bool isSilentAuthOngoing(const QString& spaceId) const { return silentOngoing_.count(spaceId) > 0; }

    QUrl identityUrl(const QString& path) const;
    QString clientId() const;

    AsyncLock& lock() { return lock_; }

    // Runs `work` under the token lock. Asked for while a run with the same key is still waiting for the lock
    // or running, it starts nothing and shares that run's outcome: after a failed refresh the requests queued
    // behind it take the failure instead of each refreshing again (and each waiting out the same time-out).
    QFuture<bool> runLocked(const QString& key, std::function<QFuture<bool>()> work);

private:
    struct PendingRun {
        std::vector<std::shared_ptr<QPromise<bool>>> sharers;
    };

    QFuture<bool> refreshUnderLock(const QString& spaceId, bool force);

    Dependencies deps_;
    AsyncLock lock_;
    std::map<ApplicationType, Refresher> refreshers_;
    PageOpener pageOpener_;
    std::set<QString> silentOngoing_;
    std::map<QString, std::unique_ptr<DesktopLoginManager>> silentManagers_;
    std::map<QString, std::shared_ptr<PendingRun>> pendingRuns_;
};

}  // namespace tessary::net
