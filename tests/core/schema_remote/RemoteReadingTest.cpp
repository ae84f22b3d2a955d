// What the remote records accept and refuse when read, and what they write back: one table of cases over the
// generic engine, plus the typed members a few screens use directly.
#include "core/record/Record.h"
#include "core/record/RecordRegistry.h"
#include "core/schema/remote/RecordingConnection.h"
#include "core/schema/remote/ScriptConnections.h"
#include "core/schema/remote/SyncConnections.h"
#include "core/schema/remote/VpnConnections.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::record;
using namespace tessary::schema;

namespace {

struct Case {
    const char* record;
    const char* input;   // JSON object
    const char* key;     // key of the written document to check (nullptr: the read must fail)
    const char* output;  // its expected JSON value
};

// clang-format off
const Case kCases[] = {
    // Codes that are single bits, sparse or past the 32-bit range.
    {"RDPConnection", R"({"AlternateKeyMask": 524288})", "AlternateKeyMask", "524288"},
    {"RDPConnection", R"({"AlternateKeyMask": 393216})", nullptr, nullptr},
    {"RDPConnection", R"({"FreeRDPCodecLevel": 2147483647})", "FreeRDPCodecLevel", "2147483647"},
    {"RDPConnection", R"({"FreeRDPCodecLevel": 0})", nullptr, nullptr},
    {"RDPConnection", R"({"GatewayCredentialsSource": 4})", "GatewayCredentialsSource", "4"},
    {"RDPConnection", R"({"GatewayCredentialsSource": 3})", nullptr, nullptr},
    {"RDPConnection", R"({"RDPLogOffMethod": 5})", "RDPLogOffMethod", "5"},
    {"RDPConnection", R"({"AzureInstanceID": "7"})", nullptr, nullptr},
    {"RDPConnection", R"({"HyperVInstanceID": 7})", nullptr, nullptr},
    {"RDPConnection", R"({"RedirectedDrives": ["C:", null]})", "RedirectedDrives", R"(["C:", null])"},
    {"RDPConnection", R"({"RedirectedDrives": [3]})", nullptr, nullptr},
    {"RDGatewayConnection", R"({"username": "u"})", "Username", R"("u")"},
    {"DUDidezarivConnection", R"({"Edition": 3})", nullptr, nullptr},
    // VPN record, its Mac variant and its embedded records.
    {"VPNConnection", R"({"Application": 29})", "Application", "29"},
    {"VPNConnection", R"({"Application": 30})", nullptr, nullptr},
    {"VPNConnection", R"({"Mode": 9.0})", "Mode", "9"},
    {"VPNConnection", R"({"PingCustomPort": 3389.0})", "PingCustomPort", "3389"},
    {"VPNConnection", R"({"PingCustomPort": "3389"})", nullptr, nullptr},
    {"VPNConnection", R"({"PingCustomHost": 10})", nullptr, nullptr},
    {"VPNConnection", R"({"PhonebookEmbeddedBytes": {"a": [1, 2]}})", "PhonebookEmbeddedBytes", R"({"a": [1, 2]})"},
    {"VPNConnection", R"({"VPNConnectionCommands": [null, 3]})", nullptr, nullptr},
    {"VPNConnection", R"({"QuorvaneGatewayAlternateIDs": [1]})", nullptr, nullptr},
    {"VPNConnection", R"({"SSHGateways": ["ssh.example.test"]})", nullptr, nullptr},
    {"VPNConnection", R"({"SSHGateways": [null]})", "SSHGateways", "[null]"},
    {"VPNConnection", R"({"GatewayToken": {"GatewayUrl": {"HostNameType": 5}}})", nullptr, nullptr},
    {"VPNConnection", R"({"AddOn": {"Fields": [2]}})", nullptr, nullptr},
    {"VPNConnectionMac", R"({"Application": 16, "vpnname": "office"})", "VPNName", R"("office")"},
    {"VPNConnectionCommand", R"({"Delay": 2.9})", "Delay", "2"},
    {"VPNConnectionCommand", R"({"Delay": "5"})", nullptr, nullptr},
    {"VPNConnectionCommand", R"({"RouteMetric": 10})", nullptr, nullptr},
    {"VPNConnectionCommand", R"({"VPNConnectionCommandType": 4})", nullptr, nullptr},
    {"QuorvaneGatewayToken", R"({"GatewayUrl": {}})", "GatewayUrl", R"({"AbsolutePath": null, "AbsoluteUri": null,
        "LocalPath": null, "Authority": null, "HostNameType": null, "IsDefaultPort": null, "IsFile": null,
        "IsLoopback": null, "PathAndQuery": null, "Segments": null, "IsUnc": null, "Host": null, "Port": null,
        "Query": null, "Fragment": null, "Scheme": null, "OriginalString": null, "DnsSafeHost": null, "IdnHost": null,
        "IsAbsoluteUri": null, "UserEscaped": null, "UserInfo": null})"},
    // Tool record and its credential choices.
    {"ToolConnection", R"({"ConnectionType": 19})", "ConnectionType", "19"},
    {"ToolConnection", R"({"ConnectionType": 20})", nullptr, nullptr},
    {"ToolConnection", R"({"ILODisplayMode": 2})", "ILODisplayMode", "2"},
    {"ToolConnection", R"({"ILOCredentials": "x"})", nullptr, nullptr},
    {"ToolConnection", R"({"ILOCredentials": {"PromptForCredentials": 1}})", nullptr, nullptr},
    {"CredentialModeInfo", R"({"unknownproperties": [1]})", "UnknownProperties", "[1]"},
    // Command line, PowerShell, scripts, run-as and jump records.
    {"CmdConnection", R"({"Parameter1DataType": 4})", nullptr, nullptr},
    {"CmdConnection", R"({"ParametersData": ["x"]})", nullptr, nullptr},
    {"PowerShellConnection", R"({"loadostrelcmdlet": true})", "LoadOSTRELCmdLet", "true"},
    {"PowerShellConnection", R"({"EmbeddedScriptCompressed": 12})", "EmbeddedScriptCompressed", "12"},
    {"ScriptDashboardConnection", R"({"locafolder": "/scripts"})", "LocaFolder", R"("/scripts")"},
    {"ScriptDashboardConnection", R"({"LocalFolder": "/scripts"})", "LocaFolder", "null"},
    {"ScriptDashboardConnection", R"({"SharedScriptsMode": 3})", nullptr, nullptr},
    {"RunAsConnection", R"({"CredentialSource": 8})", nullptr, nullptr},
    {"JumpConnection", R"({"JumpType": 6})", nullptr, nullptr},
    {"JumpCommand", R"({"LocalDateTimeUtc": 5})", nullptr, nullptr},
    {"JumpCommand", R"({"LocalDateTimeUtc": "yesterday"})", nullptr, nullptr},
    {"JumpCommand", R"({"ServerDateTimeUtc": "2026-01-02T03:04:05Z"})", "ServerDateTimeUtc", R"("2026-01-02T03:04:05.000Z")"},
    {"JumpCommand", R"({"ParentConnection": []})", nullptr, nullptr},
    // Synchronizer.
    {"SyncConnection", R"({"SyncType": 16})", nullptr, nullptr},
    {"SyncConnection", R"({"PowerShellTimeout": 30.9})", "PowerShellTimeout", "30"},
    {"SyncConnection", R"({"ScheduledNextRunTimeUtc": "2026-05-01T10:00:00Z"})", "ScheduledNextRunTimeUtc",
        R"("2026-05-01T10:00:00.000Z")"},
    {"SyncConnection", R"({"ScheduledStartHourUtc": "2026-05-01T02:30:00"})", "ScheduledStartHourUtc",
        R"("2026-05-01T02:30:00.000")"},
    {"SyncConnection", R"({"ScheduledNextRunTimeUtc": "soon"})", nullptr, nullptr},
    {"SyncConnection", R"({"LansweeperAssetQueryParameters": []})", nullptr, nullptr},
    {"SyncConnection", R"({"vmwareapimode": 2})", "VMwareApiMode", "2"},
    {"SyncConnection", R"({"Fields": [{"Field": 2, "Unheard": 1}]})", "Fields", R"([{"Enabled": null, "Field": 2,
        "FieldOverride": null, "FieldString": null, "ID": null, "IsDefault": null, "MatchingField": null,
        "MatchingFieldName": null, "SupportFieldOverride": null, "SupportMatchingField": null, "SyncType": null}])"},
    // VNC, remote-control, virtualisation and hardware consoles.
    {"VNCConnection", R"({"WINDOWSKEYSYMBOL": 65515})", "WindowskeySymbol", "65515"},
    {"VNCConnection", R"({"AuthentificationType": 8})", nullptr, nullptr},
    {"VNCConnection", R"({"Port": 5900.7})", "Port", "5900"},
    {"IntelConnection", R"({"AltKeySymbol": 65})", nullptr, nullptr},
    {"IntelConnection", R"({"host": "amt", "PORT": 443.0})", "Port", "443"},
    {"JumpDesktopConnection", R"({"Depth": 16})", "Depth", "16"},
    {"JumpDesktopConnection", R"({"Depth": 1})", nullptr, nullptr},
    {"DamewareConnection", R"({"AuthentificationMode": 4})", "AuthentificationMode", "4"},
    {"DamewareConnection", R"({"AuthentificationMode": 5})", nullptr, nullptr},
    {"RadminConnection", R"({"PhoneBookFileName": "book"})", "PhonebookFileName", R"("book")"},
    {"VMRCConnection", R"({"Fullscreen": true})", "Fullsreen", "null"},
    {"VMWareConnection", R"({"VMWareApiMode": 1})", "VMwareApiMode", "1"},
    {"HyperVConnection", R"({"ConnectionMethod": 7})", nullptr, nullptr},
    // Cloud consoles and gateways.
    {"AwsConnection", R"({"accesskeyid": "AK"})", "AccessKeyId", R"("AK")"},
    {"AwsConnection", R"({"DefaultRegionEndpoint": 30})", nullptr, nullptr},
    {"AzurePIMConnection", R"({"TenantID": "t"})", "TenantId", R"("t")"},
    {"AzureBastionConnection", R"({"VPNMode": 3})", nullptr, nullptr},
    {"QuorvaneGatewayConnection", R"({"Port": "8443"})", "Port", R"("8443")"},
    {"QuorvaneGatewayConnection", R"({"Port": 8443})", nullptr, nullptr},
    {"BrundleListener", R"({"bindaddrport": 1080, "mode": 2})", "Mode", "2"},
    {"BrundleListener", R"({"Mode": 3})", nullptr, nullptr},
    // Recording and privileged-access consoles.
    {"RecordingConnection", R"({"Mode": 4})", "Mode", "4"},
    {"DelineaSecretServerProxyConnection", R"({"SecretId": 42})", nullptr, nullptr},
    {"DelineaSecretServerProxyConnection", R"({"CachedSecretId": 42})", "CachedSecretId", "42"},
    {"DelineaSecretServerProxyConnection", R"({"CredentialConnection": {"HasRDP": "yes"}})", nullptr, nullptr},
    {"TicketingServiceNowConnection", R"({"FilterMode": 4})", nullptr, nullptr},
    {"CloudBerryRemoteAssistantConnection", R"({"link": ""})", "Link", R"("")"},
};
// clang-format on

}  // namespace

