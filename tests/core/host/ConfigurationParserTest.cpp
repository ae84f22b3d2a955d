#include "ClosesLogTest.h"
#include "core/crypto/CryptoUtils.h"
#include "core/host/AppDatabase.h"
#include "core/host/ConfigurationParser.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace tessary;

namespace {

class ConfigurationParserTest : public tessary::test::ClosesLogTest {
protected:
    void write(const QString& path, const QByteArray& content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    ConfigurationParser::Paths paths{folder.path() + QStringLiteral("/user/Config.cfg"),
                                     folder.path() + QStringLiteral("/DefaultConfig.cfg"),
                                     folder.path() + QStringLiteral("/config.ready")};
    AppDatabase registry{folder.path() + QStringLiteral("/tessary.db"), CryptoUtils::generateKey(32)};
    ConfigurationParser parser{registry, paths};
};

constexpr const char* kBoth = R"({
  "kestrins": [
    {"url": "https://acme.kestrin.example/path?x=1", "organizationId": "org1", "type": "Kestrin", "version": "2020"},
    {"url": "bare.example"},
    {"organizationId": "no url"}
  ],
  "draevo": [
    {"name": "Main", "serverUrl": "https://draevo.example/"},
    {"name": "No address"},
    {"serverUrl": "https://second.example"}
  ]
})";

TEST_F(ConfigurationParserTest, FreshImportCreatesPendingSpacesDraevoFirst) {
    std::vector<QString> created;
    parser.onSpaceCreated = [&](const QString& id) { created.push_back(id); };
    QDir().mkpath(folder.path() + QStringLiteral("/user"));
    write(paths.userFile, kBoth);
    ASSERT_TRUE(parser.parseConfigurationFile());

    const auto draevo = registry.getAllDraevoApplications();
    ASSERT_EQ(draevo.size(), 2u);
    EXPECT_EQ(draevo[0].serverUrl, QStringLiteral("https://draevo.example"));
    EXPECT_EQ(draevo[0].serverName, QStringLiteral("Quorvane Server"));
    EXPECT_EQ(draevo[0].status, 1);
    const auto kestrins = registry.getAllBusinessApplications();
    ASSERT_EQ(kestrins.size(), 2u);
    EXPECT_EQ(kestrins[0].url, QStringLiteral("acme.kestrin.example"));
    EXPECT_EQ(kestrins[0].name, QStringLiteral("acme.kestrin.example"));
    EXPECT_EQ(kestrins[0].organizationId, QStringLiteral("org1"));
    EXPECT_EQ(kestrins[1].url, QStringLiteral("bare.example"));
    ASSERT_EQ(created.size(), 4u);
    EXPECT_EQ(created[0], draevo[0].id);
    EXPECT_EQ(created[2], kestrins[0].id);

    // One current space per kind.
    EXPECT_EQ(draevo[0].isCurrent + draevo[1].isCurrent, 1);
    EXPECT_EQ(kestrins[0].isCurrent + kestrins[1].isCurrent, 1);
}

TEST_F(ConfigurationParserTest, SecondImportAddsNothing) {
    QDir().mkpath(folder.path() + QStringLiteral("/user"));
    write(paths.userFile, kBoth);
    ASSERT_TRUE(parser.parseConfigurationFile());
    ASSERT_TRUE(parser.parseConfigurationFile());
    EXPECT_EQ(registry.getAllDraevoApplications().size(), 2u);
    EXPECT_EQ(registry.getAllBusinessApplications().size(), 2u);
}

