#include "ui/kit/AvatarRules.h"

#include "ui/kit/Avatar.h"

namespace tessary::kit {

namespace {

constexpr Icon pamVault = qIcon(60187);
constexpr Icon userVault = qIcon(60185);
constexpr Icon systemVault = qIcon(60927);
constexpr Icon organizationGroup = qIcon(60842);
constexpr Icon allUsersGroup = qIcon(60802);
constexpr Icon otherGroup = qIcon(60759);
constexpr Icon applicationUser = qIcon(60664);
constexpr Icon administrator = qIcon(60892);
constexpr Icon owner = qIcon(60904);
constexpr Icon offline = communityIcon(983392);

}  // namespace

AvatarLook AvatarRules::look(AvatarEdition edition, const AvatarSubject& s, const QString& gravatarBase,
                             bool showTooltip) {
    AvatarLook out;
    if (s.isPamVault) {
        out.badge = pamVault;
        out.badgeKey = QStringLiteral("lblPAMVault");
    }
    const bool draevo = edition == AvatarEdition::Draevo;
    switch (s.kind) {
        case AvatarSubject::Kind::None:
        case AvatarSubject::Kind::Other:
            return out;  // a black circle without text
        case AvatarSubject::Kind::Text:
            if (s.isGravatar) {
                out.imageUrl = gravatarBase + gravatarPath(s.text);
                out.circleName = s.circleName.isEmpty() ? s.text : s.circleName;
            } else if (draevo) {
                out.imageUrl = s.text;  // the text is an image address
                out.circleName = s.circleName.isEmpty() ? s.text : s.circleName;
            } else {
                out.circleName = s.text;
            }
            if (draevo && showTooltip) {
                out.tooltipKey = out.circleName;
                out.tooltipIsName = true;
            }
            return out;
        case AvatarSubject::Kind::Vault:
            if (s.isUserVault) {
                out.icon = userVault;
                if (draevo && showTooltip)
                    out.tooltipKey = QStringLiteral("lblPrivateVault");
                return out;
            }
            if (s.isSystemVault || (!draevo && s.id == QLatin1String(systemVaultId))) {
                out.icon = systemVault;
                if (showTooltip)
                    out.tooltipKey = QStringLiteral("lblSystemVault");
                return out;
            }
            if (s.offlineLoaded && s.offlineAllowed) {
                out.badge = offline;
                out.badgeKey = QStringLiteral("VaultDataForOfflineDownloaded");
            }
            out.circleName = s.name;
            return out;
        case AvatarSubject::Kind::Group:
            out.badge = {};
            out.badgeKey.clear();
            out.icon = s.organizationMember                     ? organizationGroup
                       : s.id == QLatin1String(allUsersGroupId) ? allUsersGroup
                                                                : otherGroup;
            return out;
        case AvatarSubject::Kind::UserHistory:
            out.circleName = s.name;
            return out;
        case AvatarSubject::Kind::User:
            if (s.userType == 1) {
                out = {};
                out.icon = applicationUser;
                return out;
            }
            if (s.administrator) {
                out.badge = administrator;
                out.badgeKey = QStringLiteral("lblAdmin");
            }
            if (s.owner) {
                out.badge = owner;
                out.badgeKey = QStringLiteral("lblOwner");
            }
            out.circleName = s.name;
            out.imageUrl = s.imageUrl;
            if (showTooltip && !s.imageUrl.isEmpty()) {
                out.tooltipKey = out.badgeKey.isEmpty() ? s.name : out.badgeKey;
                out.tooltipIsName = out.badgeKey.isEmpty();
            }
            return out;
    }
    return out;
}

}  // namespace tessary::kit