TEST(RemoteReading, CasesReadOrFailAsStated) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.record) + " " + c.input);
        const RecordInfo* info = findRecord(c.record);
        ASSERT_NE(info, nullptr);
        const Json input = Json::parse(c.input);
        BoxSlot slot;
        if (!c.key) {
            EXPECT_THROW(read(*info, input, slot.emplaceRaw(info)), RecordError);
            continue;
        }
        ASSERT_NO_THROW(read(*info, input, slot.emplaceRaw(info)));
        const Json written = write(*info, slot.raw());
        ASSERT_TRUE(written.contains(c.key));
        EXPECT_EQ(written[c.key], Json::parse(c.output));
    }
}

TEST(RemoteReading, CodeOutsideTheTableNamesItAndEveryCode) {
    try {
        (void)RecordingConnection::fromJson(Json::parse(R"({"Mode": 7})"));
        FAIL() << "read should fail";
    } catch (const RecordError& e) {
        EXPECT_EQ(e.type(), RecordError::Type::Argument);
        EXPECT_STREQ(e.what(), "`7` is not one of the supported values: 0, 1, 2, 3, 4, 5, 6");
    }
}

TEST(RemoteReading, FailureInsideANestedItemNamesItsPath) {
    try {
        (void)VPNConnection::fromJson(Json::parse(R"({"VPNConnectionCommands": [null, {"Delay": "5"}]})"));
        FAIL() << "read should fail";
    } catch (const RecordError& e) {
        EXPECT_EQ(e.path(), "VPNConnectionCommands[1].Delay");
    }
}

