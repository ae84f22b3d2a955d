#include "core/schema/SchemaRecords.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::schema;

TEST(Connection, WritesEnumerationsAsPositions) {
    struct Case {
        ConnectionType type;
        int code;
    };
    const Case cases[] = {{ConnectionType::Undefined, 0},   {ConnectionType::Group, 25},
                          {ConnectionType::Credential, 26}, {ConnectionType::DataEntry, 32},
                          {ConnectionType::Document, 45},   {ConnectionType::Root, 92},
                          {ConnectionType::GetScreen, 159}};
    for (const auto& c : cases) {
        Connection connection;
        connection.connectionType = c.type;
        EXPECT_EQ(connection.toJson()["ConnectionType"], c.code);
    }
    EXPECT_EQ(static_cast<int>(ScreenSize::CurrentWorkAreaSize), 23);
    EXPECT_EQ(static_cast<int>(DisplayMonitor::PromptOnConnection), 11);
    EXPECT_EQ(static_cast<int>(SerializationMode::MCPServer), 9);
    EXPECT_EQ(static_cast<int>(DefaultBoolean::False), 2);
    EXPECT_EQ(static_cast<int>(AuthentificationLevel::Default), 3);
    EXPECT_EQ(static_cast<int>(ConnectionDisplayMode::Default), 2);
}

TEST(Connection, ReadsDocumentsAsTheServersWriteThem) {
    const auto c = Connection::fromJson(Json::parse(R"({"connectiontype": 26, "TypingDelay": 12.7,
        "UnknownProperties": [{"A": 1}], "Foo": 1, "RDP": {"GatewayHostname": "h"}, "HasRDP": false,
        "HasVNC": true, "VNC": null, "Children": [null, {"Name": "child"}],
        "CreationDateTime": "2024-03-05T14:07:09.120456+01:00", "AutomaticallyCloseInterval": 3})"));
    EXPECT_EQ(c.connectionType, ConnectionType::Credential);
    EXPECT_EQ(c.typingDelay, 12);
    const Json doc = c.toJson();
    EXPECT_EQ(doc["ConnectionType"], 26);
    EXPECT_FALSE(doc.contains("Foo"));
    EXPECT_EQ(doc["UnknownProperties"].dump(), R"([{"A":1}])");
    EXPECT_EQ(doc["RDP"]["GatewayHostname"], "h");
    EXPECT_EQ(doc["HasRDP"], false);
    EXPECT_TRUE(doc["VNC"].is_null());
    EXPECT_EQ(doc["HasVNC"], true);
    EXPECT_EQ(doc["CreationDateTime"], "2024-03-05T13:07:09.120456Z");
    EXPECT_EQ(doc["AutomaticallyCloseInterval"].dump(), "3.0");
    ASSERT_EQ(doc["Children"].size(), 2u);
    EXPECT_TRUE(doc["Children"][0].is_null());
    EXPECT_EQ(doc["Children"][1].size(), 516u);
    EXPECT_EQ(doc["Children"][1]["Name"], "child");
}

TEST(Connection, RejectsUnknownTypeCodesWithTheirList) {
    std::optional<record::RecordError> error;
    EXPECT_FALSE(record::tryFromJson<Connection>(Json{{"ConnectionType", 160}}, &error));
    ASSERT_TRUE(error);
    std::string expected = "`160` is not one of the supported values: 0";
    for (int i = 1; i < 160; ++i)
        expected += ", " + std::to_string(i);
    EXPECT_EQ(error->what(), expected);
    EXPECT_FALSE(record::tryFromJson<Connection>(Json{{"UnknownProperties", Json{{"A", 1}}}}));
}

TEST(Connection, KeepsMisspeltKeysAsTheyStand) {
    const Json doc = Connection().toJson();
    for (const char* key : {"AuthentificationLevel", "AlternalteHostVPNBefore", "ExludeFromOpenedSession",
                            "SalesforcesCloud", "HasOfflineEmbeddedDataInfo", "Template"})
        EXPECT_TRUE(doc.contains(key)) << key;
}

TEST(SensitiveItem, ReadsExactKeysWithDefaults) {
    const auto empty = record::fromJson<SensitiveItem>(Json::object());
    EXPECT_EQ(empty.toJson().dump(), R"({"hasSensitiveData":false,"sensitiveData":""})");
    const auto other = record::fromJson<SensitiveItem>(Json{{"HasSensitiveData", true}});
    EXPECT_EQ(other.hasSensitiveData, false);
}

TEST(Connection, ReadsModelledSubRecords) {
    const auto c = Connection::fromJson(Json::parse(R"({"MetaInformation": {"CustomField1Value": "v",
        "PasswordHistory": [null, {"Password": "p"}]}, "RDP": {"Anything": [1, 2]}, "HostOTP": {}})"));
    ASSERT_TRUE(c.metaInformation);
    EXPECT_EQ(c.metaInformation->customField1Value, QStringLiteral("v"));
    ASSERT_EQ(c.metaInformation->passwordHistory.size(), 2u);
    EXPECT_EQ(c.metaInformation->passwordHistory.at(0), nullptr);
    ASSERT_TRUE(c.rdp);  // a modelled sub-record: keys it does not know are dropped
    EXPECT_TRUE(record::isEmpty(RDPConnection::recordInfo(), c.rdp.get()));
    EXPECT_TRUE(c.hostOTP);
    const Json doc = c.toJson();
    EXPECT_EQ(doc["MetaInformation"].size(), 169u);
    EXPECT_TRUE(doc["MetaInformation"]["UnknownProperties"].is_null());

    std::optional<record::RecordError> error;
    EXPECT_FALSE(record::tryFromJson<Connection>(Json::parse(R"({"MetaInformation": {"Gender": 9}})"), &error));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->path(), "MetaInformation.Gender");
    EXPECT_STREQ(error->what(), "`9` is not one of the supported values: 0, 1, 2");
}

TEST(Connection, RejectsDocumentsNestedTooDeeply) {
    // Children inside children far beyond any real folder tree: a read error, not a stack overflow.
    std::string text;
    for (int i = 0; i < 5000; ++i)
        text += R"({"Children":[)";
    text += "{}";
    for (int i = 0; i < 5000; ++i)
        text += "]}";
    const Json doc = Json::parse(text);
    std::optional<record::RecordError> error;
    EXPECT_FALSE(record::tryFromJson<Connection>(doc, &error));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->type(), record::RecordError::Type::Depth);
    // A reasonable depth reads.
    Json shallow = Json::object();
    for (int i = 0; i < 20; ++i)
        shallow = Json{{"Children", Json::array({std::move(shallow)})}};
    EXPECT_TRUE(record::tryFromJson<Connection>(shallow));
}
