// The registry rows and stored options as the files keep them: written keys, order and nulls, and how rows read
// back as SQLite gives them.
#include "core/host/AppUtils.h"
#include "core/host/AuthenticatorApplication.h"
#include "core/host/AuthenticatorEntry.h"
#include "core/host/BusinessApplication.h"
#include "core/host/DraevoApplication.h"
#include "core/host/LockingOptions.h"
#include "core/host/TessaryConfiguration.h"

#include <gtest/gtest.h>

using namespace tessary;

namespace {

TEST(RegistryRows, FreshRecordsWriteTheStoredForm) {
    const std::pair<std::string, const char*> cases[] = {
        {BusinessApplication{}.toJson().dump(),
         R"({"id":null,"email":null,"type":null,"url":null,"name":null,"version":null,"userId":null,)"
         R"("organizationId":null,"providerId":null,"settings":"{\"landingVaultId\":null}","isCurrent":0,)"
         R"("userFullName":null,"isPersonal":0,"skipOfflineMessage":0,"isLinkedForCloudBackup":null,"userVaultId":null,)"
         R"("useEncryptionService":0,"forceBiometricLock":0,"autofillTimeStamp":null,"status":null,)"
         R"("systemMessageHashToHide":null,"skipSystemMessage":null,"autofillSyncedEntriesCount":null,)"
         R"("subdomainUrl":null,"isFree":null,"hash":null,"shouldUpdateTessary":null})"},
        {DraevoApplication{}.toJson().dump(),
         R"({"serverUrl":null,"serverName":null,"serverVersion":null,"sessionKey":null,"fullName":null,"culture":null,)"
         R"("id":null,"userID":null,"tokenId":null,"email":null,"name":null,"display":null,"access":null,"isAdmin":0,)"
         R"("systemMessage":null,"systemMessageHashToHide":"","skipSystemMessage":0,"uid":null,"dbId":null,)"
         R"("enabledLocalNotifications":1,"isCurrent":0,"autofillTimeStamp":null,"status":0,)"
         R"("autofillSyncedEntriesCount":null})"},
        {AuthenticatorApplication{}.toJson().dump(),
         R"({"id":null,"personalIdentifier":null,"usePersonalSync":null,"useBackup":null,"hasMigrated":0,)"
         R"("userId":null,"autofillTimeStamp":null,"isDraevo":0})"},
        {SelectedApplicationContext{}.toJson().dump(), R"({"id":null,"serverUrl":null,"userID":null,"type":null})"},
        {AuthenticatorEntry{}.toJson().dump(),
         R"({"id":null,"type":null,"name":null,"code":null,"url":null,"issuer":null,"account":null,"authReqId":null,)"
         R"("pending":null,"pendingSync":null,"recordId":null,"key":null,"value":null,"push":null,"image":null,)"
         R"("pushKey":null,"pushValue":null,"personalData":null,"tags":null,"deviceKey":null,"token":null,"codes":null,)"
         R"("entryOrder":null,"imageType":null,"imageCustom":null})"},
        {DraevoRecent{}.toJson().dump(), R"({"serverUrl":null,"serverName":null,"created":null})"},
        {BusinessRecent{}.toJson().dump(), R"({"url":null,"name":null,"created":null})"},
        {LockingOptions{}.toJson().dump(),
         R"({"appIsLocked":false,"useBiometric":false,"usePIN":false,"useWindowsCredentials":false,)"
         R"("lockWhenPause":false,"lockWhenPauseTimestamp":0,"selectedPauseTime":0,"lockWhenInactive":false,)"
         R"("lockWhenInactiveTimestamp":0,"selectedInactiveTime":0,"skipLocked":false,)"
         R"("promptForBiometricOnSensitive":false})"},
        {OfflineOptions{}.toJson().dump(), R"({"forceOffline":false})"},
        {DraevoSearchOptions{}.toJson().dump(),
         R"({"includeUsername":false,"includeUrl":false,"includeDescription":false,"includeTags":false,)"
         R"("includeHost":false,"includeFolder":false,"includeType":false,"includeStatusMessage":false})"},
    };
    for (const auto& [written, expected] : cases)
        EXPECT_EQ(written, expected);
}

TEST(RegistryRows, EmptyColumnsTakeTheirReadDefaults) {
    // Read from a row whose columns are all empty: what each member holds then.
    const Json empty = Json::object();
    const auto business = BusinessApplication::fromJson(empty);
    const std::pair<Json, Json> cases[] = {
        {business.toJson()["status"], 0},
        {business.toJson()["isFree"], 0},
        {business.toJson()["useEncryptionService"], 0},
        {business.toJson()["systemMessageHashToHide"], ""},
        {business.toJson()["userVaultId"], nullptr},
        {business.toJson()["settings"], R"({"landingVaultId":null})"},
        {DraevoApplication::fromJson(empty).toJson()["systemMessage"], ""},
        {DraevoApplication::fromJson(empty).toJson()["enabledLocalNotifications"], 1},
        {DraevoApplication::fromJson(empty).toJson()["autofillSyncedEntriesCount"], 0},
        {AuthenticatorApplication::fromJson(empty).toJson()["useBackup"], 0},
        {AuthenticatorApplication::fromJson(empty).toJson()["autofillTimeStamp"], nullptr},
        {AuthenticatorEntry::fromJson(empty).toJson()["pending"], nullptr},
        {AuthenticatorEntry::fromJson(empty).toJson()["imageCustom"], nullptr},
    };
    for (const auto& [read, expected] : cases)
        EXPECT_EQ(read, expected);
}

TEST(RegistryRows, ColumnsReadWhatSqliteGives) {
    struct Case {
        const char* column;
        Json stored;
        Json read;  // as the record writes it back
    };
    const Case cases[] = {
        {"url", 12, "12"},
        {"url", 2.5, "2.5"},
        {"url", true, nullptr},
        {"isCurrent", "1", 1},
        {"isCurrent", 1.9, 1},
        {"isCurrent", "yes", 0},
        {"status", true, 1},
        {"status", "x", 0},
        {"status", Json::binary({1}), 0},
        {"systemMessageHashToHide", 5, "5"},
        {"systemMessageHashToHide", Json::object(), ""},
        {"settings", R"({"landingVaultId":7})", R"({"landingVaultId":"7"})"},
        {"settings", R"({"other":1})", R"({"landingVaultId":null})"},
        {"settings", 3, R"({"landingVaultId":null})"},
    };
    for (const auto& c : cases) {
        const auto app = BusinessApplication::fromJson(Json{{c.column, c.stored}});
        EXPECT_EQ(app.toJson()[c.column], c.read) << c.column << " " << c.stored.dump();
    }
    // Keys are the column names exactly.
    EXPECT_FALSE(BusinessApplication::fromJson(Json{{"URL", "h"}}).url);
    // Stored images are bytes (a blob column), and stay bytes.
    const auto entry = AuthenticatorEntry::fromJson(Json{{"imageCustom", Json::binary({0x89, 0x50})}});
    EXPECT_EQ(entry.imageCustom, QByteArray("\x89P", 2));
    EXPECT_TRUE(entry.toJson()["imageCustom"].is_binary());
}

TEST(RegistryRows, StoredOptionsKeepDefaultsForMistypedValues) {
    // Options are read as written, without the conversions of registry columns.
    EXPECT_FALSE(OfflineOptions::fromJson(Json{{"forceOffline", 1}}).forceOffline);
    EXPECT_FALSE(DraevoSearchOptions::fromJson(Json{{"includeTags", "true"}}).includeTags);
    EXPECT_TRUE(DraevoSearchOptions::fromJson(Json{{"includeTags", true}}).includeTags);
    EXPECT_EQ(LockingOptions::fromJson(Json{{"selectedPauseTime", "5"}, {"usePIN", 1}}), LockingOptions{});
    EXPECT_EQ(LockingOptions::fromJson(Json::array()), LockingOptions{});
}

TEST(RegistryRows, ConfigurationItemsMustHoldTexts) {
    const std::pair<Json, const char*> cases[] = {
        {Json{{"kestrins", Json::array({Json{{"url", "u"}, {"type", 5}}})}},
         R"("type" of item 1 of "kestrins" is not a text)"},
        {Json{{"draevo", Json::array({Json{{"name", "n"}}, Json{{"serverUrl", true}}})}},
         R"("serverUrl" of item 2 of "draevo" is not a text)"},
        {Json{{"draevo", Json::array({1})}}, R"(item 1 of "draevo" is not an object)"},
        {Json{{"kestrins", "x"}}, R"("kestrins" is not a list)"},
    };
    for (const auto& [document, message] : cases) {
        QString error;
        EXPECT_FALSE(TessaryConfiguration::fromJson(document, &error));
        EXPECT_EQ(error, QString::fromUtf8(message));
    }
    const auto read = TessaryConfiguration::fromJson(
        Json{{"kestrins", Json::array({Json{{"url", "u"}, {"version", nullptr}, {"URL", 1}}})}});
    ASSERT_TRUE(read);
    EXPECT_EQ(read->toJson().dump(),
              R"({"kestrins":[{"url":"u","organizationId":null,"type":null,"version":null}],"draevo":[]})");
}

}  // namespace
