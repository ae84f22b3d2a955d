#include "FrameFixture.h"
#include "core/host/AppUtils.h"
#include "core/state/frame/DesktopMenuBarController.h"

using namespace tessary;
using state::DesktopMenuBarController;

namespace {

struct MenuBarTest : test::FrameFixture {
    DesktopMenuBarController menuBar{registry, preferences};
};

QStringList idsOf(const auto& spaces) {
    QStringList ids;
    for (const auto& space : spaces)
        ids.append(space.id.value_or(QString()));
    return ids;
}

}  // namespace

TEST_F(MenuBarTest, ListsSplitKestrinSpacesByEditionAndKeepTheRegistryOrder) {
    add(kestrin(QStringLiteral("k-b")));
    add(kestrin(QStringLiteral("p-a"), true));
    add(kestrin(QStringLiteral("k-a")));
    add(draevo(QStringLiteral("d-b")));
    add(draevo(QStringLiteral("d-a")));
    QList<BusinessApplication> statesKestrin;
    QList<DraevoApplication> statesDraevo;
    menuBar.hooks().addAppState = [&](const QList<BusinessApplication>& k, const QList<DraevoApplication>& d) {
        statesKestrin = k;
        statesDraevo = d;
    };
    int notices = 0;
    QObject::connect(&menuBar, &DesktopMenuBarController::changed, [&notices] { ++notices; });

    EXPECT_TRUE(menuBar.businessApplications().isEmpty()) << "nothing before the first load";
    menuBar.loadSpaces();
    EXPECT_EQ(idsOf(menuBar.businessApplications()), (QStringList{"k-b", "k-a"}));
    EXPECT_EQ(idsOf(menuBar.personalApplications()), (QStringList{"p-a"}));
    EXPECT_EQ(idsOf(menuBar.draevoApplications()), (QStringList{"d-b", "d-a"}));
    EXPECT_EQ(idsOf(statesKestrin), (QStringList{"k-b", "k-a", "p-a"})) << "Business first, then Personal";
    EXPECT_EQ(idsOf(statesDraevo), (QStringList{"d-b", "d-a"}));
    EXPECT_EQ(notices, 1);
}

TEST_F(MenuBarTest, UpdatedRowsReplaceTheirCopyAndTheCurrentSpaceWithoutNotice) {
    add(kestrin(QStringLiteral("k")));
    add(kestrin(QStringLiteral("p"), true));
    add(kestrin(QStringLiteral("q"), true));
    add(draevo(QStringLiteral("d")));
    menuBar.loadSpaces();
    int notices = 0;
    QObject::connect(&menuBar, &DesktopMenuBarController::changed, [&notices] { ++notices; });

    // A Personal space being reconnected while another space is current: both copies take the update.
    menuBar.setCurrentApplication(kestrin(QStringLiteral("k")));
    menuBar.setReconnectingPersonalApplication(kestrin(QStringLiteral("p"), true));
    notices = 0;
    menuBar.setBusinessApp(kestrin(QStringLiteral("p"), true, QStringLiteral("7")));
    ASSERT_TRUE(menuBar.reconnectingPersonalApplication());
    EXPECT_EQ(menuBar.reconnectingPersonalApplication()->version, QStringLiteral("7"));
    ASSERT_TRUE(menuBar.currentKestrin());
    EXPECT_EQ(menuBar.currentKestrin()->id, QStringLiteral("p"));
    EXPECT_EQ(menuBar.personalApplications()[0].version, QStringLiteral("7"));

    // A Business update of another space leaves the current one.
    menuBar.setBusinessApp(kestrin(QStringLiteral("k"), false, QStringLiteral("9")));
    EXPECT_EQ(menuBar.businessApplications()[0].version, QStringLiteral("9"));
    EXPECT_EQ(menuBar.currentKestrin()->id, QStringLiteral("p"));

    // Unknown spaces change nothing.
    menuBar.setBusinessApp(kestrin(QStringLiteral("x")));
    menuBar.setBusinessApp(kestrin(QStringLiteral("y"), true));
    menuBar.setDraevoApp(draevo(QStringLiteral("z")));
    EXPECT_EQ(menuBar.businessApplications().size(), 1);
    EXPECT_EQ(menuBar.personalApplications().size(), 2);

    menuBar.setCurrentApplication(draevo(QStringLiteral("d")));
    notices = 0;
    menuBar.setDraevoApp(draevo(QStringLiteral("d"), QStringLiteral("5.1")));
    EXPECT_EQ(menuBar.currentDraevo()->serverVersion, QStringLiteral("5.1"));
    EXPECT_EQ(notices, 0);
}

