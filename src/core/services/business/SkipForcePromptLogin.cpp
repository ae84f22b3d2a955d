#include "core/services/business/SkipForcePromptLogin.h"

namespace tessary::services {

bool SkipForcePromptLogin::onlineLoad(const QString& spaceId, bool forcePromptLoginUnlocked, bool skipFlag) {
    if (forcePromptLoginUnlocked || skipFlag) {
        spaceId_ = spaceId;
        return true;
    }
    if (spaceId_ == spaceId)
        return true;
    spaceId_.reset();
    return false;
}

bool SkipForcePromptLogin::asksForPrompt(const BusinessApplication& space, const models::SystemSettings& settings,
                                         bool passed, bool online) {
    return online && !passed && space.isPersonal != 1 && settings.forcePromptLogin.value_or(false);
}

}  // namespace tessary::services
