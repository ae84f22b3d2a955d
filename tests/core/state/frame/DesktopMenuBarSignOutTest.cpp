#include "FrameFixture.h"
#include "core/state/frame/DesktopMenuBarController.h"

using namespace tessary;
using state::DesktopMenuBarController;

namespace {

enum class Kind { Personal, Business, Draevo };

const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::Personal:
            return "Personal";
        case Kind::Business:
            return "Business";
        case Kind::Draevo:
            return "Draevo";
    }
    return "";
}

// A controller over a real registry whose outside reach is recorded.
struct SignOutFixture : test::FrameFixture {
    SignOutFixture() {
        DesktopMenuBarController::SignOutHooks& hooks = menuBar.signOutHooks();
        hooks.confirm = [this](const QString& key, const QStringList&, std::function<void(bool)> answer) {
            asked.append(key);
            answer(answers.isEmpty() ? false : answers.takeFirst());
        };
        hooks.notify = [this](bool success, const QString& text, int) {
            notices.append((success ? QStringLiteral("ok:") : QStringLiteral("error:")) + text);
        };
        hooks.deleteTokens = [this](const QString& id, ApplicationType) { deletedTokens.append(id); };
        hooks.accessToken = [this](const QString& id) -> std::optional<QString> {
            if (withTokens)
                return QStringLiteral("token-") + id;
            return std::nullopt;
        };
        hooks.disconnectDraevo = [this](const QString&, const QString& token, const QString& uid) {
            serverSignOuts.append(token + QLatin1Char('/') + uid);
        };
        hooks.updatePersonalSync = [this](bool value) { personalSync.append(value); };
        hooks.selectItem = [this](const DesktopMenuBarController::CurrentApplication& space) {
            menuBar.setCurrentApplication(space);
            menuBar.setCurrentApplicationType(std::holds_alternative<DraevoApplication>(space)
                                                  ? ApplicationType::Draevo
                                                  : ApplicationType::PasswordKestrin);
        };
        hooks.syncBusinessPolling = [this] { polls.append(QStringLiteral("business")); };
        hooks.syncDraevoPolling = [this] { polls.append(QStringLiteral("draevo")); };
        hooks.isOffline = [this] { return offline; };
    }

    void linkAuthenticatorTo(const QString& id) {
        std::optional<AuthenticatorApplication> app = registry.createAuthenticatorApplication(true, true);
        ASSERT_TRUE(app);
        app->personalIdentifier = id;
        app->useBackup = 1;
        app->usePersonalSync = 1;
        ASSERT_TRUE(registry.updateAuthenticatorApplication(*app, true));
    }
    QString linkedSpace() {
        const std::optional<AuthenticatorApplication> app = registry.getAuthenticatorApplication();
        return app ? app->personalIdentifier.value_or(QString()) : QString();
    }

    BusinessApplication spaceOf(Kind kind, const QString& id) { return kestrin(id, kind == Kind::Personal); }
    void addOf(Kind kind, const QString& id) {
        if (kind == Kind::Draevo)
            add(draevo(id));
        else
            add(spaceOf(kind, id));
    }
    bool logout(Kind kind, const QString& id) {
        QFuture<bool> result;
        switch (kind) {
            case Kind::Personal:
                result = menuBar.logoutPersonal(spaceOf(kind, id));
                break;
            case Kind::Business:
                result = menuBar.logoutBusiness(spaceOf(kind, id));
                break;
            case Kind::Draevo: {
                DraevoApplication space = draevo(id);
                space.uid = QStringLiteral("uid-") + id;
                result = menuBar.logoutDraevo(space);
                break;
            }
        }
        return answered(result);
    }
    // The questions are answered at once here, so the sign-out has finished.
    static bool answered(QFuture<bool> result) {
        EXPECT_TRUE(result.isFinished());
        return result.isFinished() && result.resultCount() == 1 && result.result();
    }
    void makeCurrent(Kind kind, const QString& id) {
        if (kind == Kind::Draevo) {
            menuBar.setCurrentApplication(draevo(id));
            menuBar.setCurrentApplicationType(ApplicationType::Draevo);
        } else {
            menuBar.setCurrentApplication(spaceOf(kind, id));
            menuBar.setCurrentApplicationType(ApplicationType::PasswordKestrin);
        }
    }
    int spacesInRegistry() {
        return int(registry.getAllBusinessApplications().size() + registry.getAllDraevoApplications().size());
    }

