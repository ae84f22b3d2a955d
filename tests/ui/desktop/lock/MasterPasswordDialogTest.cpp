#include "LockFixture.h"
#include "support/Await.h"

#include "support/Screenshots.h"
#include "ui/desktop/lock/MasterPasswordDialog.h"
#include "ui/kit/DialogHost.h"
#include "ui/kit/FormFrame.h"
#include "ui/kit/Notices.h"
#include "ui/kit/TextFieldTile.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QThread>

namespace tessary {
namespace {

using models::MasterPasswordAction;

const QString kEight = QStringLiteral("abcd\u00e9fg8");
const QString kSeven = QStringLiteral("abcdef7");
const QString kOther = QStringLiteral("another password");

class MasterPasswordDialogTest : public test::LockFixture {
protected:
    void SetUp() override {
        LockFixture::SetUp();
        window = std::make_unique<QWidget>();
        window->resize(1000, 700);
        theme = std::make_unique<kit::Theme>(kit::ThemeMode::Light);
        theme->applyTo(window.get());
        window->show();
    }
    void TearDown() override {
        window.reset();
        LockFixture::TearDown();
    }
    MasterPasswordServices services() { return {*preferences, *passwords, *windowsAuth}; }
    MasterPasswordDialog* open(MasterPasswordAction action, bool account = false) {
        result = showMasterPasswordDialog(window.get(), services(), action, account);
        QCoreApplication::processEvents();
        return window->findChild<MasterPasswordDialog*>();
    }
    static void fill(kit::TextFieldTile* field, const QString& text) {
        field->lineEdit()->clear();
        field->lineEdit()->insert(text);
    }
    // Presses the dialog's main button and waits for the submit to settle.
    void submit() {
        auto* layer = kit::DialogHost::of(window.get()).top();
        ASSERT_TRUE(layer);
        QTest::keyClick(layer, Qt::Key_Return);
        test::awaitUntil([this] {
            auto* dialog = window->findChild<MasterPasswordDialog*>();
            return result.isFinished() || !dialog || dialog->isEnabled();
        });
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    bool closedWith(bool expected) {
        if (!test::awaitUntil([this] { return result.isFinished(); }))
            return false;
        return result.result() == expected;
    }
    QString stored() { return storage->read(MasterPasswordStore::key()).value_or(QString()); }

    std::unique_ptr<kit::Theme> theme;
    std::unique_ptr<QWidget> window;
    QFuture<bool> result;
};

TEST_F(MasterPasswordDialogTest, CreationChecksLengthAndConfirmation) {
    struct Case {
        const char* name;
        QString first;
        QString confirmation;
        const char* firstError;
        const char* confirmationError;
    };
    const Case cases[] = {
        {"empty", QString(), QString(), "PleaseEnterAPassword", "PleaseEnterAPassword"},
        {"seven characters", kSeven, kSeven, "PasswordMustBeAtLeatEightCharLong", ""},
        {"confirmation differs", kEight, kOther, "", "PasswordsDoesNotMatch"},
    };
    auto* dialog = open(MasterPasswordAction::Creation);
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->newField());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fill(dialog->firstField(), c.first);
        fill(dialog->confirmationField(), c.confirmation);
        submit();
        EXPECT_FALSE(result.isFinished());
        auto expected = [](const char* key) { return *key ? translate(QString::fromUtf8(key)) : QString(); };
        EXPECT_EQ(dialog->firstField()->errorText(), expected(c.firstError));
        EXPECT_EQ(dialog->confirmationField()->errorText(), expected(c.confirmationError));
        EXPECT_TRUE(stored().isEmpty());
    }
}

TEST_F(MasterPasswordDialogTest, CreationStoresAVerifierAndKeepsTheLockTimes) {
    LockingOptions before;
    before.useWindowsCredentials = true;
    before.lockWhenInactive = true;
    before.selectedInactiveTime = 3;
    before.lockWhenPause = true;
    before.selectedPauseTime = 2;
    storeOptions(before);
    auto* dialog = open(MasterPasswordAction::Creation);
    fill(dialog->firstField(), kEight);
    fill(dialog->confirmationField(), kEight);
    QCoreApplication::processEvents();
    test::saveScreenshot(kit::DialogHost::of(window.get()).composite(), QStringLiteral("master-password-create"));
    submit();
    ASSERT_TRUE(closedWith(true));
    const LockingOptions after = storedOptions();
    EXPECT_TRUE(after.usePIN);
    EXPECT_FALSE(after.useWindowsCredentials);
    EXPECT_TRUE(after.lockWhenInactive);
    EXPECT_EQ(after.selectedInactiveTime, 3);
    EXPECT_TRUE(after.lockWhenPause);
    EXPECT_EQ(after.selectedPauseTime, 2);
    // The secure storage holds a verifier, never the password text.
    EXPECT_TRUE(CryptoUtils::isPasswordVerifier(stored()));
    EXPECT_FALSE(stored().contains(kEight));
    EXPECT_TRUE(CryptoUtils::verifyPassword(stored(), kEight));
}

TEST_F(MasterPasswordDialogTest, ChangeAndRemovalNeedTheCurrentPassword) {
    struct Case {
        const char* name;
        MasterPasswordAction action;
        QString current;
        bool accepted;
    };
    const Case cases[] = {
        {"change with a wrong current password", MasterPasswordAction::Change, kOther, false},
        {"remove with a wrong current password", MasterPasswordAction::Delete, kOther, false},
        {"change with the right one", MasterPasswordAction::Change, kEight, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setPassword(kEight);
        LockingOptions options;
        options.usePIN = true;
        options.lockWhenInactive = true;
        options.selectedInactiveTime = 4;
        storeOptions(options);
        const QString verifierBefore = stored();
        auto* dialog = open(c.action);
        fill(dialog->firstField(), c.current);
        if (dialog->newField())
            fill(dialog->newField(), kOther + QStringLiteral("!"));
        if (dialog->confirmationField())
            fill(dialog->confirmationField(), kOther + QStringLiteral("!"));
        if (c.action == MasterPasswordAction::Change && c.accepted)
            test::saveScreenshot(kit::DialogHost::of(window.get()).composite(),
                                 QStringLiteral("master-password-change"));
        submit();
        if (c.accepted) {
            ASSERT_TRUE(closedWith(true));
            EXPECT_TRUE(CryptoUtils::verifyPassword(stored(), kOther + QStringLiteral("!")));
            EXPECT_FALSE(CryptoUtils::verifyPassword(stored(), kEight));
            EXPECT_EQ(storedOptions().selectedInactiveTime, 4);
        } else {
            ASSERT_TRUE(test::awaitUntil([dialog] { return !dialog->firstField()->errorText().isEmpty(); }));
            EXPECT_FALSE(result.isFinished());
            EXPECT_EQ(dialog->firstField()->errorText(), translate(QStringLiteral("InvalidPasswordEntered")));
            EXPECT_EQ(stored(), verifierBefore);
            kit::DialogHost::of(window.get()).close();
            ASSERT_TRUE(closedWith(false));
        }
        QCoreApplication::processEvents();
    }
}

TEST_F(MasterPasswordDialogTest, RemovalResetsTheInactivityAndBackgroundLocks) {
    setPassword(kEight);
    LockingOptions options;
    options.usePIN = true;
    options.lockWhenInactive = true;
    options.selectedInactiveTime = 4;
    options.lockWhenInactiveTimestamp = 123;
    options.lockWhenPause = true;
    options.selectedPauseTime = 5;
    options.promptForBiometricOnSensitive = true;
    storeOptions(options);
    auto* dialog = open(MasterPasswordAction::Delete);
    EXPECT_FALSE(dialog->confirmationField());
    fill(dialog->firstField(), kEight);
    submit();
    ASSERT_TRUE(closedWith(true));
    EXPECT_FALSE(storage->containsKey(MasterPasswordStore::key()));
    LockingOptions expected;
    EXPECT_EQ(storedOptions(), expected);
}

TEST_F(MasterPasswordDialogTest, CancelChangesNothing) {
    auto* dialog = open(MasterPasswordAction::Creation);
    fill(dialog->firstField(), kEight);
    fill(dialog->confirmationField(), kEight);
    auto* buttons = kit::DialogHost::of(window.get()).top()->findChild<kit::FormButtons*>();
    ASSERT_TRUE(buttons);
    EXPECT_EQ(buttons->closeButton()->text(), translate(QStringLiteral("lblCancel")));
    buttons->closeButton()->click();
    ASSERT_TRUE(closedWith(false));
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_FALSE(preferences->contains(QStringLiteral("lockingOptions")));
}

TEST_F(MasterPasswordDialogTest, AccountPasswordModeOnlyAnswers) {
    if (!pamAvailable())
        GTEST_SKIP() << "PAM's test double is not preloaded";
    auto* dialog = open(MasterPasswordAction::Creation, true);
    EXPECT_FALSE(dialog->confirmationField());
    fill(dialog->firstField(), QStringLiteral("short"));  // any length passes the form
    submit();
    ASSERT_TRUE(test::awaitUntil([this] { return kit::Notices::current(window.get()) != nullptr; }));
    EXPECT_FALSE(result.isFinished());
    fill(dialog->firstField(), test::kAccountPassword);
    submit();
    ASSERT_TRUE(closedWith(true));
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_FALSE(preferences->contains(QStringLiteral("lockingOptions")));
}

TEST_F(MasterPasswordDialogTest, AnEarlierPlainValueIsCheckedOnceAndReplaced) {
    storage->write(MasterPasswordStore::key(), kEight);
    auto wrong = passwords->verify(kOther);
    ASSERT_TRUE(test::awaitUntil([&wrong] { return wrong.isFinished(); }));
    EXPECT_FALSE(wrong.result());
    EXPECT_EQ(stored(), kEight);
    auto right = passwords->verify(kEight);
    ASSERT_TRUE(test::awaitUntil([&right] { return right.isFinished(); }));
    EXPECT_TRUE(right.result());
    EXPECT_TRUE(CryptoUtils::isPasswordVerifier(stored()));
    EXPECT_TRUE(passwords->verifyBlocking(kEight));
}

}  // namespace
}  // namespace tessary
