#include "core/services/draevo/DraevoUserService.h"
#include "support/Await.h"
#include "support/draevo/DraevoWorld.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;
using Users = tessary::draevo::DraevoUserService;
using Profile = tessary::draevo::DraevoUserService::UsageProfile;

TEST(DraevoUsers, ListsWebSettingsAndAccess) {
    DraevoWorld world;
    world.signIn();
    Users users(*world.environment, *world.requests);

    QList<models::DraevoUserListItem> kept;
    const auto all =
        await(users.getUserListItem(std::nullopt, [&](const QList<models::DraevoUserListItem>& list) { kept = list; }));
    ASSERT_TRUE(all);
    EXPECT_EQ(all->size(), 1);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0].isAdministrator, true);
    EXPECT_FALSE(kept[0].email);
    EXPECT_EQ(world.standIn.server.requests().last().query.toString(), QStringLiteral("adminOnly=false"));
    EXPECT_EQ(await(users.getUserListItem(QStringLiteral("v-1")))->size(), 2);
    EXPECT_EQ(world.standIn.server.requests().last().query.toString(),
              QStringLiteral("adminOnly=false&repositoryId=v-1"));
    EXPECT_EQ(await(users.getUsersList())->size(), 1);

    const auto settings = await(users.getUserWebSettings());
    ASSERT_TRUE(settings && *settings);
    EXPECT_EQ((**settings)["usageProfile"], 3);
    const auto access = await(users.getUserAccess(world.standIn.address(), world.storedAccessToken()));
    ASSERT_TRUE(access && *access);
    EXPECT_EQ((*access)->hasAccessPam, true);
    EXPECT_EQ((*access)->hasAccessUser, false);  // absent rights are refused
    EXPECT_FALSE((*access)->hasAccessToDraevoViaPontrel);
    EXPECT_FALSE(*await(users.getUserAccess(world.standIn.address(), QStringLiteral("wrong"))));

    world.offline = true;
    EXPECT_TRUE(await(users.getUsersList())->isEmpty());
}

TEST(DraevoUsers, TheUsersProfileWinsUnlessItIsDefault) {
    const struct {
        std::optional<Profile> user;
        std::optional<Profile> system;
        Profile effective;
    } cases[] = {
        {Profile::HelpDesk, Profile::BusinessUser, Profile::HelpDesk},
        {Profile::Default, Profile::BusinessUser, Profile::BusinessUser},
        {std::nullopt, std::nullopt, Profile::Default},
        {Profile::Default, std::nullopt, Profile::Default},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Users::effectiveProfile(c.user, c.system), c.effective);
    EXPECT_EQ(Users::profileOfTemplate(3), Profile::BusinessUser);
    EXPECT_EQ(Users::profileOfTemplate(0), Profile::Default);
    EXPECT_EQ(Users::profileOfTemplate(7), Profile::Default);
}
