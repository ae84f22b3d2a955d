#include "SpaceFixture.h"
#include "support/Await.h"

#include <gtest/gtest.h>

namespace tessary::test {
namespace {

Json userJson(const QString& id, const std::optional<QString>& name, int userType = 0) {
    Json user = Json{{"id", id.toStdString()}, {"userType", userType}};
    if (name)
        user["name"] = name->toStdString();
    return user;
}

QStringList namesOf(const QList<models::User>& users) {
    QStringList names;
    for (const models::User& user : users)
        names << user.name.value_or(QStringLiteral("<none>"));
    return names;
}

class UserModelTest : public ::testing::Test {
protected:
    int userListRequests() const { return f.requestsTo(f.world.kestrin, "GET", QStringLiteral("/api/users")); }

    SpaceFixture f;
};

TEST_F(UserModelTest, UsersAreOrderedByFoldedName) {
    f.world.kestrin.users = {userJson("1", QStringLiteral("Bea")), userJson("2", QStringLiteral("Ábel")),
                             userJson("3", QStringLiteral("Adam"))};
    const auto users = await(f.users.getAll());
    ASSERT_TRUE(users);
    EXPECT_EQ(namesOf(*users), (QStringList{"Ábel", "Adam", "Bea"}));
    EXPECT_EQ(namesOf(f.users.users()), (QStringList{"Ábel", "Adam", "Bea"}));
}

// Which loads reach the server: the cache of `getAll` serves later calls unless forced online, and the
// application-user list, which replaces the list that is also the cache, empties it.
struct CachingCase {
    const char* name;
    std::function<void(state::UserModel&)> steps;
    int requests;
};
void PrintTo(const CachingCase& c, std::ostream* os) {
    *os << c.name;
}

class UserModelCaching : public ::testing::TestWithParam<CachingCase> {};

TEST_P(UserModelCaching, RequestsTheServerOnlyWhenNeeded) {
    SpaceFixture f;
    f.world.kestrin.users = {userJson("1", QStringLiteral("Bea")), userJson("2", QStringLiteral("App"), 1)};
    f.world.kestrin.clearRequests();
    GetParam().steps(f.users);
    EXPECT_EQ(f.requestsTo(f.world.kestrin, "GET", QStringLiteral("/api/users")), GetParam().requests);
}

void all(state::UserModel& m, bool force = false, bool offline = false) {
    ASSERT_TRUE(await(m.getAll(force, offline)));
}

INSTANTIATE_TEST_SUITE_P(Sequences, UserModelCaching,
                         ::testing::Values(CachingCase{"TwiceServedFromCache", [](auto& m) { all(m), all(m); }, 1},
                                           CachingCase{"ForcedWhileOfflineServedFromCache",
                                                       [](auto& m) { all(m), all(m, true, true); }, 1},
                                           CachingCase{"ForcedOnlineReloads", [](auto& m) { all(m), all(m, true); }, 2},
                                           CachingCase{"ApplicationUsersEmptyTheCache",
                                                       [](auto& m) {
                                                           all(m);
                                                           ASSERT_TRUE(await(m.getApplicationUsers()));
                                                           all(m);
                                                       },
                                                       3},
                                           CachingCase{"PeopleLeaveTheCacheAlone",
                                                       [](auto& m) {
                                                           all(m);
                                                           ASSERT_TRUE(await(m.getUsers()));
                                                           all(m);
                                                       },
                                                       2}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(UserModelTest, ListsKeepTheirKindOfUser) {
    f.world.kestrin.users = {userJson("1", QStringLiteral("Zed")), userJson("2", QStringLiteral("robot"), 1),
                             userJson("3", std::nullopt, 1), userJson("4", QStringLiteral("Ann")),
                             userJson("5", QStringLiteral("Api"), 1)};
    const auto people = await(f.users.getUsers());
    ASSERT_TRUE(people);
    EXPECT_EQ(namesOf(*people), (QStringList{"Zed", "Ann"}));  // the server's order
    const auto applications = await(f.users.getApplicationUsers());
    ASSERT_TRUE(applications);
    EXPECT_EQ(namesOf(*applications), (QStringList{"Api", "robot"}));  // nameless left out, sorted
}

TEST_F(UserModelTest, RefusalToListUsersGivesAnEmptyList) {
    f.world.kestrin.users = {userJson("1", QStringLiteral("Bea"))};
    f.world.kestrin.guard("GET", QStringLiteral("/api/users"),
                          [](const StandInRequest&) { return StandInReply::json("3", 403); });
    const auto users = await(f.users.getAll());
    ASSERT_TRUE(users);
    EXPECT_TRUE(users->isEmpty());
}

struct ProfileCase {
    const char* name;
    bool personal;
    std::optional<std::int64_t> code;
    std::optional<state::UsageProfileModel::Profile> expected;
};
void PrintTo(const ProfileCase& c, std::ostream* os) {
    *os << c.name;
}

class UserProfile : public ::testing::TestWithParam<ProfileCase> {};

TEST_P(UserProfile, LoadedUserSetsTheUsageProfileOutsidePersonal) {
    SpaceFixture f;
    bool personal = GetParam().personal;
    state::UserModel users({f.context, &f.stores, [] { return false; }, [&personal] { return personal; },
                            [&f] { return std::optional<QString>(f.selected); }, &f.usageProfile});
    Json user = userJson("user-1", QStringLiteral("Ada"));
    user["settings"] = Json::object();
    if (GetParam().code)
        user["settings"]["usageProfile"] = *GetParam().code;
    f.world.kestrin.currentUser = user;

    const auto loaded = await(users.getCurrentUser(std::nullopt, true));
    ASSERT_TRUE(loaded && *loaded);
    EXPECT_EQ(users.currentUserId(), QStringLiteral("user-1"));
    EXPECT_EQ(f.usageProfile.userProfile(), GetParam().expected);
}

using P = state::UsageProfileModel::Profile;
INSTANTIATE_TEST_SUITE_P(Cases, UserProfile,
                         ::testing::Values(ProfileCase{"ItProfessional", false, 1, P::ITProfessional},
                                           ProfileCase{"BusinessUser", false, 2, P::BusinessUser},
                                           ProfileCase{"OtherCodeIsDefault", false, 7, P::Default},
                                           ProfileCase{"PersonalNeverChanges", true, 2, std::nullopt}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(UserModelTest, SetCurrentUserIsCachedOnlyWhileOnline) {
    for (const bool offline : {true, false}) {
        f.world.offline = offline;
        models::AuthenticatedUser user;
        user.id = offline ? QStringLiteral("offline-user") : QStringLiteral("online-user");
        f.users.setCurrentUser(user);
        EXPECT_EQ(f.users.currentUser()->id, user.id);
        EXPECT_EQ(store::LocalDatabaseService(f.stores).getUserById(user.id).has_value(), !offline);
    }
}

TEST_F(UserModelTest, SlowUserOfThePreviousSpaceIsDropped) {
    f.world.kestrin.currentUser = userJson("first", QStringLiteral("First"));
    f.addSecondSpace();
    f.second->currentUser = userJson("second", QStringLiteral("Second"));

    f.world.kestrin.holdAnswers("GET", QStringLiteral("/api/users/current"));
    auto slow = f.users.getCurrentUser(std::nullopt, true);
    ASSERT_TRUE(awaitUntil([&] { return f.world.kestrin.heldCount() == 1; }));
    f.switchTo(QStringLiteral("space-2"));
    const auto fast = await(f.users.getCurrentUser(std::nullopt, true));
    ASSERT_TRUE(fast && *fast);
    EXPECT_EQ((*fast)->id, QStringLiteral("second"));

    f.world.kestrin.releaseHeld();
    ASSERT_TRUE(await(slow));
    EXPECT_EQ(f.users.currentUser()->id, QStringLiteral("second"));
    EXPECT_EQ(f.users.currentUserId(), QStringLiteral("second"));
}

TEST_F(UserModelTest, SlowListOfThePreviousSpaceIsDropped) {
    f.world.kestrin.users = {userJson("1", QStringLiteral("First space user"))};
    f.addSecondSpace();
    f.second->users = {userJson("2", QStringLiteral("Second space user"))};

    f.world.kestrin.holdAnswers("GET", QStringLiteral("/api/users"));
    auto slow = f.users.getAll(true);
    ASSERT_TRUE(awaitUntil([&] { return f.world.kestrin.heldCount() == 1; }));
    f.switchTo(QStringLiteral("space-2"));
    ASSERT_TRUE(await(f.users.getAll(true)));

    f.world.kestrin.releaseHeld();
    ASSERT_TRUE(await(slow));
    EXPECT_EQ(namesOf(f.users.users()), QStringList{"Second space user"});
    EXPECT_EQ(namesOf(*await(f.users.getAll())), QStringList{"Second space user"});
}

}  // namespace
}  // namespace tessary::test