    DesktopMenuBarController menuBar{registry, preferences};
    QList<bool> answers;
    QStringList asked, notices, deletedTokens, serverSignOuts, polls;
    QList<bool> personalSync;
    bool withTokens = true;
    bool offline = false;
};

struct RefusalCase {
    Kind kind;
    bool linked;
    QList<bool> answers;
};

struct SignOutRefusalTest : SignOutFixture, ::testing::WithParamInterface<RefusalCase> {};

TEST_P(SignOutRefusalTest, ARefusedConfirmationChangesNothing) {
    const RefusalCase& c = GetParam();
    addOf(c.kind, QStringLiteral("s"));
    if (c.linked)
        linkAuthenticatorTo(QStringLiteral("s"));
    answers = c.answers;
    EXPECT_FALSE(logout(c.kind, QStringLiteral("s")));
    EXPECT_EQ(asked.size(), c.answers.size());
    EXPECT_EQ(spacesInRegistry(), 1);
    EXPECT_TRUE(deletedTokens.isEmpty());
    EXPECT_TRUE(serverSignOuts.isEmpty());
    EXPECT_TRUE(notices.isEmpty());
    EXPECT_EQ(linkedSpace(), c.linked ? QStringLiteral("s") : QString());
}

INSTANTIATE_TEST_SUITE_P(
    Confirmations, SignOutRefusalTest,
    ::testing::Values(RefusalCase{Kind::Personal, false, {false}}, RefusalCase{Kind::Business, true, {false}},
                      RefusalCase{Kind::Draevo, false, {false}}, RefusalCase{Kind::Personal, true, {true, false}},
                      RefusalCase{Kind::Business, true, {true, false}}, RefusalCase{Kind::Draevo, true, {true, false}}),
    [](const auto& row) {
        return std::string(kindName(row.param.kind)) + (row.param.linked ? "Linked" : "") +
               (row.param.answers.size() == 2 ? "Second" : "First");
    });

struct LinkCase {
    Kind kind;
    bool linked;
    bool expectedResult;
    QList<bool> expectedPersonalSync;
};

struct SignOutLinkTest : SignOutFixture, ::testing::WithParamInterface<LinkCase> {};

TEST_P(SignOutLinkTest, AConfirmedSignOutRemovesTheSpaceItsSecretsAndItsBackupLink) {
    const LinkCase& c = GetParam();
    addOf(c.kind, QStringLiteral("s"));
    addOf(c.kind, QStringLiteral("other"));
    if (c.linked)
        linkAuthenticatorTo(QStringLiteral("s"));
    answers = {true, true};
    menuBar.loadSpaces();

    EXPECT_EQ(logout(c.kind, QStringLiteral("s")), c.expectedResult);
    EXPECT_EQ(asked.size(), c.linked ? 2 : 1);
    EXPECT_EQ(spacesInRegistry(), 1);
    EXPECT_EQ(deletedTokens, QStringList{QStringLiteral("s")});
    EXPECT_EQ(notices, (QStringList{"ok:Disconnected", "ok:DataSourceSuccessfullyRemoved"}));
    EXPECT_EQ(linkedSpace(), QString());
    EXPECT_EQ(personalSync, c.expectedPersonalSync);
    const int listed = int(menuBar.personalApplications().size() + menuBar.businessApplications().size() +
                           menuBar.draevoApplications().size());
    EXPECT_EQ(listed, 1) << "the lists are read again";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SignOutLinkTest,
    ::testing::Values(LinkCase{Kind::Personal, false, false, {}}, LinkCase{Kind::Personal, true, true, {}},
                      LinkCase{Kind::Business, false, true, {}}, LinkCase{Kind::Business, true, true, {false}},
                      LinkCase{Kind::Draevo, false, false, {}}, LinkCase{Kind::Draevo, true, true, {false}}),
    [](const auto& row) { return std::string(kindName(row.param.kind)) + (row.param.linked ? "Linked" : ""); });

