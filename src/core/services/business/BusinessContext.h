#pragma once

#include "core/models/DecryptedEntry.h"
#include "core/models/business/SystemSettings.h"
#include "core/models/business/User.h"
#include "core/net/BusinessEnvironment.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <functional>
#include <optional>

namespace tessary::services {

class BusinessCache;

// What every Kestrin Business service of one window shares: the request environment, the space's local
// store, and the answers read often (the signed-in user and the system settings), kept per space so that
// one space's answer never stands in for another's.
class BusinessContext {
public:
    BusinessContext(net::BusinessEnvironment& environment, BusinessCache* store = nullptr)
        : env(environment), store(store) {}

    net::BusinessEnvironment& env;
    BusinessCache* store;

    // The company key of a space (secure storage), nothing when none is stored.
    std::optional<QByteArray> companyKey(const std::optional<QString>& spaceId) const;

    std::optional<models::AuthenticatedUser> cachedUser(const QString& spaceId) const;
    void setCachedUser(const QString& spaceId, const std::optional<models::AuthenticatedUser>& user);
    std::optional<models::SystemSettings> cachedSettings(const QString& spaceId) const;
    void setCachedSettings(const QString& spaceId, const std::optional<models::SystemSettings>& settings);

    // The space's store: a user read from it (the signed-in user when no id is given), and the settings
    // written to it after each fetch. Unset, the store holds nothing.
    std::function<std::optional<models::AuthenticatedUser>(const QString& spaceId,
                                                           const std::optional<QString>& userId)>
        storedUser;
    std::function<void(const QString& spaceId, const models::SystemSettings& settings, bool forced)> storeSettings;

    // Told an entry whose state changed here (opened or closed in a session), so views can refresh it.
    std::function<void(const models::DecryptedEntry& entry)> entryRefreshed;

    // Told the new usage profile when a space's settings bring one (1 IT professional, 2 business user, else 0).
    std::function<void(const QString& spaceId, int usageProfile)> usageProfileChanged;

private:
    QMap<QString, models::AuthenticatedUser> users_;
    QMap<QString, models::SystemSettings> settings_;
};

}  // namespace tessary::services
