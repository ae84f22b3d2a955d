#include "LockFixture.h"

#include "core/host/MethodChannel.h"
#include "core/state/lock/FakeLocalAuth.h"
#include "core/state/lock/QuickAccessLockBackend.h"
#include "support/Await.h"
#include "support/Screenshots.h"
#include "ui/desktop/lock/DesktopLockedView.h"
#include "ui/desktop/lock/LockOverlay.h"
#include "ui/kit/TextFieldTile.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace tessary {
namespace {

const QString kPassword = QStringLiteral("correct horse 42");

// A main window with content behind the lock: a field and a button that Tab could reach.
class LockScreenTest : public test::LockFixture {
protected:
    void SetUp() override {
        LockFixture::SetUp();
        window = std::make_unique<QMainWindow>();
        auto* content = new QWidget;
        content->setObjectName(QStringLiteral("coveredContent"));
        auto* column = new QVBoxLayout(content);
        column->addWidget(new QLineEdit(content));
        column->addWidget(new QPushButton(QStringLiteral("Secret"), content));
        window->setCentralWidget(content);
        window->resize(1000, 700);
        theme = std::make_unique<kit::Theme>(kit::ThemeMode::Light);
        theme->applyTo(window.get());
    }
    // Builds the lock as the window does at start: the state from the stored options, the overlay at once.
    void start(bool startup = true) {
        lockState = std::make_unique<AppLockStateNotifier>(*preferences);
        backend = std::make_unique<MainLockBackend>(*preferences, *lockState, *passwords, *windowsAuth,
                                                    MainLockBackend::Hooks{[this] { ++mainViewLoads; }, {}});
        backend->setStartup(startup);
        overlay = std::make_unique<LockOverlay>(window.get(), *lockState, *backend);
        window->show();
        if (overlay->view()) {
            ASSERT_TRUE(test::awaitUntil([this] { return overlay->view()->isReady(); }));
        }
    }
    DesktopLockedView* view() const { return overlay->view(); }
    QLineEdit* field() const { return view()->passwordField()->lineEdit(); }
    void typeAndEnter(const QString& text) {
        // Inserted as one edit: the test keyboard only types ASCII.
        field()->clear();
        field()->insert(text);
        QTest::keyClick(field(), Qt::Key_Return);
    }

    std::unique_ptr<kit::Theme> theme;
    std::unique_ptr<QMainWindow> window;
    std::unique_ptr<AppLockStateNotifier> lockState;
    std::unique_ptr<MainLockBackend> backend;
    std::unique_ptr<LockOverlay> overlay;
    int mainViewLoads = 0;
};

TEST_F(LockScreenTest, ControlsFollowTheOptions) {
    struct Case {
        const char* name;
        bool usePIN, useBiometric, useAccount, forced;
        bool field;
        const char* hint;
    };
    // This desktop has no platform prompt: the unlock button never shows, and a method that needs it
    // falls back to the account password.
    const Case cases[] = {
        {"application password and biometrics", true, true, false, false, true, "lblMasterKey"},
        {"biometrics only", false, true, false, false, true, "lblWindowsCredentials"},
        {"account password only", false, false, true, false, true, "lblWindowsCredentials"},
        {"forced prompt without a platform prompt", true, false, false, true, true, "lblWindowsCredentials"},
    };
    setPassword(kPassword);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forcedPolicy = c.forced;
        storeOptions(lockedWith(c.usePIN, c.useBiometric, c.useAccount));
        overlay.reset();
        start();
        ASSERT_TRUE(view());
        EXPECT_EQ(view()->passwordField()->isVisible(), c.field);
        EXPECT_EQ(field()->placeholderText(), translate(QString::fromUtf8(c.hint)));
        EXPECT_FALSE(view()->unlockButton()->isVisible());
        EXPECT_FALSE(view()->errorText()->isVisible());
    }
}

TEST_F(LockScreenTest, WithAPlatformPromptTheButtonShowsAndEnterUsesIt) {
    test::FakeLocalAuth device;
    windowsAuth = std::make_unique<WindowsAuthHelper>(device, *logon);
    storeOptions(lockedWith(false, true));
    start();
    EXPECT_FALSE(view()->passwordField()->isVisible());
    EXPECT_TRUE(view()->unlockButton()->isVisible());
    QTest::keyClick(view(), Qt::Key_Enter);
    ASSERT_TRUE(test::awaitUntil([&device] { return device.prompts.size() == 1; }));
    device.answer(true);
    EXPECT_TRUE(test::awaitUntil([this] { return !lockState->isLocked(); }));
}

