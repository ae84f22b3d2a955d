#include "ClosesLogTest.h"
#include "core/host/HostServices.h"
#include "core/host/SharedPreferences.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace tessary;

namespace {

class HostServicesTest : public tessary::test::ClosesLogTest {
protected:
    HostSettings settings() {
        HostSettings s;
        s.sharedTransferKey = QStringLiteral("0123456789abcdefghijklmnopqrstuv");
        s.policyFolder = folder.path() + QStringLiteral("/etc");
        s.supportFolder = folder.path() + QStringLiteral("/support");
        s.telemetryFolder = folder.path() + QStringLiteral("/queue");
        s.configurationPaths = ConfigurationParser::Paths{folder.path() + QStringLiteral("/support/Config.cfg"),
                                                          folder.path() + QStringLiteral("/none.cfg"),
                                                          folder.path() + QStringLiteral("/none.ready")};
        return s;
    }

    QTemporaryDir folder;
    SharedPreferences shared{folder.path() + QStringLiteral("/prefs.json")};
};

TEST_F(HostServicesTest, StartUpStepsAndASecondWindowShareState) {
    QDir().mkpath(folder.path() + QStringLiteral("/etc"));
    QFile policies(folder.path() + QStringLiteral("/etc/policies.json"));
    ASSERT_TRUE(policies.open(QIODevice::WriteOnly));
    policies.write(R"({"disableAnalytics": true})");
    policies.close();
    QDir().mkpath(folder.path() + QStringLiteral("/support"));
    QFile config(folder.path() + QStringLiteral("/support/Config.cfg"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(R"({"draevo": [{"serverUrl": "https://d.example"}]})");
    config.close();

    {
        HostServices main(shared, settings());
        main.loadPolicies();
        EXPECT_TRUE(main.policies.cachedFlag(Policies::disableAnalytics));
        EXPECT_TRUE(main.importConfigurationIfNeeded());
        EXPECT_EQ(shared.getBool(QStringLiteral("configDone")), true);
        EXPECT_TRUE(main.createStartupKeys());

        AuthenticatorEntry entry;
        entry.id = QStringLiteral("e");
        entry.code = QStringLiteral("SECRET");
        ASSERT_TRUE(main.registry->insertEntry(entry));
        main.reportStartup(1234);
    }
    // The other window (or the next start) reads the same registry key and state.
    HostServices second(shared, settings());
    EXPECT_TRUE(second.importConfigurationIfNeeded());
    EXPECT_EQ(second.registry->getAllDraevoApplications().size(), 1u);
    const auto entries = second.registry->getLocalEntries();
    ASSERT_EQ(entries.size(), 1u);
    ASSERT_TRUE(entries[0]);
    EXPECT_EQ(entries[0]->code, QStringLiteral("SECRET"));
    EXPECT_TRUE(second.secureStorage.containsKey(QStringLiteral("importExportKey")));
}

TEST_F(HostServicesTest, ImportIsDoneOnlyOnceItsSpacesAreStored) {
    QDir().mkpath(folder.path() + QStringLiteral("/support"));
    QFile config(folder.path() + QStringLiteral("/support/Config.cfg"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(R"({"kestrins": [{"url": "https://acme.example"}]})");
    config.close();
    // A folder in the registry's place: nothing can be stored.
    const QString blocker = folder.path() + QStringLiteral("/support/tessary.db");
    ASSERT_TRUE(QDir().mkpath(blocker));

    HostServices host(shared, settings());
    EXPECT_FALSE(host.importConfigurationIfNeeded());
    EXPECT_FALSE(shared.contains(QStringLiteral("configDone")));

    ASSERT_TRUE(QDir(blocker).removeRecursively());
    EXPECT_TRUE(host.importConfigurationIfNeeded());
    EXPECT_EQ(shared.getBool(QStringLiteral("configDone")), true);
    EXPECT_EQ(host.registry->getAllBusinessApplications().size(), 1u);
}

}  // namespace

namespace {

TEST(HostSettings, DeploymentFileSuppliesTheSettings) {
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/deployment.json");
    EXPECT_TRUE(tessary::HostSettings::fromDeploymentFile(path).telemetry.endpoint.isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"sharedTransferKey": "k", "telemetry": {"endpoint": "https://t.example", "userName": "u",
                   "password": "p"}, "hostedKestrinHosts": ["h1", 2, "h2"],
                   "configuration": {"production": {"oidc_url": "id.example"}}})");
    file.close();
    const auto settings = tessary::HostSettings::fromDeploymentFile(path);
    EXPECT_EQ(settings.sharedTransferKey, QStringLiteral("k"));
    EXPECT_EQ(settings.telemetry.endpoint, QStringLiteral("https://t.example"));
    EXPECT_EQ(settings.telemetry.password, QStringLiteral("p"));
    EXPECT_EQ(settings.hostedKestrinHosts, QStringList({QStringLiteral("h1"), QStringLiteral("h2")}));
    EXPECT_EQ(settings.configurationDeployment["production"]["oidc_url"], "id.example");
    tessary::LogHelper::dispose();
}

}  // namespace
