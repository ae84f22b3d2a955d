#include "core/host/AppDatabase.h"
#include "core/services/draevo/DraevoSpaceModels.h"
#include "core/services/draevo/DraevoUserService.h"
#include "core/state/space/ApplicationNotifier.h"
#include "core/state/space/DraevoAccounts.h"
#include "core/state/space/DraevoUserModel.h"
#include "support/Await.h"
#include "support/draevo/DraevoWorld.h"

#include <gtest/gtest.h>

#include <QUrlQuery>

#include <climits>

namespace tessary::test {
namespace {

using state::DraevoAccounts;

const Json kGrace = Json{{"id", "user-grace"}, {"name", "grace"}, {"isAdmin", false}, {"displayName", "Grace"}};

// The stand-in server with its signed-in account (ada), the account controller over the real registry,
// token storage and user model, and hooks that record what the window would be asked to do.
struct AccountsFixture {
    explicit AccountsFixture(DraevoAccounts::Mode mode = DraevoAccounts::Mode::Chooser) {
        world.signIn();
        accounts = make(mode);
    }
    std::unique_ptr<DraevoAccounts> make(DraevoAccounts::Mode mode) {
        DraevoAccounts::Hooks hooks;
        hooks.openUrl = [this](const QUrl& url) { opened << url; };
        hooks.setCurrentApplication = [this](const DraevoApplication& a) { madeCurrent << a.id.value_or(""); };
        hooks.connectionSucceeded = [this](const DraevoApplication& a) { succeeded << a.id.value_or(""); };
        hooks.refreshSpaces = [this] { ++refreshes; };
        hooks.showStartPage = [this] { ++startPages; };
        hooks.openReconnect = [this](const DraevoApplication& a) { reconnects << a.id.value_or(""); };
        hooks.pause = [](std::function<void()> then) { then(); };
        auto made = std::make_unique<DraevoAccounts>(
            DraevoAccounts::Dependencies{mode, *world.environment, *world.service, *world.tokens, &users, nullptr,
                                         &applications, QStringLiteral("2026.1 beta"), 20},
            std::move(hooks));
        QObject::connect(made.get(), &DraevoAccounts::notice,
                         [this](const QString& message, bool, int) { notices << message; });
        made->load(world.space);
        return made;
    }
    std::vector<DraevoApplication> rows() const { return world.host->registry->getAllDraevoApplications(); }
    std::optional<DraevoApplication> rowOf(const QString& userId) const {
        for (const auto& row : rows())
            if (row.userID == userId)
                return row;
        return std::nullopt;
    }
    int currentRows() const {
        int count = 0;
        for (const auto& row : rows())
            count += row.isCurrent == 1 ? 1 : 0;
        return count;
    }
    DraevoApplication addAccount(const QString& id, const QString& userId, int status = 0) {
        DraevoApplication row;
        row.id = id;
        row.serverUrl = world.standIn.address();
        row.serverName = QStringLiteral("Stand-in");
        row.userID = userId;
        row.display = userId;
        row.status = status;
        row.isCurrent = 0;
        world.host->registry->createDraevoApplication(row);
        world.tokens->saveTokens(id, QStringLiteral("a"), QStringLiteral("r"), QStringLiteral("i"));
        return row;
    }
    std::optional<SelectedApplicationContext> selected() const {
        return world.host->registry->getSelectedApplicationContext();
    }

