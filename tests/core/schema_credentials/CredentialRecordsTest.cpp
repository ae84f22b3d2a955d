// The credential and personal-information records: the shape of their documents, the keys that stand out of
// alphabetical order, the readings their members must accept or refuse, and real-shaped documents that must
// come back unchanged.
#include "CredentialDocuments.h"

#include "core/record/KeyLookup.h"
#include "core/record/Record.h"
#include "core/schema/ProtectedValues.h"
#include "core/schema/credentials/CredentialsConnection.h"
#include "core/schema/dataentry/DataEntryConnection.h"
#include "support/RecordShapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace tessary;
using namespace tessary::record;
using namespace tessary::schema;
using tessary::test::loadDocument;
using tessary::test::roundTrip;

namespace {

std::vector<std::string> writtenKeys(const RecordInfo& info) {
    BoxSlot empty;
    const Json doc = write(info, empty.emplaceRaw(&info));
    std::vector<std::string> keys;
    for (const auto& item : doc.items())
        keys.push_back(item.key());
    return keys;
}

struct Shape {
    const RecordInfo& (*info)();
    std::size_t keys;
    const char* first;
    const char* last;
};

const Shape kShapes[] = {
    {&CredentialsConnection::recordInfo, 558, "UnknownProperties", "OTPType"},
    {&PasswordListItem::recordInfo, 25, "CustomProperties", "User"},
    {&PasswordListCustomValue::recordInfo, 5, "IsProtected", "Value"},
    {&PasskeyOtherUI::recordInfo, 2, "DisplayName", "IsEmpty"},
    {&DataEntryConnection::recordInfo, 343, "UnknownProperties", "ZoomFactor"},
    {&DataEntryConnectionTypeInfo::recordInfo, 5, "Data", "UnknownProperties"},
    {&DataEntryDoorCodeValue::recordInfo, 6, "DoorCode", "UnknownProperties"},
    {&DataEntryAlarmValue::recordInfo, 7, "AlarmCode", "UnknownProperties"},
    {&DataEntryOtherValue::recordInfo, 7, "Description", "Value"},
    {&DataBitkeys::recordInfo, 4, "PrivateKey", "UnknownProperties"},
    {&SoftwareContactItem::recordInfo, 6, "ContactID", "UnknownProperties"},
    {&DataEntryIPListItem::recordInfo, 14, "Description", "VlanID"},
    {&DataEntryIPListDynamicSettings::recordInfo, 7, "Keywords", "UnknownProperties"},
};

// Keys that documents carry out of the ascending case-insensitive order; every other key must be in it.
struct Order {
    const RecordInfo& (*info)();
    std::set<std::string> outOfOrder;
};

const Order kOrders[] = {
    {&CredentialsConnection::recordInfo, {"UnknownProperties", "BitwardenAccountId", "IsAuthenticatorPush", "OTPType"}},
    {&DataEntryConnection::recordInfo,
     {"UnknownProperties", "UnsafeApplicationSendKeyPassword", "IPListDynamicSettings"}},
    {&PasswordListItem::recordInfo, {}},
    {&PasswordListCustomValue::recordInfo, {}},
    {&DataEntryOtherValue::recordInfo, {}},
    {&DataEntryIPListItem::recordInfo, {}},
};

// Where the keys out of order, and a few that the documents rely on, stand.
struct Neighbours {
    const RecordInfo& (*info)();
    const char* before;
    const char* key;
    const char* after;
};

const Neighbours kNeighbours[] = {
    {&CredentialsConnection::recordInfo, "BitwardenItemId", "BitwardenAccountId", "BitwardenPassword"},
    {&CredentialsConnection::recordInfo, "ZohoVaultUsername", "IsAuthenticatorPush", "OTPType"},
    {&CredentialsConnection::recordInfo, "TopicusRecordName", "TopicusSafeApplicationID", "TopicusServerUrl"},
    {&CredentialsConnection::recordInfo, "StickyPasswordAlwaysPromptWithList", "StickyPasswordCredentialUsername",
     "StickyPasswordPassword"},
    {&CredentialsConnection::recordInfo, "RoboFormUsernameKey", "RSASecurIDPin", "RSASecurIDUseMyAccountSettings"},
    {&CredentialsConnection::recordInfo, "SecretServerUseRadiusPassword", "SecretServerUsername",
     "SecretServerUsernameField"},
    {&CredentialsConnection::recordInfo, "SecretServerUsernameField", "SecretServerUseWindowsAuthentication",
     "SecretServerWebUrl"},
    {&DataEntryConnection::recordInfo, "CreditCardPassword", "UnsafeApplicationSendKeyPassword", "CreditCardPin"},
    {&DataEntryConnection::recordInfo, "IPList", "IPListDynamicSettings", "IPListDisplayMode"},
    {&PasswordListItem::recordInfo, "SortPriority", "UnknownProperties", "User"},
    {&DataEntryIPListDynamicSettings::recordInfo, "DuplicateCheckMode", "UnknownProperties", nullptr},
};

}  // namespace

