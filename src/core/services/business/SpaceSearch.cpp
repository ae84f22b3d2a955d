#include "core/services/business/SpaceSearch.h"

namespace tessary::services {

void TrayQuickAccessEntity::addOrReplace(const models::Entry& entry) {
    for (auto& existing : entries) {
        if (existing.id && existing.id == entry.id) {
            existing = entry;
            return;
        }
    }
    entries.append(entry);
}

void populateTrayQuickAccessEntity(QList<TrayQuickAccessEntity>& entities, const models::Vault& vault,
                                   const models::Entry& entry, const models::LightApplication& application,
                                   const std::optional<models::AuthenticatedUser>& user) {
    for (auto& entity : entities) {
        if (entity.vault.id == vault.id) {
            entity.addOrReplace(entry);
            return;
        }
    }
    TrayQuickAccessEntity created;
    created.vault = vault;
    created.application = application;
    created.user = user;
    created.addOrReplace(entry);
    entities.append(std::move(created));
}

}  // namespace tessary::services