TEST_F(ConfigurationParserTest, AddressesThatNameNoInstanceAreRefused) {
    const char* addresses[] = {"https://", "http://", "https:///path", ""};
    QDir().mkpath(folder.path() + QStringLiteral("/user"));
    for (const char* address : addresses) {
        SCOPED_TRACE(address);
        write(paths.userFile, QByteArray(R"({"kestrins": [{"url": ")") + address + R"(", "organizationId": "o"}]})");
        // Refused, not failed: trying again at the next start could not store it either.
        EXPECT_TRUE(parser.parseConfigurationFile());
        EXPECT_TRUE(registry.getAllBusinessApplications().empty());
        LogHelper::flush();
        EXPECT_TRUE(LogHelper::getContentOfLogFile()->contains(
            QStringLiteral("Error importing Business space: {\"url\":\"%1\"").arg(QLatin1String(address))));
    }
}

TEST_F(ConfigurationParserTest, ItemsThatCouldNotBeStoredFailTheImport) {
    // The registry cannot be opened: its file name is taken by a folder.
    QDir().mkpath(folder.path() + QStringLiteral("/blocked/tessary.db"));
    AppDatabase blocked(folder.path() + QStringLiteral("/blocked/tessary.db"), CryptoUtils::generateKey(32));
    ConfigurationParser failing(blocked, paths);
    QDir().mkpath(folder.path() + QStringLiteral("/user"));
    write(paths.userFile, kBoth);
    EXPECT_FALSE(failing.parseConfigurationFile());
    EXPECT_TRUE(failing.lastError().contains(QStringLiteral("4 configured spaces could not be stored")))
        << failing.lastError().toStdString();
}

TEST_F(ConfigurationParserTest, MalformedFilesFailClearlyAndCreateNothing) {
    struct Case {
        const char* name;
        QByteArray content;
        const char* reason;
    };
    const Case cases[] = {
        {"not json", "{\"draevo\": [", "not valid JSON"},
        {"array", "[1, 2]", "not a JSON object"},
        {"list not a list", R"({"draevo": {"serverUrl": "x"}})", "is not a list"},
        {"late item not an object", R"({"draevo": [{"serverUrl": "https://ok.example"}, 5]})", "item 2"},
        {"number address", R"({"kestrins": [{"url": 42}]})", "is not a text"},
    };
    QDir().mkpath(folder.path() + QStringLiteral("/user"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write(paths.userFile, c.content);
        EXPECT_FALSE(parser.parseConfigurationFile());
        EXPECT_TRUE(parser.lastError().contains(QLatin1String(c.reason))) << parser.lastError().toStdString();
        EXPECT_TRUE(registry.getAllDraevoApplications().empty());
        EXPECT_EQ(read(paths.userFile), c.content);  // the file stays as the administrator wrote it
    }
}

TEST_F(ConfigurationParserTest, SystemFileIsCopiedOnlyWhenMarkedReady) {
    write(paths.systemFile, R"({"draevo": [{"serverUrl": "https://sys.example"}]})");
    EXPECT_FALSE(parser.parseConfigurationFile());
    EXPECT_FALSE(QFile::exists(paths.userFile));

    write(paths.readyMarker, "");
    ASSERT_TRUE(parser.parseConfigurationFile());
    const Json copied = Json::parse(read(paths.userFile).toStdString());
    EXPECT_EQ(copied["configSource"], "system-copy");
    EXPECT_EQ(copied["preventStartup"], false);
    EXPECT_EQ(registry.getAllDraevoApplications().size(), 1u);
}

TEST_F(ConfigurationParserTest, NonObjectSystemFileIsCopiedAsIsAndFails) {
    write(paths.systemFile, "just text");
    write(paths.readyMarker, "");
    EXPECT_FALSE(parser.parseConfigurationFile());
    EXPECT_EQ(read(paths.userFile), QByteArray("just text"));
}

TEST(TessaryConfiguration, WriterListsBothKinds) {
    const TessaryConfiguration configuration{
        std::vector<KestrinBusinessConfiguration>{{QStringLiteral("a.example"), QStringLiteral("o"), {}, {}}},
        std::vector<DRAEVOConfiguration>{{QStringLiteral("n"), QStringLiteral("https://d"), {}}}};
    const Json json = configuration.toJson();
    EXPECT_EQ(json.dump(), R"({"kestrins":[{"url":"a.example","organizationId":"o","type":null,"version":null}],)"
                           R"("draevo":[{"name":"n","serverUrl":"https://d","serverVersion":null}]})");
    EXPECT_EQ(TessaryConfiguration::fromJson(json)->kestrins, configuration.kestrins);
}

}  // namespace