TEST(CredentialRecords, EmptyRecordsWriteTheirStatedKeys) {
    for (const Shape& s : kShapes) {
        test::expectEmptyRecordShape(s.info(), s.keys, s.first, s.last);
    }
}

TEST(CredentialRecords, KeysAscendIgnoringCaseExceptTheStatedOnes) {
    for (const Order& o : kOrders) {
        std::vector<std::string> keys;
        for (const std::string& key : writtenKeys(o.info()))
            if (!o.outOfOrder.contains(key)) {
                keys.push_back(lowerKey(key));
            }
        EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end())) << o.info().name();
    }
}

TEST(CredentialRecords, KeysOutOfOrderStandBetweenTheirNeighbours) {
    for (const Neighbours& n : kNeighbours) {
        const std::vector<std::string> keys = writtenKeys(n.info());
        const auto at = std::find(keys.begin(), keys.end(), n.key);
        ASSERT_NE(at, keys.end()) << n.key;
        ASSERT_NE(at, keys.begin()) << n.key;
        EXPECT_EQ(*(at - 1), n.before) << n.key;
        if (n.after) {
            EXPECT_EQ(at + 1 == keys.end() ? std::string() : *(at + 1), n.after) << n.key;
        } else {
            EXPECT_EQ(at + 1, keys.end()) << n.key;
        }
    }
}

