#include "core/services/business/RolesService.h"

#include "core/services/business/AnswerBody.h"

namespace tessary::models {

TESSARY_RECORD_DEFINE(EntryRole, TESSARY_ENTRY_ROLE, RF::ExactKeys)
TESSARY_RECORD_DEFINE(VaultRole, TESSARY_VAULT_ROLE, RF::ExactKeys)

}  // namespace tessary::models

namespace tessary::services {
namespace {

using net::HttpResponse;

}  // namespace

RolesService::RolesService(BusinessContext& context)
    : net::BusinessRequests(context.env, QStringLiteral("/roles")),
      ctx_(context),
      entryRoles_(std::make_shared<std::optional<QList<models::EntryRole>>>()),
      vaultRoles_(std::make_shared<VaultRoles>()) {}

QFuture<QList<models::EntryRole>> RolesService::getAllEntryRoles(bool forceRefresh) {
    if (*entryRoles_ && !forceRefresh)
        return QtFuture::makeReadyFuture(QList<models::EntryRole>(**entryRoles_));
    auto cache = entryRoles_;
    return send("GET", path() + QStringLiteral("/entry")).then(ctx_.env.context, [cache](const HttpResponse& response) {
        if (!response.ok())
            return QList<models::EntryRole>();
        *cache = AnswerBody::readableItems<models::EntryRole>(response.body);
        return QList<models::EntryRole>(**cache);
    });
}

QFuture<RolesService::VaultRoles> RolesService::getAllVaultRoles(bool forceRefresh) {
    if (*vaultRoles_ && !forceRefresh)
        return QtFuture::makeReadyFuture(*vaultRoles_);
    auto cache = vaultRoles_;
    return send("GET", path() + QStringLiteral("/vault")).then(ctx_.env.context, [cache](const HttpResponse& response) {
        if (!response.ok()) {
            *cache = std::make_shared<QList<models::VaultRole>>();
            return std::make_shared<QList<models::VaultRole>>();
        }
        *cache =
            std::make_shared<QList<models::VaultRole>>(AnswerBody::readableItems<models::VaultRole>(response.body));
        return *cache;
    });
}

QMap<QString, models::VaultPermission> RolesService::roleTable(const QList<models::VaultRole>& roles) {
    QMap<QString, models::VaultPermission> table;
    for (const auto& role : roles)
        if (role.id && role.permission)
            table.insert(*role.id, *role.permission);
    return table;
}

}  // namespace tessary::services
