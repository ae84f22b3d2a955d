#pragma once

#include "core/models/DecryptedEntry.h"
#include "core/models/business/Vault.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace tessary::services {

// The credential an entry asks to be found in the user's own vault, by name: the session code reads the
// entry's search text and, when it has one, looks the credential up among the user vault's entries.
class UserVaultCredentials {
public:
    struct Found {
        std::optional<models::DecryptedEntry> credential;
        std::optional<models::Vault> userVault;
        std::optional<QList<models::DecryptedEntry>> entries;
    };

    // The search text of an entry whose credential source is "none" or the user-vault search; nothing
    // otherwise and for an empty text.
    static std::optional<QString> getCredentialUserVaultSearchString(const models::DecryptedEntry* entry);

    using EntriesLoader = std::function<QFuture<QList<models::DecryptedEntry>>(const QString& vaultId)>;
    // Loads the user vault's entries and takes the first whose name is the text exactly: found when it is a
    // credential of the default kind. `userVault` is the user vault the vault model loaded last.
    static QFuture<Found> findCredentialInUserVault(const QString& searchText,
                                                    const std::optional<models::Vault>& userVault,
                                                    const EntriesLoader& load, QObject* context);
};

}  // namespace tessary::services
