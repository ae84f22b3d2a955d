#include "ClosesLogTest.h"
#include "core/host/OpenSearch.h"
#include "core/host/PolicyManager.h"
#include "core/host/SharedPreferences.h"
#include "core/platform/PolicySource.h"
#include "support/Await.h"
#include "support/StandInServer.h"
#include "support/TestCertificate.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSslConfiguration>
#include <QTemporaryDir>

using namespace tessary;

namespace {

class NoPolicies : public PolicySource {
public:
    bool disableAnalytics = false;
    std::optional<PolicyValue> fetch(bool machine, const QString& name) const override {
        if (machine && disableAnalytics && name == QLatin1String("disableAnalytics"))
            return PolicyValue::fromText(QStringLiteral("1"));
        return std::nullopt;
    }
};

class OpenSearchTest : public tessary::test::ClosesLogTest {
protected:
    void SetUp() override {
        auto ssl = QSslConfiguration::defaultConfiguration();
        ssl.addCaCertificate(test::TestCertificate::instance().certificate);
        QSslConfiguration::setDefaultConfiguration(ssl);
        server.on("POST", QStringLiteral("/([^/]+)/_bulk"),
                  [](const test::StandInRequest&) { return test::StandInReply::json(R"({"errors":false})"); });
    }

    OpenSearch make(bool withEndpoint = true) {
        policies.loadAllPolicies();
        return OpenSearch(
            preferences, policies,
            {withEndpoint ? server.baseUrl().toString() : QString(), QStringLiteral("user"), QStringLiteral("pass")},
            queueFolder);
    }

    std::vector<Json> queued(const QString& name) {
        QFile file(queueFolder + QLatin1Char('/') + name);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const Json array = Json::parse(file.readAll().toStdString());
        return {array.begin(), array.end()};
    }

    QTemporaryDir folder;
    QString queueFolder = folder.path() + QStringLiteral("/open_search");
    SharedPreferences preferences{folder.path() + QStringLiteral("/prefs.json")};
    NoPolicies source;
    PolicyManager policies{source};
    test::StandInServer server;
};

TEST_F(OpenSearchTest, GeneralEventReadsThePreferences) {
    struct Case {
        const char* name;
        std::optional<std::int64_t> theme;
        QString languageCode, countryCode, landingPage;
        const char* expectedTheme;
        const char* expectedLanguage;
        const char* expectedLanding;
    };
    const Case cases[] = {
        {"defaults", std::nullopt, {}, {}, {}, "System", "en-US", "StartupPage"},
        {"dark, fr-CA", 1, QStringLiteral("fr"), QStringLiteral("CA"), QStringLiteral("1"), "Dark", "fr-CA",
         "LastUsed"},
        {"theme 2, language only", 2, QStringLiteral("de"), {}, QStringLiteral("7"), "System", "de", "DataSource"},
        {"light", 0, {}, {}, QStringLiteral("0"), "Light", "en-US", "StartupPage"},
    };
    auto telemetry = make();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        preferences.clear();
        if (c.theme)
            preferences.setInt(QStringLiteral("themeValue"), *c.theme);
        if (!c.languageCode.isEmpty())
            preferences.setString(QStringLiteral("languageCode"), c.languageCode);
        if (!c.countryCode.isEmpty())
            preferences.setString(QStringLiteral("countryCode"), c.countryCode);
        if (!c.landingPage.isEmpty())
            preferences.setString(QStringLiteral("startupLandingPage"), c.landingPage);
        QDir(queueFolder).removeRecursively();
        ASSERT_TRUE(telemetry.writeGeneralEvent(false));
        const auto events = queued(QStringLiteral("tessary_general_events"));
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0]["theme"], c.expectedTheme);
        EXPECT_EQ(events[0]["language"], c.expectedLanguage);
        EXPECT_EQ(events[0]["startupLandingPage"], c.expectedLanding);
        EXPECT_TRUE(events[0]["useCloudBackup"].is_null());
        EXPECT_EQ(events[0].begin().key(), "type");
    }
}

