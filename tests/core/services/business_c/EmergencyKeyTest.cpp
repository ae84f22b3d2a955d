#include "FileFixture.h"
#include "core/crypto/CryptoUtils.h"
#include "core/host/PreferenceService.h"
#include "core/i18n/Translate.h"
#include "core/services/business/EmergencyKeyNotifier.h"
#include "core/services/business/EmergencyKitDocument.h"
#include "core/services/business/SetupService.h"
#include "support/Await.h"

#include <QElapsedTimer>
#include <QPromise>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tessary::test {
namespace {

using services::EmergencyKey;
using services::EmergencyKitDocument;
using services::SetupService;

struct EmergencyKeyTest : FileFixture, ::testing::Test {
    EmergencyKeyTest()
        : setupRoutes(addSetupRoutes(world.kestrin)),
          setup(context, seams()),
          notifications(context),
          notifier(context, setup, notifications) {
        setup.setKeySource([this] { return emergencyKey; });
        user = models::AuthenticatedUser::fromJson(world.kestrin.currentUser);
    }

    QString kitPath() const {
        return QDir(downloads.path())
            .filePath(QStringLiteral("EmergencyKit_") + world.kestrin.address() + QStringLiteral(".pdf"));
    }

    int setupRequests() const {
        int count = 0;
        for (const auto& request : world.kestrin.requests())
            count += request.path.startsWith(QStringLiteral("/api/setup")) ? 1 : 0;
        return count;
    }

