// The terminal, file-transfer, cloud-storage and web records: the shape of their documents, the readings
// their members accept or refuse, and real-shaped entry documents that must come back unchanged.
#include "TerminalTestSupport.h"

#include "core/schema/terminal/FileTransferConnections.h"
#include "core/schema/terminal/TerminalAppConnections.h"
#include "core/schema/terminal/TerminalConnection.h"
#include "core/schema/terminal/WindowsTerminal.h"
#include "core/schema/web/WebConsoleConnections.h"
#include "support/RecordShapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace tessary;
using namespace tessary::record;
using namespace tessary::schema;
using namespace tessary::test;

namespace {

std::vector<std::string> keysOf(const Json& doc) {
    std::vector<std::string> keys;
    for (const auto& item : doc.items())
        keys.push_back(item.key());
    return keys;
}

struct Shape {
    const char* record;
    std::size_t keys;
    const char* first;
    const char* last;
};

// clang-format off
const Shape kShapes[] = {
    {"TerminalConnection", 244, "UnknownProperties", "IsEmpty"},
    {"TerminalConnectionMac", 246, "UnknownProperties", "IsEmpty"},
    {"PortForward", 8, "Description", "UnknownProperties"},
    {"SSHTerminalEnvironmentVariable", 3, "UnknownProperties", "Variable"},
    {"TerminalMacro", 5, "ExpectedPrompt", "UnknownProperties"},
    {"TerminalCustomKeyMap", 4, "Key", "UnknownProperties"},
    {"SyntaxHighlightingProfile", 5, "Description", "UnknownProperties"},
    {"SyntaxHighlightingItem", 17, "BackColorString", "UnknownProperties"},
    {"WindowsTerminalConnection", 4, "UnknownProperties", "IsEmpty"},
    {"WindowsTerminalContext", 32, "Arguments", "WorkingDirectory"},
    {"WindowsTerminalProfile", 31, "AltGrAliasing", "IsEmpty"},
    {"ParameterData", 10, "DefaultValue", "IsEmpty"},
    {"ITermConnection", 66, "UnknownProperties", "UserName"},
    {"PuttyConnection", 124, "UnknownProperties", "Verbose"},
    {"SSHGateway", 34, "CredentialConnectionGroup", "Username"},
    {"ProxyTunnelConnection", 13, "UnknownProperties", "Username"},
    {"ProxyTunnelConnectionMac", 13, "UnknownProperties", "Username"},
    {"TerminalServerConnection", 8, "UnknownProperties", "UserName"},
    {"FtpConnection", 85, "UnknownProperties", "VerboseLevel"},
    {"ScpConnection", 62, "UnknownProperties", "VerboseLevel"},
    {"WebDavConnection", 57, "UnknownProperties", "VerboseLevel"},
    {"S3Connection", 13, "UnknownProperties", "ShowLocalFiles"},
    {"SalesforceCloudConnection", 12, "UnknownProperties", "UserPassword"},
    {"GoogleDriveConnection", 36, "UnknownProperties", "VerboseLevel"},
    {"FileExplorerConnection", 13, "UnknownProperties", "ViewStyle"},
    {"DropBoxConnection", 15, "UnknownProperties", "UserToken"},
    {"AzureStorageConnection", 11, "UnknownProperties", "UseSSL"},
    {"XWindowConnection", 2, "UnknownProperties", "FileName"},
    {"XenServerConnection", 6, "UnknownProperties", "UserName"},
    {"WebConnection", 111, "UnknownProperties", "IsEmpty"},
    {"WebCustomAutoFillHtmlItem", 10, "FormID", "Value"},
    {"EquivalentUrlItem", 3, "CompareType", "Url"},
    {"TicketingConnection", 112, "UnknownProperties", "Url"},
    {"WindowsAdminCenterConnection", 112, "UnknownProperties", "Url"},
    {"TeamViewerConsoleConnection", 115, "UnknownProperties", "UserNameControlId"},
    {"SplunkConnection", 112, "UnknownProperties", "Host"},
    {"LogMeInConnection", 122, "UnknownProperties", "UserNameControlId"},
    {"SpiceworksConnection", 118, "UnknownProperties", "ToolDeviceMode"},
    {"ILOConnection", 117, "UnknownProperties", "Version"},
    {"IDracConnection", 118, "UnknownProperties", "SubmitControlId"},
    {"DeskRollConnection", 114, "UnknownProperties", "UserNameControlId"},
    {"ControlUpConnection", 115, "UnknownProperties", "View"},
    {"SplashtopDashboardConnection", 10, "UnknownProperties", "Url"},
    {"CitrixConnection", 132, "UnknownProperties", "UserNameControlId"},
    {"BeyondTrustPasswordSafeConsoleConnection", 130, "UnknownProperties", "TemplateID"},
};

// Runs of keys that must stand next to each other, in this order, in the written document.
struct KeyRun {
    const char* record;
    std::vector<std::string> keys;
};

const KeyRun kRuns[] = {
    {"TerminalConnection", {"UnknownProperties", "AcceptResizeRequestsFromServer"}},
    {"TerminalConnection", {"Username", "UseServerWindowTitle"}},
    {"TerminalConnection", {"SSHGateways", "SSHGatewayUsername"}},
    {"TerminalConnection", {"SshAlgorithmMacList", "SSHGatewayCredentialConnectionGroup"}},
    {"TerminalConnection", {"ZmodemDownloadDirectory", "IsEmpty"}},
    {"TerminalConnectionMac", {"ZmodemDownloadDirectory", "PrivateKeyConnectionID", "PrivateKeySearchString", "IsEmpty"}},
    {"SSHGateway", {"SafePrivateKeyPassPhrase", "UnknownProperties", "Username"}},
    {"PuttyConnection", {"PortableMode", "PortFowarding", "PortFowardingArray", "PortFowardingList"}},
    {"PuttyConnection", {"SshEncryptionModes", "SSHGatewayCredentialConnectionGroup"}},
    {"WindowsTerminalProfile", {"UseAcrylic", "IsEmpty"}},
    {"ParameterData", {"ValueType", "IsEmpty"}},
    {"WebConnection", {"UnknownProperties", "WebBrowserApplication", "AlwaysLaunchOnProtocolRequest"}},
    {"WebConnection", {"AutoFillLogin", "UseProfileFolderName", "UseProfileName", "UseUserDataPath"}},
    {"WebConnection", {"CustomJavaScript", "DefaultDownloadAction", "CustomJavaScriptType"}},
    {"WebConnection", {"ProxyUrl", "ProfileFolderName", "ProfileName", "ProxyUsername"}},
    {"WebConnection", {"ZoomFactor", "AllowAnyAdditionalHosts", "AllowAnyPortWithQuorvaneGateway",
                       "AllowAnythingWithQuorvaneGateway", "AdditionalBrowserArguments", "IsEmpty"}},
    {"EquivalentUrlItem", {"CompareType", "UnknownProperties", "Url"}},
    {"TicketingConnection", {"IsEmpty", "Url"}},
    {"TeamViewerConsoleConnection", {"Password", "PrivateSession"}},
    {"TeamViewerConsoleConnection", {"UserName", "UseWebPageTitle"}},
    {"TeamViewerConsoleConnection", {"IsEmpty", "Mode", "PasswordControlId", "SafeTeamViewerPassword", "TeamViewerId",
                                     "TeamViewerPassword", "UserNameControlId"}},
    {"LogMeInConnection", {"SmartScreenMode", "TabPageMode"}},
    {"LogMeInConnection", {"SafeRssUrl", "SubmitControlId", "SubmitWithoutUserName", "Url", "UserNameControlId"}},
    {"ILOConnection", {"ForceHttps", "IgnoreCertificateAuthentication"}},
    {"ILOConnection", {"SmartScreenMode", "SubmitWithoutUserName"}},
    {"IDracConnection", {"UserNameControlId", "SubmitControlId"}},
    {"SplunkConnection", {"IsEmpty", "Host"}},
    {"CitrixConnection", {"OverrideDefaultDownloadPath", "PrivateSession"}},
    {"CitrixConnection", {"IsEmpty", "ApplicationName"}},
    {"BeyondTrustPasswordSafeConsoleConnection", {"IsEmpty", "AccountID"}},
};
// clang-format on

}  // namespace

