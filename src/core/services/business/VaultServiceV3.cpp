#include "core/services/business/VaultServiceV3.h"

#include "core/host/AppDatabase.h"
#include "core/host/LogHelper.h"
#include "core/record/RecordEngine.h"
#include "core/services/business/AnswerBody.h"
#include "core/services/business/BusinessCache.h"
#include "core/services/business/EntryCrypto.h"
#include "core/services/business/UserServiceV3.h"

namespace tessary::services {
namespace {

using models::Vault;
using net::HttpResponse;

}  // namespace

std::optional<TransactionStates> TransactionStates::fromJson(const Json& json) {
    if (!json.is_object())
        return std::nullopt;
    TransactionStates out;
    if (json.contains("vaults") && json["vaults"].is_object()) {
        out.hasVaults = true;
        for (const auto& [id, value] : json["vaults"].items()) {
            auto state = record::tryFromJson<models::VaultTransactionState>(value);
            if (!state)
                return std::nullopt;
            out.vaults.emplace_back(QString::fromStdString(id), *state);
        }
    }
    if (json.contains("system") && json["system"].is_object())
        out.system = record::tryFromJson<models::VaultTransactionState>(json["system"]);
    return out;
}

VaultServiceV3::VaultServiceV3(BusinessContext& context)
    : net::BusinessRequests(context.env, QStringLiteral("/vaults")), ctx_(context) {}

bool VaultServiceV3::isUserVaultAvailable(const models::SystemSettings& settings,
                                          const models::AuthenticatedUser& user) {
    const auto state = user.userVaultState.value_or(-1);
    if (state == 1)
        return true;
    if (state == 0)
        return settings.allowUserVault.value_or(false);
    return false;
}

QFuture<std::optional<Vault>> VaultServiceV3::getOne(const std::optional<QString>& vaultId) {
    if (!vaultId)
        return QtFuture::makeReadyFuture(std::optional<Vault>());
    const auto space = resolveSpace();
    BusinessContext* ctx = &ctx_;
    return send("GET", path() + QLatin1Char('/') + *vaultId, {}, space)
        .then(ctx_.env.context, [ctx, space](const HttpResponse& response) -> std::optional<Vault> {
            if (!response.ok())
                return std::nullopt;
            const auto json = AnswerBody::parse(response.body);
            auto vault = json ? record::tryFromJson<Vault>(*json) : std::nullopt;
            if (!vault)
                return std::nullopt;
            if (vault->vaultPermissions) {
                if (vault->vaultPermissions->users.is_null())
                    vault->vaultPermissions->users = Json::object();
                if (vault->vaultPermissions->groups.is_null())
                    vault->vaultPermissions->groups = Json::object();
            }
            // Privileged-access vaults are never cached.
            if (!vault->isPam() && ctx->store && space && space->id)
                ctx->store->putVault(*space->id, *vault);
            return vault;
        });
}

QFuture<QList<Vault>> VaultServiceV3::getAll(const std::optional<BusinessApplication>& app) {
    const auto space = resolveSpace(app);
    BusinessContext* ctx = &ctx_;
    QObject* context = ctx_.env.context;
    return send("GET", path(), {}, space, app ? app->url : std::nullopt)
        .then(context,
              [ctx, space](const HttpResponse& response) -> QFuture<QList<Vault>> {
                  if (!response.ok())
                      return QtFuture::makeReadyFuture(QList<Vault>());
                  auto vaults = AnswerBody::wholeList<Vault>(response.body);
                  if (!vaults) {
                      LogHelper::writeInLog(QStringLiteral("Error VaultServiceV3.getAll: unreadable vault list"));
                      return QtFuture::makeReadyFuture(QList<Vault>());
                  }
                  if (space && space->isAppPersonal()) {
                      vaults->removeIf([](const Vault& vault) {
                          return vault.name == QStringLiteral("Default Vault") || vault.isSystemVault();
                      });
                      return QtFuture::makeReadyFuture(*vaults);
                  }
                  SystemSettingsServiceV3 settingsService(*ctx);
                  UserServiceV3 users(*ctx);
                  QFuture<std::optional<models::SystemSettings>> settings = settingsService.getSystemSettings(space);
                  QFuture<std::optional<models::AuthenticatedUser>> user = users.getCurrentUser(space, false);
                  QList<Vault> list = *vaults;
                  return QtFuture::whenAll(settings, user).then(ctx->env.context, [settings, user, list](const auto&) {
                      QList<Vault> kept = list;
                      const auto s = settings.result();
                      const auto u = user.result();
                      if (s && s->allowUserVault == true) {
                          const bool available = u && isUserVaultAvailable(*s, *u);
                          if (!available) {
                              kept.removeIf([&](const Vault& vault) {
                                  return vault.type == 0 && u && u->vaultId && vault.id == u->vaultId;
                              });
                          }
                      }
                      return kept;
                  });
              })
        .unwrap();
}

QFuture<QList<Vault>> VaultServiceV3::getSelectorVaultsByApplication(
    const BusinessApplication& app, const std::optional<models::AuthenticatedUser>& user) {
    return send("GET", path(), {}, app, app.url).then(ctx_.env.context, [user](const HttpResponse& response) {
        if (!response.ok())
            return QList<Vault>();
        auto vaults = AnswerBody::wholeList<Vault>(response.body);
        if (!vaults) {
            LogHelper::writeInLog(QStringLiteral("Error VaultServiceV3.getAllForApp: unreadable vault list"));
            return QList<Vault>();
        }
        vaults->removeIf([&](const Vault& vault) {
            if (vault.state.value_or(0) != 0)
                return true;
            if (vault.type == 0)
                return !(user && user->vaultId && vault.id == user->vaultId);
            return false;
        });
        if (!user || user->isAdministrator != true)
            vaults->removeIf([](const Vault& vault) { return vault.isSystemVault(); });
        return *vaults;
    });
}

QFuture<QList<Vault>> VaultServiceV3::getPublicVaults() {
    return send("GET", path() + QStringLiteral("/public")).then(ctx_.env.context, [](const HttpResponse& response) {
        if (!response.ok())
            return QList<Vault>();
        auto vaults = AnswerBody::wholeList<Vault>(response.body);
        if (!vaults) {
            LogHelper::writeInLog(QStringLiteral("Error VaultServiceV3.getPublicVault: unreadable vault list"));
            return QList<Vault>();
        }
        return *vaults;
    });
}

QFuture<QList<models::DecryptedEntry>> VaultServiceV3::getGlobalEntries() {
    const auto space = resolveSpace();
    const QByteArray key = ctx_.companyKey(space ? space->id : std::nullopt).value_or(QByteArray());
    return send("GET",
                path() + QLatin1Char('/') + QLatin1String(kSystemVaultPathId) + QStringLiteral("/global-entries"), {},
                space)
        .then(ctx_.env.context, [key](const HttpResponse& response) {
            if (!response.ok())
                return QList<models::DecryptedEntry>();
            const auto entries = AnswerBody::readableItems<models::Entry>(response.body);
            return EntryCrypto::buildDecryptedEntries(entries, key).entries;
        });
}

QFuture<std::optional<QList<models::Entry>>> VaultServiceV3::vaultOperation(const QString& operation,
                                                                            models::CopyRequest request) {
    auto clearKeys = [](models::EntryRequest& item) {
        if (item.entry && item.entry->metadata) {
            item.entry->metadata->passwordKey.reset();
            item.entry->metadata->sensitiveKey.reset();
        }
    };
    if (request.mainEntryRequest)
        clearKeys(*request.mainEntryRequest);
    for (std::size_t i = 0; i < request.destinationEntryRequests.size(); ++i)
        if (models::EntryRequest* item = request.destinationEntryRequests.at(i))
            clearKeys(*item);
    const auto space = resolveSpace();
    const QString destination = request.destinationVaultId.value_or(QString());
    BusinessContext* ctx = &ctx_;
    return send("POST", QStringLiteral("/vault-operations/") + operation,
                QByteArray::fromStdString(request.toJson().dump()), space)
        .then(ctx_.env.context,
              [ctx, space, destination](const HttpResponse& response) -> std::optional<QList<models::Entry>> {
                  if (!response.ok())
                      return std::nullopt;
                  auto entries = AnswerBody::wholeList<models::Entry>(response.body);
                  if (entries && ctx->store && space && space->id)
                      for (const auto& entry : *entries)
                          ctx->store->putEntry(*space->id, destination, entry);
                  return entries;
              });
}

QFuture<std::optional<QList<models::Entry>>> VaultServiceV3::copyEntryBusiness(models::CopyRequest request) {
    return vaultOperation(QStringLiteral("copy"), std::move(request));
}

QFuture<std::optional<QList<models::Entry>>> VaultServiceV3::moveEntryBusiness(models::MoveRequest request) {
    return vaultOperation(QStringLiteral("move"), std::move(request));
}

QFuture<std::optional<models::Entry>> VaultServiceV3::putGlobalTemplateEntry(const QString& templateId,
                                                                             const models::Entry& entry) {
    const QString route = path() + QLatin1Char('/') + QLatin1String(kSystemVaultPathId) +
                          QStringLiteral("/global-entries/") + templateId + QStringLiteral("/global-template");
    return send("PUT", route, QByteArray::fromStdString(entry.toJson().dump()))
        .then(ctx_.env.context, [](const HttpResponse& response) -> std::optional<models::Entry> {
            if (!response.ok())
                return std::nullopt;
            return AnswerBody::one<models::Entry>(response.body);
        });
}

QFuture<std::optional<TransactionStates>> VaultServiceV3::getTransactionStates(const std::optional<QString>& appId) {
    const auto space = ctx_.env.registry.getBusinessApplication(appId);
    if (!space)
        return QtFuture::makeReadyFuture(std::optional<TransactionStates>());
    return send("GET", QStringLiteral("/transaction-states"), {}, space, space->url)
        .then(ctx_.env.context, [](const HttpResponse& response) -> std::optional<TransactionStates> {
            if (!response.ok())
                return std::nullopt;
            const auto json = AnswerBody::parse(response.body);
            auto states = json ? TransactionStates::fromJson(*json) : std::nullopt;
            if (!states)
                LogHelper::writeInLog(QStringLiteral("Error reading transaction states"));
            return states;
        });
}

}  // namespace tessary::services