namespace {

// A document read and written back: `key` must come out as `written`.
struct Reading {
    const RecordInfo& (*info)();
    const char* document;
    const char* key;
    const char* written;
};

const Reading kReadings[] = {
    {&CredentialsConnection::recordInfo, R"({"CredentialType": 39})", "CredentialType", "39"},
    {&CredentialsConnection::recordInfo, R"({"CredentialType": 33})", "CredentialType", "33"},
    {&CredentialsConnection::recordInfo, R"({"CredentialVaultMode": 1.0})", "CredentialVaultMode", "1"},
    {&CredentialsConnection::recordInfo, R"({"OTPTimeStep": 30.9})", "OTPTimeStep", "30"},
    {&CredentialsConnection::recordInfo, R"({"PasskeySignCount": 12.0})", "PasskeySignCount", "12"},
    {&CredentialsConnection::recordInfo, R"({"APIValidFrom": "2024-03-01T10:20:30Z"})", "APIValidFrom",
     R"("2024-03-01T10:20:30.000Z")"},
    {&CredentialsConnection::recordInfo, R"({"PleasantPasswordServerPort": 443})", "PleasantPasswordServerPort",
     "443.0"},
    {&CredentialsConnection::recordInfo, R"({"PasswordstatePort": 443.9})", "PasswordstatePort", "443"},
    {&CredentialsConnection::recordInfo, R"({"PMProPort": 8443.9})", "PMProPort", "8443"},
    {&CredentialsConnection::recordInfo, R"({"StickyPasswordAccountId": -2.5})", "StickyPasswordAccountId", "-2"},
    {&CredentialsConnection::recordInfo, R"({"stickypasswordaccountid": 7})", "StickyPasswordAccountId", "7"},
    {&CredentialsConnection::recordInfo, R"({"apiid": "key-1"})", "APIID", R"("key-1")"},
    {&CredentialsConnection::recordInfo, R"({"UserName": null, "username": "jdoe"})", "UserName", "null"},
    {&CredentialsConnection::recordInfo, R"({"KeePassDatabase": "team.kdbx"})", "KeepassDatabase", R"("team.kdbx")"},
    {&CredentialsConnection::recordInfo, R"({"PasswordstateSendAPIKeyThroughHeader": true})",
     "PasswordStateSendAPIKeyThroughHeader", "true"},
    {&CredentialsConnection::recordInfo, R"({"BitwardenPassword": "pw"})", "SafeBitwardenPassword", "null"},
    {&CredentialsConnection::recordInfo, R"({"TopicusCredentialMode": 1.0})", "TopicusCredentialMode", "1"},
    {&CredentialsConnection::recordInfo, R"({"MirsalNameFilteringCaseSensitive": 2})",
     "MirsalNameFilteringCaseSensitive", "2"},
    {&CredentialsConnection::recordInfo, R"({"UnknownProperties": [1, "a", {"b": null}]})", "UnknownProperties",
     R"([1, "a", {"b": null}])"},
    {&CredentialsConnection::recordInfo, R"({"PasswordList": [null, {}]})", "PasswordList",
     R"([null, {"CustomProperties": null, "Description": null, "Domain": null, "ExpirationDateTime": null,
        "ExpirationDateTimeString": null, "Expire": null, "FullDescription": null, "Host": null, "Id": null,
        "Name": null, "OTPCodeSize": null, "OTPHashAlgorithm": null, "OTPKey": null, "OTPQRCodeAccountName": null,
        "OTPQRCodeApplicationName": null, "OTPRecoveryCodes": null, "OTPTimeStep": null, "Password": null,
        "Roles": null, "SafeOTPKey": null, "SafePassword": null, "ShowPassword": null, "SortPriority": null,
        "UnknownProperties": null, "User": null}])"},
    {&PasswordListItem::recordInfo, R"({"SortPriority": 2.7})", "SortPriority", "2"},
    {&PasswordListItem::recordInfo, R"({"Roles": ["a", null]})", "Roles", R"(["a", null])"},
    {&DataEntryConnection::recordInfo, R"({"host": "h1"})", "Host", R"("h1")"},
    {&DataEntryConnection::recordInfo, R"({"Host": null, "host": "h1"})", "Host", "null"},
    {&DataEntryConnection::recordInfo, R"({"EmailIMAPPort": 993.7})", "EmailIMAPPort", "993"},
    {&DataEntryConnection::recordInfo, R"({"emailsmtpusesamesasincoming": true})", "EmailSMTPUseSamesAsIncoming",
     "true"},
    {&DataEntryConnection::recordInfo, R"({"ZoomFactor": 125.9})", "ZoomFactor", "125"},
    {&DataEntryConnection::recordInfo, R"({"IPListEntryMode": 1})", "IPListEntryMode", "1"},
    {&DataEntryConnection::recordInfo, R"({"WalletDriverDateOfIssue": "2024-03-01"})", "WalletDriverDateOfIssue",
     R"("2024-03-01T00:00:00.000")"},
    {&DataEntryConnection::recordInfo, R"({"VehiclePurchaseDate": "2024-03-01T08:05:09Z"})", "VehiclePurchaseDate",
     R"("2024-03-01T08:05:09.000Z")"},
    {&DataEntryConnection::recordInfo, R"({"Alarms": [null, {}]})", "Alarms",
     R"([null, {"AlarmCode": null, "Employee": null, "EmployeeCode": null, "IsProtected": null, "Note": null,
        "SafeAlarmCode": null, "UnknownProperties": null}])"},
    {&DataEntryConnection::recordInfo, R"({"CustomAutoFillHtmlItemsList": []})", "CustomAutoFillHtmlItems", "null"},
    {&DataEntryOtherValue::recordInfo, R"({"Order": 2.9})", "Order", "2"},
};

}  // namespace

TEST(CredentialRecords, MembersReadAndWriteAsTheirKindsSay) {
    for (const Reading& r : kReadings) {
        const Json written = roundTrip(r.info(), Json::parse(r.document));
        ASSERT_TRUE(written.contains(r.key)) << r.document;
        const Json expected = Json::parse(r.written);
        EXPECT_EQ(written[r.key], expected) << r.document;
        // 443 read into a real member comes back as a real number, an integer member never does.
        EXPECT_EQ(written[r.key].is_number_float(), expected.is_number_float()) << r.document;
    }
}

