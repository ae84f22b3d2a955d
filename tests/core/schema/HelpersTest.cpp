#include "core/schema/SchemaRecords.h"

#include <gtest/gtest.h>

#include "support/Await.h"

using namespace tessary;
using namespace tessary::schema;

TEST(ConnectionSearch, MatchesMembersIgnoringCaseThenAccents) {
    struct Case {
        const char* doc;
        const char* query;
        bool match;
    };
    const Case cases[] = {
        {R"({"Name": "Serveur Éloigné"})", "éloigné", true},
        {R"({"Name": "Serveur Éloigné"})", "ELOIGNE", true},
        {R"({"Name": "Eloigne"})", "éloigné", false},
        {R"({"HostPort": 3389})", "338", true},
        {R"({"Groups": ["a", "b"]})", "a, b", true},
        {R"({"AutomaticallyCloseInterval": 5})", "5.0", true},
        {R"({"CreationDateTime": "2024-03-05T14:07:09.120Z"})", "2024-03-05 14:07", true},
        {R"({"Name": "x"})", "x ", false},
        {R"({"Name": "x"})", "", true},
        {"{}", "", false},
        {R"({"Description": "deep text"})", "TEXT", true},
        {R"({"ClearTextPassword": "secret"})", "secret", false},
        {R"({"MetaInformation": {"Keywords": "tag"}})", "tag", false},
        {R"({"ConnectionType": 25})", "25", false},
        {R"({"Tag": {"k": ["v"]}})", "k: [v]", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(searchInProperties(Connection::fromJson(Json::parse(c.doc)), QString::fromUtf8(c.query)), c.match)
            << c.doc << " / " << c.query;
    EXPECT_EQ(withoutDiacritics(QStringLiteral("Straße Œuvre ø")), QStringLiteral("Strasse OEuvre o"));
}

TEST(MiscHelper, PrunesTheStoredForm) {
    const auto c = Connection::fromJson(Json::parse(R"({"Name": "n", "Description": "",
        "GroupDetails": {"Domain": "", "Host": "h"}, "RDP": {"UserName": "", "ScreenSizingMode": null, "GatewayHostname": "r"},
        "Groups": [], "MetaInformation": {"Keywords": null, "MachineName": ""}})"));
    const Json clean = Json::parse(MiscHelper::cleanConnection(c));
    EXPECT_TRUE(clean.contains("CustomImageID"));  // kept although null
    EXPECT_FALSE(clean.contains("Url"));
    EXPECT_EQ(clean["Description"], "");
    EXPECT_EQ(clean["Groups"], Json::array());
    EXPECT_EQ(clean["GroupDetails"]["Domain"], "");  // kept although empty
    EXPECT_TRUE(clean["GroupDetails"].contains("UserName"));
    EXPECT_EQ(clean["MetaInformation"]["MachineName"], "");
    EXPECT_EQ(clean["RDP"]["UserName"], "");
    EXPECT_EQ(clean["RDP"]["GatewayHostname"], "r");
    EXPECT_TRUE(clean["RDP"]["Domain"].is_null());  // kept although null
    EXPECT_FALSE(clean["RDP"].contains("ScreenSizingMode"));
    // Sub-records come after every other member, in table order.
    std::vector<std::string> keys;
    for (const auto& [key, value] : clean.items())
        keys.push_back(key);
    EXPECT_EQ(std::vector<std::string>(keys.end() - 3, keys.end()),
              (std::vector<std::string>{"GroupDetails", "MetaInformation", "RDP"}));
    EXPECT_EQ(MiscHelper::cleanConnectionJson(c).dump(),
              R"({"Description":"","Groups":[],"Name":"n","GroupDetails":{"Host":"h"},"MetaInformation":{},)"
              R"("RDP":{"GatewayHostname":"r"}})");
    Json written = c.toJson();
    EXPECT_EQ(MiscHelper::cleanJson(written), MiscHelper::cleanConnectionJson(c));
    EXPECT_TRUE(MiscHelper::isKeptMember("CredentialRepositoryID"));
    EXPECT_FALSE(MiscHelper::isKeptMember("keywords"));
}

TEST(MiscHelper, MakesRandomStringsAndWaits) {
    const QString s = MiscHelper::randomString(12);
    EXPECT_EQ(s.size(), 12);
    for (const QChar ch : s)
        EXPECT_TRUE((ch >= QLatin1Char('a') && ch <= QLatin1Char('z')) || ch.isDigit());
    EXPECT_TRUE(MiscHelper::randomString(0).isEmpty());
    bool ran = false;
    test::await(MiscHelper::sleep(std::chrono::milliseconds(1), [&] { ran = true; }));
    EXPECT_TRUE(ran);
    EXPECT_EQ(PayloadOptions().toJson().dump(), R"({"canDeleteNow":null,"viewLimit":null})");
}

TEST(StoredConnection, KeepsUnreadableDocumentsWhole) {
    const Json bad = Json::parse(R"({"Name": "n", "ConnectionType": 999, "Extra": 1})");
    const StoredConnection stored = StoredConnection::read(bad);
    EXPECT_FALSE(stored.readable());
    EXPECT_TRUE(stored.readOnly());
    ASSERT_TRUE(stored.error);
    EXPECT_EQ(stored.documentText(), bad.dump());
    const StoredConnection good = StoredConnection::read(Json::parse(R"({"Name": "n"})"));
    ASSERT_TRUE(good.readable());
    EXPECT_EQ(good.documentText(), MiscHelper::cleanConnection(*good.connection));
}
