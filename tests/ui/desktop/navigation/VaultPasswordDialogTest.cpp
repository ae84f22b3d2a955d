#include "core/i18n/Localizations.h"
#include "core/i18n/Translate.h"
#include "core/state/navigation/DesktopMainNavigationController.h"
#include "support/Await.h"
#include "support/FakeScheduler.h"
#include "support/Screenshots.h"
#include "support/draevo/DraevoWorld.h"
#include "ui/desktop/navigation/DesktopVaultPasswordDialog.h"
#include "ui/kit/DialogHost.h"
#include "ui/kit/TextFieldTile.h"
#include "ui/kit/Theme.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace tessary {
namespace {

// A window with the vault password form over it; the password goes to the Draevo stand-in.
class VaultPasswordDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto english = std::make_shared<i18n::Localizations>();
        english->load(QStringLiteral("en"), QStringLiteral("US"));
        i18n::setActiveLocalizations(english);
        world.signIn();
        world.standIn.addVault("b", "Beta");
        world.standIn.setVaultPassword("b", "open sesame");
        vault.id = QStringLiteral("b");
        vault.name = QStringLiteral("Beta");
        state::DesktopMainNavigationController::Dependencies deps;
        deps.vaultLogin = [this](const QString& id, const QString& password) {
            return world.vaults->login(id, password);
        };
        controller = std::make_unique<state::DesktopMainNavigationController>(deps);
        window = std::make_unique<QWidget>();
        window->resize(900, 600);
        theme = std::make_unique<kit::Theme>(kit::ThemeMode::Light);
        theme->applyTo(window.get());
        window->show();
        result = showVaultPasswordDialog(window.get(), *controller, vault, &clock);
        dialog = window->findChild<DesktopVaultPasswordDialog*>();
        if (!dialog)
            dialog = kit::DialogHost::of(window.get()).top()->findChild<DesktopVaultPasswordDialog*>();
    }
    void TearDown() override {
        kit::DialogHost::of(window.get()).close();
        window.reset();
        i18n::setActiveLocalizations(nullptr);
    }
    void type(const QString& text) { dialog->field()->lineEdit()->insert(text); }
    void shoot(const QString& name) {
        QCoreApplication::processEvents();
        test::saveScreenshot(kit::DialogHost::of(window.get()).composite(), name);
    }

    test::DraevoWorld world;
    models::DraevoVault vault;
    test::FakeScheduler clock;
    std::unique_ptr<state::DesktopMainNavigationController> controller;
    std::unique_ptr<kit::Theme> theme;
    std::unique_ptr<QWidget> window;
    QFuture<bool> result;
    DesktopVaultPasswordDialog* dialog = nullptr;
};

TEST_F(VaultPasswordDialogTest, OpensEmptyWithOkDisabledUntilSomethingIsTyped) {
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(DesktopVaultPasswordDialog::title(vault), "Vault login (Beta)");
    EXPECT_FALSE(dialog->okButton()->isEnabled());
    EXPECT_TRUE(dialog->errorLabel()->isHidden());
    type("x");
    EXPECT_TRUE(dialog->okButton()->isEnabled());
    EXPECT_FALSE(controller->isMasterPasswordEmpty());
    dialog->field()->lineEdit()->clear();
    EXPECT_FALSE(dialog->okButton()->isEnabled());
}

TEST_F(VaultPasswordDialogTest, AWrongPasswordKeepsTheFormOpenThenTheRightOneOpensTheVault) {
    type("guess");
    dialog->okButton()->click();
    ASSERT_TRUE(test::awaitUntil([&] { return controller->isVaultPasswordInvalid(); }));
    EXPECT_FALSE(result.isFinished());
    EXPECT_FALSE(dialog->errorLabel()->isHidden());
    EXPECT_EQ(dialog->errorLabel()->text(), "The password is invalid");
    EXPECT_TRUE(dialog->field()->text().isEmpty());
    EXPECT_TRUE(controller->vaultPasswordText().isEmpty());
    shoot("vault-password-dialog");

    type("open sesame");
    EXPECT_TRUE(dialog->errorLabel()->isHidden());
    dialog->okButton()->click();
    EXPECT_EQ(test::await(result), true);
    EXPECT_EQ(world.standIn.vaultLogins, 2);
}

TEST_F(VaultPasswordDialogTest, CancelAnswersNotOpenedWithoutAsking) {
    type("open sesame");
    dialog->findChild<QPushButton*>("vaultPasswordCancel")->click();
    EXPECT_EQ(test::await(result), false);
    EXPECT_EQ(world.standIn.vaultLogins, 0);
    EXPECT_TRUE(controller->vaultPasswordText().isEmpty());
}

TEST_F(VaultPasswordDialogTest, EnterIsDebouncedIntoOneAttempt) {
    type("open sesame");
    QTest::keyClick(dialog->field()->lineEdit(), Qt::Key_Return);
    clock.advance(100);
    QTest::keyClick(dialog->field()->lineEdit(), Qt::Key_Enter);
    clock.advance(199);
    EXPECT_EQ(world.standIn.vaultLogins, 0);
    clock.advance(1);
    EXPECT_EQ(test::await(result), true);
    EXPECT_EQ(world.standIn.vaultLogins, 1);
}

}  // namespace
}  // namespace tessary