TEST(TerminalShape, EmptyRecordsWriteTheirStatedKeys) {
    for (const Shape& s : kShapes) {
        test::expectEmptyRecordShape(recordNamed(s.record), s.keys, s.first, s.last);
    }
}

TEST(TerminalShape, KeysStandInTheirDocumentOrder) {
    for (const KeyRun& run : kRuns) {
        SCOPED_TRACE(run.record);
        const std::vector<std::string> keys = keysOf(emptyDocument(recordNamed(run.record)));
        const auto at = std::search(keys.begin(), keys.end(), run.keys.begin(), run.keys.end());
        EXPECT_NE(at, keys.end()) << run.keys.front();
    }
}

// A console that declares a web member again writes it once, among its own members.
TEST(TerminalShape, RedeclaredWebMembersAreWrittenOnce) {
    for (const char* record : {"TeamViewerConsoleConnection", "LogMeInConnection", "ILOConnection", "IDracConnection",
                               "DeskRollConnection", "CitrixConnection"}) {
        SCOPED_TRACE(record);
        const std::vector<std::string> keys = keysOf(emptyDocument(recordNamed(record)));
        for (const char* key : {"FormId", "Password", "PasswordControlId", "SubmitControlId", "UserNameControlId"})
            EXPECT_EQ(std::count(keys.begin(), keys.end(), key), 1) << key;
    }
}