    QByteArray emergencyKey = CryptoUtils::generateKey(32);
    std::shared_ptr<StoredSetup> setupRoutes;
    SetupService setup;
    services::EmergencyNotificationService notifications;
    services::EmergencyKeyNotifier notifier;
    models::AuthenticatedUser user;
};

TEST_F(EmergencyKeyTest, AResetStoresTheCompanyKeyUnderTheNewKeyAndSavesTheKit) {
    const auto saved = await(setup.resetEmergencyKey(std::nullopt, world.space, user));
    EXPECT_EQ(saved, true);

    ASSERT_TRUE(setupRoutes->encryptedEmergencyKey);
    EXPECT_EQ(CryptoUtils::decryptBase64(*setupRoutes->encryptedEmergencyKey, emergencyKey), world.kestrin.companyKey);
    const QByteArray pdf = read(kitPath());
    EXPECT_TRUE(pdf.startsWith("%PDF-")) << pdf.left(20).toStdString();
    EXPECT_EQ(skips, (QList<bool>{true, false}));
    EXPECT_TRUE(test::awaitUntil([this] { return !setupRoutes->reminderQueries.isEmpty(); }));
    EXPECT_EQ(setupRoutes->reminderQueries, QList<QString>{QStringLiteral("false")});

    const QString typed = QString::fromLatin1(emergencyKey.toBase64());
    EXPECT_EQ(await(setup.testEmergencyKey(*setupRoutes->encryptedEmergencyKey, typed)), true);
}

TEST_F(EmergencyKeyTest, AResetSendsNothingWithoutAWholeCompanyKeyOrAPickedFolder) {
    struct Case {
        const char* name;
        bool cancel;
        QByteArray companyKey;
    };
    const QList<Case> cases{{"cancelled picker", true, world.kestrin.companyKey},
                            {"short company key", false, CryptoUtils::generateKey(16)}};
    for (const Case& c : cases) {
        picked = c.cancel ? std::nullopt : std::optional<QString>(downloads.path());
        world.host->secureStorage.write(PreferenceService::companyKeyName(*world.space.id),
                                        QString::fromLatin1(c.companyKey.toBase64()));
        skips.clear();
        world.kestrin.clearRequests();
        EXPECT_EQ(await(setup.resetEmergencyKey(std::nullopt, world.space, user)), false) << c.name;
        EXPECT_EQ(setupRequests(), 0) << c.name;
        EXPECT_EQ(skips, (QList<bool>{true, false})) << c.name;
        EXPECT_FALSE(QFileInfo::exists(kitPath())) << c.name;
    }
    picks = 0;
    EXPECT_EQ(await(setup.resetEmergencyKey(std::nullopt, std::nullopt, std::nullopt)), false);
    EXPECT_EQ(picks, 0);
}

TEST_F(EmergencyKeyTest, ARefusedResetWritesNoKitAndAnUnreadableVersionStillDoes) {
    setupRoutes->resetStatus = 403;
    EXPECT_EQ(await(setup.resetEmergencyKey(std::nullopt, world.space, user)), false);
    EXPECT_FALSE(QFileInfo::exists(kitPath()));

    setupRoutes->resetStatus = 200;
    setupRoutes->versionAnswer = "\"next\"";
    EXPECT_EQ(await(setup.resetEmergencyKey(std::nullopt, world.space, user)), true);
    EXPECT_TRUE(QFileInfo::exists(kitPath()));
}

TEST(EmergencyKeyCheck, OnlyTheRightKeyUnlocksTheCompanyKey) {
    const QByteArray companyKey = CryptoUtils::generateKey(32);
    const QByteArray key = CryptoUtils::generateKey(32);
    const QString encrypted = *CryptoUtils::encryptToBase64(companyKey, key);
    const QString text = QString::fromLatin1(key.toBase64());
    struct Case {
        QString typed;
        bool valid;
    };
    const QList<Case> cases{{text, true},
                            {QStringLiteral("  ") + text.left(20) + QStringLiteral("\n") + text.mid(20), true},
                            {QString::fromLatin1(CryptoUtils::generateKey(32).toBase64()), false},
                            {QStringLiteral("not base64 at all!"), false},
                            {QString(), false}};
    for (const Case& c : cases)
        EXPECT_EQ(SetupService::checkEmergencyKey(encrypted, c.typed, companyKey), c.valid) << c.typed.toStdString();
    EXPECT_FALSE(SetupService::checkEmergencyKey(encrypted, text, CryptoUtils::generateKey(32)));
    EXPECT_FALSE(SetupService::checkEmergencyKey(QStringLiteral("garbage"), text, companyKey));
}

TEST(EmergencyKit, TheKitShowsTheKeyVersionAddressAndAccountEscaped) {
    services::EmergencyKitContent content{QStringLiteral("acme.example<b>"), QString(), QStringLiteral("KEY+/="), false,
                                          std::nullopt};
    const QString html = EmergencyKitDocument::bodyHtml(content);
    EXPECT_TRUE(html.contains(QStringLiteral(" Version 1<"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("KEY+/=")));
    EXPECT_TRUE(html.contains(QStringLiteral("https://acme.example&lt;b&gt;")));
    EXPECT_FALSE(html.contains(QStringLiteral("<b>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<a href=\"\"")));  // no e-mail: an empty account line

    content.version = 7;
    content.email = QStringLiteral("ada@example.test");
    content.isPersonal = true;
    const QString personal = EmergencyKitDocument::bodyHtml(content);
    EXPECT_TRUE(personal.contains(QStringLiteral(" Version 7<")));
    EXPECT_TRUE(personal.contains(QStringLiteral(">ada@example.test<")));
    EXPECT_EQ(EmergencyKitDocument::fileName(QStringLiteral("acme.example")),
              QStringLiteral("EmergencyKit_acme.example.pdf"));
    const QByteArray pdf = EmergencyKitDocument::render(content);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.contains("/URI"));  // the address and the account are links

    auto english = std::make_shared<i18n::Localizations>();
    english->load(QStringLiteral("en"), QStringLiteral("US"));
    i18n::setActiveLocalizations(english);
    content.emergencyKey = QString::fromLatin1(CryptoUtils::generateKey(32).toBase64());
    const auto pages = EmergencyKitDocument::renderImages(content, {}, 2.0);
    i18n::setActiveLocalizations(nullptr);
    const QString folder = qEnvironmentVariable("TESSARY_SCREENSHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        for (qsizetype i = 0; i < pages.size(); ++i)
            pages[i].save(QDir(folder).filePath(QStringLiteral("emergency-kit-%1.png").arg(i + 1)));
    }
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages.first().size(), QSize(1191, 1684));
}

