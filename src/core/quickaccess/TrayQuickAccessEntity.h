#pragma once

#include "core/models/DecryptedEntry.h"
#include "core/models/business/Entry.h"
#include "core/models/business/UsageProfile.h"
#include "core/models/business/User.h"
#include "core/models/business/Vault.h"
#include "core/models/draevo/DraevoAccountInfoEntity.h"
#include "core/models/draevo/DraevoVault.h"
#include "core/models/draevo/PartialConnectionModel.h"
#include "core/models/enums/ServiceEnums.h"

#include <QList>
#include <QString>

#include <optional>

namespace tessary::quickaccess {

// The quick-access data of one vault: a Kestrin Business vault with its signed-in user, or a Draevo vault with
// its partial tree, decrypted entries and the user's account information; in both, the vault's entries, the
// space it belongs to and where the data came from. Entries and decrypted entries hold each id once.
struct TrayQuickAccessEntity {
    std::optional<models::Vault> vault;
    std::optional<models::DraevoVault> draevoVault;
    QList<models::Entry> entries;
    QList<models::DecryptedEntry> decryptedEntries;
    std::optional<models::PartialConnectionModel> tree;
    models::LightApplication application;
    std::optional<models::AuthenticatedUser> user;
    std::optional<models::DraevoAccountInfoEntity> accountInfo;
    models::TrayQuickAccessEntitySource source = models::TrayQuickAccessEntitySource::Memory;

    bool isDraevo() const { return draevoVault.has_value(); }
    // Whether this is the entity of the Kestrin vault with that id.
    bool holdsVault(const std::optional<QString>& vaultId) const;
    // Whether this is the entity of that Draevo vault: by `id` when both have one, else by `idString`.
    bool holdsDraevoVault(const models::DraevoVault& other) const;
    static bool sameDraevoVault(const models::DraevoVault& a, const models::DraevoVault& b);
    // Whether this is the entity of the Draevo vault with that id (its `id`, else its `idString`).
    bool holdsDraevoVault(const std::optional<QString>& vaultId) const;

    // Adds each entry whose id is not held yet; held ones stay as they are.
    void addIfNotExists(const QList<models::Entry>& more);
    // Adds each entry, or replaces the held one with the same id in place (the later one is kept).
    void addOrReplace(const QList<models::Entry>& more);
    void addOrReplaceDecrypted(const QList<models::DecryptedEntry>& more);

    // The form the quick-access window receives, as the local store's keyword search also writes it:
    // "entries", "partialConnectionModel", "vault", "draevoVault", "source", "application", "draevoUser",
    // "user" (absent members as null). Decrypted entries stay in the process and are not written.
    Json toJson() const;
    // Reads that form; each member only when its key holds a value. Throws record::RecordError for a member
    // that cannot be read (an unknown space type or source among them).
    static TrayQuickAccessEntity fromJson(const Json& object);
};

}  // namespace tessary::quickaccess