TEST_F(OpenSearchTest, DeveloperSwitchPrefixesTheQueueFiles) {
    auto telemetry = make();
    preferences.setBool(QStringLiteral("useDev"), true);
    ASSERT_TRUE(
        telemetry.writeFeatureEvent(FeatureEventType::QuickAccess, QStringLiteral("QuickAccessType.QuickAccess")));
    ASSERT_TRUE(telemetry.writeDatasourceEvent(QStringLiteral("Added"), DatasourceType::Draevo, QStringLiteral("id1")));
    ASSERT_TRUE(telemetry.writeDatasourceEvent(QStringLiteral("Added"), DatasourceType::Business, std::nullopt));
    const auto features = queued(QStringLiteral("dev-tessary_feature_events"));
    ASSERT_EQ(features.size(), 1u);
    EXPECT_EQ(features[0]["featureSubtype2"], "");
    const auto spaces = queued(QStringLiteral("dev-tessary_datasource_events"));
    ASSERT_EQ(spaces.size(), 2u);
    EXPECT_EQ(spaces[0]["type"], "Draevo");
    EXPECT_EQ(spaces[1]["datasourceId"], "");
}

TEST_F(OpenSearchTest, BulkBodiesHoldAtMostOneHundredEvents) {
    const std::vector<Json> events(250, Json{{"e", 1}});
    const auto bodies = OpenSearch::bulkBodies(events);
    ASSERT_EQ(bodies.size(), 3u);
    const std::size_t expected[] = {100, 100, 50};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(static_cast<std::size_t>(bodies[i].count('\n')), expected[i] * 2);
        EXPECT_TRUE(bodies[i].startsWith("{\"index\":{\"_id\":\""));
    }
}

TEST_F(OpenSearchTest, UploadSendsEveryQueuedFileInBatches) {
    auto telemetry = make();
    for (int i = 0; i < 250; ++i)
        telemetry.queue().writeOpenSearchEvent(Json{{"n", i}}, QStringLiteral("tessary_general_events"));
    telemetry.queue().writeOpenSearchEvent(Json::array(), QStringLiteral("unused"));  // becomes [[]]
    QDir().mkpath(queueFolder);
    QFile empty(queueFolder + QStringLiteral("/tessary_feature_events"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.write("[]");
    empty.close();
    QFile hidden(queueFolder + QStringLiteral("/.keep"));
    ASSERT_TRUE(hidden.open(QIODevice::WriteOnly));
    hidden.close();

    ASSERT_TRUE(test::await(telemetry.sendEvents()));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].path, QStringLiteral("/tessary_general_events/_bulk"));
    EXPECT_EQ(requests[0].header("Authorization"), "Basic " + QByteArray("user:pass").toBase64());
    EXPECT_EQ(requests[2].body.count('\n'), 100);
    EXPECT_EQ(requests[3].path, QStringLiteral("/unused/_bulk"));
    EXPECT_EQ(QDir(queueFolder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral(".keep")});
}

TEST_F(OpenSearchTest, NoConsentPolicyOrEndpointMeansNothingIsSent) {
    struct Case {
        const char* name;
        bool consent;
        bool policy;
        bool endpoint;
    };
    for (const Case c : {Case{"consent off", false, false, true}, Case{"policy on", true, true, true},
                         Case{"no endpoint", true, false, false}}) {
        SCOPED_TRACE(c.name);
        server.clearRequests();
        preferences.setBool(QStringLiteral("shareAnonymousData"), c.consent);
        source.disableAnalytics = c.policy;
        auto telemetry = make(c.endpoint);
        ASSERT_TRUE(telemetry.writeGeneralEvent(false));
        ASSERT_TRUE(test::await(telemetry.sendEvents()));
        EXPECT_TRUE(server.requests().empty());
        EXPECT_TRUE(queued(QStringLiteral("tessary_general_events")).empty());
    }
}

TEST_F(OpenSearchTest, RejectedBatchStopsTheIndex) {
    server.on("POST", QStringLiteral("/([^/]+)/_bulk"),
              [](const test::StandInRequest&) { return test::StandInReply::json(R"({"errors":true})"); });
    auto telemetry = make();
    const std::vector<Json> events(150, Json{{"e", 1}});
    const auto accepted = test::await(telemetry.sendBulkEvents(QStringLiteral("idx"), events));
    ASSERT_TRUE(accepted);
    EXPECT_FALSE(*accepted);
    EXPECT_EQ(server.requests().size(), 1u);
}

}  // namespace