struct NextCase {
    const char* name;
    Kind kind;
    bool current;
    QStringList sameKindLeft;  // spaces of the same kind that stay
    bool otherKindLeft;        // a space of another kind stays
    QString expectedCurrent;   // empty: none
    ApplicationType expectedType;
    QStringList expectedPolls;
};

struct NextSelectionTest : SignOutFixture, ::testing::WithParamInterface<NextCase> {};

TEST_P(NextSelectionTest, TheNextSpaceOfTheSameKindOrTheStartPageFollowsTheCurrentOne) {
    const NextCase& c = GetParam();
    addOf(c.kind, QStringLiteral("s"));
    for (const QString& id : c.sameKindLeft)
        addOf(c.kind, id);
    // Another kind never follows: a Personal space after a Business one, a Business space otherwise.
    const Kind other = c.kind == Kind::Business ? Kind::Personal : Kind::Business;
    if (c.otherKindLeft)
        addOf(other, QStringLiteral("o"));
    menuBar.loadSpaces();
    if (c.current)
        makeCurrent(c.kind, QStringLiteral("s"));
    else
        makeCurrent(other, QStringLiteral("o"));
    const ApplicationType typeBefore = menuBar.currentApplicationType();
    answers = {true};

    logout(c.kind, QStringLiteral("s"));
    if (!c.current) {
        EXPECT_EQ(menuBar.currentSpaceId(), QStringLiteral("o"));
        EXPECT_EQ(menuBar.currentApplicationType(), typeBefore);
    } else {
        EXPECT_EQ(menuBar.currentSpaceId().value_or(QString()), c.expectedCurrent);
        EXPECT_EQ(menuBar.currentApplicationType(), c.expectedType);
        const std::optional<SelectedApplicationContext> selected = registry.getSelectedApplicationContext();
        ASSERT_TRUE(selected);
        EXPECT_EQ(selected->id.value_or(QString()), c.expectedCurrent);
        EXPECT_EQ(selected->type, static_cast<int>(c.expectedType));
    }
    EXPECT_EQ(polls, c.expectedPolls);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NextSelectionTest,
    ::testing::Values(
        NextCase{
            "PersonalToNextPersonal", Kind::Personal, true, {"p2"}, true, "p2", ApplicationType::PasswordKestrin, {}},
        NextCase{"LastPersonalToStartPage", Kind::Personal, true, {}, true, "", ApplicationType::Startup, {}},
        NextCase{
            "BusinessToNextBusiness", Kind::Business, true, {"b2"}, true, "b2", ApplicationType::PasswordKestrin, {}},
        NextCase{"BusinessWithOnlyPersonalLeftToStartPage",
                 Kind::Business,
                 true,
                 {},
                 true,
                 "",
                 ApplicationType::Startup,
                 {}},
        NextCase{"DraevoToNextDraevo", Kind::Draevo, true, {"d2"}, false, "d2", ApplicationType::Draevo, {}},
        NextCase{"LastDraevoToStartPage", Kind::Draevo, true, {}, false, "", ApplicationType::Startup, {}},
        NextCase{"PersonalNotCurrentKeepsTheScreen", Kind::Personal, false, {}, true, "", ApplicationType::Startup, {}},
        NextCase{"BusinessNotCurrentRebuildsPolling",
                 Kind::Business,
                 false,
                 {"b2"},
                 true,
                 "",
                 ApplicationType::Startup,
                 {"business"}},
        NextCase{"DraevoNotCurrentRebuildsPolling",
                 Kind::Draevo,
                 false,
                 {},
                 true,
                 "",
                 ApplicationType::Startup,
                 {"draevo"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(SignOutFixture, OfflineSignOutOfAnotherSpaceLeavesPollingAlone) {
    addOf(Kind::Business, QStringLiteral("s"));
    addOf(Kind::Draevo, QStringLiteral("d"));
    menuBar.loadSpaces();
    offline = true;
    answers = {true, true};
    logout(Kind::Business, QStringLiteral("s"));
    logout(Kind::Draevo, QStringLiteral("d"));
    EXPECT_TRUE(polls.isEmpty());
}

TEST_F(SignOutFixture, ARowThatCannotBeRemovedKeepsSecretsSelectionAndBackupLink) {
    // The space is linked to the authenticator but its row is gone from the registry: nothing to delete.
    linkAuthenticatorTo(QStringLiteral("s"));
    addOf(Kind::Business, QStringLiteral("b"));
    menuBar.loadSpaces();
    makeCurrent(Kind::Business, QStringLiteral("b"));
    BusinessApplication missing = kestrin(QStringLiteral("s"));
    missing.name = QStringLiteral("Acme");
    answers = {true, true};
    int reloads = 0;
    QObject::connect(&menuBar, &DesktopMenuBarController::changed, [&reloads] { ++reloads; });

    EXPECT_TRUE(answered(menuBar.logoutBusiness(missing))) << "a confirmed Business sign-out reports true";
    EXPECT_EQ(notices, QStringList{"error:Cannot disconnect Quorvane Kestrin Business (Acme). Please try again."});
    EXPECT_TRUE(deletedTokens.isEmpty());
    EXPECT_EQ(linkedSpace(), QStringLiteral("s")) << "the backup link stays with a space still registered";
    EXPECT_TRUE(personalSync.isEmpty());
    EXPECT_EQ(menuBar.currentSpaceId(), QStringLiteral("b"));
    EXPECT_GE(reloads, 1) << "the lists are read again all the same";

    DraevoApplication server = draevo(QStringLiteral("gone"));
    server.serverName = QStringLiteral("Vault server");
    notices.clear();
    answers = {true};
    EXPECT_FALSE(answered(menuBar.logoutDraevo(server)));
    EXPECT_EQ(notices, QStringList{"error:Cannot disconnect Vault server. Please try again."});
}

struct ServerSignOutCase {
    const char* name;
    bool uid;
    bool tokens;
    bool serverUrl;
    bool called;
};

struct DraevoServerSignOutTest : SignOutFixture, ::testing::WithParamInterface<ServerSignOutCase> {};

TEST_P(DraevoServerSignOutTest, TheServerIsToldOnlyWithAnAddressAUidAndTokens) {
    const ServerSignOutCase& c = GetParam();
    DraevoApplication space = draevo(QStringLiteral("d"));
    if (c.uid)
        space.uid = QStringLiteral("u1");
    if (!c.serverUrl)
        space.serverUrl = QString();
    withTokens = c.tokens;
    answers = {true};
    answered(menuBar.logoutDraevo(space));
    EXPECT_EQ(serverSignOuts, c.called ? QStringList{"token-d/u1"} : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Table, DraevoServerSignOutTest,
                         ::testing::Values(ServerSignOutCase{"All", true, true, true, true},
                                           ServerSignOutCase{"NoUid", false, true, true, false},
                                           ServerSignOutCase{"NoTokens", true, false, true, false},
                                           ServerSignOutCase{"NoAddress", true, true, false, false}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace

namespace {

TEST_F(SignOutFixture, OnlyAPersonalSpaceIsSignedInAgainInPlace) {
    QStringList signIns;
    menuBar.signOutHooks().signInPersonal = [&signIns](const BusinessApplication& space) {
        signIns.append(space.id.value_or(QString()));
    };
    EXPECT_FALSE(menuBar.reconnectPersonal(kestrin(QStringLiteral("b"))));
    EXPECT_FALSE(menuBar.reconnectingPersonalApplication());
    EXPECT_TRUE(signIns.isEmpty());

    EXPECT_TRUE(menuBar.reconnectPersonal(kestrin(QStringLiteral("p"), true)));
    ASSERT_TRUE(menuBar.reconnectingPersonalApplication());
    EXPECT_EQ(menuBar.reconnectingPersonalApplication()->id, QStringLiteral("p"));
    EXPECT_EQ(signIns, QStringList{QStringLiteral("p")});
}

}  // namespace