TEST(RemoteReading, TypedMembersHoldWhatWasRead) {
    const auto vpn = VPNConnection::fromJson(Json::parse(R"({
        "Application": 16, "UserName": "me", "VPNConnectionCommands": [null, {"VPNConnectionCommandType": 3}],
        "GatewayToken": {"GatewayUrl": {"Segments": ["/", null]}}})"));
    EXPECT_EQ(vpn.application, VPNApplication::QuorvaneGateway);
    EXPECT_EQ(vpn.userName, QString("me"));
    ASSERT_TRUE(vpn.vpnConnectionCommands.has_value());
    ASSERT_EQ(vpn.vpnConnectionCommands.size(), 2u);
    EXPECT_EQ(vpn.vpnConnectionCommands.at(0), nullptr);
    ASSERT_NE(vpn.vpnConnectionCommands.at(1), nullptr);
    EXPECT_EQ(vpn.vpnConnectionCommands.at(1)->vpnConnectionCommandType, VPNConnectionCommandType::Delay);
    ASSERT_TRUE(vpn.gatewayToken.has_value());
    ASSERT_TRUE(vpn.gatewayToken->gatewayUrl.has_value());
    EXPECT_EQ(vpn.gatewayToken->gatewayUrl->segments->size(), 2u);

    // A record made by an edit form: only what the form set is written.
    VPNConnection fresh;
    fresh.application = VPNApplication::Custom;
    const Json written = fresh.toJson();
    for (const auto& [key, value] : written.items())
        EXPECT_EQ(value.is_null(), key != "Application") << key;

    const auto sync =
        SyncConnection::fromJson(Json::parse(R"({"SyncType": 5, "ScheduledNextRunTimeUtc": "2026-05-01T10:00:00Z"})"));
    EXPECT_EQ(sync.syncType, SyncConnectionType::OSTREL);
    ASSERT_TRUE(sync.scheduledNextRunTimeUtc.has_value());
    EXPECT_TRUE(sync.scheduledNextRunTimeUtc->utc);
}

TEST(RemoteReading, JumpCommandCarriesNestedEntryDocuments) {
    const Json input = Json::parse(R"({"ID": "outer", "ParentConnection": {"Name": "bastion",
        "JumpCommand": {"ID": "inner", "ParentConnection": {"Name": "first hop"}}}})");
    const auto command = JumpCommand::fromJson(input);
    ASSERT_TRUE(command.parentConnection.has_value());
    const Json written = command.toJson();
    EXPECT_EQ(written["ParentConnection"]["Name"], "bastion");
    EXPECT_EQ(written["ParentConnection"]["JumpCommand"]["ParentConnection"]["Name"], "first hop");
    EXPECT_EQ(JumpCommand::fromJson(written), command);
}