namespace {

struct Refusal {
    const RecordInfo& (*info)();
    const char* document;
    RecordError::Type type;
    const char* path;
    const char* message;  // checked when given
};

constexpr auto kType = RecordError::Type::Type;
constexpr auto kArgument = RecordError::Type::Argument;
constexpr auto kFormat = RecordError::Type::Format;

const Refusal kRefusals[] = {
    {&CredentialsConnection::recordInfo, R"({"X509CertificateStoreLocation": 0})", kArgument,
     "X509CertificateStoreLocation", "`0` is not one of the supported values: 1, 2"},
    {&CredentialsConnection::recordInfo, R"({"CredentialVaultMode": 7})", kArgument, "CredentialVaultMode",
     "`7` is not one of the supported values: 0, 1"},
    {&CredentialsConnection::recordInfo, R"({"BitwardenHostMode": 4})", kArgument, "BitwardenHostMode",
     "`4` is not one of the supported values: 0, 1, 2, 3"},
    {&CredentialsConnection::recordInfo, R"({"CyberArkAuthenticationMode": 7})", kArgument,
     "CyberArkAuthenticationMode", nullptr},
    {&CredentialsConnection::recordInfo, R"({"HashiCorpVaultAuthenticationMethod": 13})", kArgument,
     "HashiCorpVaultAuthenticationMethod", nullptr},
    {&CredentialsConnection::recordInfo, R"({"HashiCorpVaultEngineType": 14})", kArgument, "HashiCorpVaultEngineType",
     nullptr},
    {&CredentialsConnection::recordInfo, R"({"LAPSMode": 2})", kArgument, "LAPSMode",
     "`2` is not one of the supported values: 0, 1"},
    {&CredentialsConnection::recordInfo, R"({"OnePasswordMode": 3})", kArgument, "OnePasswordMode",
     "`3` is not one of the supported values: 0, 1, 2"},
    {&CredentialsConnection::recordInfo, R"({"PleasantPasswordServerCredentialSearchMode": 4})", kArgument,
     "PleasantPasswordServerCredentialSearchMode", "`4` is not one of the supported values: 0, 1, 2, 3"},
    {&CredentialsConnection::recordInfo, R"({"SecretServerTwoFactorMode": 3})", kArgument, "SecretServerTwoFactorMode",
     "`3` is not one of the supported values: 0, 1, 2"},
    {&CredentialsConnection::recordInfo, R"({"CredentialType": "39"})", kArgument, "CredentialType", nullptr},
    {&CredentialsConnection::recordInfo, R"({"WebFillerPort": "8080"})", kType, "WebFillerPort", nullptr},
    {&CredentialsConnection::recordInfo, R"({"OTPTimeStep": "30"})", kType, "OTPTimeStep", nullptr},
    {&CredentialsConnection::recordInfo, R"({"PMProPort": "8443"})", kType, "PMProPort", nullptr},
    {&CredentialsConnection::recordInfo, R"({"PsonoServerUrl": 5})", kType, "PsonoServerUrl", nullptr},
    {&CredentialsConnection::recordInfo, R"({"PasswordstatePasswordID": "12"})", kType, "PasswordstatePasswordID",
     nullptr},
    {&CredentialsConnection::recordInfo, R"({"PassPortalPasswordID": 12})", kType, "PassPortalPasswordID", nullptr},
    {&CredentialsConnection::recordInfo, R"({"UnknownProperties": {}})", kType, "UnknownProperties", nullptr},
    {&CredentialsConnection::recordInfo, R"({"PasswordList": {}})", kType, "PasswordList", nullptr},
    {&CredentialsConnection::recordInfo, R"({"PasswordList": [null, 5]})", kType, "PasswordList", nullptr},
    {&CredentialsConnection::recordInfo, R"({"PasswordList": [{"Roles": ["a", 1]}]})", kType, "PasswordList[0].Roles",
     nullptr},
    {&CredentialsConnection::recordInfo, R"({"PasswordList": [{"CustomProperties": [{"IsProtected": "yes"}]}]})", kType,
     "PasswordList[0].CustomProperties[0].IsProtected", nullptr},
    {&CredentialsConnection::recordInfo, R"({"PasskeyOtherUI": "name"})", kType, "PasskeyOtherUI", nullptr},
    {&CredentialsConnection::recordInfo, R"({"APIValidFrom": "yesterday"})", kFormat, "APIValidFrom", nullptr},
    {&DataEntryConnection::recordInfo, R"({"IPListEntryMode": 2})", kArgument, "IPListEntryMode",
     "`2` is not one of the supported values: 0, 1"},
    {&DataEntryConnection::recordInfo, R"({"EmailIMAPAuthentication": 5})", kArgument, "EmailIMAPAuthentication",
     "`5` is not one of the supported values: 0, 1, 2, 3, 4"},
    {&DataEntryConnection::recordInfo, R"({"WifiWirelessSecurity": 7})", kArgument, "WifiWirelessSecurity",
     "`7` is not one of the supported values: 0, 1, 2, 3, 4, 5, 6"},
    {&DataEntryConnection::recordInfo, R"({"PassportGender": 3})", kArgument, "PassportGender",
     "`3` is not one of the supported values: 0, 1, 2"},
    {&DataEntryConnection::recordInfo, R"({"CryptocurrencyType": 1})", kArgument, "CryptocurrencyType",
     "`1` is not one of the supported values: 0"},
    {&DataEntryConnection::recordInfo, R"({"VehicleType": 10})", kArgument, "VehicleType",
     "`10` is not one of the supported values: 0, 1, 2, 3, 4, 5, 6, 7, 8, 9"},
    {&DataEntryConnection::recordInfo, R"({"IPListDynamicSettings": {"TagOperator": 3}})", kArgument,
     "IPListDynamicSettings.TagOperator", "`3` is not one of the supported values: 0, 1, 2"},
    {&DataEntryConnection::recordInfo, R"({"EmailPOP3Port": "995"})", kType, "EmailPOP3Port", nullptr},
    {&DataEntryConnection::recordInfo, R"({"VehicleYear": "2019"})", kType, "VehicleYear", nullptr},
    {&DataEntryConnection::recordInfo, R"({"Alarms": {}})", kType, "Alarms", nullptr},
    {&DataEntryConnection::recordInfo, R"({"SoftwareContacts": [null, "Jane"]})", kType, "SoftwareContacts", nullptr},
    {&DataEntryConnection::recordInfo, R"({"CryptocurrencyStorage": []})", kType, "CryptocurrencyStorage", nullptr},
    {&DataEntryConnection::recordInfo, R"({"EquivalentUrlItems": [{"CompareType": 8}]})", kArgument,
     "EquivalentUrlItems[0].CompareType", nullptr},
    {&DataEntryConnection::recordInfo, R"({"CreditCardHideSensitive": "true"})", kType, "CreditCardHideSensitive",
     nullptr},
    {&DataEntryConnection::recordInfo, R"({"PassportExpiration": "not a date"})", kFormat, "PassportExpiration",
     nullptr},
};

}  // namespace

