#pragma once

#include "core/host/BusinessApplication.h"
#include "core/models/business/SystemSettings.h"

#include <QString>

#include <optional>

namespace tessary::services {

// The one Kestrin space that has passed the forced sign-in its instance demands, kept in memory only: its
// loads skip the prompt until another Kestrin space is loaded online.
class SkipForcePromptLogin {
public:
    const std::optional<QString>& state() const { return spaceId_; }
    void setState(std::optional<QString> spaceId) { spaceId_ = std::move(spaceId); }

    // An online load of a Kestrin space: whether the forced sign-in counts as passed for it. A load right
    // after that sign-in (`forcePromptLoginUnlocked`, or the skip flag the sign-in set) keeps the space; a
    // load of the kept space passes; any other load forgets the kept space.
    bool onlineLoad(const QString& spaceId, bool forcePromptLoginUnlocked, bool skipFlag);

    // Whether the load of `space` ends with the forced sign-in prompt.
    static bool asksForPrompt(const BusinessApplication& space, const models::SystemSettings& settings, bool passed,
                              bool online);

private:
    std::optional<QString> spaceId_;
};

}  // namespace tessary::services