TEST_F(LockScreenTest, WrongThenRightPassword) {
    const QString nonAscii = QStringLiteral("P\u00e4ssw\u00f6rt-\u65e5\u672c-\U0001F512");
    for (const QString& password : {kPassword, nonAscii}) {
        SCOPED_TRACE(password.toStdString());
        setPassword(password);
        storeOptions(lockedWith(true));
        overlay.reset();
        start();
        ASSERT_TRUE(view());
        typeAndEnter(password + QStringLiteral("x"));
        ASSERT_TRUE(test::awaitUntil([this] { return view()->errorText()->isVisible(); }));
        EXPECT_TRUE(lockState->isLocked());
        EXPECT_EQ(field()->text(), password + QStringLiteral("x"));  // the typed text stays
        if (password == kPassword) {
            test::saveScreenshot(*window, QStringLiteral("lock-screen-error"));
        }
        typeAndEnter(password);
        ASSERT_TRUE(test::awaitUntil([this] { return !lockState->isLocked(); }));
        EXPECT_FALSE(overlay->isCovering());
        EXPECT_FALSE(storedOptions().appIsLocked);
        EXPECT_EQ(mainViewLoads, 1);
        mainViewLoads = 0;
    }
}

TEST_F(LockScreenTest, TheSubmitIconAndKeypadEnterRunTheCheck) {
    setPassword(kPassword);
    storeOptions(lockedWith(true));
    start();
    QTest::keyClicks(field(), QStringLiteral("wrong one"));
    QTest::keyClick(field(), Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_TRUE(test::awaitUntil([this] { return view()->errorText()->isVisible(); }));
    field()->setText(kPassword);
    view()->findChild<QPushButton*>(QStringLiteral("submitPassword"))->click();
    EXPECT_TRUE(test::awaitUntil([this] { return !lockState->isLocked(); }));
}

TEST_F(LockScreenTest, CoveredContentIsUnreachableWhileLocked) {
    setPassword(kPassword);
    storeOptions(lockedWith(true));
    start();
    window->activateWindow();
    QWidget* content = window->centralWidget();
    EXPECT_FALSE(content->isVisible());
    EXPECT_FALSE(content->isEnabled());
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        EXPECT_FALSE(focused && content->isAncestorOf(focused));
    }
    test::saveScreenshot(*window, QStringLiteral("lock-screen-light"));
    typeAndEnter(kPassword);
    ASSERT_TRUE(test::awaitUntil([this] { return !lockState->isLocked(); }));
    EXPECT_TRUE(content->isVisible());
    EXPECT_TRUE(content->isEnabled());
}

TEST_F(LockScreenTest, ALockedStartShowsTheLockScreenBeforeTheFirstFrame) {
    setPassword(kPassword);
    storeOptions(lockedWith(true));
    lockState = std::make_unique<AppLockStateNotifier>(*preferences);
    backend = std::make_unique<MainLockBackend>(*preferences, *lockState, *passwords, *windowsAuth);
    overlay = std::make_unique<LockOverlay>(window.get(), *lockState, *backend);
    // Nothing has been painted yet, and the content is already out of reach.
    EXPECT_TRUE(overlay->isCovering());
    EXPECT_TRUE(window->centralWidget()->isHidden());
}

TEST_F(LockScreenTest, ALaterUnlockRunsTheForcedSignInCheckAndKeepsOtherChanges) {
    setPassword(kPassword);
    storeOptions(lockedWith(true));
    lockState = std::make_unique<AppLockStateNotifier>(*preferences);
    int checks = 0;
    backend = std::make_unique<MainLockBackend>(*preferences, *lockState, *passwords, *windowsAuth,
                                                MainLockBackend::Hooks{[this] { ++mainViewLoads; },
                                                                       [&checks] {
                                                                           ++checks;
                                                                           return QtFuture::makeReadyFuture();
                                                                       }});
    overlay = std::make_unique<LockOverlay>(window.get(), *lockState, *backend);
    window->show();
    ASSERT_TRUE(test::awaitUntil([this] { return view()->isReady(); }));
    // The other window changes the options while the screen shows.
    SharedPreferences other(preferences->filePath());
    LockingOptions changed = AppUtils(other).getLockingOptions();
    changed.selectedPauseTime = 4;
    AppUtils(other).setLockingOptions(changed);
    typeAndEnter(kPassword);
    ASSERT_TRUE(test::awaitUntil([this] { return !lockState->isLocked(); }));
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(mainViewLoads, 0);
    EXPECT_EQ(storedOptions().selectedPauseTime, 4);
}

