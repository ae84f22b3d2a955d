// The resolved copies of the remote records, made with the entry's own variable resolver: only the members the
// copy carries are held, texts resolved (an empty one drops out), nested records and list items become their own
// copies, a nested record with nothing left in it disappears, and the source never changes.
#include "core/record/Record.h"
#include "core/record/RecordRegistry.h"
#include "core/schema/ResolvedEntry.h"
#include "core/schema/remote/VpnConnections.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::record;
using namespace tessary::schema;

namespace {

// The entry the copies are made for: "$HOST$" is "srv.example.test" and "$NAME$" is "web-01".
EntrySource entry() {
    EntrySource e;
    e.id = QStringLiteral("e1");
    e.name = QStringLiteral("web-01");
    e.connection = Connection::fromJson(Json::parse(R"({"ConnectionType": 53, "Host": "srv.example.test"})"));
    return e;
}

nlohmann::json withoutNulls(const Json& value) {
    if (value.is_object()) {
        nlohmann::json out = nlohmann::json::object();
        for (const auto& [key, item] : value.items()) {
            if (!item.is_null())
                out[key] = withoutNulls(item);
        }
        return out;
    }
    if (value.is_array()) {
        nlohmann::json out = nlohmann::json::array();
        for (const Json& item : value)
            out.push_back(withoutNulls(item));
        return out;
    }
    return nlohmann::json::parse(value.dump());
}

struct Case {
    const char* record;
    const char* source;
    const char* resolved;  // the copy's written form without its nulls; nullptr when no copy is kept
};

// clang-format off
const Case kCases[] = {
    // Only flags and codes: nothing is carried, so the entry holds no copy.
    {"RDPConnection", R"({"RemoteApp": true, "RDPType": 1, "AzureInstanceID": 3, "RedirectedDrives": ["C:"]})", nullptr},
    {"RDPConnection", R"({"UserName": "$NAME$\\admin", "RemoteApp": true, "Password": "", "SafePassword": "x$HOST$"})",
        R"({"UserName": "web-01\\admin", "SafePassword": "xsrv.example.test"})"},
    {"RDGatewayConnection", R"({"Host": "gw.$HOST$", "Username": ""})", R"({"Host": "gw.srv.example.test"})"},
    {"DUDidezarivConnection", R"({"Host": "$HOST$", "Edition": 2, "CloseOtherInstances": true})",
        R"({"Host": "srv.example.test"})"},
    // VPN: the nested token and add-on, the gateway and command lists.
    {"VPNConnection", R"({"Mode": 1, "Application": 7})", nullptr},
    {"VPNConnection", R"({"Mode": 1, "UserName": "$NAME$", "PersonalConnectionID": "p1", "IsEmpty": false})",
        R"({"UserName": "web-01"})"},
    {"VPNConnection", R"({"SSHGateways": [{"Host": "$HOST$", "Port": 22, "CredentialConnectionID": "c"}]})",
        R"({"SSHGateways": [{"Host": "srv.example.test"}]})"},
    {"VPNConnection", R"({"VPNConnectionCommands": [null, {"AfterConnect": "ping $HOST$", "Delay": 5, "Name": ""}]})",
        R"({"VPNConnectionCommands": [{}, {"AfterConnect": "ping srv.example.test"}]})"},
    {"VPNConnection", R"({"VPNConnectionCommands": []})", R"({"VPNConnectionCommands": []})"},
    {"VPNConnection", R"({"GatewayToken": {"GatewayID": "g", "GatewayPort": 443, "SessionID": "s"}})", "{}"},
    {"VPNConnection", R"({"AddOn": {"Port": 1}, "GatewayToken": {"Token": "t", "GatewayUrl": {"Port": 443}}})",
        R"({"GatewayToken": {"Token": "t"}})"},
    {"VPNConnectionMac", R"({"Application": 15, "TunnelblickConfiguration": "$NAME$"})",
        R"({"TunnelblickConfiguration": "web-01"})"},
    {"QuorvaneGatewayToken", R"({"GatewayUrl": {"Host": "$HOST$", "Port": 443, "Segments": ["/"]}})",
        R"({"GatewayUrl": {"Host": "srv.example.test"}})"},
    // Tool record: texts not carried, credential choices that keep nothing.
    {"ToolConnection", R"({"CredentialConnectionID": "c", "PamCredentialID": "p", "IntelAMTCredentialConnectionID": "$NAME$"})",
        R"({"IntelAMTCredentialConnectionID": "web-01"})"},
    {"ToolConnection", R"({"Host": "h", "ILOCredentials": {"CredentialSource": 2, "UserName": ""}})", R"({"Host": "h"})"},
    {"ToolConnection", R"({"SpiceworksCredentials": {"UserName": "$NAME$", "PromptForCredentials": true}})",
        R"({"SpiceworksCredentials": {"UserName": "web-01"}})"},
    // Command line and scripts.
    {"CmdConnection", R"({"Port": 22, "RunAsAdministrator": true})", nullptr},
    {"CmdConnection", R"({"ParametersData": [{"DefaultValue": "$HOST$", "IsMandatory": true}]})",
        R"({"ParametersData": [{"DefaultValue": "srv.example.test"}]})"},
    {"PowerShellConnection", R"({"EmbeddedScriptCompressed": [1], "Command": "Get-Item $NAME$"})",
        R"({"Command": "Get-Item web-01"})"},
    {"ScriptDashboardConnection", R"({"IncludeSharedVaultEntries": true, "SharedScriptsMode": 2, "SharedScriptsIDs": ["a"]})",
        nullptr},
    {"RunAsConnection", R"({"CredentialConnectionID": "c", "UserName": "$NAME$", "NetOnly": true})",
        R"({"UserName": "web-01"})"},
    {"JumpConnection", R"({"JumpType": 3, "ConnectionID": "$NAME$"})", R"({"ConnectionID": "web-01"})"},
    // The embedded entry document is carried as it is, its variables left unresolved.
    {"JumpCommand", R"({"ID": "$NAME$", "IsJump": true, "LocalDateTimeUtc": "2026-01-01T00:00:00Z",
        "ParentConnection": {"Host": "$HOST$"}})",
        R"({"ID": "web-01", "ParentConnection": {"Host": "$HOST$"}})"},
    {"DelineaSecretServerProxyConnection", R"({"CachedSecretId": 4, "Mode": 1,
        "CredentialConnection": {"Host": "$HOST$"}})", R"({"CredentialConnection": {"Host": "$HOST$"}})"},
    // Its sub-records and lists of entries are held whole, flags and codes included.
    {"DelineaSecretServerProxyConnection", R"({"CredentialConnection": {"Host": "$HOST$", "HostPort": 22,
        "RDP": {"ScreenSizingMode": 1, "UserName": "$NAME$"}, "Children": [null, {"IsTemplate": true}]}})",
        R"({"CredentialConnection": {"Host": "$HOST$", "RDP": {"ScreenSizingMode": 1, "UserName": "$NAME$"},
        "Children": [null, {"IsTemplate": true}]}})"},
    // Synchronizer with its field maps and asset query.
    {"SyncConnection", R"({"AutomaticSync": true, "SyncType": 1, "Host": "$HOST$"})", R"({"Host": "srv.example.test"})"},
    {"SyncConnection", R"({"Fields": [null, {"ID": "f", "FieldOverride": "$NAME$", "Field": 2}]})",
        R"({"Fields": [{}, {"FieldOverride": "web-01"}]})"},
    {"SyncConnection", R"({"Fields": []})", R"({"Fields": []})"},
    {"SyncConnection", R"({"Host": "h", "LansweeperAssetQueryParameters": {"IsCustom": true, "CustomQuery": ""}})",
        R"({"Host": "h"})"},
    {"SyncConnection", R"({"LansweeperAssetQueryParameters": {"Conditions": [{"Value": "$NAME$", "Property": 4}]}})",
        R"({"LansweeperAssetQueryParameters": {"Conditions": [{"Value": "web-01"}]}})"},
    // Consoles.
    {"VNCConnection", R"({"Password": "$NAME$", "Port": 5901, "ViewOnly": true})", R"({"Password": "web-01"})"},
    {"TeamViewerConnection", R"({"ID": "", "WaitTime": 3})", nullptr},
    {"DCVConnection", R"({"ProxyPassword": "$NAME$", "ProxyPort": 8080})", R"({"ProxyPassword": "web-01"})"},
    {"VirtualBoxConnection", R"({"Headless": true})", nullptr},
    {"ProxmoxConnection", R"({"Url": "https://$HOST$:8006", "AuthenticationMode": 1, "IsEmpty": true})",
        R"({"Url": "https://srv.example.test:8006"})"},
    {"IntelConnection", R"({"Host": "", "Port": 16992, "ViewOnly": true})", nullptr},
    {"AwsIamConnection", R"({"DefaultRegionEndpoint": 3})", nullptr},
    {"AzureBastionConnection", R"({"CredentialConnectionID": "c", "CredentialRepositoryID": "$NAME$"})",
        R"({"CredentialRepositoryID": "web-01"})"},
    {"QuorvaneGatewayConnection", R"({"IsEmpty": true})", nullptr},
    {"BrundleListener", R"({"BindAddr": "127.0.0.1", "BindAddrPort": 1080, "Mode": 0, "Target": "$HOST$:22"})",
        R"({"BindAddr": "127.0.0.1", "Target": "srv.example.test:22"})"},
    {"RecordingConnection", R"({"Mode": 1})", nullptr},
    {"RecordingConnection", R"({"Mode": 1, "Destination": "/rec/$NAME$"})", R"({"Destination": "/rec/web-01"})"},
    {"TicketingServiceNowConnection", R"({"InstanceUri": "https://$NAME$.example.test", "FilterMode": 2})",
        R"({"InstanceUri": "https://web-01.example.test"})"},
    {"CloudBerryRemoteAssistantConnection", R"({"Link": ""})", nullptr},
};
// clang-format on

}  // namespace

