#include "core/services/business/AuthenticatorAccountReader.h"
#include "core/services/business/DatasourceInfo.h"

#include <QUuid>

#include <gtest/gtest.h>

using namespace tessary;
using services::AuthenticatorAccountReader;
using services::DatasourceInfo;

TEST(AuthenticatorAccount, RowsReadWithTheirDefaults) {
    const Json row = {{"id", "a1"},           {"account", "me@example.test"},
                      {"issuer", "Example"},  {"type", "totp"},
                      {"pending", 1.9},       {"pendingSync", 0},
                      {"push", nullptr},      {"imageType", "Custom"},
                      {"imageCustom", "0aff"}};
    QString error;
    const auto entry = AuthenticatorAccountReader::read(row, &error);
    ASSERT_TRUE(entry) << error.toStdString();
    EXPECT_EQ(entry->name, QString());
    EXPECT_EQ(entry->entryOrder, QStringLiteral("0"));
    EXPECT_EQ(entry->pending, 1);
    EXPECT_EQ(entry->pendingSync, 0);
    EXPECT_FALSE(entry->push);
    EXPECT_EQ(entry->type, QStringLiteral("totp"));
    EXPECT_EQ(entry->imageType, QStringLiteral("Custom"));
    EXPECT_EQ(entry->imageCustom, QByteArray::fromHex("0aff"));

    Json listed = row;
    listed["imageCustom"] = Json::array({10, 255});
    listed["name"] = "Mail";
    listed["entryOrder"] = "4";
    const auto fromList = AuthenticatorAccountReader::read(listed);
    ASSERT_TRUE(fromList);
    EXPECT_EQ(fromList->imageCustom, QByteArray::fromHex("0aff"));
    EXPECT_EQ(fromList->name, QStringLiteral("Mail"));
    EXPECT_EQ(fromList->entryOrder, QStringLiteral("4"));

    const auto bare = AuthenticatorAccountReader::read(Json::object());
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->type || bare->imageType || bare->imageCustom);
}

TEST(AuthenticatorAccount, StrictReadingRejectsTheWholeRecord) {
    const std::pair<const char*, Json> cases[] = {
        {"type", "push"},
        {"type", 1},
        {"imageType", "Emoji"},
        {"imageCustom", "0g"},
        {"imageCustom", "abc"},
        {"imageCustom", Json::array({256})},
        {"imageCustom", Json::array({"0a"})},
        {"imageCustom", 5},
        {"name", 3},
        {"pending", "1"},
        {"account", Json::array()},
    };
    for (const auto& [key, value] : cases) {
        Json row = {{"id", "a1"}};
        row[key] = value;
        QString error;
        EXPECT_FALSE(AuthenticatorAccountReader::read(row, &error)) << key << " " << value.dump();
        EXPECT_TRUE(error.contains(QLatin1String(key))) << error.toStdString();
    }
    EXPECT_FALSE(AuthenticatorAccountReader::read(Json::array()));
}

TEST(DatasourceInfo, AuthenticatorCountWrittenInOrder) {
    const auto info = DatasourceInfo::authenticatorCount(7, Json{{"name", "Tessary"}}, Json{{"os", "Linux"}},
                                                         QStringLiteral("install-1"));
    const Json json = info.toJson();
    std::vector<std::string> keys;
    for (const auto& item : json.items())
        keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"infoType", "data", "type", "application", "eventDate", "eventID",
                                              "platform", "installID", "datasourceId"}));
    EXPECT_EQ(json["infoType"], "EntriesCount");
    EXPECT_EQ(json["data"], 7);
    EXPECT_EQ(json["type"], "Default");
    EXPECT_EQ(json["datasourceId"], "authenticator");
    EXPECT_EQ(json["application"]["name"], "Tessary");
    EXPECT_TRUE(QString::fromStdString(json["eventDate"].get<std::string>()).endsWith(QLatin1Char('Z')));
    EXPECT_EQ(QUuid::fromString(QString::fromStdString(json["eventID"].get<std::string>())).version(), QUuid::Random);
    EXPECT_NE(DatasourceInfo::authenticatorCount(7, {}, {}, {}).eventID,
              DatasourceInfo::authenticatorCount(7, {}, {}, {}).eventID);
}