TEST_F(LockScreenTest, AMissingApplicationPasswordFallsBackToTheAccountPassword) {
    if (!pamAvailable())
        GTEST_SKIP() << "PAM's test double is not preloaded";
    storeOptions(lockedWith(true));  // the PIN is on, but nothing is stored
    start();
    EXPECT_TRUE(view()->missingPasswordText()->isVisible());
    EXPECT_EQ(field()->placeholderText(), translate(QStringLiteral("lblWindowsCredentials")));
    typeAndEnter(QStringLiteral("not the account password"));
    ASSERT_TRUE(test::awaitUntil([this] { return view()->errorText()->isVisible(); }));
    typeAndEnter(test::kAccountPassword);
    ASSERT_TRUE(test::awaitUntil([this] { return !lockState->isLocked(); }));
    EXPECT_FALSE(storedOptions().usePIN);
    EXPECT_TRUE(storedOptions().lockWhenInactive);
}

TEST_F(LockScreenTest, DarkThemeShowsTheDarkLogo) {
    theme = std::make_unique<kit::Theme>(kit::ThemeMode::Dark);
    theme->applyTo(window.get());
    setPassword(kPassword);
    storeOptions(lockedWith(true));
    start();
    EXPECT_FALSE(view()->findChild<QLabel*>(QStringLiteral("lockLogo"))->pixmap().isNull());
    test::saveScreenshot(*window, QStringLiteral("lock-screen-dark"));
}

// The quick-access window's screen over two channel endpoints: it asks the main window for everything.
TEST_F(LockScreenTest, QuickAccessUnlocksBothWindowsWithoutThePasswordComingBack) {
    setPassword(kPassword);
    storeOptions(lockedWith(true));
    lockState = std::make_unique<AppLockStateNotifier>(*preferences);
    backend = std::make_unique<MainLockBackend>(*preferences, *lockState, *passwords, *windowsAuth);
    const QString verifier = *storage->read(MasterPasswordStore::key());

    struct Message {
        QString method;
        std::string arguments;
        std::string answer;
    };
    QList<Message> messages;
    MethodChannel mainChannel(0);
    mainChannel.setHandler([&](const QString& method, const Json& arguments) -> Json {
        const Json answer = backend->answerChannel(method, arguments).value_or(Json());
        messages.append({method, arguments.dump(), answer.dump()});
        return answer;
    });
    const int quickId = MethodChannel::nextWindowId();
    MethodChannel quickChannel(quickId);
    quickChannel.setHandler([&](const QString& method, const Json& arguments) -> Json {
        const Json answer = QuickAccessLockBackend::answerChannel(method, arguments).value_or(Json());
        messages.append({method, arguments.dump(), answer.dump()});
        return answer;
    });
    int quickViews = 0;
    QuickAccessLockBackend quick(quickChannel, *windowsAuth, [&quickViews] { ++quickViews; });
    QWidget quickWindow;
    quickWindow.resize(500, 600);
    theme->applyTo(&quickWindow);
    auto* screen = new DesktopLockedView(quick, &quickWindow);
    screen->resize(quickWindow.size());
    quickWindow.show();
    ASSERT_TRUE(test::awaitUntil([screen] { return screen->isReady(); }));
    ASSERT_TRUE(screen->passwordField()->isVisible());

    screen->passwordField()->lineEdit()->setText(QStringLiteral("wrong password"));
    QTest::keyClick(screen->passwordField()->lineEdit(), Qt::Key_Return);
    ASSERT_TRUE(test::awaitUntil([screen] { return screen->errorText()->isVisible(); }));
    screen->passwordField()->lineEdit()->setText(kPassword);
    QTest::keyClick(screen->passwordField()->lineEdit(), Qt::Key_Return);
    ASSERT_TRUE(test::awaitUntil([&quickViews] { return quickViews == 1; }));
    EXPECT_FALSE(lockState->isLocked());
    EXPECT_FALSE(storedOptions().appIsLocked);

    // The typed text goes only into the verify requests; no answer carries the password or its verifier.
    for (const Message& message : messages) {
        SCOPED_TRACE(message.method.toStdString());
        EXPECT_EQ(message.answer.find(kPassword.toStdString()), std::string::npos);
        EXPECT_EQ(message.answer.find(verifier.toStdString()), std::string::npos);
        EXPECT_EQ(message.arguments.find(verifier.toStdString()), std::string::npos);
        if (message.method != QStringLiteral("verifyApplicationPassword")) {
            EXPECT_EQ(message.arguments.find(kPassword.toStdString()), std::string::npos);
        }
    }
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(),
                            [](const Message& m) { return m.method == QStringLiteral("unlockApp"); }));
}

}  // namespace
}  // namespace tessary