TEST(RemoteResolvedCopies, CarryOnlyTheirMembersResolvedForTheEntry) {
    const EntrySource e = entry();
    EntryResolver resolver(e, QStringLiteral("Vault"), nullptr);
    const TextResolver resolve = [&resolver](const QString& text) { return resolver.resolveAllVariables(text); };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.record) + " " + c.source);
        const RecordInfo* info = findRecord(c.record);
        ASSERT_NE(info, nullptr);
        BoxSlot source;
        read(*info, Json::parse(c.source), source.emplaceRaw(info));
        const Json before = write(*info, source.raw());
        BoxSlot twin;
        const bool kept = buildTwin(*info, source.raw(), twin.emplaceRaw(info), &resolve);
        EXPECT_EQ(write(*info, source.raw()), before);  // the source is never changed
        if (!c.resolved) {
            EXPECT_FALSE(kept);
            continue;
        }
        ASSERT_TRUE(kept);
        EXPECT_EQ(withoutNulls(write(*info, twin.raw())), nlohmann::json::parse(c.resolved));
    }
}

TEST(RemoteResolvedCopies, TypedCopyOfAVpnRecordLeavesTheSourceAsItWas) {
    const EntrySource e = entry();
    EntryResolver resolver(e, QStringLiteral("Vault"), nullptr);
    const auto source = VPNConnection::fromJson(Json::parse(R"({"UserName": "$NAME$", "Mode": 1,
        "VPNConnectionCommands": [null, {"RouteIP": "$HOST$"}]})"));
    const auto copy = resolvedCopy(source, &resolver);
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(copy->userName, QString("web-01"));
    EXPECT_FALSE(copy->mode.has_value());
    ASSERT_EQ(copy->vpnConnectionCommands.size(), 2u);
    ASSERT_NE(copy->vpnConnectionCommands.at(0), nullptr);  // an absent item becomes an empty copy
    EXPECT_TRUE(isEmpty(VPNConnectionCommand::recordInfo(), copy->vpnConnectionCommands.at(0)));
    EXPECT_EQ(copy->vpnConnectionCommands.at(1)->routeIP, QString("srv.example.test"));
    EXPECT_EQ(source.vpnConnectionCommands.at(0), nullptr);
    EXPECT_EQ(source.vpnConnectionCommands.at(1)->routeIP, QString("$HOST$"));
    EXPECT_EQ(source.userName, QString("$NAME$"));
}