TEST(TerminalShape, SecretsAndTheirProtectedFormsAreFlagged) {
    struct Flagged {
        const char* record;
        const char* key;
        std::uint16_t flag;
    };
    // clang-format off
    const Flagged rows[] = {
        {"TerminalConnection", "Password", F::Secret},
        {"TerminalConnection", "SafeSSHGatewayPublicKeyValue", F::Safe},
        {"TerminalConnection", "SmartcardPin", F::Secret},
        {"TerminalConnectionMac", "PrivateKeyPassPhrase", F::Secret},
        {"TerminalConnectionMac", "SafePrivateKeyData", F::Safe},
        {"SSHGateway", "PrivateKeyCertificateData", F::Secret},
        {"SSHGateway", "SafePassword", F::Safe},
        {"WindowsTerminalContext", "SafeParam5Default", F::Safe},
        {"ITermConnection", "SafePrivateKeyPassPhrase", F::Safe},
        {"PuttyConnection", "SessionPassword", F::Secret},
        {"PuttyConnection", "SafeSSHGatewayPrivateKeyData", F::Safe},
        {"FtpConnection", "FtpSshPassword", F::Secret},
        {"WebDavConnection", "SafeSshPassword", F::Safe},
        {"S3Connection", "SecretAccessKeyID", F::Secret},
        {"GoogleDriveConnection", "SafeRefreshTokenAndroid", F::Safe},
        {"DropBoxConnection", "RefreshToken", F::Secret},
        {"WebConnection", "OTPKey", F::Secret},
        {"WebConnection", "SafeProxyPassword", F::Safe},
        {"WebCustomAutoFillHtmlItem", "SecureValue", F::Secret},
        {"WebCustomAutoFillHtmlItem", "SecureSafeValue", F::Safe},
        {"TeamViewerConsoleConnection", "SafePassword", F::Safe},
        {"LogMeInConnection", "SafePasswordDashboard", F::Safe},
        {"CitrixConnection", "Password", F::Secret},
        {"SplashtopDashboardConnection", "APIKey", F::Secret},
        {"BeyondTrustPasswordSafeConsoleConnection", "SafeApplicationAPIKey", F::Safe},
    };
    // clang-format on
    for (const Flagged& row : rows) {
        const RecordInfo& info = recordNamed(row.record);
        const Field* field = info.field(row.key);
        ASSERT_NE(field, nullptr) << row.record << "." << row.key;
        EXPECT_TRUE(field->has(row.flag)) << row.record << "." << row.key;
    }
    // The texts beside the secrets are plain.
    EXPECT_EQ(recordNamed("TerminalConnection").field("Username")->flags & (F::Secret | F::Safe), 0);
    EXPECT_EQ(recordNamed("WebConnection").field("PasswordControlId")->flags & (F::Secret | F::Safe), 0);
}