TEST_F(EmergencyKeyTest, ResetDetailsSetUpAndRemindersTalkToTheInstance) {
    setupRoutes->encryptedEmergencyKey = QStringLiteral("c2VjcmV0");
    setupRoutes->version = 3;
    const auto details = await(setup.getEmergencyReset());
    ASSERT_TRUE(details && *details);
    EXPECT_EQ((*details)->encryptedEmergencyKey, QStringLiteral("c2VjcmV0"));
    EXPECT_EQ((*details)->emergencyKeyVersion, 3);

    models::SetupRequest request;
    request.defaultVaultName = QStringLiteral("Default");
    const auto signedIn = await(setup.postSetup(request));
    ASSERT_TRUE(signedIn && *signedIn);
    EXPECT_EQ((*signedIn)->id, QStringLiteral("user-1"));
    EXPECT_EQ(setupRoutes->setupRequests.last()["defaultVaultName"], "Default");

    const auto settings = await(notifications.resetEmergencyKeyNotifications(true));
    ASSERT_TRUE(settings && *settings);
    EXPECT_TRUE((*settings)->kestrinNotification->nextEmergencyKeyNotification.has_value());
    EXPECT_EQ(setupRoutes->reminderQueries, QList<QString>{QStringLiteral("true")});
    const auto& sent = world.kestrin.requests().last();
    EXPECT_EQ(sent.method, "PUT");
    EXPECT_TRUE(sent.body.isEmpty());
}

TEST_F(EmergencyKeyTest, TheStateChangesOneMemberAtATimeAndReadsAsText) {
    EXPECT_EQ(notifier.state().toString(), QStringLiteral("EmergencyKey(emergencyKeyVersion: null, "
                                                          "encryptedEmergencyKey: null, isKeyValid: null, "
                                                          "isLoading: false)"));
    QSignalSpy changes(&notifier, &services::EmergencyKeyNotifier::changed);
    notifier.initEmergencyKey(4, QStringLiteral("abc"));
    notifier.setIsKeyValid(false);
    notifier.setIsKeyValid(false);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(notifier.state().toString(), QStringLiteral("EmergencyKey(emergencyKeyVersion: 4, "
                                                          "encryptedEmergencyKey: abc, isKeyValid: false, "
                                                          "isLoading: false)"));
    // Setting the key keeps a test result already recorded.
    notifier.setIsKeyValid(true);
    notifier.initEmergencyKey(5, QStringLiteral("def"));
    EXPECT_EQ(notifier.state(), (EmergencyKey{5, QStringLiteral("def"), true, false}));
    notifier.build();
    EXPECT_EQ(notifier.state(), EmergencyKey());
    EXPECT_EQ(changes.count(), 5);
}

TEST_F(EmergencyKeyTest, OneResetRunsAtATimeAndOnlyAFailureEndsLoading) {
    QPromise<std::optional<QString>> picker;
    services::FileSeams slow = seams();
    slow.pickFolder = [&picker](const QString&) { return picker.future(); };
    SetupService slowSetup(context, slow);
    services::EmergencyKeyNotifier guarded(context, slowSetup, notifications);
    picker.start();

    auto first = guarded.resetEmergencyKey();
    EXPECT_TRUE(guarded.state().isLoading);
    EXPECT_EQ(await(guarded.resetEmergencyKey()), false);
    EXPECT_EQ(await(guarded.resetEmergencyKeyNotifications(true)), false);
    picker.addResult(std::nullopt);
    picker.finish();
    EXPECT_EQ(await(first), false);
    EXPECT_FALSE(guarded.state().isLoading);

    context.setCachedUser(*world.space.id, user);
    EXPECT_EQ(await(notifier.resetEmergencyKey()), true);
    EXPECT_TRUE(notifier.state().isLoading);
}

TEST_F(EmergencyKeyTest, AnAcceptedReminderHandsOnTheSettingsAndARefusedOneEndsLoading) {
    QString told;
    notifier.settingsChanged = [&told](const QString& spaceId, const models::SystemSettings&) { told = spaceId; };
    setupRoutes->reminderStatus = 500;
    EXPECT_EQ(await(notifier.resetEmergencyKeyNotifications(false)), false);
    EXPECT_FALSE(notifier.state().isLoading);
    EXPECT_TRUE(told.isEmpty());

    setupRoutes->reminderStatus = 200;
    EXPECT_EQ(await(notifier.resetEmergencyKeyNotifications(true)), true);
    EXPECT_TRUE(notifier.state().isLoading);
    EXPECT_EQ(told, *world.space.id);
    ASSERT_TRUE(context.cachedSettings(*world.space.id));
    EXPECT_TRUE(context.cachedSettings(*world.space.id)->kestrinNotification->nextEmergencyKeyNotification);
}

