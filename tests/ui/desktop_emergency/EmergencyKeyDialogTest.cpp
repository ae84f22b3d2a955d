#include "../../core/services/business_c/FileFixture.h"
#include "core/crypto/CryptoUtils.h"
#include "core/i18n/Translate.h"
#include "core/services/business/EmergencyKeyNotifier.h"
#include "core/services/business/SetupService.h"
#include "support/Await.h"
#include "support/Screenshots.h"
#include "ui/desktop/emergency/BusinessDialogEmergencyKey.h"
#include "ui/desktop/emergency/EmergencyKeyBottomBar.h"
#include "ui/desktop/emergency/ValidateEmergencyKeyPage.h"
#include "ui/kit/DialogHost.h"
#include "ui/kit/Feedback.h"
#include "ui/kit/Theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QPromise>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tessary::test {
namespace {

using kit::DialogTile;
using ui::BusinessDialogEmergencyKey;

struct EmergencyKeyDialogTest : FileFixture, ::testing::Test {
    EmergencyKeyDialogTest()
        : setupRoutes(addSetupRoutes(world.kestrin)),
          setup(context, seams()),
          notifications(context),
          notifier(context, setup, notifications) {
        auto english = std::make_shared<i18n::Localizations>();
        english->load(QStringLiteral("en"), QStringLiteral("US"));
        i18n::setActiveLocalizations(english);
        window = std::make_unique<QWidget>();
        window->resize(1100, 800);
        theme = std::make_unique<kit::Theme>(kit::ThemeMode::Light);
        theme->applyTo(window.get());
        window->show();
        context.setCachedUser(*world.space.id, models::AuthenticatedUser::fromJson(world.kestrin.currentUser));
        notifier.initEmergencyKey(3, *CryptoUtils::encryptToBase64(world.kestrin.companyKey, emergencyKey));
    }
    ~EmergencyKeyDialogTest() override {
        window.reset();
        i18n::setActiveLocalizations(nullptr);
    }

    BusinessDialogEmergencyKey* open() {
        closed = false;
        result = ui::showEmergencyKeyDialog(window.get(), notifier, [this] { closed = true; });
        return kit::DialogHost::of(window.get()).top()->findChild<BusinessDialogEmergencyKey*>();
    }
    bool isOpen() { return kit::DialogHost::of(window.get()).isOpen(); }
    static DialogTile* tile(BusinessDialogEmergencyKey* dialog, const char* titleKey) {
        return dialog->findChild<DialogTile*>(QStringLiteral("tile_") + QString::fromLatin1(titleKey));
    }

    QByteArray emergencyKey = CryptoUtils::generateKey(32);
    std::shared_ptr<StoredSetup> setupRoutes;
    services::SetupService setup;
    services::EmergencyNotificationService notifications;
    services::EmergencyKeyNotifier notifier;
    std::unique_ptr<kit::Theme> theme;
    std::unique_ptr<QWidget> window;
    QFuture<QVariant> result;
    bool closed = false;
};

TEST_F(EmergencyKeyDialogTest, TheFirstPageOffersThreeChoicesAndRemindMeLater) {
    BusinessDialogEmergencyKey* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->currentPageId(), QStringLiteral("main"));
    EXPECT_EQ(dialog->width(), 650);
    EXPECT_TRUE(tile(dialog, "lblValidateYourEmergencyKit"));
    EXPECT_TRUE(tile(dialog, "lblGenerateANewEmergencyKit"));
    EXPECT_TRUE(tile(dialog, "lblIAlreadyHaveAValidEmergencyKit"));
    EXPECT_EQ(dialog->mainBottomBar()->buttonKeys(), QStringList{QStringLiteral("UpdateAction_RemindMeLater")});
    QCoreApplication::processEvents();
    saveScreenshot(*dialog, QStringLiteral("emergency-key-main"));

    tile(dialog, "lblValidateYourEmergencyKit")->tap();
    EXPECT_EQ(dialog->currentPageId(), QStringLiteral("validateKit"));
    EXPECT_EQ(dialog->validatePage()->findChild<QLabel*>(QStringLiteral("versionLabel"))->text(),
              QStringLiteral("Emergency code (Version 3)"));
}

TEST_F(EmergencyKeyDialogTest, TheDarkThemeDrawsTheSameSheet) {
    theme->setMode(kit::ThemeMode::Dark);
    BusinessDialogEmergencyKey* dialog = open();
    ASSERT_NE(dialog, nullptr);
    QCoreApplication::processEvents();
    saveScreenshot(*dialog, QStringLiteral("emergency-key-main-dark"));
    dialog->showPageId(QStringLiteral("validateKit"));
    notifier.setIsKeyValid(false);
    QCoreApplication::processEvents();
    saveScreenshot(*dialog, QStringLiteral("emergency-key-test-dark"));
    EXPECT_EQ(dialog->validatePage()->bottomBar()->buttonKeys(),
              (QStringList{QStringLiteral("UpdateAction_RemindMeLater"), QStringLiteral("lblGenerateNewKit")}));
}