TEST(CredentialRecords, ValuesOfTheWrongKindFailTheWholeRead) {
    for (const Refusal& r : kRefusals) {
        try {
            roundTrip(r.info(), Json::parse(r.document));
            ADD_FAILURE() << "read: " << r.document;
        } catch (const RecordError& e) {
            EXPECT_EQ(e.type(), r.type) << r.document;
            EXPECT_EQ(e.path(), r.path) << r.document;
            if (r.message) {
                EXPECT_EQ(std::string(e.what()), r.message) << r.document;
            }
        }
    }
}

namespace {

struct Document {
    const char* file;
    const RecordInfo& (*info)();
};

const Document kDocuments[] = {
    {"password-list-credential.json", &CredentialsConnection::recordInfo},
    {"vault-connector-credential.json", &CredentialsConnection::recordInfo},
    {"web-login-data-entry.json", &DataEntryConnection::recordInfo},
    {"payment-card-data-entry.json", &DataEntryConnection::recordInfo},
    {"ip-list-data-entry.json", &DataEntryConnection::recordInfo},
    {"door-code-data-entry.json", &DataEntryConnection::recordInfo},
    {"software-licence-data-entry.json", &DataEntryConnection::recordInfo},
};

// `written` holds every value of `original` unchanged, in the record's own key order, and null for the keys the
// original leaves out; nested objects the same way, one level at a time.
void expectSameValues(const Json& original, const Json& written, const std::string& where) {
    if (!original.is_object() || !written.is_object()) {
        if (original.is_array() && written.is_array() && original.size() == written.size()) {
            for (std::size_t i = 0; i < original.size(); ++i)
                expectSameValues(original[i], written[i], where + "[" + std::to_string(i) + "]");
            return;
        }
        EXPECT_EQ(written, original) << where;
        return;
    }
    for (const auto& [key, value] : original.items()) {
        ASSERT_TRUE(written.contains(key)) << where << "." << key;
        expectSameValues(value, written[key], where + "." + key);
    }
    for (const auto& [key, value] : written.items()) {
        if (!original.contains(key)) {
            EXPECT_TRUE(value.is_null()) << where << "." << key;
        }
    }
}

}  // namespace

TEST(CredentialRecords, RealDocumentsComeBackUnchanged) {
    for (const Document& d : kDocuments) {
        const RecordInfo& info = d.info();
        const Json original = loadDocument(d.file);
        const Json written = roundTrip(info, original);
        expectSameValues(original, written, d.file);
        // A second pass is byte for byte the first one.
        EXPECT_EQ(roundTrip(info, written).dump(), written.dump()) << d.file;
    }
}

