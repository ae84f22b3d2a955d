#include "core/state/space/DraevoAccounts.h"

#include "core/host/AppDatabase.h"
#include "core/host/LogHelper.h"
#include "core/net/TokenHelper.h"
#include "core/services/draevo/DraevoEnvironment.h"
#include "core/services/draevo/DraevoService.h"
#include "core/services/draevo/DraevoTokenService.h"
#include "core/state/space/ApplicationNotifier.h"
#include "core/state/space/DraevoUserModel.h"
#include "core/state/space/DraevoVaultModel.h"

#include <QTimer>
#include <QUrlQuery>

namespace tessary::state {
namespace {

QString text(const Json& object, const char* key) {
    if (!object.is_object() || !object.contains(key) || !object[key].is_string())
        return {};
    return QString::fromStdString(object[key].get<std::string>());
}

constexpr int kNoticeMs = 3000;
constexpr int kSuccessNoticeMs = 2000;
constexpr int kRegisterPauseMs = 350;

}  // namespace

DraevoAccounts::DraevoAccounts(Dependencies dependencies, Hooks hooks, QObject* parent)
    : QObject(parent), deps_(std::move(dependencies)), hooks_(std::move(hooks)), signIn_(deps_.server) {}

DraevoAccounts::~DraevoAccounts() {
    // A closed view leaves no sign-in polling behind it.
    ++generation_;
    signIn_.cancel();
}

bool DraevoAccounts::offline() const {
    return deps_.environment.isOffline && deps_.environment.isOffline();
}

void DraevoAccounts::load(const std::optional<DraevoApplication>& account) {
    viewAccount_ = account;
    current_.reset();
    others_.clear();
    if (account) {
        for (const DraevoApplication& row : deps_.environment.registry.getAllDraevoApplications()) {
            if (row.serverUrl != account->serverUrl)
                continue;
            if (row.userID == account->userID)
                current_ = row;
            else
                others_.append(row);
        }
    }
    loaded_ = true;
    Q_EMIT changed();
    // The pane shows the signed-in user's own picture name, read afresh from the server.
    if (deps_.mode == Mode::Pane && deps_.users && current_ && !offline())
        deps_.users->getCurrentUser(std::nullopt, std::nullopt, true).then(this, [this](const auto&) {
            Q_EMIT changed();
        });
}

QString DraevoAccounts::avatarName() const {
    if (deps_.users && deps_.users->account()) {
        const auto& account = *deps_.users->account();
        if (account.displayName && !account.displayName->isEmpty())
            return *account.displayName;
    }
    return current_ ? current_->display.value_or(QString()) : QString();
}

QString DraevoAccounts::serverUrl() const {
    if (current_ && current_->serverUrl)
        return *current_->serverUrl;
    return viewAccount_ ? viewAccount_->serverUrl.value_or(QString()) : QString();
}

QString DraevoAccounts::platformName() {
#if defined(Q_OS_WIN)
    return QStringLiteral("Windows");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macOS");
#else
    return QStringLiteral("Linux");
#endif
}

std::optional<QUrl> DraevoAccounts::verificationAddress(const Json& deviceAnswer, const QString& clientId,
                                                        const QString& clientName, const QString& platform,
                                                        const QString& version) {
    const QUrl page(text(deviceAnswer, "verification_uri_complete"), QUrl::StrictMode);
    const QString scheme = page.scheme().toLower();
    if (!page.isValid() || page.host().isEmpty() ||
        (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return std::nullopt;
    // Each value is encoded as a query value, so a name holding "&" or "=" adds no field of its own.
    QUrlQuery query(page);
    query.addQueryItem(QStringLiteral("client_id"), QString::fromUtf8(QUrl::toPercentEncoding(clientId)));
    query.addQueryItem(QStringLiteral("client"), QString::fromUtf8(QUrl::toPercentEncoding(clientName)));
    query.addQueryItem(QStringLiteral("platform"), QString::fromUtf8(QUrl::toPercentEncoding(platform)));
    query.addQueryItem(QStringLiteral("clientVersion"), QString::fromUtf8(QUrl::toPercentEncoding(version)));
    QUrl address = page;
    address.setQuery(query);
    return address;
}

void DraevoAccounts::cancelSignIn() {
    ++generation_;
    requesting_ = false;
    signIn_.cancel();
}

void DraevoAccounts::addAnotherAccount() {
    cancelSignIn();
    const quint64 generation = generation_;
    const QString server = serverUrl();
    requesting_ = true;
    Q_EMIT changed();
    deps_.server.connectDevice(server).then(this, [this, generation, server](const std::optional<Json>& answer) {
        if (generation != generation_)
            return;
        requesting_ = false;
        const auto page = answer
                              ? verificationAddress(*answer, deps_.environment.setting("draevo_client_id", "tessary"),
                                                    deps_.environment.setting("draevo_client", "Tessary"),
                                                    platformName(), deps_.applicationVersion)
                              : std::nullopt;
        if (!page) {
            LogHelper::writeInLog(answer ? QStringLiteral("Draevo device sign-in: the verification address is "
                                                          "not an http or https address.")
                                         : QStringLiteral("Draevo device sign-in: the server refused the request."));
            Q_EMIT notice(QStringLiteral("TheSignInCouldNotBeStarted"), true, kNoticeMs);
            Q_EMIT changed();
            return;
        }
        if (hooks_.openUrl)
            hooks_.openUrl(*page);
        signIn_.start(server, *answer, deps_.pollPeriodMs)
            .then(this, [this, generation, server](const draevo::DraevoDeviceSignIn::Result& result) {
                if (generation != generation_)
                    return;
                Q_EMIT changed();
                switch (result.outcome) {
                    case draevo::DraevoDeviceSignIn::Outcome::Signed:
                        registerAccount(server, result.tokens.value_or(Json::object()));
                        break;
                    case draevo::DraevoDeviceSignIn::Outcome::Denied:
                    case draevo::DraevoDeviceSignIn::Outcome::Expired:
                        Q_EMIT notice(QStringLiteral("TheRequestHasExpiredOrHasBeenDenied"), true, kNoticeMs);
                        break;
                    case draevo::DraevoDeviceSignIn::Outcome::Cancelled:
                        break;
                }
            });
        Q_EMIT changed();
    });
}

void DraevoAccounts::registerAccount(const QString& server, const Json& tokens) {
    const QString access = text(tokens, "access_token");
    const QString refresh = text(tokens, "refresh_token");
    const QString identity = text(tokens, "id_token");
    const QString host = QUrl(server).host();
    deps_.server.getServerInformation(server).then(
        this, [=, this](const std::optional<models::PublicWebInstanceInfo>& information) {
            auto account = deps_.users ? deps_.users->getCurrentUser(access, server, true)
                                       : deps_.server.getUserAccount({}, server, access, true);
            account.then(this, [=, this](const std::optional<models::DraevoAccountInfoEntity>& user) {
                deps_.server.getDatasourceInfo(server, access).then(this, [=, this](const std::optional<Json>& source) {
                    Json dataSource = source && source->is_object() ? *source : Json::object();
                    // The new account lives at the address the sign-in went to.
                    dataSource["accessUri"] = server.toStdString();
                    const bool written = deps_.server.createApplication(
                        information, identity, host, user && user->isAdmin.value_or(false),
                        user ? user->displayName.value_or(QString()) : QString(), dataSource);
                    auto& registry = deps_.environment.registry;
                    const auto selected = registry.getSelectedApplicationContext();
                    const auto row = registry.getDraevoApplication();
                    if (!written || !selected || !selected->id || selected->id->isEmpty() || !row)
                        return;
                    if (!deps_.server.connectionSuccessful(selected->id, access, identity, refresh))
                        return;
                    const auto finish = [this, row = *row] { finishRegistering(row); };
                    if (hooks_.pause)
                        hooks_.pause(finish);
                    else
                        QTimer::singleShot(kRegisterPauseMs, this, finish);
                });
            });
        });
}

void DraevoAccounts::finishRegistering(const DraevoApplication& account) {
    if (deps_.mode == Mode::Pane) {
        if (hooks_.setCurrentApplication)
            hooks_.setCurrentApplication(account);
        Q_EMIT closeRequested();
    }
    Q_EMIT notice(QStringLiteral("SuccessfullyConnectedRedirecting"), false, kSuccessNoticeMs);
    const auto selected = deps_.environment.registry.getDraevoApplication();
    if (hooks_.connectionSucceeded)
        hooks_.connectionSucceeded(selected.value_or(account));
    load(selected.value_or(account));
}

void DraevoAccounts::selectFromPane(const DraevoApplication& account) {
    if (hooks_.selectItem)
        hooks_.selectItem(account);
    Q_EMIT closeRequested();
}

void DraevoAccounts::logOffFromPane(const DraevoApplication& account) {
    if (hooks_.logoutDraevo)
        hooks_.logoutDraevo(account);
    Q_EMIT closeRequested();
}

void DraevoAccounts::navigateToUserSettings() {
    if (hooks_.openUserSettings)
        hooks_.openUserSettings();
    Q_EMIT closeRequested();
}

void DraevoAccounts::selectAnotherAccount(const DraevoApplication& account) {
    auto& registry = deps_.environment.registry;
    DraevoApplication chosen = account;
    if (current_) {
        DraevoApplication previous = *current_;
        previous.isCurrent = 0;
        registry.updateDraevoApplication(previous);
    }
    chosen.isCurrent = 1;
    registry.updateDraevoApplication(chosen);

    if (deps_.vaults)
        deps_.vaults->resetVaultModel();
    if (deps_.users)
        deps_.users->clear();

    const bool pending = chosen.status == 1;
    if (!offline() && deps_.tokens.validity(chosen.key()) == std::optional<bool>(false) && !pending) {
        if (hooks_.openReconnect)
            hooks_.openReconnect(chosen);
        return;
    }
    if (registry.setSelectedApplicationContext(chosen.id, chosen.serverUrl, chosen.userID,
                                               static_cast<int>(ApplicationType::Draevo))) {
        Q_EMIT closeRequested();
        if (hooks_.setCurrentApplication)
            hooks_.setCurrentApplication(chosen);
    }
    load(chosen);
}

void DraevoAccounts::logOff(DraevoApplication account, bool isCurrent) {
    auto& registry = deps_.environment.registry;
    const bool deleted = registry.deleteDraevoApplication(account);
    if (deleted) {
        deps_.environment.tokens.deleteTokens(account.id, ApplicationType::Draevo);
        registry.setSelectedApplicationContext(QString(), QString(), QString(),
                                               static_cast<int>(ApplicationType::Authenticator));
    } else {
        // A composed text: the notice shows it as it stands.
        Q_EMIT notice(QStringLiteral("Cannot disconnect ") + account.serverName.value_or(QString()) +
                          QStringLiteral(". Please try again."),
                      true, kNoticeMs);
    }
    load(viewAccount_);
    // A row still there stays the current account: nothing is switched.
    if (!isCurrent || !deleted)
        return;
    if (!others_.isEmpty()) {
        if (deps_.applications && account.id)
            deps_.applications->removeAppState(*account.id);
        if (hooks_.refreshSpaces)
            hooks_.refreshSpaces();
        selectAnotherAccount(others_.first());
        return;
    }
    registry.setSelectedApplicationContext(QString(), QString(), QString(), static_cast<int>(ApplicationType::Startup));
    if (hooks_.showStartPage)
        hooks_.showStartPage();
}

}  // namespace tessary::state
