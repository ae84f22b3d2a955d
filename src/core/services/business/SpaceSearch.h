#pragma once

#include "core/host/AuthenticatorApplication.h"
#include "core/models/DecryptedEntry.h"
#include "core/models/business/Entry.h"
#include "core/models/business/UsageProfile.h"
#include "core/models/business/User.h"
#include "core/models/business/Vault.h"
#include "core/models/enums/ServiceEnums.h"

#include <QList>
#include <QString>

#include <optional>

namespace tessary::services {

// Where an item of the global search list comes from.
enum class EntrySource { Local, Remote };

// One item of the global search list: the entry with its vault and the space it lives in.
struct CustomEntry {
    models::Vault vault;
    QString applicationName;
    QString applicationId;
    QString applicationUrl;
    models::DecryptedEntry entry;
    ApplicationType applicationType = ApplicationType::PasswordKestrin;
    EntrySource source = EntrySource::Remote;
};

// The entries of one vault as the quick-access window lists them: still encrypted, one per id.
struct TrayQuickAccessEntity {
    models::Vault vault;
    QList<models::Entry> entries;
    models::LightApplication application;
    std::optional<models::AuthenticatedUser> user;
    models::TrayQuickAccessEntitySource source = models::TrayQuickAccessEntitySource::Remote;

    // Adds the entry, or replaces the one with the same id in place.
    void addOrReplace(const models::Entry& entry);
};

// Files entries into one entity per vault, in the order the vaults first appear; a later entry with an id
// already filed replaces the earlier one.
void populateTrayQuickAccessEntity(QList<TrayQuickAccessEntity>& entities, const models::Vault& vault,
                                   const models::Entry& entry, const models::LightApplication& application,
                                   const std::optional<models::AuthenticatedUser>& user);

}  // namespace tessary::services