TEST_F(MenuBarTest, SwitchesGoSpaceFirstThenTypeAndStartALoad) {
    QList<ApplicationType> loads;
    QStringList left;
    menuBar.hooks().loadView = [&loads](ApplicationType type) { loads.append(type); };
    menuBar.hooks().leaveAdministration = [&left](const QString& id) { left.append(id); };

    EXPECT_EQ(menuBar.currentApplicationType(), ApplicationType::Startup);
    EXPECT_EQ(menuBar.currentSpaceId(), std::nullopt);
    menuBar.setCurrentApplication(kestrin(QStringLiteral("k")));
    menuBar.setCurrentApplicationType(ApplicationType::PasswordKestrin);
    EXPECT_EQ(menuBar.currentSpaceId(), QStringLiteral("k"));
    // Leaving a Kestrin space, also for none, tells its administration page.
    menuBar.setCurrentApplication(std::monostate{});
    menuBar.setCurrentApplicationType(ApplicationType::Settings);
    menuBar.setCurrentApplication(draevo(QStringLiteral("d")));
    menuBar.setCurrentApplication(std::monostate{});
    EXPECT_EQ(loads, (QList<ApplicationType>{ApplicationType::PasswordKestrin, ApplicationType::Settings}));
    EXPECT_EQ(left, (QStringList{"k"})) << "only a Kestrin space has an administration page";
}

TEST_F(MenuBarTest, LockIsAvailableWithAnyUnlockMethod) {
    struct Case {
        bool pin, biometric, account, available;
    };
    for (const Case c : {Case{false, false, false, false}, Case{true, false, false, true},
                         Case{false, true, false, true}, Case{false, false, true, true}}) {
        AppUtils utils(preferences);
        LockingOptions options = utils.getLockingOptions();
        options.usePIN = c.pin;
        options.useBiometric = c.biometric;
        options.useWindowsCredentials = c.account;
        utils.setLockingOptions(options);
        menuBar.checkBiometrics();
        EXPECT_EQ(menuBar.isLockAvailable(), c.available) << c.pin << c.biometric << c.account;
    }
}

TEST_F(MenuBarTest, SpaceVersionByTypeAndCurrentSpace) {
    struct Case {
        const char* name;
        ApplicationType type;
        DesktopMenuBarController::CurrentApplication space;
        QString text;
    };
    const Case cases[] = {
        {"authenticator", ApplicationType::Authenticator, kestrin("k"), "Authenticator"},
        {"personal", ApplicationType::PasswordKestrin, kestrin("p", true, "8.2"), "Quorvane Kestrin Personal 8.2"},
        {"business", ApplicationType::PasswordKestrin, kestrin("k", false, "8.2"), "Quorvane Kestrin Business 8.2"},
        {"business 2020", ApplicationType::PasswordKestrin, kestrin("k", false, "2020"), "Quorvane Kestrin Business "},
        {"business without version", ApplicationType::PasswordKestrin, kestrin("k"), "Quorvane Kestrin Business "},
        {"kestrin type, no kestrin space", ApplicationType::PasswordKestrin, draevo("d"), "Quorvane Kestrin Business"},
        {"draevo", ApplicationType::Draevo, draevo("d", "5.3"), "Quorvane Server 5.3"},
        {"draevo type, no draevo space", ApplicationType::Draevo, std::monostate{}, "Quorvane Server"},
        {"settings", ApplicationType::Settings, std::monostate{}, "Settings"},
        {"tools", ApplicationType::Tools, std::monostate{}, "Tools"},
        {"start page", ApplicationType::Startup, kestrin("k"), "Tessary"},
        {"old personal", ApplicationType::DeprecatedPersonal, std::monostate{}, "Tessary"},
    };
    for (const Case& c : cases) {
        menuBar.setCurrentApplication(c.space);
        menuBar.setCurrentApplicationType(c.type);
        EXPECT_EQ(menuBar.spaceVersion(), c.text) << c.name;
    }
}
