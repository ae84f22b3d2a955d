#include "core/services/business/KestrinBusinessLoginHelper.h"

#include "core/host/AppDatabase.h"
#include "core/host/LogHelper.h"
#include "core/host/SharedPreferences.h"
#include "core/host/StringHelper.h"
#include "core/net/Jwt.h"
#include "core/net/TokenHelper.h"
#include "core/services/business/BusinessContext.h"
#include "core/services/business/BusinessService.h"

#include <QHostAddress>
#include <QPointer>
#include <QUuid>

namespace tessary::services {
namespace {

const QString kLogin = QStringLiteral("KestrinBusinessLoginHelper.login: ");
const QString kGetTokens = QStringLiteral("KestrinBusinessLoginHelper._getTokens: ");
const QString kSetup = QStringLiteral("KestrinBusinessLoginHelper.setupBusinessSpace: ");

QString flagText(const std::optional<bool>& flag) {
    return flag.value_or(false) ? QStringLiteral("true") : QStringLiteral("false");
}

bool nonEmpty(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

std::optional<QString> claimText(const Json& claims, const char* key) {
    if (!claims.is_object() || !claims.contains(key) || !claims[key].is_string())
        return std::nullopt;
    return QString::fromStdString(claims[key].get<std::string>());
}

// The fields both sign-ins end with.
void appendTail(KestrinBusinessLoginHelper::FormFields& fields, const models::ServerConfigurations& c,
                const QString& publicKey) {
    fields.append({QStringLiteral("hide_register_link"), QStringLiteral("true")});
    fields.append({QStringLiteral("public_key"), publicKey});
    if (nonEmpty(c.encryptionServiceUrl))
        fields.append({QStringLiteral("use_encryption_service"), QStringLiteral("true")});
    if (nonEmpty(c.organizationId) && c.isLoginViaOrganizationEnabled.value_or(false))
        fields.append({QStringLiteral("org_id"), *c.organizationId});
    fields.append({QStringLiteral("skip_to_provider"), flagText(c.forceSSOLogin)});
    fields.append({QStringLiteral("prompt_number_matching"), flagText(c.forceTwoFactorNumberMatching)});
}

}  // namespace

KestrinBusinessLoginHelper::KestrinBusinessLoginHelper(Dependencies dependencies, Hooks hooks, QObject* parent)
    : QObject(parent),
      deps_(dependencies),
      hooks_(std::move(hooks)),
      manager_(dependencies.configuration, dependencies.preferences, dependencies.business.env.transport) {}

KestrinBusinessLoginHelper::~KestrinBusinessLoginHelper() {
    disposed_ = true;
    manager_.deinit();
    if (completer_) {
        completer_->addResult(KestrinBusinessLoginResult{false});
        completer_->finish();
    }
}

bool KestrinBusinessLoginHelper::isFullHost(const QString& domain, const QString& productionSuffix,
                                            const QString& developmentSuffix) {
    if ((!productionSuffix.isEmpty() && domain.endsWith(productionSuffix)) ||
        (!developmentSuffix.isEmpty() && domain.endsWith(developmentSuffix)))
        return true;
    // A host with a port, an IP address or "localhost" never names an instance of the service.
    const QUrl url(QStringLiteral("https://") + domain);
    const QString host = url.host();
    return url.port() != -1 || host == QStringLiteral("localhost") || !QHostAddress(host).isNull();
}

QString KestrinBusinessLoginHelper::configurationAddress(const QString& domain, bool development) const {
    AuthServiceV3 auth(deps_.business, deps_.preferences);
    auth.productionDomainSuffix = productionDomainSuffix;
    auth.developmentDomainSuffix = developmentDomainSuffix;
    return auth.configurationAddress(domain, development,
                                     !isFullHost(domain, productionDomainSuffix, developmentDomainSuffix));
}

KestrinBusinessLoginHelper::FormFields KestrinBusinessLoginHelper::signInParameters(
    const models::ServerConfigurations& c, const std::optional<QString>& loginHint, const QString& publicKey) {
    const bool twoFactor =
        c.forceTwoFactorAuthentication.value_or(false) || c.forceTwoFactorNumberMatching.value_or(false);
    FormFields fields{{QStringLiteral("acr_values"), twoFactor ? QStringLiteral("2") : QStringLiteral("0")}};
    if (c.forcePromptLogin.value_or(false))
        fields.append({QStringLiteral("prompt"), QStringLiteral("login")});
    else if (nonEmpty(loginHint))
        fields.append({QStringLiteral("login_hint"), *loginHint});
    else
        fields.append({QStringLiteral("prompt"), QStringLiteral("select_account")});
    appendTail(fields, c, CryptoUtils::removeBase64Padding(publicKey));
    return fields;
}

KestrinBusinessLoginHelper::FormFields KestrinBusinessLoginHelper::reconnectParameters(
    const models::ServerConfigurations& c, const QString& email, const QString& publicKey) {
    const bool twoFactor = c.forceTwoFactorAuthentication.value_or(false);
    FormFields fields;
    if (c.forcePromptLogin.value_or(false))
        fields.append({QStringLiteral("prompt"), QStringLiteral("login")});
    fields.append({QStringLiteral("acr_values"), twoFactor ? QStringLiteral("2") : QStringLiteral("0")});
    if (twoFactor)
        fields.append({QStringLiteral("prompt"), QStringLiteral("login")});
    fields.append({QStringLiteral("login_hint"), email});
    appendTail(fields, c, publicKey);
    return fields;
}

bool KestrinBusinessLoginHelper::hasForcedPrompt(const FormFields& fields) {
    for (const auto& [key, value] : fields)
        if (key == QStringLiteral("prompt") && value == QStringLiteral("login"))
            return true;
    return false;
}

bool KestrinBusinessLoginHelper::isAllowedVerificationAddress(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QStringLiteral("https"))
        return true;
    return url.scheme() == QStringLiteral("http") &&
           (url.host() == QStringLiteral("localhost") || QHostAddress(url.host()).isLoopback());
}

KestrinBusinessLoginHelper::PageOpener KestrinBusinessLoginHelper::checkedOpener(PageOpener opener,
                                                                                 std::function<void()> refused) {
    return [opener = std::move(opener), refused = std::move(refused)](const QUrl& url) {
        if (!isAllowedVerificationAddress(url)) {
            LogHelper::writeInLog(kLogin + QStringLiteral("verification address refused (scheme ") + url.scheme() +
                                  QStringLiteral(")"));
            if (refused)
                refused();
            return;
        }
        if (opener)
            opener(url);
    };
}

std::optional<QString> KestrinBusinessLoginHelper::openPrivateKeyClaim(const QString& claim,
                                                                       const QByteArray& privateKey) {
    if (claim.isEmpty())
        return std::nullopt;
    const QString padded = StringHelper::addPaddingToBase64String(claim);
    auto cipher = CryptoUtils::fromBase64(padded);
    if (!cipher)
        cipher = CryptoUtils::fromBase64(padded, true);
    if (!cipher)
        return std::nullopt;
    const auto plain = CryptoUtils::decryptAsymmetric(*cipher, privateKey);
    if (!plain)
        return std::nullopt;
    return QString::fromLatin1(*plain);
}

void KestrinBusinessLoginHelper::complete(bool success) {
    if (!completer_)
        return;
    const auto completer = std::move(completer_);
    completer_.reset();
    completer->addResult(KestrinBusinessLoginResult{success});
    completer->finish();
}

void KestrinBusinessLoginHelper::fail(const QString& step, const QString& kind) {
    LogHelper::writeInLog(step + kind);
    complete(false);
}

QFuture<KestrinBusinessLoginResult> KestrinBusinessLoginHelper::login(
    const std::optional<QString>& loginHint, const QString& domain,
    const std::optional<QString>& existingApplicationId) {
    if (disposed_ || completer_)
        return QtFuture::makeReadyFuture(KestrinBusinessLoginResult{false});
    completer_ = std::make_shared<QPromise<KestrinBusinessLoginResult>>();
    completer_->start();
    QFuture<KestrinBusinessLoginResult> result = completer_->future();
    existingApplicationId_ = existingApplicationId;

    const bool development = deps_.preferences.getBool(QStringLiteral("useDev")).value_or(false);
    AuthServiceV3 auth(deps_.business, deps_.preferences);
    auth.productionDomainSuffix = productionDomainSuffix;
    auth.developmentDomainSuffix = developmentDomainSuffix;
    auth.getServerConfigurations(domain, development,
                                 !isFullHost(domain, productionDomainSuffix, developmentDomainSuffix))
        .then(this, [this, loginHint, development](const ServerConfigurationAnswer& answer) {
            if (disposed_)
                return complete(false);
            if (!answer.configurations)
                return fail(kLogin, QStringLiteral("no server configurations"));
            if (answer.violatesLockRules)
                return fail(kLogin, QStringLiteral("the instance's lock policy is not met"));
            serverConfigurations_ = answer.configurations->record;
            keyPair_ = CryptoUtils::generateKeyPair();
            if (!keyPair_ || keyPair_->publicKey.isEmpty()) {
                // No empty public key is ever sent: the sealed company key could not be opened.
                keyPair_.reset();
                if (hooks_.notifyError)
                    hooks_.notifyError(QStringLiteral("SignInKeyPairFailed"));
                return fail(kLogin, QStringLiteral("no key pair could be made"));
            }
            const QString publicKey = QString::fromLatin1(
                keyPair_->publicKey.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
            parameters_ = signInParameters(*serverConfigurations_, loginHint, publicKey);
            instanceUrl_ = serverConfigurations_->url.value_or(QString());
            useEncryptionService_ = nonEmpty(serverConfigurations_->encryptionServiceUrl) ? 1 : 0;

            const auto refused = [this] {
                if (hooks_.notifyError)
                    hooks_.notifyError(QStringLiteral("VerificationAddressRefused"));
            };
            const bool embedded = deps_.preferences.getBool(QStringLiteral("kestrinEmbeddedBrowser")).value_or(true);
            const bool ownOpener = callerOpener_ && embedded && !serverConfigurations_->forceSSOLogin.value_or(false) &&
                                   !serverConfigurations_->isLoginViaOrganizationEnabled.value_or(false);
            manager_.setPageOpener(ownOpener ? checkedOpener(callerOpener_, refused) : PageOpener());
            manager_.setFallbackPageOpener(checkedOpener(hooks_.defaultOpener, refused));
            manager_.initialize(development);
            manager_.login([this](bool success, const std::optional<net::OidcCredentials>& credentials,
                                  const std::optional<QString>&,
                                  const std::optional<QString>&) { getTokens(success, credentials); },
                           parameters_);
        });
    return result;
}

void KestrinBusinessLoginHelper::getTokens(bool success, const std::optional<net::OidcCredentials>& credentials) {
    if (disposed_)
        return complete(false);
    const auto stopManager = [this] {
        if (!disposed_)
            manager_.deinit();
    };
    if (!success || !credentials) {
        stopManager();
        return complete(false);
    }
    std::optional<BusinessApplication> existing;
    if (existingApplicationId_) {
        existing = deps_.business.env.registry.getBusinessApplication(existingApplicationId_);
        if (existing && existing->id != existingApplicationId_)
            existing.reset();
        if (existing) {
            existing->userVaultId.reset();
            existing->skipSystemMessage.reset();
            existing->systemMessageHashToHide.reset();
        }
    }
    setupBusinessSpace(existing, *credentials).then(this, [this, stopManager](const std::optional<QString>& id) {
        if (disposed_)
            return complete(false);
        if (hooks_.setSkipForcePrompt)
            hooks_.setSkipForcePrompt(hasForcedPrompt(parameters_));
        stopManager();
        complete(id.has_value());
    });
}

QFuture<std::optional<QString>> KestrinBusinessLoginHelper::setupBusinessSpace(
    const std::optional<BusinessApplication>& existing, const net::OidcCredentials& tokens) {
    using Result = std::optional<QString>;
    const auto failed = [](const QString& kind) {
        LogHelper::writeInLog(kSetup + kind);
        return QtFuture::makeReadyFuture(Result());
    };
    if (!keyPair_)
        return failed(QStringLiteral("Key pair not initialized. Call login() first."));
    const auto claims = tokens.idToken ? net::Jwt::claims(*tokens.idToken) : std::nullopt;
    if (!claims)
        return failed(QStringLiteral("the identity token cannot be read"));
    const auto sealedKey = claimText(*claims, "private_key");
    if (!sealedKey)
        return failed(QStringLiteral("the identity token has no sealed key"));
    const std::optional<QString> openedKey = openPrivateKeyClaim(*sealedKey, keyPair_->privateKey);
    const bool hasPid = claims->contains("pid") && !(*claims)["pid"].is_null();
    const auto username = claimText(*claims, "username");
    // A space is signed in again only by its own user; a pending space has no user yet.
    if (existing && nonEmpty(existing->email) && existing->email != username) {
        LogHelper::writeInLog(kSetup + QStringLiteral("another user signed in to the space"));
        return QtFuture::makeReadyFuture(Result());
    }

    AppDatabase& registry = deps_.business.env.registry;
    registry.setAllBusinessCurrentNull();
    BusinessApplication space;
    space.id = existing && existing->id ? *existing->id : QUuid::createUuid().toString(QUuid::WithoutBraces);
    space.email = username;
    space.userId = claimText(*claims, "sub");
    space.userFullName = claimText(*claims, "name");
    space.isCurrent = 1;
    space.status = 0;
    space.type = QStringLiteral("Kestrin");
    space.version = QStringLiteral("2020");
    space.settings = BusinessSettings();
    space.url = existing ? existing->url : std::optional<QString>(instanceUrl_);
    space.name = existing ? existing->name : std::nullopt;
    space.useEncryptionService = useEncryptionService_;
    if (existing) {
        space.userVaultId = existing->userVaultId;
        space.skipSystemMessage = existing->skipSystemMessage;
        space.systemMessageHashToHide = existing->systemMessageHashToHide;
        space.subdomainUrl = existing->subdomainUrl;
    }

    BusinessService service(deps_.business, deps_.preferences);
    bool stored = false;
    if (existing && (existing->status == 1 || existing->status == 2)) {
        BusinessApplication updated = *existing;
        updated.email = space.email;
        updated.isPersonal = space.isPersonal;
        updated.name = space.name;
        updated.userId = space.userId;
        updated.isCurrent = space.isCurrent;
        updated.userFullName = space.userFullName;
        updated.useEncryptionService = space.useEncryptionService;
        updated.userVaultId = space.userVaultId;
        updated.status = 0;
        stored = service.updateApplication(updated);
        space = updated;
    } else {
        stored = service.createOrUpdateApplication(space);
    }
    if (!stored) {
        LogHelper::writeInLog(QStringLiteral("Failed to create or update business application"));
        return QtFuture::makeReadyFuture(Result());
    }
    registry.setSelectedApplicationContext(space.id, space.url, space.userId, 2);

    // The company key the tokens carry: the sign-in's own key when the instance's encryption service keeps
    // the company key for this user, else the key sealed in the identity token.
    const QString companyKey = useEncryptionService_ == 1 && hasPid
                                   ? QString::fromLatin1(keyPair_->privateKey.toBase64())
                                   : openedKey.value_or(QString());
    const QString spaceId = *space.id;
    const QString refresh = tokens.refreshToken.value_or(QString());
    const QString idToken = tokens.idToken.value_or(QString());
    // The first check already carries the new tokens: the instance answers its pre-login only to them.
    deps_.business.env.tokens.saveTokens(
        spaceId, BusinessService::tokenRecord(tokens.accessToken, refresh, idToken, companyKey));
    QPointer<KestrinBusinessLoginHelper> self(this);
    return AuthServiceV3(deps_.business, deps_.preferences)
        .preLogin()
        .then(this,
              [self, space, spaceId, companyKey, refresh, idToken, tokens](const AuthenticationResult& answer) {
                  if (!self)
                      return QtFuture::makeReadyFuture(Result());
                  if (answer.forbidReason && *answer.forbidReason != 0) {
                      AppDatabase& rows = self->deps_.business.env.registry;
                      LogHelper::writeInLog(kSetup + QStringLiteral("pre-login refused, reason ") +
                                            QString::number(*answer.forbidReason));
                      rows.deleteBusinessApplication(space);
                      rows.setSelectedApplicationContext(QString(), QString(), QString(), 0);
                      self->deps_.business.env.tokens.deleteTokens(spaceId, ApplicationType::PasswordKestrin);
                      return QtFuture::makeReadyFuture(Result());
                  }
                  const auto forbidden = [self](const AuthenticationResult& result) {
                      if (self && self->hooks_.forbidden)
                          self->hooks_.forbidden(result);
                  };
                  return BusinessService(self->deps_.business, self->deps_.preferences)
                      .connectionSuccessful(spaceId, tokens.accessToken, companyKey, idToken, refresh, forbidden)
                      .then(self.data(), [self, spaceId](bool connected) -> Result {
                          if (!connected && self && self->hooks_.clearCurrentUser)
                              self->hooks_.clearCurrentUser();
                          return spaceId;
                      });
              })
        .unwrap();
}

QFuture<void> KestrinBusinessLoginHelper::dispose() {
    disposed_ = true;
    complete(false);
    manager_.deinit();
    return QtFuture::makeReadyFuture();
}

}  // namespace tessary::services