TEST_F(EmergencyKeyTest, AKeyTestIsRecordedInTheState) {
    const QString encrypted = *CryptoUtils::encryptToBase64(world.kestrin.companyKey, emergencyKey);
    notifier.initEmergencyKey(2, encrypted);
    EXPECT_EQ(await(notifier.validateKey(QStringLiteral("wrong"))), false);
    EXPECT_EQ(notifier.state().isKeyValid, false);
    EXPECT_EQ(await(notifier.validateKey(QString::fromLatin1(emergencyKey.toBase64()))), true);
    EXPECT_EQ(notifier.state().isKeyValid, true);
}

}  // namespace
}  // namespace tessary::test

namespace tessary::test {
namespace {

models::SystemSettings settingsBy(const QString& creator, const std::optional<QString>& next) {
    Json json = Json::object();
    json["audit"] = Json{{"createdBy", creator.toStdString()}};
    json["kestrinNotification"] = Json::object();
    if (next)
        json["kestrinNotification"]["nextEmergencyKeyNotification"] = next->toStdString();
    return models::SystemSettings::fromJson(json);
}

TEST(EmergencyKeyReminder, DueOnlyOnlineForTheSettingsCreatorOnceTheDateHasPassed) {
    const QDateTime now = QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);
    models::AuthenticatedUser user;
    user.id = QStringLiteral("user-1");
    struct Case {
        const char* name;
        QString creator;
        std::optional<QString> next;
        bool online;
        bool due;
    };
    const QList<Case> cases{
        {"due", QStringLiteral("user-1"), QStringLiteral("2026-05-31T00:00:00Z"), true, true},
        {"offline", QStringLiteral("user-1"), QStringLiteral("2026-05-31T00:00:00Z"), false, false},
        {"another creator", QStringLiteral("user-2"), QStringLiteral("2026-05-31T00:00:00Z"), true, false},
        {"not yet", QStringLiteral("user-1"), QStringLiteral("2026-06-02T00:00:00Z"), true, false},
        {"no date", QStringLiteral("user-1"), std::nullopt, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(services::EmergencyKeyNotifier::isReminderDue(settingsBy(c.creator, c.next), user, c.online, now),
                  c.due)
            << c.name;
    EXPECT_FALSE(services::EmergencyKeyNotifier::isReminderDue(std::nullopt, user, true, now));
    EXPECT_FALSE(services::EmergencyKeyNotifier::isReminderDue(
        settingsBy(QStringLiteral("user-1"), QStringLiteral("2026-05-31T00:00:00Z")), std::nullopt, true, now));
}

TEST_F(EmergencyKeyTest, ASpaceLoadTakesTheResetDetailsWhenTheReminderIsDue) {
    context.setCachedUser(*world.space.id, user);
    context.setCachedSettings(*world.space.id,
                              settingsBy(QStringLiteral("user-1"), QStringLiteral("2020-01-01T00:00:00Z")));
    setupRoutes->version = 5;
    EXPECT_EQ(await(notifier.loadForCurrentSpace()), false);  // the instance holds no key yet
    EXPECT_EQ(notifier.state(), EmergencyKey());

    setupRoutes->encryptedEmergencyKey = QStringLiteral("ZW5jcnlwdGVk");
    EXPECT_EQ(await(notifier.loadForCurrentSpace()), true);
    EXPECT_EQ(notifier.state().emergencyKeyVersion, 5);
    EXPECT_EQ(notifier.state().encryptedEmergencyKey, QStringLiteral("ZW5jcnlwdGVk"));

    notifier.build();
    world.kestrin.clearRequests();
    world.offline = true;
    EXPECT_EQ(await(notifier.loadForCurrentSpace()), false);
    EXPECT_TRUE(world.kestrin.requests().isEmpty());
}

}  // namespace
}  // namespace tessary::test