TEST(CredentialRecords, TypedMembersHoldWhatTheDocumentsSay) {
    const auto credential = CredentialsConnection::fromJson(loadDocument("password-list-credential.json"));
    EXPECT_EQ(credential.credentialType, CredentialResolverConnectionType::PasswordList);
    EXPECT_EQ(credential.otpType, OTPType::Totp);
    EXPECT_EQ(credential.defaultAction, DefaultEntryAction::CopyUsernamePassword);
    ASSERT_TRUE(credential.passwordList.items.has_value());
    ASSERT_EQ(credential.passwordList.items->size(), 2u);
    EXPECT_EQ(credential.passwordList.at(0), nullptr);
    const PasswordListItem* item = credential.passwordList.at(1);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->user, QString("svc-backup"));
    EXPECT_EQ(item->otpHashAlgorithm, OTPHashAlgorithm::SHA512);
    ASSERT_EQ(item->otpRecoveryCodes.items->size(), 1u);
    EXPECT_EQ(item->otpRecoveryCodes.at(0)->isValid, true);
    ASSERT_TRUE(credential.passkeyOtherUI);
    EXPECT_EQ(credential.passkeyOtherUI->displayName, QString(""));

    const auto vault = CredentialsConnection::fromJson(loadDocument("vault-connector-credential.json"));
    EXPECT_EQ(vault.bitwardenHostMode, BitwardenHostMode::Europe);
    EXPECT_EQ(vault.bitwardenUsernameType, BitwardenItemType::CustomField);
    EXPECT_EQ(vault.cyberArkAuthenticationMode, CyberArkAuthenticationMode::PKIPN);
    EXPECT_EQ(vault.hashiCorpVaultAuthenticationMethod, HashiCorpVaultAuthenticationMethod::UserPass);
    EXPECT_EQ(vault.hashiCorpVaultEngineType, HashiCorpVaultEngineType::Transit);
    EXPECT_EQ(vault.onePasswordWebEndpoint, OnePasswordWebEndpoint::Europe);
    EXPECT_EQ(vault.secretServerCredentialMethod, SecretServerCredentialMethod::ByField);
    EXPECT_EQ(vault.topicusCredentialMode, TopicusCredentialMode::RotatingPassword);
    EXPECT_EQ(vault.pleasantPasswordServerPort, 10001.0);
    EXPECT_EQ(vault.stickyPasswordAccountId, 7);
    // Nothing fills a protected form from its plain twin, nor the other way round.
    EXPECT_EQ(vault.bitwardenPassword, QString("correct horse"));
    EXPECT_FALSE(vault.safeBitwardenPassword.has_value());

    const auto web = DataEntryConnection::fromJson(loadDocument("web-login-data-entry.json"));
    ASSERT_EQ(web.connectionTypeInfos.items->size(), 1u);
    EXPECT_EQ(web.connectionTypeInfos.at(0)->dataEntryConnectionType, DataEntryConnectionType::Web);
    EXPECT_EQ(web.authenticationMode, WebBrowserAuthenticationMode::Spnego);
    EXPECT_EQ(web.tabPageMode, WebTabPageMode::Automatic);
    EXPECT_EQ(web.proxyCredentialSource, CredentialSourceMode::LinkedExternalVaultCredential);
    EXPECT_EQ(web.browserExtensionLinkerCompareTypeWeb, BrowserExtensionLinkerCompareType::Never);
    EXPECT_FALSE(web.customAutoFillHtmlItems.items.has_value());
    EXPECT_EQ(web.customAutoFillHtmlItemsList.items->size(), 1u);

    const auto ipList = DataEntryConnection::fromJson(loadDocument("ip-list-data-entry.json"));
    EXPECT_EQ(ipList.ipListEntryMode, DataEntryIPListEntryMode::Dynamic);
    ASSERT_TRUE(ipList.ipListDynamicSettings);
    EXPECT_EQ(ipList.ipListDynamicSettings->tagOperator, SearchItemLogicalOperator::Exclude);
    EXPECT_EQ(ipList.ipListDynamicSettings->duplicateCheckMode, ResolveDuplicatesMode::ShowAll);

    const auto card = DataEntryConnection::fromJson(loadDocument("payment-card-data-entry.json"));
    EXPECT_EQ(card.passportGender, Gender::Female);
    EXPECT_EQ(card.cryptocurrencyType, DataEntryCryptocurrencyType::Bitcoin);

    const auto licence = DataEntryConnection::fromJson(loadDocument("software-licence-data-entry.json"));
    EXPECT_EQ(licence.softwareHidden, DefaultBoolean::True);
    EXPECT_EQ(licence.softwareLicenseCount, 5);
}

