#include "core/services/draevo/DraevoSpaceModels.h"
#include "core/services/draevo/StoreDraevoTreeCache.h"
#include "core/store/ObjectBoxService.h"
#include "support/Await.h"
#include "support/draevo/DraevoWorld.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;
using Profile = tessary::draevo::DraevoUserService::UsageProfile;

TEST(DraevoSpaceModels, UsageProfileFollowsTheUserThenTheSystem) {
    const struct {
        std::optional<Profile> user;
        std::optional<Profile> system;
        bool businessUser;
    } cases[] = {
        {Profile::HelpDesk, Profile::BusinessUser, false}, {Profile::Default, Profile::BusinessUser, true},
        {Profile::BusinessUser, std::nullopt, true},       {Profile::Default, std::nullopt, false},
        {std::nullopt, Profile::ITProfessional, false},
    };
    for (const auto& c : cases) {
        draevo::DraevoUsageProfileModel model;
        int notified = 0;
        model.setListener([&](const draevo::DraevoUsageProfileState&) { ++notified; });
        EXPECT_FALSE(model.state().current);
        if (c.system)
            model.updateSystemProfile(*c.system);
        if (c.user)
            model.updateUserprofile(*c.user);
        ASSERT_TRUE(model.state().current);
        EXPECT_EQ(model.state().isBusinessUser(), c.businessUser);
        EXPECT_EQ(notified, int(c.system.has_value()) + int(c.user.has_value()));
    }
    draevo::DraevoUsageProfileModel model;
    model.updateUserprofile(Profile::BusinessUser);
    const auto& business = std::get<models::BusinessUserUsageProfile>(*model.state().current);
    EXPECT_EQ(business.dashboardEnabled, false);
    EXPECT_FALSE(business.contactTypeEnabled);
    model.updateUserprofile(Profile::Default);
    const auto& it = std::get<models::ITProfessionalUsageProfile>(*model.state().current);
    EXPECT_EQ(it.dashboardEnabled, true);
    EXPECT_FALSE(it.customFieldsEnabled);
}

TEST(DraevoSpaceModels, PrivateInformationIsFetchedOnceUnlessForced) {
    DraevoWorld world;
    world.signIn();
    draevo::DraevoPrivateWebInstanceInfoModel model(*world.service);
    const auto count = [&] {
        int n = 0;
        for (const auto& request : world.standIn.server.requests())
            n += request.path == QStringLiteral("/api/private-instance-information");
        return n;
    };
    ASSERT_TRUE(*await(model.getDraevoPrivateWebInstanceInfo(world.space)));
    ASSERT_TRUE(*await(model.getDraevoPrivateWebInstanceInfo(world.space)));
    EXPECT_EQ(count(), 1);
    ASSERT_TRUE(*await(model.getDraevoPrivateWebInstanceInfo(world.space, true)));
    EXPECT_EQ(count(), 2);
    world.offline = true;  // a failed fetch keeps nothing
    EXPECT_FALSE(*await(model.getDraevoPrivateWebInstanceInfo(world.space, true)));
    EXPECT_FALSE(model.cached());
}

TEST(DraevoSpaceModels, LoginAccessIsHeldCachedAndReadOffline) {
    DraevoWorld world;
    world.signIn();
    store::StoreEnvironment env;
    env.isDraevo = [] { return true; };
    env.selectedSpaceId = [&] { return world.space.id; };
    store::ObjectBoxService stores(world.folder.filePath(QStringLiteral("stores")), env);
    stores.openObjectBoxStore(*world.space.id);
    draevo::StoreDraevoTreeCache cache(stores, [&] { return world.space.userID; });
    world.environment->cache = &cache;
    draevo::DraevoUserService users(*world.environment, *world.requests);

    draevo::DraevoLoginAccessModel online(*world.environment, users, *world.tokens);
    const auto access = await(online.getCurrentLoginAccessEntity());
    ASSERT_TRUE(access && *access);
    EXPECT_EQ((*access)->hasAccessPam, true);
    const auto before = world.standIn.server.requests().size();
    EXPECT_TRUE(*await(online.getCurrentLoginAccessEntity()));  // held
    EXPECT_EQ(world.standIn.server.requests().size(), before);

    world.offline = true;
    draevo::DraevoLoginAccessModel offline(*world.environment, users, *world.tokens);
    const auto cached = await(offline.getCurrentLoginAccessEntity());
    ASSERT_TRUE(cached && *cached);
    EXPECT_EQ((*cached)->hasAccessPam, true);
    EXPECT_EQ(world.standIn.server.requests().size(), before);
    world.environment->cache = nullptr;
}
