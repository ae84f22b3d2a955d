#include "core/services/business/BusinessContext.h"

#include "core/host/PreferenceService.h"

namespace tessary::services {

std::optional<QByteArray> BusinessContext::companyKey(const std::optional<QString>& spaceId) const {
    if (!spaceId)
        return env.preferences.getEncryptionKey();
    return env.preferences.getEncryptionKey(spaceId);
}

std::optional<models::AuthenticatedUser> BusinessContext::cachedUser(const QString& spaceId) const {
    auto found = users_.find(spaceId);
    if (found == users_.end())
        return std::nullopt;
    return *found;
}

void BusinessContext::setCachedUser(const QString& spaceId, const std::optional<models::AuthenticatedUser>& user) {
    if (user)
        users_[spaceId] = *user;
    else
        users_.remove(spaceId);
}

std::optional<models::SystemSettings> BusinessContext::cachedSettings(const QString& spaceId) const {
    auto found = settings_.find(spaceId);
    if (found == settings_.end())
        return std::nullopt;
    return *found;
}

void BusinessContext::setCachedSettings(const QString& spaceId, const std::optional<models::SystemSettings>& settings) {
    if (settings)
        settings_[spaceId] = *settings;
    else
        settings_.remove(spaceId);
}

}  // namespace tessary::services
