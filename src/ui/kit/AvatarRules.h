#pragma once

#include "ui/kit/Icons.h"

#include <QString>

namespace tessary::kit {

enum class AvatarEdition { Business, Draevo };

// What an avatar stands for, as the screens know it (the service models stay with their subsystems).
struct AvatarSubject {
    enum class Kind { None, Text, Vault, Group, UserHistory, User, Other };
    Kind kind = Kind::None;
    QString text;        // Text: a name, an e-mail address or (Draevo) an image address
    QString circleName;  // the name whose initials stand in for a text's image
    QString name;        // vaults, groups and users
    QString id;
    QString imageUrl;  // a user's server image address
    bool isGravatar = false;
    bool isUserVault = false;
    bool isSystemVault = false;
    bool isPamVault = false;
    bool organizationMember = false;
    int userType = 0;  // 1: application user
    bool administrator = false;
    bool owner = false;  // the user created the instance
    bool offlineLoaded = false;
    bool offlineAllowed = false;  // the signed-in user may keep data offline
};

// What to draw: an icon, or an image (with the initials circle of circleName while it loads or when it
// fails), or the initials circle of circleName; and the badge with its tooltip key.
struct AvatarLook {
    Icon icon;
    QString imageUrl;
    QString circleName;
    Icon badge;
    QString badgeKey;
    QString tooltipKey;  // a text key, or a name shown unchanged when tooltipIsName
    bool tooltipIsName = false;
};

struct AvatarRules {
    static constexpr const char* systemVaultId = "00000000-0000-0000-0000-000000910ba1";
    static constexpr const char* allUsersGroupId = "00000000-0000-0000-0000-000000000000";

    // The avatar of a subject; gravatarBase is the avatar service's base address (a setting).
    static AvatarLook look(AvatarEdition edition, const AvatarSubject& subject, const QString& gravatarBase,
                           bool showTooltip);
};

}  // namespace tessary::kit