    DraevoWorld world;
    draevo::DraevoUsageProfileModel usageProfile;
    draevo::DraevoUserService userService{*world.environment, *world.requests};
    state::DraevoUserModel users{
        {*world.service, userService, &usageProfile, nullptr, [this] { return world.offline; }}};
    state::ApplicationNotifier applications{[this] { return world.space.id; }};
    QList<QUrl> opened;
    QStringList notices, madeCurrent, succeeded, reconnects;
    int refreshes = 0;
    int startPages = 0;
    std::unique_ptr<DraevoAccounts> accounts;
};

// ---- adding an account through the device sign-in ----

struct AddCase {
    const char* name;
    std::function<void(DraevoStandIn&)> script;
    bool signedIn;
    int polls;  // polls the server saw
};

class AddAccount : public testing::TestWithParam<AddCase> {};

TEST_P(AddAccount, EndsAsTheServerAnswers) {
    AccountsFixture f;
    f.world.standIn.deviceUser = kGrace;
    GetParam().script(f.world.standIn);
    f.accounts->addAnotherAccount();
    ASSERT_TRUE(awaitUntil([&] { return !f.accounts->isSigningIn() && (!f.notices.isEmpty()); }));
    ASSERT_EQ(f.opened.size(), 1);
    EXPECT_EQ(f.world.standIn.devicePolls, GetParam().polls);
    if (GetParam().signedIn) {
        EXPECT_EQ(f.notices, QStringList{QStringLiteral("SuccessfullyConnectedRedirecting")});
        const auto grace = f.rowOf(QStringLiteral("user-grace"));
        ASSERT_TRUE(grace);
        EXPECT_EQ(grace->serverUrl, f.world.standIn.address());
        EXPECT_EQ(grace->display, QStringLiteral("Grace"));
        EXPECT_EQ(grace->isCurrent, 1);
        EXPECT_EQ(f.currentRows(), 1);
        EXPECT_EQ(f.selected()->id, grace->id);
        EXPECT_EQ(f.selected()->type, 3);
        EXPECT_FALSE(f.world.tokens->storedAccessToken(*grace->id).isEmpty());
        EXPECT_EQ(f.succeeded, QStringList{*grace->id});
        // The chooser lists the new account beside the old one.
        EXPECT_EQ(f.accounts->otherAccounts().size(), 1);
    } else {
        EXPECT_EQ(f.notices, QStringList{QStringLiteral("TheRequestHasExpiredOrHasBeenDenied")});
        EXPECT_FALSE(f.rowOf(QStringLiteral("user-grace")));
        EXPECT_TRUE(f.succeeded.isEmpty());
        EXPECT_EQ(f.selected()->id, f.world.space.id);
    }
}

INSTANTIATE_TEST_SUITE_P(
    DraevoAccountsTest, AddAccount,
    testing::Values(
        AddCase{"Approved", [](DraevoStandIn& s) { s.pendingPolls = 2; }, true, 3},
        AddCase{"DenialStopsAtTheFirstAnswer", [](DraevoStandIn& s) { s.denyDevice = true; }, false, 1},
        AddCase{
            "DeadlinePassedBeforeAnyPoll",
            [](DraevoStandIn& s) {
                s.server.on("POST", QStringLiteral("/api/connect/device"), [](const StandInRequest&) {
                    return StandInReply::json(
                        R"({"device_code":"device-code-1","verification_uri_complete":"https://127.0.0.1/device?user_code=A","expires_in":0})");
                });
            },
            false, 0}),
    [](const testing::TestParamInfo<AddCase>& c) { return std::string(c.param.name); });

TEST(DraevoAccountsTest, SlowDownLengthensThePeriod) {
    AccountsFixture f;
    f.world.standIn.pendingPolls = INT_MAX;
    f.world.standIn.slowDownPolls = 1;
    f.accounts->addAnotherAccount();
    ASSERT_TRUE(awaitUntil([&] { return f.accounts->signIn().periodMs() > 20; }));
    EXPECT_EQ(f.accounts->signIn().periodMs(), 20 + 5000);
    EXPECT_TRUE(f.accounts->isSigningIn());
    f.accounts->cancelSignIn();
    EXPECT_FALSE(f.accounts->isSigningIn());
}

TEST(DraevoAccountsTest, ASecondAddCancelsTheFirstAndClosingStopsPolling) {
    AccountsFixture f;
    f.world.standIn.pendingPolls = INT_MAX;
    f.accounts->addAnotherAccount();
    ASSERT_TRUE(awaitUntil([&] { return f.world.standIn.devicePolls >= 1; }));
    f.accounts->addAnotherAccount();
    ASSERT_TRUE(awaitUntil([&] { return f.opened.size() == 2 && f.accounts->signIn().pollsSent() >= 1; }));
    EXPECT_EQ(f.world.standIn.deviceAuthorizations, 2);
    EXPECT_TRUE(f.notices.isEmpty());  // the cancelled sign-in says nothing
    f.accounts.reset();
    // Let any answer in flight arrive, then nothing more is asked.
    awaitUntil([] { return false; }, std::chrono::milliseconds(150));
    const int polls = f.world.standIn.devicePolls;
    awaitUntil([] { return false; }, std::chrono::milliseconds(150));
    EXPECT_EQ(f.world.standIn.devicePolls, polls);
}

TEST(DraevoAccountsTest, TheSameUserAgainUpdatesItsRowAndIsTheOnlyCurrent) {
    AccountsFixture f;
    f.addAccount(QStringLiteral("draevo-2"), QStringLiteral("user-grace"));
    DraevoApplication ada = *f.rowOf(QStringLiteral("user-ada"));
    ada.isCurrent = 0;
    f.world.host->registry->updateDraevoApplication(ada);
    f.accounts->addAnotherAccount();  // the stand-in approves ada
    ASSERT_TRUE(awaitUntil([&] { return !f.succeeded.isEmpty(); }));
    EXPECT_EQ(f.rows().size(), 2u);
    const auto again = f.rowOf(QStringLiteral("user-ada"));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->id, f.world.space.id);  // same row, same token key
    EXPECT_EQ(again->isCurrent, 1);
    EXPECT_EQ(f.currentRows(), 1);
    EXPECT_EQ(f.selected()->id, f.world.space.id);
}

TEST(DraevoAccountsTest, AnIssuerNamingAnotherHostIsIgnored) {
    AccountsFixture f;
    f.world.standIn.deviceUser = kGrace;
    f.world.standIn.issuer = QStringLiteral("https://elsewhere.invalid");
    f.accounts->addAnotherAccount();
    ASSERT_TRUE(awaitUntil([&] { return !f.succeeded.isEmpty(); }));
    EXPECT_EQ(f.rowOf(QStringLiteral("user-grace"))->serverUrl, f.world.standIn.address());
}

TEST(DraevoAccountsTest, ThePaneHandsTheNewAccountToTheMenuBarAndCloses) {
    AccountsFixture f(DraevoAccounts::Mode::Pane);
    f.world.standIn.deviceUser = kGrace;
    int closes = 0;
    QObject::connect(f.accounts.get(), &DraevoAccounts::closeRequested, [&] { ++closes; });
    f.accounts->addAnotherAccount();
    ASSERT_TRUE(awaitUntil([&] { return !f.succeeded.isEmpty(); }));
    EXPECT_EQ(f.madeCurrent, QStringList{*f.rowOf(QStringLiteral("user-grace"))->id});
    EXPECT_EQ(closes, 1);
}

TEST(DraevoAccountsTest, ThePaneReadsTheSignedInUserForItsAvatar) {
    AccountsFixture f;
    f.world.standIn.account["displayName"] = "Ada King";
    EXPECT_EQ(f.accounts->avatarName(), QString());  // the chooser reads nothing; the row has no "display"
    f.accounts = f.make(DraevoAccounts::Mode::Pane);
    EXPECT_TRUE(awaitUntil([&] { return f.accounts->avatarName() == QStringLiteral("Ada King"); }));
}

TEST(DraevoAccountsTest, VerificationAddressCarriesTheClientAndOnlyWebSchemes) {
    struct Case {
        const char* page;
        bool opened;
    };
    for (const Case& c : {Case{"https://server.test/device?user_code=AB", true},
                          Case{"http://127.0.0.1:8080/device?user_code=AB", true},
                          Case{"HTTPS://server.test/device", true}, Case{"javascript:alert(1)", false},
                          Case{"file:///etc/passwd", false}, Case{"", false}, Case{"ftp://server.test/x", false}}) {
        SCOPED_TRACE(c.page);
        const auto url = DraevoAccounts::verificationAddress(Json{{"verification_uri_complete", c.page}},
                                                             QStringLiteral("tessary"), QStringLiteral("A&B=C"),
                                                             QStringLiteral("Linux"), QStringLiteral("2026.1 beta"));
        ASSERT_EQ(url.has_value(), c.opened);
        if (!url)
            continue;
        const QUrlQuery query(*url);
        EXPECT_EQ(query.queryItemValue(QStringLiteral("client_id"), QUrl::FullyDecoded), QStringLiteral("tessary"));
        EXPECT_EQ(query.queryItemValue(QStringLiteral("client"), QUrl::FullyDecoded), QStringLiteral("A&B=C"));
        EXPECT_EQ(query.queryItemValue(QStringLiteral("platform"), QUrl::FullyDecoded), QStringLiteral("Linux"));
        EXPECT_EQ(query.queryItemValue(QStringLiteral("clientVersion"), QUrl::FullyDecoded),
                  QStringLiteral("2026.1 beta"));
        EXPECT_FALSE(query.hasQueryItem(QStringLiteral("B")));
    }
}

TEST(DraevoAccountsTest, ARefusedDeviceRequestTellsTheUser) {
    AccountsFixture f;
    f.world.standIn.server.on("POST", QStringLiteral("/api/connect/device"),
                              [](const StandInRequest&) { return StandInReply::json(R"({"error":"x"})", 400); });
    f.accounts->addAnotherAccount();
    ASSERT_TRUE(awaitUntil([&] { return !f.notices.isEmpty(); }));
    EXPECT_EQ(f.notices, QStringList{QStringLiteral("TheSignInCouldNotBeStarted")});
    EXPECT_TRUE(f.opened.isEmpty());
    EXPECT_FALSE(f.accounts->isSigningIn());
}

// ---- switching in the chooser ----

struct SwitchCase {
    const char* name;
    std::optional<bool> validity;
    int status;
    bool switched;
};

class SwitchAccount : public testing::TestWithParam<SwitchCase> {};

TEST_P(SwitchAccount, SelectsOrAsksToReconnect) {
    AccountsFixture f;
    const auto grace = f.addAccount(QStringLiteral("draevo-2"), QStringLiteral("user-grace"), GetParam().status);
    if (GetParam().validity)
        f.world.tokens->setValidity(*grace.id, *GetParam().validity);
    f.accounts->load(f.world.space);
    ASSERT_EQ(f.accounts->otherAccounts().size(), 1);
    f.accounts->selectAnotherAccount(f.accounts->otherAccounts().first());
    EXPECT_EQ(f.rowOf(QStringLiteral("user-grace"))->isCurrent, 1);
    EXPECT_EQ(f.rowOf(QStringLiteral("user-ada"))->isCurrent, 0);
    EXPECT_FALSE(f.users.account());
    if (GetParam().switched) {
        EXPECT_EQ(f.selected()->id, grace.id);
        EXPECT_EQ(f.selected()->type, 3);
        EXPECT_EQ(f.madeCurrent, QStringList{*grace.id});
        EXPECT_EQ(f.accounts->currentAccount()->userID, QStringLiteral("user-grace"));
        EXPECT_TRUE(f.reconnects.isEmpty());
    } else {
        EXPECT_EQ(f.reconnects, QStringList{*grace.id});
        EXPECT_EQ(f.selected()->id, f.world.space.id);
        EXPECT_EQ(f.accounts->currentAccount()->userID, QStringLiteral("user-ada"));
    }
}

INSTANTIATE_TEST_SUITE_P(DraevoAccountsTest, SwitchAccount,
                         testing::Values(SwitchCase{"ValidToken", true, 0, true},
                                         SwitchCase{"UnknownValidity", std::nullopt, 0, true},
                                         SwitchCase{"KnownBadToken", false, 0, false},
                                         SwitchCase{"PendingWithBadToken", false, 1, true}),
                         [](const testing::TestParamInfo<SwitchCase>& c) { return std::string(c.param.name); });

// ---- signing off in the chooser ----

TEST(DraevoAccountsTest, LogOffOfTheCurrentAccountMovesToTheNextOne) {
    AccountsFixture f;
    const auto grace = f.addAccount(QStringLiteral("draevo-2"), QStringLiteral("user-grace"));
    f.applications.addAppState({}, {f.world.space, grace});
    f.accounts->load(f.world.space);
    f.accounts->logOff(*f.accounts->currentAccount(), true);
    EXPECT_FALSE(f.rowOf(QStringLiteral("user-ada")));
    EXPECT_TRUE(f.world.storedAccessToken().isEmpty());
    EXPECT_EQ(f.refreshes, 1);
    EXPECT_EQ(f.selected()->id, grace.id);
    EXPECT_EQ(f.selected()->type, 3);
    EXPECT_EQ(f.startPages, 0);
}

TEST(DraevoAccountsTest, LogOffOfTheLastAccountShowsTheStartPage) {
    AccountsFixture f;
    f.accounts->logOff(*f.accounts->currentAccount(), true);
    EXPECT_TRUE(f.rows().empty());
    EXPECT_TRUE(f.world.storedAccessToken().isEmpty());
    EXPECT_EQ(f.selected()->type, 4);
    EXPECT_EQ(f.startPages, 1);
}

TEST(DraevoAccountsTest, LogOffOfAnotherAccountKeepsTheCurrentOne) {
    AccountsFixture f;
    const auto grace = f.addAccount(QStringLiteral("draevo-2"), QStringLiteral("user-grace"));
    f.accounts->load(f.world.space);
    f.accounts->logOff(grace, false);
    EXPECT_FALSE(f.rowOf(QStringLiteral("user-grace")));
    EXPECT_TRUE(f.world.tokens->storedAccessToken(*grace.id).isEmpty());
    EXPECT_TRUE(f.accounts->otherAccounts().isEmpty());
    EXPECT_EQ(f.startPages, 0);
    EXPECT_FALSE(f.world.storedAccessToken().isEmpty());
}

TEST(DraevoAccountsTest, AFailedDeleteTellsTheUserAndKeepsTheTokens) {
    AccountsFixture f;
    DraevoApplication ghost = f.world.space;
    ghost.userID = QStringLiteral("nobody");  // no such row
    f.accounts->logOff(ghost, true);
    EXPECT_EQ(f.notices, QStringList{QStringLiteral("Cannot disconnect Stand-in. Please try again.")});
    EXPECT_FALSE(f.world.storedAccessToken().isEmpty());
    EXPECT_EQ(f.selected()->id, f.world.space.id);
    EXPECT_EQ(f.startPages, 0);
}

}  // namespace
}  // namespace tessary::test
