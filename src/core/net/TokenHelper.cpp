#include "core/net/TokenHelper.h"

#include "core/host/AppDatabase.h"
#include "core/host/Configuration.h"
#include "core/host/LogHelper.h"
#include "core/host/PreferenceService.h"
#include "core/host/SharedPreferences.h"
#include "core/host/TessarySecureStorage.h"
#include "core/net/DesktopLoginManager.h"
#include "core/net/HttpTransport.h"
#include "core/net/Jwt.h"

#include <QPointer>

namespace tessary::net {
namespace {

QString text(const Json& json, const char* key) {
    if (json.is_object() && json.contains(key) && json[key].is_string())
        return QString::fromStdString(json[key].get<std::string>());
    return {};
}

Json parseRecord(const QString& value) {
    const QByteArray bytes = value.toUtf8();
    Json json = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    return json.is_discarded() ? Json() : json;
}

QFuture<bool> ready(bool value) {
    return QtFuture::makeReadyFuture(value);
}

}  // namespace

TokenHelper::TokenHelper(Dependencies dependencies, QObject* parent)
    : QObject(parent), deps_(std::move(dependencies)) {}

TokenHelper::~TokenHelper() = default;

bool TokenHelper::isFresh(const QString& accessToken, const QDateTime& now) {
    const auto exp = Jwt::numericClaim(accessToken, "exp");
    if (!exp)
        return false;
    return (*exp - kFreshnessMarginSeconds) * 1000 >= now.toMSecsSinceEpoch();
}

QUrl TokenHelper::identityUrl(const QString& path) const {
    return QUrl(QStringLiteral("https://") + deps_.configuration.text(QStringLiteral("oidc_url")).value_or(QString()) +
                path);
}

QString TokenHelper::clientId() const {
    return deps_.configuration.text(QStringLiteral("oidc_client_id")).value_or(QString());
}

void TokenHelper::setRefresher(ApplicationType type, Refresher refresher) {
    refreshers_[type] = std::move(refresher);
}

bool TokenHelper::saveTokens(const QString& spaceId, const Json& record) {
    return deps_.storage.write(spaceId, QString::fromStdString(record.dump()));
}

std::optional<Json> TokenHelper::readTokens(const QString& spaceId) const {
    const auto stored = deps_.storage.read(spaceId);
    if (!stored)
        return std::nullopt;
    Json record = parseRecord(*stored);
    if (!record.is_object())
        return std::nullopt;
    return record;
}

QFuture<bool> TokenHelper::runLocked(const QString& key, std::function<QFuture<bool>()> work) {
    if (const auto pending = pendingRuns_.find(key); pending != pendingRuns_.end()) {
        auto shared = std::make_shared<QPromise<bool>>();
        shared->start();
        pending->second->sharers.push_back(shared);
        return shared->future();
    }
    auto run = std::make_shared<PendingRun>();
    pendingRuns_[key] = run;
    QPointer<TokenHelper> self(this);
    auto settle = [self, key, run](bool result) {
        if (self) {
            if (const auto pending = self->pendingRuns_.find(key);
                pending != self->pendingRuns_.end() && pending->second == run)
                self->pendingRuns_.erase(pending);
        }
        for (const auto& shared : run->sharers) {
            shared->addResult(result);
            shared->finish();
        }
        return result;
    };
    return lock_.lock()
        .then(&deps_.transport,
              [self, work = std::move(work), settle]() -> QFuture<bool> {
                  if (!self)
                      return ready(settle(false));
                  return work().then(&self->deps_.transport, [self, settle](bool result) {
                      if (self)
                          self->lock_.unlock();
                      return settle(result);
                  });
              })
        .unwrap();
}

QFuture<std::optional<Json>> TokenHelper::getTokens(const std::optional<QString>& spaceId,
                                                    std::optional<ApplicationType> type, bool force) {
    if (!type) {
        const auto selected = deps_.registry.getSelectedApplicationContext();
        type = static_cast<ApplicationType>(selected && selected->type ? *selected->type : 0);
    }
    QList<QFuture<bool>> refreshes;
    if (*type == ApplicationType::PasswordKestrin) {
        const auto space = spaceId ? deps_.registry.getBusinessApplication(spaceId) : std::nullopt;
        if (space && space->id) {
            refreshes.append(refreshAccessToken(*space->id, force));
        } else {
            for (const auto& other : deps_.registry.getAllBusinessApplications())
                if (other.id)
                    refreshes.append(refreshAccessToken(*other.id, force));
        }
    } else if (auto refresher = refreshers_.find(*type); refresher != refreshers_.end() && spaceId) {
        Refresher run = refresher->second;
        const QString id = *spaceId;
        refreshes.append(runLocked(QStringLiteral("refresh:%1:%2").arg(static_cast<int>(*type)).arg(id),
                                   [run, id] { return run(id); }));
    }
    QPointer<TokenHelper> self(this);
    const std::optional<QString> id = spaceId;
    auto readRecord = [self, id]() -> std::optional<Json> {
        if (!self || !id)
            return std::nullopt;
        return self->readTokens(*id);
    };
    if (refreshes.isEmpty())
        return QtFuture::makeReadyFuture(readRecord());
    return QtFuture::whenAll(refreshes.begin(), refreshes.end())
        .then(&deps_.transport, [readRecord](const QList<QFuture<bool>>&) { return readRecord(); });
}

QFuture<bool> TokenHelper::refreshAccessToken(const QString& spaceId, bool force) {
    QPointer<TokenHelper> self(this);
    const QString key = QStringLiteral("kestrin:") + spaceId + (force ? QStringLiteral(":forced") : QString());
    return runLocked(key, [self, spaceId, force]() -> QFuture<bool> {
        if (!self)
            return ready(false);
        return self->refreshUnderLock(spaceId, force);
    });
}

QFuture<bool> TokenHelper::refreshUnderLock(const QString& spaceId, bool force) {
    if (spaceId.isEmpty() || deps_.isOffline())
        return ready(false);
    const auto record = readTokens(spaceId);
    if (!record)
        return ready(false);
    const QString accessToken = text(*record, "accessToken");
    const QString refreshToken = text(*record, "refreshToken");
    if (!(force || !isFresh(accessToken)) || refreshToken.isEmpty())
        return ready(true);
    const QList<QPair<QString, QString>> form{
        {QStringLiteral("grant_type"), QStringLiteral("refresh_token")},
        {QStringLiteral("refresh_token"), refreshToken},
        {QStringLiteral("client_id"), clientId()},
    };
    QPointer<TokenHelper> self(this);
    const Json stored = *record;
    return deps_.transport
        .postForm(identityUrl(QStringLiteral("/auth/token")), form, {{"Accept", "application/json"}},
                  deps_.refreshTimeoutMs)
        .then(&deps_.transport, [self, spaceId, stored](HttpResponse response) {
            if (!self)
                return true;
            const Json answer = Json::parse(response.body.begin(), response.body.end(), nullptr, false);
            if (response.status == 200) {
                const QString access = text(answer, "access_token");
                const QString refresh = text(answer, "refresh_token");
                if (access.isEmpty() || refresh.isEmpty()) {
                    // The answer's text is not logged: a partial answer may still carry a token.
                    LogHelper::writeInLog(QStringLiteral("BODY EMPTY, Error: token answer without tokens . Code: ") +
                                          QString::number(response.status));
                    return true;
                }
                Json updated = Json::object();
                updated["accessToken"] = access.toStdString();
                updated["refreshToken"] = refresh.toStdString();
                updated["idToken"] = stored.contains("idToken") ? stored["idToken"] : Json();
                updated["companyKey"] = stored.contains("companyKey") ? stored["companyKey"] : Json();
                self->saveTokens(spaceId, updated);
                return true;
            }
            if (!answer.is_discarded() && text(answer, "error") == QStringLiteral("invalid_grant") &&
                !self->isSilentAuthOngoing(spaceId)) {
                LogHelper::writeInLog(spaceId + QStringLiteral(": Token error, silent refresh.."));
                const QString key = text(stored, "companyKey");
                self->initSilentDesktop(spaceId, key.isEmpty() ? std::nullopt : std::optional<QString>(key));
            }
            return true;
        });
}

void TokenHelper::initSilentDesktop(const QString& spaceId, const std::optional<QString>& companyKey) {
    silentOngoing_.insert(spaceId);
    const auto space = deps_.registry.getBusinessApplication(spaceId);
    if (!space) {
        silentOngoing_.erase(spaceId);
        return;
    }
    auto manager = std::make_unique<DesktopLoginManager>(deps_.configuration, deps_.preferences, deps_.transport);
    manager->setSilentTarget(spaceId, companyKey);
    manager->initialize(deps_.preferences.getBool(QStringLiteral("useDev")).value_or(false));
    if (pageOpener_)
        manager->setFallbackPageOpener(pageOpener_);
    DesktopLoginManager* raw = manager.get();
    silentManagers_[spaceId] = std::move(manager);
    QPointer<TokenHelper> self(this);
    raw->login(
        [self, spaceId](bool success, const std::optional<OidcCredentials>& credentials,
                        const std::optional<QString>& applicationId, const std::optional<QString>& key) {
            if (!self)
                return;
            LogHelper::writeInLog(applicationId.value_or(QStringLiteral("null")) +
                                  QStringLiteral(": Silent refresh done: ") +
                                  (success ? QStringLiteral("true") : QStringLiteral("false")));
            if (success && applicationId && credentials) {
                Json record = Json::object();
                record["accessToken"] = credentials->accessToken.toStdString();
                record["refreshToken"] =
                    credentials->refreshToken ? Json(credentials->refreshToken->toStdString()) : Json();
                record["idToken"] = credentials->idToken ? Json(credentials->idToken->toStdString()) : Json();
                record["companyKey"] = key ? Json(key->toStdString()) : Json();
                self->saveTokens(*applicationId, record);
                self->silentOngoing_.erase(*applicationId);
            }
            // After a failure the mark stays: no further silent sign-in for this space in this run.
        },
        QStringLiteral("&login_hint=") + space->email.value_or(QString()));
}

QFuture<void> TokenHelper::deleteTokens(const std::optional<QString>& spaceId, ApplicationType type) {
    QStringList ids;
    if (spaceId) {
        ids.append(*spaceId);
    } else if (type == ApplicationType::PasswordKestrin) {
        for (const auto& space : deps_.registry.getAllBusinessApplications())
            if (space.id)
                ids.append(*space.id);
    } else if (type == ApplicationType::Draevo) {
        for (const auto& space : deps_.registry.getAllDraevoApplications())
            if (space.id)
                ids.append(*space.id);
    }
    QList<QFuture<void>> logouts;
    if (type == ApplicationType::PasswordKestrin && spaceId) {
        const auto record = readTokens(*spaceId);
        const QString idToken = record ? text(*record, "idToken") : QString();
        if (!idToken.isEmpty() && !deps_.isOffline()) {
            logouts.append(
                deps_.transport
                    .postForm(identityUrl(QStringLiteral("/auth/logout")),
                              {{QStringLiteral("id_token_hint"), idToken}, {QStringLiteral("client_id"), clientId()}})
                    .then([](HttpResponse response) {
                        if (response.status != 200)
                            LogHelper::writeInLog(QStringLiteral("Logout answered ") +
                                                  QString::number(response.status));
                    }));
        }
    }
    for (const QString& id : ids) {
        deps_.storage.remove(id);
        if (type == ApplicationType::PasswordKestrin || spaceId)
            deps_.storage.remove(PreferenceService::companyKeyName(id));
    }
    if (logouts.isEmpty())
        return QtFuture::makeReadyFuture();
    return QtFuture::whenAll(logouts.begin(), logouts.end()).then([](const QList<QFuture<void>>&) {});
}

}  // namespace tessary::net
