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
    const AvatarLook system =
        AvatarRules::look(AvatarEdition::Business, vault(AvatarRules::systemVaultId, "System"), {}, true);
    EXPECT_EQ(system.icon, qIcon(60927));
    EXPECT_EQ(system.tooltipKey, QStringLiteral("lblSystemVault"));
    AvatarSubject mine = vault(AvatarRules::systemVaultId, "Mine");
    mine.isUserVault = true;
    EXPECT_EQ(AvatarRules::look(AvatarEdition::Business, mine, {}, true).icon, qIcon(60185));  // user vault wins
    AvatarSubject pam = vault("v1", "Servers");
    pam.isPamVault = true;
    EXPECT_EQ(AvatarRules::look(AvatarEdition::Business, pam, {}, false).badgeKey, QStringLiteral("lblPAMVault"));
    pam.offlineLoaded = true;
    pam.offlineAllowed = true;
    const AvatarLook offline = AvatarRules::look(AvatarEdition::Business, pam, {}, false);
    EXPECT_EQ(offline.badgeKey, QStringLiteral("VaultDataForOfflineDownloaded"));
    EXPECT_EQ(offline.circleName, QStringLiteral("Servers"));
    pam.offlineAllowed = false;  // the user's offline mode is off
    EXPECT_EQ(AvatarRules::look(AvatarEdition::Draevo, pam, {}, false).badgeKey, QStringLiteral("lblPAMVault"));
}

TEST(AvatarRules, UsersAndGroups) {
    AvatarSubject app;
    app.kind = Kind::User;
    app.userType = 1;
    app.administrator = true;
    const AvatarLook appLook = AvatarRules::look(AvatarEdition::Business, app, {}, true);
    EXPECT_EQ(appLook.icon, qIcon(60664));
    EXPECT_TRUE(appLook.badge.isNull());

    AvatarSubject ownerAdmin;
    ownerAdmin.kind = Kind::User;
    ownerAdmin.name = QStringLiteral("Ada Lovelace");
    ownerAdmin.administrator = true;
    ownerAdmin.owner = true;
    ownerAdmin.imageUrl = QStringLiteral("https://img.example/ada.png");
    const AvatarLook look = AvatarRules::look(AvatarEdition::Business, ownerAdmin, {}, true);
    EXPECT_EQ(look.badgeKey, QStringLiteral("lblOwner"));
    EXPECT_EQ(look.imageUrl, QStringLiteral("https://img.example/ada.png"));
    EXPECT_EQ(look.circleName, QStringLiteral("Ada Lovelace"));

    AvatarSubject group;
    group.kind = Kind::Group;
    group.id = QString::fromLatin1(AvatarRules::allUsersGroupId);
    EXPECT_EQ(AvatarRules::look(AvatarEdition::Business, group, {}, false).icon, qIcon(60802));
    group.organizationMember = true;
    EXPECT_EQ(AvatarRules::look(AvatarEdition::Business, group, {}, false).icon, qIcon(60842));
    group.organizationMember = false;
    group.id = QStringLiteral("g1");
    EXPECT_EQ(AvatarRules::look(AvatarEdition::Business, group, {}, false).icon, qIcon(60759));
}

TEST(AvatarRules, TextsAndGravatar) {
    AvatarSubject mail;
    mail.kind = Kind::Text;
    mail.text = QStringLiteral("someone@example.org");
    mail.isGravatar = true;
    mail.circleName = QStringLiteral("Some One");
    const AvatarLook look =
        AvatarRules::look(AvatarEdition::Business, mail, QStringLiteral("https://avatars.example"), false);
    EXPECT_EQ(look.imageUrl, QStringLiteral("https://avatars.example") + gravatarPath(mail.text));
    EXPECT_EQ(look.circleName, QStringLiteral("Some One"));
    AvatarSubject plain;
    plain.kind = Kind::Text;
    plain.text = QStringLiteral("John Smith");
    EXPECT_TRUE(AvatarRules::look(AvatarEdition::Business, plain, {}, false).imageUrl.isEmpty());
    EXPECT_EQ(AvatarRules::look(AvatarEdition::Draevo, plain, {}, false).imageUrl, QStringLiteral("John Smith"));
    EXPECT_TRUE(AvatarRules::look(AvatarEdition::Business, AvatarSubject{}, {}, true).circleName.isEmpty());
}

}  // namespace