TEST_F(EmergencyKeyDialogTest, TheValidateButtonFollowsTheField) {
    auto* page = open()->validatePage();
    QLineEdit* field = page->keyField();
    EXPECT_FALSE(page->validateButton()->isEnabled());
    QTest::keyClicks(field, QStringLiteral("a"));
    EXPECT_TRUE(page->validateButton()->isEnabled());
    field->clear();
    EXPECT_FALSE(page->validateButton()->isEnabled());
}

TEST_F(EmergencyKeyDialogTest, TheBottomBarFollowsTheLastTest) {
    BusinessDialogEmergencyKey* dialog = open();
    dialog->showPageId(QStringLiteral("validateKit"));
    auto* page = dialog->validatePage();
    EXPECT_EQ(page->bottomBar()->buttonKeys(), QStringList{QStringLiteral("lblGenerateNewKit")});

    struct Case {
        QString typed;
        bool valid;
        QStringList buttons;
        QString tooltip;
    };
    const QList<Case> cases{
        {QStringLiteral("wrong key"),
         false,
         {QStringLiteral("UpdateAction_RemindMeLater"), QStringLiteral("lblGenerateNewKit")},
         QStringLiteral("Invalid code")},
        {QString::fromLatin1(emergencyKey.toBase64()), true, {QStringLiteral("lblDone")}, QStringLiteral("Valid code")},
    };
    // The test runs through a tester this test answers, so the running state can be looked at.
    QList<std::shared_ptr<QPromise<bool>>> running;
    page->setKeyTester([this, &running](const QString& typed) {
        auto promise = std::make_shared<QPromise<bool>>();
        promise->start();
        running.append(promise);
        const bool valid = services::SetupService::checkEmergencyKey(*notifier.state().encryptedEmergencyKey, typed,
                                                                     world.kestrin.companyKey);
        promise->addResult(valid);
        return promise->future();
    });
    for (const Case& c : cases) {
        running.clear();
        page->keyField()->setText(c.typed);
        page->validateButton()->click();
        // While the test runs the button gives way to a spinner and cannot run twice.
        EXPECT_TRUE(page->isValidating());
        EXPECT_FALSE(page->validateButton()->isVisible());
        EXPECT_TRUE(page->findChild<QWidget*>(QStringLiteral("validateSpinner"))->isVisible());
        page->validateKey();
        QTest::keyClick(page->keyField(), Qt::Key_Return);
        EXPECT_EQ(running.size(), 1);
        running.first()->finish();
        ASSERT_TRUE(test::awaitUntil([page] { return !page->isValidating(); }));
        EXPECT_EQ(page->lastResult(), c.valid);
        EXPECT_EQ(notifier.state().isKeyValid, c.valid);
        EXPECT_EQ(page->bottomBar()->buttonKeys(), c.buttons);
        // Replaced buttons wait for the event loop to be deleted; none of them may still show. Only the
        // queued showing of the new buttons runs here, not the deferred deletions.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        int shown = 0;
        for (QPushButton* button : page->bottomBar()->findChildren<QPushButton*>())
            shown += button->isVisible() ? 1 : 0;
        EXPECT_EQ(shown, c.buttons.size());
        EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("resultIcon"))->toolTip(), c.tooltip);
        EXPECT_TRUE(page->validateButton()->isEnabled());
        QCoreApplication::processEvents();
        saveScreenshot(*dialog, QStringLiteral("emergency-key-test-") +
                                    (c.valid ? QStringLiteral("valid") : QStringLiteral("invalid")));
    }
}

TEST_F(EmergencyKeyDialogTest, TheKeyTestOfTheStateRecordsItsResult) {
    auto* page = open()->validatePage();
    page->keyField()->setText(QString::fromLatin1(emergencyKey.toBase64()));
    page->validateButton()->click();
    ASSERT_TRUE(test::awaitUntil([page] { return page->lastResult().has_value() && !page->isValidating(); }));
    EXPECT_EQ(page->lastResult(), true);
    EXPECT_EQ(notifier.state().isKeyValid, true);
}

