#include "core/i18n/Localizations.h"
#include "core/i18n/Translate.h"
#include "core/net/HttpTransport.h"
#include "support/Await.h"
#include "support/Screenshots.h"
#include "support/business/IdentityStandIn.h"
#include "support/business/KestrinStandIn.h"
#include "ui/desktop/pending/DesktopKestrinDeployingView.h"
#include "ui/desktop/pending/DesktopPendingView.h"
#include "ui/desktop/pending/KestrinDeployingPoll.h"
#include "ui/kit/Theme.h"

#include <QApplication>
#include <QLabel>
#include <QPromise>
#include <QPushButton>
#include <QStackedWidget>

#include <gtest/gtest.h>

using namespace tessary;

namespace {

// The English texts, so the screenshots read as the user sees them.
class EnglishTexts : public ::testing::Environment {
public:
    void SetUp() override {
        auto english = std::make_shared<i18n::Localizations>();
        english->load(QStringLiteral("en"), QStringLiteral("US"));
        i18n::setActiveLocalizations(english);
    }
    void TearDown() override { i18n::setActiveLocalizations(nullptr); }
};
const auto* const kEnglish = ::testing::AddGlobalTestEnvironment(new EnglishTexts);

struct SignInAddressCase {
    std::optional<QString> subdomainUrl;
    QString expected;
};

TEST(DeployingSignInAddress, TheSchemeGoesWhateverItsLetterCase) {
    const SignInAddressCase cases[] = {
        {QStringLiteral("https://acme.kestrin.example"), QStringLiteral("acme.kestrin.example")},
        {QStringLiteral("http://acme.kestrin.example"), QStringLiteral("acme.kestrin.example")},
        {QStringLiteral("HTTPS://acme.kestrin.example"), QStringLiteral("acme.kestrin.example")},
        {QStringLiteral("Https://acme.kestrin.example/https://x"), QStringLiteral("acme.kestrin.example/https://x")},
        {QStringLiteral("acme.kestrin.example"), QStringLiteral("acme.kestrin.example")},
        {std::nullopt, QString()},
    };
    for (const SignInAddressCase& c : cases)
        EXPECT_EQ(DesktopKestrinDeployingView::signInAddress(c.subdomainUrl), c.expected)
            << c.subdomainUrl.value_or(QStringLiteral("(none)")).toStdString();
}

TEST(DeployingPoll, ReadyAnswersNeedStatus200AndAnIdOtherThanTheDeployingOne) {
    const struct {
        int status;
        const char* body;
        bool ready;
    } cases[] = {
        {200, R"({"kestrinId":"00000000-0000-0000-0000-000000000000"})", false},
        {200, R"({"kestrinId":"5b2c1f0e-8f1a-4c55-9d1e-2a7b3c4d5e6f"})", true},
        {200, R"({"status":"up"})", true},
        {503, R"({"kestrinId":"5b2c1f0e-8f1a-4c55-9d1e-2a7b3c4d5e6f"})", false},
        {200, "not json", false},
        {500, "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KestrinDeployingPoll::isReadyAnswer(c.status, QByteArray(c.body)), c.ready) << c.status << c.body;
    EXPECT_EQ(KestrinDeployingPoll::healthUrlOf(QStringLiteral("https://127.0.0.1:4443/"),
                                                QStringLiteral("acme.kestrin.example")),
              QUrl(QStringLiteral("https://127.0.0.1:4443/acme/api/healthz")));
}

// A deploying space whose health check is the Kestrin stand-in.
struct DeployingFixture : ::testing::Test {
    DeployingFixture() {
        space.id = QStringLiteral("new-space");
        space.email = QStringLiteral("owner@acme.example");
        space.url = QStringLiteral("acme.kestrin.example");
        space.name = QStringLiteral("Acme");
        space.status = 2;
        space.subdomainUrl = kestrin.baseUrl().toString();
    }
    int healthRequests() const {
        int count = 0;
        for (const auto& request : kestrin.requests())
            if (request.path == QStringLiteral("/acme/api/healthz"))
                ++count;
        return count;
    }

    test::IdentityStandIn identity;
    test::KestrinStandIn kestrin{identity};
    net::HttpTransport transport;
    BusinessApplication space;
};

TEST_F(DeployingFixture, WaitsWhileTheIdIsAllZeroAndStopsOnceReady) {
    DesktopKestrinDeployingView view(space, transport, {});
    EXPECT_EQ(view.shownPage(), QString()) << "nothing before the first answer";
    ASSERT_TRUE(view.poll());
    ASSERT_TRUE(test::awaitUntil([&] { return view.poll()->ready().has_value(); }));
    EXPECT_EQ(view.shownPage(), QStringLiteral("kestrinReadyFalse"));
    EXPECT_TRUE(view.poll()->isPolling());
    EXPECT_EQ(healthRequests(), 1);

    // The stand-in fails: still waiting.
    kestrin.deployingHealthStatus = 503;
    view.poll()->checkOnce();
    ASSERT_TRUE(test::awaitUntil([&] { return healthRequests() == 2; }));
    QApplication::processEvents();
    EXPECT_EQ(view.shownPage(), QStringLiteral("kestrinReadyFalse"));
    EXPECT_TRUE(view.poll()->isPolling());

    kestrin.deployingHealthStatus = 200;
    kestrin.deployingKestrinId = QStringLiteral("5b2c1f0e-8f1a-4c55-9d1e-2a7b3c4d5e6f");
    view.poll()->checkOnce();
    ASSERT_TRUE(test::awaitUntil([&] { return view.poll()->ready() == true; }));
    EXPECT_EQ(view.shownPage(), QStringLiteral("kestrinReadyTrue"));
    EXPECT_FALSE(view.poll()->isPolling()) << "the first ready answer stops the timer";
}

TEST_F(DeployingFixture, ARecordThatIsNotDeployingNeverPolls) {
    space.status = 1;
    DesktopKestrinDeployingView view(space, transport, {});
    EXPECT_FALSE(view.poll());
    QApplication::processEvents();
    EXPECT_EQ(view.shownPage(), QString());
    EXPECT_EQ(healthRequests(), 0);
}

TEST_F(DeployingFixture, TheCarouselStartsWithTheEmergencyKitAndWrapsAround) {
    DesktopKestrinDeployingView view(space, transport, {});
    ASSERT_TRUE(view.carousel());
    EXPECT_EQ(view.carousel()->currentWidget()->objectName(), QStringLiteral("firstaid"));
    view.advanceCarousel();
    EXPECT_EQ(view.carousel()->currentWidget()->objectName(), QStringLiteral("glossary"));
    view.advanceCarousel();
    EXPECT_EQ(view.carousel()->currentWidget()->objectName(), QStringLiteral("firstaid"));
}

TEST_F(DeployingFixture, TheReadyCardSignsInToTheNewInstanceAndSwitchesOnSuccessOnly) {
    space.subdomainUrl = QStringLiteral("HTTPS://acme.kestrin.example");
    QStringList calls;
    bool result = false;
    int succeeded = 0;
    DesktopKestrinDeployingView::Hooks hooks;
    hooks.signIn = [&](const QString& email, const QString& address, const QString& id) {
        calls.append(email + QLatin1Char('|') + address + QLatin1Char('|') + id);
        QPromise<bool> promise;
        promise.start();
        promise.addResult(result);
        promise.finish();
        return promise.future();
    };
    hooks.connectionSucceeded = [&] { ++succeeded; };
    DesktopKestrinDeployingView view(space, transport, hooks);
    view.loginButton()->click();
    QApplication::processEvents();
    EXPECT_EQ(calls, QStringList{QStringLiteral("owner@acme.example|acme.kestrin.example|new-space")});
    EXPECT_EQ(succeeded, 0) << "a failed sign-in leaves the card";
    result = true;
    view.loginButton()->click();
    ASSERT_TRUE(test::awaitUntil([&] { return succeeded == 1; }));
}

TEST_F(DeployingFixture, Screenshots) {
    DesktopKestrinDeployingView view(space, transport, {});
    kit::Theme::application().applyTo(&view);
    view.resize(1000, 640);
    view.show();
    ASSERT_TRUE(test::awaitUntil([&] { return view.poll()->ready().has_value(); }));
    QApplication::processEvents();
    test::saveScreenshot(view, QStringLiteral("deploying-waiting"));
    kestrin.deployingKestrinId = QStringLiteral("5b2c1f0e-8f1a-4c55-9d1e-2a7b3c4d5e6f");
    view.poll()->checkOnce();
    ASSERT_TRUE(test::awaitUntil([&] { return view.poll()->ready() == true; }));
    QApplication::processEvents();
    test::saveScreenshot(view, QStringLiteral("deploying-ready"));
}

struct PendingCase {
    const char* name;
    DesktopPendingView::Record record;
    QString expectedName;
    QString expectedAddress;
};

BusinessApplication pendingKestrin(std::optional<QString> url) {
    BusinessApplication space;
    space.id = QStringLiteral("k");
    space.url = std::move(url);
    space.status = 1;
    return space;
}

DraevoApplication pendingDraevo(std::optional<QString> name, std::optional<QString> url) {
    DraevoApplication space;
    space.id = QStringLiteral("d");
    space.serverName = std::move(name);
    space.serverUrl = std::move(url);
    space.status = 1;
    return space;
}

TEST(DesktopPendingView, NamesAndAddressesFallBackForMissingValues) {
    const PendingCase cases[] = {
        {"Kestrin", pendingKestrin(QStringLiteral("acme.kestrin.example")), "Kestrin Business", "acme.kestrin.example"},
        {"KestrinWithoutUrl", pendingKestrin(std::nullopt), "Kestrin Business", "Unknown URL"},
        {"Draevo", pendingDraevo(QStringLiteral("Vaults"), QStringLiteral("https://vaults.example")), "Vaults",
         "https://vaults.example"},
        {"DraevoWithoutNameOrUrl", pendingDraevo(std::nullopt, std::nullopt), "DRAEVO Server", "Unknown URL"},
        {"Nothing", std::monostate(), "", ""},
    };
    for (const PendingCase& c : cases) {
        SCOPED_TRACE(c.name);
        DesktopPendingView view(c.record, {});
        EXPECT_EQ(view.displayName(), c.expectedName);
        EXPECT_EQ(view.address(), c.expectedAddress);
    }
}

TEST(DesktopPendingView, ThePictureShowsOnlyWithMoreThan700Available) {
    DesktopPendingView view(pendingKestrin(QStringLiteral("acme.kestrin.example")), {});
    for (const auto& [width, picture] :
         {std::pair{1000, true}, std::pair{700, false}, std::pair{701, true}, std::pair{500, false}}) {
        view.resize(width, 500);
        view.show();
        QApplication::processEvents();
        EXPECT_EQ(view.showsPicture(), picture) << width;
        EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("velmora")) != nullptr &&
                      view.findChild<QLabel*>(QStringLiteral("velmora"))->isVisibleTo(&view),
                  picture)
            << width;
    }
}

TEST(DesktopPendingView, LogInOpensTheAddFormForItsRecord) {
    QStringList opened;
    const auto signIn = [&opened](const DesktopPendingView::Record& record) {
        if (const auto* kestrin = std::get_if<BusinessApplication>(&record))
            opened.append(QStringLiteral("kestrin:") + kestrin->id.value_or(QString()));
        else if (const auto* draevo = std::get_if<DraevoApplication>(&record))
            opened.append(QStringLiteral("draevo:") + draevo->id.value_or(QString()));
    };
    DesktopPendingView kestrinView(pendingKestrin(QStringLiteral("acme.kestrin.example")), signIn);
    kestrinView.loginButton()->click();
    DesktopPendingView draevoView(pendingDraevo(QStringLiteral("Vaults"), QStringLiteral("https://v.example")), signIn);
    draevoView.loginButton()->click();
    DesktopPendingView nothing(std::monostate(), signIn);
    nothing.loginButton()->click();
    EXPECT_EQ(opened, (QStringList{"kestrin:k", "draevo:d"}));
}

TEST(DesktopPendingView, Screenshot) {
    DesktopPendingView view(pendingKestrin(QStringLiteral("acme.kestrin.example")), {});
    kit::Theme::application().applyTo(&view);
    view.resize(1000, 600);
    view.show();
    QApplication::processEvents();
    test::saveScreenshot(view, QStringLiteral("pending-view"));
}

}  // namespace