namespace {

// Which members hold a secret in clear (Secret) or its protected form (Safe); 0 for look-alikes that are
// neither. The table of secret-field paths is built from these flags.
struct SecretFlag {
    const RecordInfo& (*info)();
    const char* key;
    std::uint16_t flags;
};

const SecretFlag kSecretFlags[] = {
    {&CredentialsConnection::recordInfo, "Password", F::Secret},
    {&CredentialsConnection::recordInfo, "SafePassword", F::Safe},
    {&CredentialsConnection::recordInfo, "CentrifySafePassword", F::Safe},
    {&CredentialsConnection::recordInfo, "OnePasswordDatabaseSafePassword", F::Safe},
    {&CredentialsConnection::recordInfo, "PassboltUserSafePrivateKey", F::Safe},
    {&CredentialsConnection::recordInfo, "TopicusSafeApplicationID", F::Safe},
    {&CredentialsConnection::recordInfo, "TopicusApplicationID", F::Secret},
    {&CredentialsConnection::recordInfo, "KeepassServerPassword", F::Secret},  // has no protected form
    {&CredentialsConnection::recordInfo, "PMProAuthToken", F::Secret},
    {&CredentialsConnection::recordInfo, "TeamPassApiKey", F::Secret},
    {&CredentialsConnection::recordInfo, "CyberArkSafeName", 0},  // names a CyberArk safe
    {&CredentialsConnection::recordInfo, "CyberArkAimSafeName", 0},
    {&CredentialsConnection::recordInfo, "BeyondTrustPasswordSafeHost", 0},
    {&CredentialsConnection::recordInfo, "PasswordSafeDatabase", 0},
    {&CredentialsConnection::recordInfo, "OneIdentitySafeguardHost", 0},
    {&PasswordListItem::recordInfo, "SafePassword", F::Safe},
    {&PasswordListCustomValue::recordInfo, "Value", F::Secret},
    {&DataEntryConnection::recordInfo, "SafeWebPassword", F::Safe},
    {&DataEntryConnection::recordInfo, "EmailIMAPEncryptedPassword", F::Safe},
    {&DataEntryConnection::recordInfo, "EmailIMAPPassword", F::Secret},
    {&DataEntryConnection::recordInfo, "SafeCreditCard", F::Safe},
    {&DataEntryConnection::recordInfo, "SafeCreditCardSC", F::Safe},
    {&DataEntryConnection::recordInfo, "CreditCardSecurity", F::Secret},
    {&DataEntryConnection::recordInfo, "UnsafeCreditCardPin", F::Secret},
    {&DataEntryConnection::recordInfo, "SafeDepositPasscode", F::Secret},  // a plain member despite its name
    {&DataEntryConnection::recordInfo, "SafeSafeDepositPasscode", F::Safe},
    {&DataEntryConnection::recordInfo, "SafeDepositInstitution", 0},
    {&DataEntryConnection::recordInfo, "EncryptedSecureNote", F::Safe},
    {&DataEntryConnection::recordInfo, "SecureNoteRtf", F::Secret},
    {&DataEntryConnection::recordInfo, "ProxyPassword", F::Secret},
    {&DataEntryConnection::recordInfo, "PasswordControlId", 0},
    {&DataEntryDoorCodeValue::recordInfo, "SafeCode", F::Safe},
    {&DataBitkeys::recordInfo, "PrivateKey", F::Secret},
    {&SoftwareContactItem::recordInfo, "SafeLicense", F::Safe},
};

}  // namespace

TEST(CredentialRecords, SecretsAndTheirProtectedFormsAreFlagged) {
    for (const SecretFlag& s : kSecretFlags) {
        const Field* field = s.info().field(s.key);
        ASSERT_NE(field, nullptr) << s.key;
        EXPECT_EQ(field->flags & (F::Secret | F::Safe), s.flags) << s.info().name() << "." << s.key;
    }
}

TEST(CredentialRecords, ProtectedPairsJoinAPlainSecretToItsProtectedForm) {
    // Every pair names a plain secret and a protected member of its sub-record, each member in one pair at most.
    const RecordInfo& connection = Connection::recordInfo();
    for (const ProtectedPairsOf& of : protectedPairs()) {
        const Field* sub = connection.field(of.subRecordKey);
        ASSERT_NE(sub, nullptr) << of.subRecordKey;
        ASSERT_EQ(sub->kind, Kind::Record) << of.subRecordKey;
        std::set<std::string_view> seen;
        for (const ProtectedPair& pair : of.pairs) {
            const Field* plain = sub->nested().field(pair.plainKey);
            const Field* safe = sub->nested().field(pair.protectedKey);
            ASSERT_TRUE(plain && safe) << pair.plainKey << " / " << pair.protectedKey;
            EXPECT_EQ(plain->flags & (F::Secret | F::Safe), F::Secret) << pair.plainKey;
            EXPECT_EQ(safe->flags & (F::Secret | F::Safe), F::Safe) << pair.protectedKey;
            EXPECT_TRUE(seen.insert(pair.plainKey).second) << pair.plainKey;
            EXPECT_TRUE(seen.insert(pair.protectedKey).second) << pair.protectedKey;
        }
    }
    EXPECT_EQ(std::size(kDataEntryProtectedPairs), 12u);
}