TEST_F(EmergencyKeyDialogTest, DoneAndRemindMeLaterMoveTheReminderAndClose) {
    struct Case {
        bool valid;
        QString button;
        QString query;
    };
    for (const Case& c : {Case{true, QStringLiteral("lblDone"), QStringLiteral("false")},
                          Case{false, QStringLiteral("UpdateAction_RemindMeLater"), QStringLiteral("true")}}) {
        setupRoutes->reminderQueries.clear();
        BusinessDialogEmergencyKey* dialog = open();
        dialog->showPageId(QStringLiteral("validateKit"));
        notifier.setIsKeyValid(c.valid);
        auto* button =
            dialog->validatePage()->bottomBar()->findChild<QPushButton*>(QStringLiteral("button_") + c.button);
        ASSERT_NE(button, nullptr) << c.button.toStdString();
        button->click();
        ASSERT_TRUE(await(result));
        EXPECT_TRUE(closed);
        EXPECT_EQ(setupRoutes->reminderQueries, QList<QString>{c.query});
        // Closing returns the state to its start.
        EXPECT_EQ(notifier.state(), services::EmergencyKey());
        notifier.initEmergencyKey(3, QStringLiteral("key"));
    }
}

TEST_F(EmergencyKeyDialogTest, AFailedChoiceKeepsTheDialogOpenWithItsTilesUsable) {
    setupRoutes->reminderStatus = 500;
    BusinessDialogEmergencyKey* dialog = open();
    DialogTile* haveKit = tile(dialog, "lblIAlreadyHaveAValidEmergencyKit");
    haveKit->tap();
    EXPECT_TRUE(haveKit->isBusy());
    ASSERT_TRUE(test::awaitUntil([haveKit] { return !haveKit->isBusy(); }));
    EXPECT_TRUE(isOpen());
    EXPECT_FALSE(notifier.state().isLoading);

    setupRoutes->reminderStatus = 200;
    haveKit->tap();
    ASSERT_TRUE(await(result));
    EXPECT_EQ(setupRoutes->reminderQueries, (QList<QString>{QStringLiteral("false"), QStringLiteral("false")}));
}

TEST_F(EmergencyKeyDialogTest, WhileAResetRunsTheDialogCannotBeClosedOrSwitched) {
    QPromise<std::optional<QString>> picker;
    picker.start();
    services::FileSeams slow = seams();
    slow.pickFolder = [&picker](const QString&) { return picker.future(); };
    services::SetupService slowSetup(context, slow);
    slowSetup.setKeySource([this] { return emergencyKey; });
    services::EmergencyKeyNotifier slowNotifier(context, slowSetup, notifications);
    result = ui::showEmergencyKeyDialog(window.get(), slowNotifier, [this] { closed = true; });
    auto* dialog = kit::DialogHost::of(window.get()).top()->findChild<BusinessDialogEmergencyKey*>();

    DialogTile* generate = tile(dialog, "lblGenerateANewEmergencyKit");
    generate->tap();
    EXPECT_TRUE(slowNotifier.state().isLoading);
    EXPECT_TRUE(generate->isBusy());
    QCoreApplication::processEvents();
    saveScreenshot(*dialog, QStringLiteral("emergency-key-generating"));

    dialog->closeButton()->click();
    QTest::keyClick(kit::DialogHost::of(window.get()).top(), Qt::Key_Escape);
    tile(dialog, "lblValidateYourEmergencyKit")->tap();
    QCoreApplication::processEvents();
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(dialog->currentPageId(), QStringLiteral("main"));

    picker.addResult(std::optional<QString>(downloads.path()));
    picker.finish();
    ASSERT_TRUE(await(result));
    EXPECT_TRUE(closed);
    EXPECT_TRUE(QFileInfo::exists(
        QDir(downloads.path())
            .filePath(QStringLiteral("EmergencyKit_") + world.kestrin.address() + QStringLiteral(".pdf"))));
    EXPECT_EQ(CryptoUtils::decryptBase64(*setupRoutes->encryptedEmergencyKey, emergencyKey), world.kestrin.companyKey);
}

TEST_F(EmergencyKeyDialogTest, TheCloseButtonClosesWhenNothingRuns) {
    BusinessDialogEmergencyKey* dialog = open();
    dialog->closeButton()->click();
    ASSERT_TRUE(await(result));
    EXPECT_TRUE(closed);
    EXPECT_FALSE(isOpen());
}

TEST_F(EmergencyKeyDialogTest, EveryOpeningStartsWithAFreshTestPage) {
    BusinessDialogEmergencyKey* first = open();
    first->validatePage()->keyField()->setText(QStringLiteral("typed"));
    first->closeButton()->click();
    ASSERT_TRUE(await(result));
    notifier.initEmergencyKey(3, QStringLiteral("key"));
    auto* page = open()->validatePage();
    EXPECT_TRUE(page->keyField()->text().isEmpty());
    EXPECT_FALSE(page->lastResult().has_value());
    EXPECT_FALSE(page->validateButton()->isEnabled());
}

}  // namespace
}  // namespace tessary::test