namespace {

struct Case {
    const char* record;
    const char* input;   // JSON object
    const char* key;     // key of the written document to check (nullptr: the read must fail)
    const char* output;  // its expected JSON value
};

// clang-format off
const Case kCases[] = {
    // Terminal: numbers truncated, codes checked against their tables, lists of the right kind.
    {"TerminalConnection", R"({"Encoding": 40})", "Encoding", "40"},
    {"TerminalConnection", R"({"Encoding": 41})", nullptr, nullptr},
    {"TerminalConnection", R"({"TerminalSize": 1.0})", "TerminalSize", "1"},
    {"TerminalConnection", R"({"TerminalSize": "1"})", nullptr, nullptr},
    {"TerminalConnection", R"({"FunctionKeysMode": 16})", nullptr, nullptr},
    {"TerminalConnection", R"({"SSHGatewayPort": 22.0})", "SSHGatewayPort", "22"},
    {"TerminalConnection", R"({"Rows": "24"})", nullptr, nullptr},
    {"TerminalConnection", R"({"AfterConnectMacros": "ls"})", nullptr, nullptr},
    {"TerminalConnection", R"({"PortForwards": [null, {"SourcePort": 22.9}]})", "PortForwards",
        R"([null, {"Description": null, "Destination": null, "DestinationPort": null, "ID": null, "Mode": null,
            "Source": null, "SourcePort": 22, "UnknownProperties": null}])"},
    {"TerminalConnection", R"({"PortForwards": [{"Mode": 3}]})", nullptr, nullptr},
    {"TerminalConnection", R"({"SSHGateways": ["bastion"]})", nullptr, nullptr},
    {"TerminalConnection", R"({"username": "root"})", "Username", R"("root")"},
    {"TerminalConnection", R"({"Username": "root", "username": "admin"})", "Username", R"("root")"},
    {"TerminalConnection", R"({"unknownproperties": [1, "a"]})", "UnknownProperties", R"([1, "a"])"},
    {"TerminalConnection", R"({"UnknownProperties": "a"})", nullptr, nullptr},
    {"TerminalConnection", R"({"AlwaysAcceptFingerprint": true, "AlwaysAcceptFingerprintDefaultBoolean": 2})",
        "AlwaysAcceptFingerprintDefaultBoolean", "2"},
    {"TerminalConnectionMac", R"({"privatekeysearchstring": "keys/*"})", "PrivateKeySearchString", R"("keys/*")"},
    {"TerminalConnectionMac", R"({"PrivateKeySearchString": 3})", nullptr, nullptr},
    {"TerminalConnectionMac", R"({"IsEmpty": true})", "IsEmpty", "true"},
    {"TerminalCustomKeyMap", R"({"Key": 27, "Modifier": 7})", "Key", "27"},
    {"TerminalCustomKeyMap", R"({"Key": 28})", nullptr, nullptr},
    {"SyntaxHighlightingItem", R"({"ForegroundColor": 17})", "ForegroundColor", "17"},
    {"SyntaxHighlightingItem", R"({"ForegroundColor": 18})", nullptr, nullptr},
    {"SyntaxHighlightingProfile", R"({"SyntaxHighlightingItemArray": [null]})", "SyntaxHighlightingItemArray", "[null]"},
    {"SSHGateway", R"({"Port": 2222.9})", "Port", "2222"},
    {"SSHGateway", R"({"CredentialSource": 15})", nullptr, nullptr},
    {"SSHGateway", R"({"PrivateKeyCertificateType": 2})", "PrivateKeyCertificateType", "2"},
    // Windows Terminal.
    {"WindowsTerminalConnection", R"({"contexts": [null]})", "Contexts", "[null]"},
    {"WindowsTerminalContext", R"({"ProfileMode": 2})", "ProfileMode", "2"},
    {"WindowsTerminalContext", R"({"ProfileMode": 3})", nullptr, nullptr},
    {"WindowsTerminalContext", R"({"CustomParameters": []})", nullptr, nullptr},
    {"WindowsTerminalContext", R"({"Profile": {"FontSize": 11.5}})", "Profile", nullptr},
    {"WindowsTerminalProfile", R"({"FontSize": 11.5})", "FontSize", "11"},
    {"WindowsTerminalProfile", R"({"BackgroundImageOpacity": 1})", "BackgroundImageOpacity", "1.0"},
    {"WindowsTerminalProfile", R"({"BellStyle": ["window", null]})", "BellStyle", R"(["window", null])"},
    // iTerm, PuTTY, tunnels.
    {"ITermConnection", R"({"DataBits": 1})", "DataBits", "1"},
    {"ITermConnection", R"({"DataBits": 2})", nullptr, nullptr},
    {"ITermConnection", R"({"Encoding": 65001})", "Encoding", "65001"},
    {"ITermConnection", R"({"BaudRate": 9600.7})", "BaudRate", "9600"},
    {"ITermConnection", R"({"PortForwardings": ["a", 1]})", nullptr, nullptr},
    {"PuttyConnection", R"({"ProtocolType": 6})", nullptr, nullptr},
    {"PuttyConnection", R"({"BackspaceWrap": 2})", "BackspaceWrap", "2"},
    {"PuttyConnection", R"({"FontSize": -3.5})", "FontSize", "-3"},
    {"PuttyConnection", R"({"PortFowardingArray": [null, "L80"]})", "PortFowardingArray", R"([null, "L80"])"},
    {"PuttyConnection", R"({"PortFowardingArray": [1]})", nullptr, nullptr},
    {"PuttyConnection", R"({"SessionData": 7})", "SessionData", "7"},
    {"ProxyTunnelConnection", R"({"Usage": 3, "ProxyType": 4})", "ProxyType", "4"},
    {"ProxyTunnelConnection", R"({"Usage": 4})", nullptr, nullptr},
    {"ProxyTunnelConnectionMac", R"({"LocalPort": "8080"})", nullptr, nullptr},
    {"TerminalServerConnection", R"({"AutoRefreshInterval": 30.5})", "AutoRefreshInterval", "30"},
    // File transfer and cloud storage.
    {"FtpConnection", R"({"Protocol": 1})", "Protocol", "1"},
    {"FtpConnection", R"({"Protocol": 9})", nullptr, nullptr},
    {"FtpConnection", R"({"ProxyType": 6})", "ProxyType", "6"},
    {"FtpConnection", R"({"Port": -2.5})", "Port", "-2"},
    {"FtpConnection", R"({"Port": "21"})", nullptr, nullptr},
    {"FtpConnection", R"({"Host": null, "host": "ftp"})", "Host", "null"},
    {"FtpConnection", R"({"TlsParameters": {"a": [1]}})", "TlsParameters", R"({"a": [1]})"},
    {"ScpConnection", R"({"ProxyType": 4})", "ProxyType", "4"},
    {"ScpConnection", R"({"ProxyType": 5})", nullptr, nullptr},
    {"ScpConnection", R"({"InternetProtocol": 3})", nullptr, nullptr},
    {"WebDavConnection", R"({"sshport": 2222.5})", "SshPort", "2222"},
    {"WebDavConnection", R"({"UseSsl": "yes"})", nullptr, nullptr},
    {"S3Connection", R"({"S3Provider": 4})", nullptr, nullptr},
    {"S3Connection", R"({"accesskeyid": "AK"})", "AccessKeyId", R"("AK")"},
    {"GoogleDriveConnection", R"({"ProxyPort": 443.7})", "ProxyPort", "443"},
    {"GoogleDriveConnection", R"({"ProxyPort": "443"})", nullptr, nullptr},
    {"FileExplorerConnection", R"({"ViewStyle": 2.0})", "ViewStyle", "2"},
    {"FileExplorerConnection", R"({"ViewStyle": 7})", nullptr, nullptr},
    {"SalesforceCloudConnection", R"({"AuthenticationFlow": 2})", nullptr, nullptr},
    // Web and its consoles.
    {"WebConnection", R"({"ChromeProxyType": 5})", "ChromeProxyType", "5"},
    {"WebConnection", R"({"ChromeProxyType": 7})", nullptr, nullptr},
    {"WebConnection", R"({"DefaultDownloadAction": 4})", "DefaultDownloadAction", "4"},
    {"WebConnection", R"({"UseWebPageTitle": 2})", "UseWebPageTitle", "2"},
    {"WebConnection", R"({"UseWebPageTitle": false})", nullptr, nullptr},
    {"WebConnection", R"({"ZoomFactor": 125.0})", "ZoomFactor", "125"},
    {"WebConnection", R"({"ProxyPort": "3128"})", nullptr, nullptr},
    {"WebConnection", R"({"CustomAutoFillHtmlItems": {}})", nullptr, nullptr},
    {"WebConnection", R"({"CustomAutoFillHtmlItemsList": [null, "x"]})", nullptr, nullptr},
    {"WebConnection", R"({"Password": null, "password": "p"})", "Password", "null"},
    {"WebConnection", R"({"PASSWORD": "a", "password": "b"})", "Password", R"("a")"},
    {"WebConnection", R"({"EquivalentUrlItems": [null, {"compareType": 6}]})", "EquivalentUrlItems",
        R"([null, {"CompareType": 6, "UnknownProperties": null, "Url": null}])"},
    {"EquivalentUrlItem", R"({"CompareType": 8})", nullptr, nullptr},
    {"WebCustomAutoFillHtmlItem", R"({"htmlcontrolid": "pin"})", "HtmlControlID", R"("pin")"},
    {"WebCustomAutoFillHtmlItem", R"({"Prompt": "yes"})", nullptr, nullptr},
    {"TicketingConnection", R"({"url": "https://t"})", "Url", R"("https://t")"},
    {"TicketingConnection", R"({"Url": 3})", nullptr, nullptr},
    {"TeamViewerConsoleConnection", R"({"passwordcontrolid": "pwd"})", "PasswordControlId", R"("pwd")"},
    {"TeamViewerConsoleConnection", R"({"Mode": 2})", nullptr, nullptr},
    {"ILOConnection", R"({"Version": 3})", "Version", "3"},
    {"ILOConnection", R"({"Version": 4})", nullptr, nullptr},
    {"SpiceworksConnection", R"({"DeviceId": -3.9})", "DeviceId", "-3"},
    {"CitrixConnection", R"({"ScreenSize": 20})", "ScreenSize", "20"},
    {"CitrixConnection", R"({"ScreenSize": 21})", nullptr, nullptr},
    {"CitrixConnection", R"({"FileData": "text"})", "FileData", R"("text")"},
    {"CitrixConnection", R"({"Port": 443.5})", "Port", "443"},
    {"BeyondTrustPasswordSafeConsoleConnection", R"({"ConnectionMode": 3})", "ConnectionMode", "3"},
    {"BeyondTrustPasswordSafeConsoleConnection", R"({"ConnectionMode": 4})", nullptr, nullptr},
    {"BeyondTrustPasswordSafeConsoleConnection", R"({"AdminSessionUserName": "a"})", "AdminSessionUsername", R"("a")"},
    {"SplashtopDashboardConnection", R"({"Region": 2})", "Region", "2"},
};
// clang-format on

}  // namespace

TEST(TerminalReading, CasesFromTheTable) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.record) + " " + c.input);
        const RecordInfo& info = recordNamed(c.record);
        const Json input = Json::parse(c.input);
        if (!c.key) {
            EXPECT_THROW(roundTrip(info, input), RecordError);
            continue;
        }
        Json written;
        ASSERT_NO_THROW(written = roundTrip(info, input));
        ASSERT_TRUE(written.contains(c.key));
        if (c.output)
            EXPECT_EQ(written[c.key], Json::parse(c.output));
        else
            EXPECT_TRUE(written[c.key].is_object());
    }
}

// An enumeration code outside the table names the value and every code, in code order.
TEST(TerminalReading, UnknownCodesNameTheSupportedValues) {
    const auto message = [](const char* record, const char* input) {
        try {
            roundTrip(recordNamed(record), Json::parse(input));
        } catch (const RecordError& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_NE(
        message("TerminalConnection", R"({"TerminalSize": 7})").find("`7` is not one of the supported values: 0, 1"),
        std::string::npos);
    EXPECT_NE(message("PortForward", R"({"Mode": 3})").find("0, 1, 2"), std::string::npos);
    EXPECT_NE(message("ILOConnection", R"({"Version": 4})").find("0, 1, 2, 3"), std::string::npos);
}

TEST(TerminalReading, TypedMembersHoldTheirValues) {
    const Json doc = loadDocument("ssh-entry.json");
    const auto terminal = TerminalConnection::fromJson(doc["Terminal"]);
    EXPECT_EQ(terminal.encoding, TerminalEncoding::CP850);
    EXPECT_EQ(terminal.alwaysAcceptFingerprint, true);
    EXPECT_EQ(terminal.alwaysAcceptFingerprintDefaultBoolean, DefaultBoolean::False);
    ASSERT_EQ(terminal.portForwards.size(), 2u);
    EXPECT_EQ(terminal.portForwards.at(0), nullptr);
    EXPECT_EQ(terminal.portForwards.at(1)->mode, PortForwardMode::Local);
    ASSERT_EQ(terminal.customKeyMaps.size(), 1u);
    EXPECT_EQ(terminal.customKeyMaps.at(0)->key, TerminalCustomKeyMapKey::F12);
    EXPECT_EQ(terminal.customKeyMaps.at(0)->modifier, TerminalCustomKeyMapModifier::CtrlAltShift);
    const SyntaxHighlightingProfile* profile = terminal.syntaxHighlightingProfileArray.at(0);
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->syntaxHighlightingItemArray.at(0)->backgroundColor,
              TerminalSyntaxHighlightingColorValue::Transparent);
    EXPECT_EQ(terminal.sshGateways.at(0)->credentialSource, ToolCredentialSource::CredentialRepository);

    const auto mac = TerminalConnectionMac::fromJson(doc["TerminalMac"]);
    EXPECT_EQ(mac.privateKeyType, PrivateKeyType::UserVaultSearchString);
    EXPECT_EQ(mac.isEmpty, false);

    const Json consoles = loadDocument("console-entry.json");
    const auto putty = PuttyConnection::fromJson(consoles["Putty"]);
    EXPECT_EQ(putty.backspaceWrap, TelnetAutoWrapMode::Dos);
    EXPECT_EQ(putty.application, PuttyApplication::Kitty);
    const auto iterm = ITermConnection::fromJson(consoles["ITerm"]);
    EXPECT_EQ(iterm.dataBits, BitsPerByte::cs8);
    EXPECT_EQ(iterm.encoding, 65001);

    const Json transfers = loadDocument("file-transfer-entry.json");
    EXPECT_EQ(FtpConnection::fromJson(transfers["Ftp"]).proxyType, FtpProxyType::FtpSite);
    EXPECT_EQ(ScpConnection::fromJson(transfers["Scp"]).proxyType, ProxyTunnelType::Socks5);

    const auto idrac = IDracConnection::fromJson(loadDocument("web-entry.json")["IDrac"]);
    EXPECT_EQ(idrac.htmlControlMode, IDracHtmlControlMode::Custom);
    EXPECT_EQ(idrac.submitControlId, QString("submit"));
}

namespace {

class TerminalDocuments : public testing::TestWithParam<const char*> {};

}  // namespace

// Each sub-connection of a real-shaped entry document is read and written back with the same values; the
// writer adds the keys the document left out, as nulls, and nothing else.
TEST_P(TerminalDocuments, RecordsComeBackUnchanged) {
    const Json doc = loadDocument(GetParam());
    for (const auto& [key, object] : doc.items()) {
        SCOPED_TRACE(key);
        const RecordInfo& info = recordForKey(key);
        Json written;
        ASSERT_NO_THROW(written = roundTrip(info, object));
        EXPECT_EQ(withoutNulls(written), withoutNulls(object));
        EXPECT_EQ(roundTrip(info, written), written);
        EXPECT_EQ(written.size(), emptyDocument(info).size());
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, TerminalDocuments,
                         testing::Values("ssh-entry.json", "web-entry.json", "file-transfer-entry.json",
                                         "console-entry.json"),
                         [](const testing::TestParamInfo<const char*>& param) {
                             std::string name = param.param;
                             name = name.substr(0, name.find('.'));
                             std::erase(name, '-');
                             return name;
                         });
