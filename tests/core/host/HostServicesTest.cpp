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

}  // namespace
