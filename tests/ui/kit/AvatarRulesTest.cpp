#include "ui/kit/Avatar.h"
#include "ui/kit/AvatarRules.h"

#include <gtest/gtest.h>

using namespace tessary::kit;
using Kind = AvatarSubject::Kind;

namespace {

AvatarSubject vault(const char* id, const char* name) {
    AvatarSubject s;
    s.kind = Kind::Vault;
    s.id = QString::fromLatin1(id);
    s.name = QString::fromLatin1(name);
    return s;
}

TEST(AvatarRules, Vaults) {
    const AvatarSpec system =
        AvatarRules::spec(AvatarEdition::Business, vault(AvatarRules::systemVaultId, "System"), {}, true);
    EXPECT_EQ(system.icon, qIcon(60927));
    EXPECT_EQ(system.tooltipKey, QStringLiteral("lblSystemVault"));
    AvatarSubject mine = vault(AvatarRules::systemVaultId, "Mine");
    mine.isUserVault = true;
    EXPECT_EQ(AvatarRules::spec(AvatarEdition::Business, mine, {}, true).icon, qIcon(60185));  // user vault wins
    AvatarSubject pam = vault("v1", "Servers");
    pam.isPamVault = true;
    EXPECT_EQ(AvatarRules::spec(AvatarEdition::Business, pam, {}, false).badgeKey, QStringLiteral("lblPAMVault"));
    pam.offlineLoaded = true;
    pam.offlineAllowed = true;
    const AvatarSpec offline = AvatarRules::spec(AvatarEdition::Business, pam, {}, false);
    EXPECT_EQ(offline.badgeKey, QStringLiteral("VaultDataForOfflineDownloaded"));
    EXPECT_EQ(offline.circleName, QStringLiteral("Servers"));
    pam.offlineAllowed = false;  // the user's offline mode is off
    EXPECT_EQ(AvatarRules::spec(AvatarEdition::Draevo, pam, {}, false).badgeKey, QStringLiteral("lblPAMVault"));
}

TEST(AvatarRules, UsersAndGroups) {
    AvatarSubject app;
    app.kind = Kind::User;
    app.userType = 1;
    app.administrator = true;
    const AvatarSpec appSpec = AvatarRules::spec(AvatarEdition::Business, app, {}, true);
    EXPECT_EQ(appSpec.icon, qIcon(60664));
    EXPECT_TRUE(appSpec.badge.isNull());

    AvatarSubject ownerAdmin;
    ownerAdmin.kind = Kind::User;
    ownerAdmin.name = QStringLiteral("Ada Lovelace");
    ownerAdmin.administrator = true;
    ownerAdmin.owner = true;
    ownerAdmin.imageUrl = QStringLiteral("https://img.example/ada.png");
    const AvatarSpec spec = AvatarRules::spec(AvatarEdition::Business, ownerAdmin, {}, true);
    EXPECT_EQ(spec.badgeKey, QStringLiteral("lblOwner"));
    EXPECT_EQ(spec.imageUrl, QStringLiteral("https://img.example/ada.png"));
    EXPECT_EQ(spec.circleName, QStringLiteral("Ada Lovelace"));

    AvatarSubject group;
    group.kind = Kind::Group;
    group.id = QString::fromLatin1(AvatarRules::allUsersGroupId);
    EXPECT_EQ(AvatarRules::spec(AvatarEdition::Business, group, {}, false).icon, qIcon(60802));
    group.organizationMember = true;
    EXPECT_EQ(AvatarRules::spec(AvatarEdition::Business, group, {}, false).icon, qIcon(60842));
    group.organizationMember = false;
    group.id = QStringLiteral("g1");
    EXPECT_EQ(AvatarRules::spec(AvatarEdition::Business, group, {}, false).icon, qIcon(60759));
}

TEST(AvatarRules, TextsAndGravatar) {
    AvatarSubject mail;
    mail.kind = Kind::Text;
    mail.text = QStringLiteral("someone@example.org");
    mail.isGravatar = true;
    mail.circleName = QStringLiteral("Some One");
    const AvatarSpec spec =
        AvatarRules::spec(AvatarEdition::Business, mail, QStringLiteral("https://avatars.example"), false);
    EXPECT_EQ(spec.imageUrl, QStringLiteral("https://avatars.example") + gravatarPath(mail.text));
    EXPECT_EQ(spec.circleName, QStringLiteral("Some One"));
    AvatarSubject plain;
    plain.kind = Kind::Text;
    plain.text = QStringLiteral("John Smith");
    EXPECT_TRUE(AvatarRules::spec(AvatarEdition::Business, plain, {}, false).imageUrl.isEmpty());
    EXPECT_EQ(AvatarRules::spec(AvatarEdition::Draevo, plain, {}, false).imageUrl, QStringLiteral("John Smith"));
    EXPECT_TRUE(AvatarRules::spec(AvatarEdition::Business, AvatarSubject{}, {}, true).circleName.isEmpty());
}

}  // namespace
