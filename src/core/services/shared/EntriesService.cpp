#include "core/services/shared/EntriesService.h"

#include "core/host/AppDatabase.h"
#include "core/host/AppUtils.h"
#include "core/schema/Connection.h"
#include "core/services/business/BusinessEntriesService.h"
#include "core/services/draevo/DraevoEntriesService.h"
#include "core/services/shared/TessaryServices.h"

namespace tessary::services {

EntriesService::EntriesService(TessaryServices& services, EntriesServiceHooks hooks)
    : ctx_(services.business), services_(&services), hooks_(std::move(hooks)) {}

bool EntriesService::draevoSpace() const {
    return isDraevo_ || (services_ && services_->isDraevo());
}

bool EntriesService::personalSpace() const {
    return services_ && services_->isPersonal();
}

models::DecryptedEntry EntriesService::normalizedForSave(const models::DecryptedEntry& entry, bool isNew) const {
    models::DecryptedEntry out = entry;
    auto& metadata = out.metadata.ensure();
    if (out.connection) {
        out.connection->appVersion = AppUtils::getApplicationVersion(true);
        out.connection->sharedTemplate = false;
        metadata.connectionType =
            out.connection->connectionType
                ? std::optional<std::int64_t>(static_cast<std::int64_t>(*out.connection->connectionType))
                : std::nullopt;
    } else {
        metadata.connectionType.reset();
    }
    if (!metadata.permissions || (metadata.permissions->groups.is_null() && metadata.permissions->users.is_null())) {
        models::EntryPermissions permissions;
        permissions.groups = Json::object();
        permissions.users = Json::object();
        metadata.permissions = permissions;
    }
    if (!isNew) {
        metadata.sensitiveKey.reset();
        metadata.passwordKey.reset();
    }
    return out;
}

QFuture<std::optional<models::DecryptedEntry>> EntriesService::saveEntry(
    const QString& vaultId, const std::optional<models::DecryptedEntry>& entry, bool isNew, bool isFromAuthenticator,
    const std::optional<QString>& url, const std::optional<QString>& userId) {
    if (!entry)
        return QtFuture::makeReadyFuture(std::optional<models::DecryptedEntry>());
    if (draevoSpace()) {
        models::DecryptedEntry copy = *entry;
        if (copy.connection)
            copy.connection->appVersion = AppUtils::getApplicationVersion(true);
        if (draevo_.save)
            return draevo_.save(vaultId, copy, isNew);
        if (services_ && services_->draevoServices.entriesService)
            return isNew ? services_->draevoServices.entriesService->addEntry(vaultId, copy)
                         : services_->draevoServices.entriesService->upsertEntry(vaultId, copy);
        return QtFuture::makeReadyFuture(std::optional<models::DecryptedEntry>());
    }
    const models::DecryptedEntry outgoing = normalizedForSave(*entry, isNew);
    // A space the authenticator backs up to is written with the backup headers.
    bool forBackup = false;
    if (const auto authenticator = ctx_.env.registry.getAuthenticatorApplication()) {
        const auto current = ctx_.env.registry.getBusinessApplication();
        forBackup = authenticator->usePersonalSync == 1 && current && authenticator->personalIdentifier &&
                    authenticator->personalIdentifier == current->id;
    }
    if (!isNew && !isFromAuthenticator && favoriteChanged)
        favoriteChanged(outgoing, vaultId);
    return BusinessEntriesService(ctx_).upsertEntry(vaultId, outgoing, isFromAuthenticator, url, forBackup, userId);
}

QFuture<bool> EntriesService::deleteEntry(const QString& vaultId, const std::optional<models::DecryptedEntry>& entry) {
    if (!entry)
        return QtFuture::makeReadyFuture(false);
    if (draevoSpace()) {
        if (draevo_.remove)
            return draevo_.remove(entry->id.value_or(QString()));
        if (services_ && services_->draevoServices.entriesService)
            return services_->draevoServices.entriesService->deleteEntryById(entry->id.value_or(QString()));
        return QtFuture::makeReadyFuture(false);
    }
    return BusinessEntriesService(ctx_).deleteEntry(vaultId, *entry);
}

}  // namespace tessary::services
