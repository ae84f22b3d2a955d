#include "core/services/business/LockedSpaceSignIn.h"

#include "core/host/AppDatabase.h"
#include "core/host/LogHelper.h"
#include "core/host/SharedPreferences.h"
#include "core/net/Jwt.h"
#include "core/services/business/AuthServiceV3.h"
#include "core/services/business/BusinessContext.h"
#include "core/services/business/BusinessService.h"

#include <QPointer>
#include <QUuid>

namespace tessary::services {
namespace {

std::optional<QString> claimText(const Json& claims, const char* key) {
    if (!claims.is_object() || !claims.contains(key) || !claims[key].is_string())
        return std::nullopt;
    return QString::fromStdString(claims[key].get<std::string>());
}

}  // namespace

LockedSpaceSignIn::LockedSpaceSignIn(KestrinBusinessLoginHelper::Dependencies dependencies, Hooks hooks,
                                     std::optional<BusinessApplication> application, bool reconnectOnly,
                                     QObject* parent)
    : QObject(parent),
      deps_(dependencies),
      hooks_(std::move(hooks)),
      application_(std::move(application)),
      reconnectOnly_(reconnectOnly),
      manager_(dependencies.configuration, dependencies.preferences, dependencies.business.env.transport) {}

LockedSpaceSignIn::~LockedSpaceSignIn() {
    manager_.deinit();
}

QString LockedSpaceSignIn::nameFromUrl(const QString& url) {
    return AuthServiceV3::nameFromUrl(url);
}

QFuture<void> LockedSpaceSignIn::login() {
    AppDatabase& registry = deps_.business.env.registry;
    const auto selected = registry.getSelectedApplicationContext();
    const auto space = selected && selected->id ? registry.getBusinessApplication(selected->id) : std::nullopt;
    if (!space || space->id != selected->id)
        return QtFuture::makeReadyFuture();
    const bool development = deps_.preferences.getBool(QStringLiteral("useDev")).value_or(false);
    const QString email = space->email.value_or(QString());
    const QString spaceId = space->id.value_or(QString());
    QPointer<LockedSpaceSignIn> self(this);
    return AuthServiceV3(deps_.business, deps_.preferences)
        .getServerConfigurations(space->url.value_or(QString()), development, false)
        .then(this, [self, development, email, spaceId](const ServerConfigurationAnswer& answer) {
            if (!self)
                return;
            if (!answer.configurations) {
                if (answer.error && self->hooks_.notifyError)
                    self->hooks_.notifyError(*answer.error);
                return;
            }
            const models::ServerConfigurations& c = answer.configurations->record;
            self->keyPair_ = CryptoUtils::generateKeyPair();
            if (!self->keyPair_ || self->keyPair_->publicKey.isEmpty()) {
                self->keyPair_.reset();
                LogHelper::writeInLog(QStringLiteral("LockedSpaceSignIn: no key pair could be made"));
                if (self->hooks_.notifyError)
                    self->hooks_.notifyError(QStringLiteral("SignInKeyPairFailed"));
                return;
            }
            const QString publicKey = QString::fromLatin1(
                self->keyPair_->publicKey.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
            self->instanceUrl_ = c.url.value_or(QString());
            // An encryption service withdrawn after a failed health check still counts as in use.
            self->useEncryptionService_ = c.encryptionServiceUrl && c.encryptionServiceUrl->isEmpty() ? 0 : 1;
            self->manager_.setPageOpener({});
            self->manager_.setFallbackPageOpener(
                KestrinBusinessLoginHelper::checkedOpener(self->hooks_.defaultOpener, [self] {
                    if (self && self->hooks_.notifyError)
                        self->hooks_.notifyError(QStringLiteral("VerificationAddressRefused"));
                }));
            self->manager_.initialize(development);
            self->manager_.setSilentTarget(spaceId, std::nullopt);
            self->manager_.login(
                [self](bool success, const std::optional<net::OidcCredentials>& credentials,
                       const std::optional<QString>& applicationId, const std::optional<QString>&) {
                    if (self)
                        self->getTokens(success, credentials, applicationId);
                },
                KestrinBusinessLoginHelper::reconnectParameters(c, email, publicKey));
        });
}

QFuture<void> LockedSpaceSignIn::getTokens(bool success, const std::optional<net::OidcCredentials>& credentials,
                                           const std::optional<QString>& applicationId) {
    if (!success || !credentials || !keyPair_)
        return QtFuture::makeReadyFuture();
    const auto selected = deps_.business.env.registry.getSelectedApplicationContext();
    const bool hadSelection = selected && selected->id && !selected->id->isEmpty();
    const auto info = net::DesktopLoginManager::getUserInfo(credentials);
    Json userInfo = Json::object();
    if (info) {
        const QByteArray bytes = info->toUtf8();
        userInfo = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    }
    const auto claims = credentials->idToken ? net::Jwt::claims(*credentials->idToken) : std::nullopt;
    const auto sealed = claims ? claimText(*claims, "private_key") : std::nullopt;
    if (!sealed) {
        LogHelper::writeInLog(QStringLiteral("LockedSpaceSignIn: the identity token has no sealed key"));
        return QtFuture::makeReadyFuture();
    }
    const auto companyKey = KestrinBusinessLoginHelper::openPrivateKeyClaim(*sealed, keyPair_->privateKey);
    const QString subject = claimText(userInfo, "sub").value_or(QString());
    if (reconnectOnly_)
        return reconnect(*credentials, companyKey, subject);
    return rebuild(*credentials, companyKey, *claims, userInfo, applicationId, hadSelection);
}

QFuture<void> LockedSpaceSignIn::reconnect(const net::OidcCredentials& credentials,
                                           const std::optional<QString>& companyKey, const QString& subject) {
    if (!application_)
        return QtFuture::makeReadyFuture();
    QPointer<LockedSpaceSignIn> self(this);
    const auto space = application_;
    return BusinessService(deps_.business, deps_.preferences)
        .connectionSuccessful(application_->id, credentials.accessToken, companyKey.value_or(QString()),
                              credentials.idToken.value_or(QString()), credentials.refreshToken.value_or(QString()))
        .then(this, [self, subject, space](bool connected) {
            if (!self || !connected)
                return;
            if (self->hooks_.loadCurrentUser)
                self->hooks_.loadCurrentUser(subject, space);
            if (self->hooks_.loadView)
                self->hooks_.loadView(ApplicationType::PasswordKestrin, true);
        });
}

QFuture<void> LockedSpaceSignIn::rebuild(const net::OidcCredentials& credentials,
                                         const std::optional<QString>& companyKey, const Json& claims,
                                         const Json& userInfo, const std::optional<QString>& applicationId,
                                         bool hadSelection) {
    AppDatabase& registry = deps_.business.env.registry;
    registry.setAllBusinessCurrentNull();
    BusinessApplication space;
    space.id = application_ && application_->id ? application_->id
               : applicationId                  ? applicationId
                               : std::optional<QString>(QUuid::createUuid().toString(QUuid::WithoutBraces));
    space.email = claimText(claims, "username");
    space.isCurrent = 1;
    space.name = nameFromUrl(instanceUrl_);
    space.settings = BusinessSettings();
    space.type = QStringLiteral("Kestrin");
    space.url = instanceUrl_;
    space.userFullName = claimText(userInfo, "name");
    space.userId = claimText(userInfo, "sub");
    space.version = QStringLiteral("2020");

    // The record becomes the selected and current space only once it is written: a failed write must not
    // leave the registry and the menu pointing at a space that does not exist.
    if (!BusinessService(deps_.business, deps_.preferences).createOrUpdateApplication(space)) {
        if (hooks_.clearCurrentUser)
            hooks_.clearCurrentUser();
        if (hooks_.showDialog)
            hooks_.showDialog(QStringLiteral("ThereWasAnErrorUnlockingYourKestrinDataSource"));
        return QtFuture::makeReadyFuture();
    }
    registry.setSelectedApplicationContext(space.id, space.url, space.userId, 2);
    if (hooks_.setCurrentApplication)
        hooks_.setCurrentApplication(space);
    if (hooks_.clearCurrentUser)
        hooks_.clearCurrentUser();

    const bool hasPid = claims.contains("pid") && !claims["pid"].is_null();
    const QString key = useEncryptionService_ == 1 && hasPid ? QString::fromLatin1(keyPair_->privateKey.toBase64())
                                                             : companyKey.value_or(QString());
    QPointer<LockedSpaceSignIn> self(this);
    const QString subject = space.userId.value_or(QString());
    return BusinessService(deps_.business, deps_.preferences)
        .connectionSuccessful(space.id, credentials.accessToken, key, credentials.idToken.value_or(QString()),
                              credentials.refreshToken.value_or(QString()))
        .then(this, [self, space, subject, hadSelection](bool connected) {
            if (!self || !connected)
                return;
            if (self->hooks_.loadCurrentUser)
                self->hooks_.loadCurrentUser(subject, space);
            if (self->hooks_.loadView) {
                if (hadSelection)
                    self->hooks_.loadView(ApplicationType::PasswordKestrin, true);
                else
                    self->hooks_.loadView(ApplicationType::Authenticator, false);
            }
        });
}

}  // namespace tessary::services