TEST(CredentialRecords, MovingProtectedValuesFillsTheirPlainTwins) {
    struct Case {
        const char* dataEntry;  // the sub-record before the move
        const char* after;      // its members afterwards, nulls left out
    };
    const Case cases[] = {
        {R"({"SafeCreditCard": "4111", "SafeCreditCardSC": "123", "CreditCardOwner": "Ann"})",
         R"({"CreditCardNumber": "4111", "CreditCardOwner": "Ann", "CreditCardSecurity": "123"})"},
        // A withheld value is no value: the protected member keeps its mark and the plain twin stays as it is.
        {R"({"SafeBankPin": "[#XX#]", "BankPin": "old"})", R"({"BankPin": "old", "SafeBankPin": "[#XX#]"})"},
        // A missing protected value leaves the plain one alone; an empty one moves.
        {R"({"PassportNumber": "P1", "SafeWalletDriverLicense": ""})",
         R"({"PassportNumber": "P1", "WalletDriverLicense": ""})"},
        {R"({"SafeSafeDepositBoxNumber": "b7", "SafeSafeDepositPasscode": "0000", "SafeDepositBoxNumber": "x"})",
         R"({"SafeDepositBoxNumber": "b7", "SafeDepositPasscode": "0000"})"},
        // Members outside the pairs stay protected.
        {R"({"SafeSecurityAnswer1": "a", "UnsafeCreditCardPin": "9"})",
         R"({"SafeSecurityAnswer1": "a", "UnsafeCreditCardPin": "9"})"},
    };
    for (const Case& c : cases) {
        Connection entry = Connection::fromJson(Json{{"Name", "card"}, {"DataEntry", Json::parse(c.dataEntry)}});
        moveProtectedToPlain(entry);
        ASSERT_TRUE(entry.dataEntry) << c.dataEntry;
        const Json written = entry.dataEntry->toJson();
        Json held = Json::object();
        for (const auto& [key, value] : written.items()) {
            if (!value.is_null())
                held[key] = value;
        }
        EXPECT_EQ(held, Json::parse(c.after)) << c.dataEntry;
        EXPECT_EQ(entry.name, QStringLiteral("card"));
    }
    Connection withoutDataEntry = Connection::fromJson(Json{{"Name", "n"}});
    moveProtectedToPlain(withoutDataEntry);
    EXPECT_FALSE(withoutDataEntry.dataEntry);
}

TEST(CredentialRecords, CardExpiryComesFromItsDateElseItsMonthAndYear) {
    struct Case {
        const char* dataEntry;
        const char* expiry;  // as the date-time writes it; nullptr: none
    };
    const Case cases[] = {
        {R"({"CreditCardExpirationMonth": "7", "CreditCardExpirationYear": "2027"})", "2027-07-01T00:00:00.000"},
        {R"({"CreditCardExpirationMonth": "07", "CreditCardExpirationYear": " 2027 "})", "2027-07-01T00:00:00.000"},
        {R"({"CreditCardExpirationDate": "2026-02-03T04:05:06Z", "CreditCardExpirationMonth": "7",
             "CreditCardExpirationYear": "2027"})",
         "2026-02-03T04:05:06.000Z"},
        {R"({"CreditCardExpirationMonth": "", "CreditCardExpirationYear": "2027"})", nullptr},
        {R"({"CreditCardExpirationMonth": "7"})", nullptr},
        {R"({"CreditCardExpirationMonth": "July", "CreditCardExpirationYear": "2027"})", nullptr},
        {R"({"CreditCardExpirationMonth": "7.5", "CreditCardExpirationYear": "2027"})", nullptr},
        {R"({"CreditCardExpirationMonth": "13", "CreditCardExpirationYear": "2027"})", nullptr},
        {"{}", nullptr},
    };
    for (const Case& c : cases) {
        const auto card = DataEntryConnection::fromJson(Json::parse(c.dataEntry));
        const auto expiry = card.creditCardExpiry();
        if (!c.expiry) {
            EXPECT_FALSE(expiry) << c.dataEntry;
            continue;
        }
        ASSERT_TRUE(expiry) << c.dataEntry;
        EXPECT_EQ(expiry->toIsoUtf8(), c.expiry) << c.dataEntry;
    }
}
