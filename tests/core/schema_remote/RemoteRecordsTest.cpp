// The remote-desktop, VPN, tool, console and synchronizer records: the shape of their documents, the
// readings their members must accept or refuse, and real-shaped entry documents that must come back unchanged.
#include "core/record/Record.h"
#include "core/record/RecordRegistry.h"
#include "core/schema/Connection.h"
#include "core/schema/remote/CommandConnections.h"
#include "core/schema/remote/RdpConnections.h"
#include "core/schema/remote/RecordingConnection.h"
#include "core/schema/remote/SyncConnections.h"
#include "core/schema/remote/VpnConnections.h"
#include "support/RecordShapes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

using namespace tessary;
using namespace tessary::record;
using namespace tessary::schema;

namespace {

const RecordInfo& recordNamed(std::string_view name) {
    const RecordInfo* info = findRecord(name);
    if (!info)
        throw std::runtime_error("no record " + std::string(name));
    return *info;
}

// Reads `doc` into a fresh record of `info`'s kind (throws RecordError) and writes it back.
Json roundTrip(const RecordInfo& info, const Json& doc) {
    BoxSlot slot;
    read(info, doc, slot.emplaceRaw(&info));
    return write(info, slot.raw());
}

// Object members holding null are dropped, at every depth; array items stay in place. Key order is not
// compared: the writer's order is the table's, the documents' order is the author's.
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

struct Shape {
    const char* record;
    std::size_t keys;
    const char* first;
    const char* last;
};

// Key counts, first and last keys as the records' definitions state them.
const Shape kShapes[] = {
    {"RDPConnection", 154, "UnknownProperties", "IsEmpty"},
    {"RDGatewayConnection", 6, "UnknownProperties", "Username"},
    {"DUDidezarivConnection", 4, "UnknownProperties", "Host"},
    {"VPNConnectionCommand", 15, "AfterConnect", "VPNConnectionCommandType"},
    {"QuorvaneGatewayToken", 8, "GatewayHost", "Token"},
    {"VPNConnection", 174, "UnknownProperties", "IsEmpty"},
    {"VPNConnectionMac", 174, "UnknownProperties", "IsEmpty"},
    {"ToolConnection", 94, "UnknownProperties", "HasSpiceworksCredentials"},
    {"CredentialModeInfo", 16, "AllowCredentialsToToolsAddOn", "IsEmpty"},
    {"CmdConnection", 48, "UnknownProperties", "IsEmpty"},
    {"PowerShellConnection", 53, "UnknownProperties", "IsEmpty"},
    {"ScriptConnection", 12, "UnknownProperties", "UserName"},
    {"ScriptDashboardConnection", 9, "UnknownProperties", "SystemScriptsMode"},
    {"RunAsConnection", 12, "UnknownProperties", "UserVaultSearchString"},
    {"JumpConnection", 5, "UnknownProperties", "PrivateVaultSearchString"},
    {"JumpCommand", 7, "UnknownProperties", "ServerDateTimeUtc"},
    {"SyncConnection", 123, "UnknownProperties", "VMWareSyncMode"},
    {"SyncField", 11, "Enabled", "SyncType"},
    {"ADSyncField", 7, "Enabled", "SupportMatchingField"},
    {"LansweeperAssetQueryParameters", 5, "Conditions", "Types"},
    {"LansweeperFilterCondition", 3, "Expression", "Value"},
    {"VNCConnection", 59, "UnknownProperties", "ZoomLevel"},
    {"TeamViewerConnection", 7, "UnknownProperties", "WaitTime"},
    {"RadminConnection", 13, "UnknownProperties", "Username"},
    {"DamewareConnection", 15, "UnknownProperties", "UseVNCViewer"},
    {"JumpDesktopConnection", 12, "UnknownProperties", "Width"},
    {"DCVConnection", 39, "UnknownProperties", "WebUrlPath"},
    {"HyperVConnection", 14, "UnknownProperties", "UserName"},
    {"VMWareConnection", 15, "UnknownProperties", "VMWareRemoteConsoleMode"},
    {"VMRCConnection", 23, "UnknownProperties", "VMWareRemoteConnectionType"},
    {"VirtualBoxConnection", 3, "UnknownProperties", "MachineName"},
    {"ProxmoxConnection", 11, "UnknownProperties", "IsEmpty"},
    {"IntelConnection", 35, "UnknownProperties", "WindowsKeySymbol"},
    {"DellRemoteAccessControllerConnection", 16, "UnknownProperties", "ZoomLevel"},
    {"AwsConnection", 27, "UnknownProperties", "SecretAccessKey"},
    {"AwsIamConnection", 5, "UnknownProperties", "SecretAccessKey"},
    {"GoogleCloudConnection", 39, "UnknownProperties", "VerboseLevel"},
    {"AzurePIMConnection", 5, "UnknownProperties", "Username"},
    {"AzureBastionConnection", 22, "UnknownProperties", "VPNMode"},
    {"EntraIDConsoleConnection", 4, "UnknownProperties", "TenantName"},
    {"GoogleWorkspaceConnection", 4, "UnknownProperties", "SafeRefreshToken"},
    {"QuorvaneGatewayConnection", 4, "UnknownProperties", "IsEmpty"},
    {"QuorvaneGatewayTunnelConnection", 3, "UnknownProperties", "Listeners"},
    {"BrundleListener", 7, "BindAddr", "UnknownProperties"},
    {"TandrelRule", 3, "Description", "UnknownProperties"},
    {"RecordingConnection", 11, "UnknownProperties", "IsEmpty"},
    {"StatsConnection", 9, "UnknownProperties", "TodoOpenCount"},
    {"AddOnConnection", 10, "UnknownProperties", "UserName"},
    {"ActiveDirectoryConsoleConnection", 25, "UnknownProperties", "UserName"},
    {"MsSQLServerConsoleConnection", 7, "UnknownProperties", "UserName"},
    {"ReportToolConnection", 18, "UnknownProperties", "IsEmpty"},
    {"TicketingServiceNowConnection", 14, "UnknownProperties", "UserUserIdFromUserSettings"},
    {"DelineaSecretServerProxyConnection", 8, "UnknownProperties", "SecretName"},
    {"DRAEVOPamDashboardConnection", 4, "UnknownProperties", "UseWindowsAuthenticaiton"},
    {"SplashtopDashboardConnection", 10, "UnknownProperties", "Url"},
    {"CloudBerryRemoteAssistantConnection", 3, "UnknownProperties", "SafeLink"},
    // Web consoles: "UnknownProperties", the 110 web members less those the console declares again, its own.
    {"TicketingConnection", 112, "UnknownProperties", "Url"},
    {"SplunkConnection", 112, "UnknownProperties", "Host"},
    {"ControlUpConnection", 115, "UnknownProperties", "View"},
    {"SpiceworksConnection", 118, "UnknownProperties", "ToolDeviceMode"},
    {"CitrixConnection", 132, "UnknownProperties", "UserNameControlId"},
    {"LogMeInConnection", 122, "UnknownProperties", "UserNameControlId"},
    {"IDracConnection", 118, "UnknownProperties", "SubmitControlId"},
};

}  // namespace

TEST(RemoteShape, EmptyRecordsWriteTheirStatedKeys) {
    for (const Shape& s : kShapes) {
        const RecordInfo* info = findRecord(s.record);
        ASSERT_NE(info, nullptr) << s.record;
        test::expectEmptyRecordShape(*info, s.keys, s.first, s.last);
    }
}

TEST(RemoteShape, ItemRecordsWriteUnknownPropertiesInTheirOwnPlace) {
    auto position = [](const char* record) {
        BoxSlot empty;
        const RecordInfo& info = recordNamed(record);
        const Json doc = write(info, empty.emplaceRaw(&info));
        std::size_t i = 0;
        for (const auto& item : doc.items()) {
            if (item.key() == "UnknownProperties")
                return i;
            ++i;
        }
        return i;
    };
    EXPECT_EQ(position("VPNConnectionCommand"), 13u);
    EXPECT_EQ(position("CredentialModeInfo"), 13u);  // between "SafePassword" and "UserName"
    EXPECT_EQ(position("SyncField"), 11u);           // none: an unknown key is dropped
    EXPECT_EQ(position("QuorvaneGatewayToken"), 8u);
}

TEST(RemoteShape, SecretsAndTheirStoredFormsAreFlagged) {
    struct Flagged {
        const char* record;
        const char* key;
        std::uint16_t flag;
    };
    const Flagged rows[] = {
        {"RDPConnection", "Password", F::Secret},
        {"RDPConnection", "SafePassword", F::Safe},
        {"RDPConnection", "GatewayPassword", F::Secret},
        {"RDPConnection", "GatewaySafePassword", F::Safe},
        {"VPNConnection", "Passphrase", F::Secret},
        {"VPNConnection", "VPNSafePassphrase", F::Safe},
        {"VPNConnection", "MicrosoftVPNSafePresharedKey", F::Safe},
        {"VPNConnectionMac", "CiscoPassword", F::Secret},
        {"ToolConnection", "IntelAMTKVMSafePassword", F::Safe},
        {"CmdConnection", "SafeParam3Default", F::Safe},
        {"SyncConnection", "SafeLansweeperIdentityCode", F::Safe},
        {"DamewareConnection", "SharedSecret", F::Secret},
        {"DCVConnection", "AuthToken", F::Secret},
        {"AwsConnection", "QuickConnectPrivateKeyData", F::Secret},
        {"ProxmoxConnection", "SafeToken", F::Safe},
        {"TicketingServiceNowConnection", "APISecret", F::Secret},
        {"CloudBerryRemoteAssistantConnection", "SafeLink", F::Safe},
    };
    for (const Flagged& row : rows) {
        const RecordInfo& info = recordNamed(row.record);
        const int i = info.indexOf(row.key);
        ASSERT_GE(i, 0) << row.record << "." << row.key;
        EXPECT_TRUE(info.fields()[static_cast<std::size_t>(i)].flags & row.flag) << row.record << "." << row.key;
    }
    // A stored form is never the plain secret, and the AuthToken has no stored form beside it.
    const RecordInfo& dcv = recordNamed("DCVConnection");
    EXPECT_FALSE(dcv.fields()[static_cast<std::size_t>(dcv.indexOf("AuthToken"))].flags & F::Safe);
}

namespace {

// Which record reads the object under each key of the entry documents.
const std::map<std::string, std::string>& recordForKey() {
    static const std::map<std::string, std::string> map = {
        {"RDP", "RDPConnection"},
        {"RDGateway", "RDGatewayConnection"},
        {"DUDidezariv", "DUDidezarivConnection"},
        {"Recording", "RecordingConnection"},
        {"VPN", "VPNConnection"},
        {"VPNMac", "VPNConnectionMac"},
        {"Tools", "ToolConnection"},
        {"Cmd", "CmdConnection"},
        {"PowerShell", "PowerShellConnection"},
        {"RunAsConnection", "RunAsConnection"},
        {"Sync", "SyncConnection"},
        {"VNC", "VNCConnection"},
        {"TeamViewer", "TeamViewerConnection"},
        {"JumpDesktop", "JumpDesktopConnection"},
        {"DCV", "DCVConnection"},
        {"VMRC", "VMRCConnection"},
        {"Proxmox", "ProxmoxConnection"},
        {"Intel", "IntelConnection"},
        {"AzureBastion", "AzureBastionConnection"},
        {"Aws", "AwsConnection"},
        {"QuorvaneGateway", "QuorvaneGatewayConnection"},
        {"TicketingServiceNow", "TicketingServiceNowConnection"},
        {"DelineaSecretServerProxy", "DelineaSecretServerProxyConnection"},
        {"CloudBerryRemoteAssistant", "CloudBerryRemoteAssistantConnection"},
        {"JumpCommand", "JumpCommand"},
    };
    return map;
}

Json loadDocument(const std::string& name) {
    std::ifstream in(std::string(TESSARY_REMOTE_DATA_DIR) + "/" + name);
    if (!in)
        throw std::runtime_error("missing test document " + name);
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str());
}

class RemoteDocuments : public testing::TestWithParam<const char*> {};

}  // namespace

// Each record of a real-shaped entry document is read and written back with the same values; the writer adds
// the keys the document left out, as nulls, and nothing else.
TEST_P(RemoteDocuments, RecordsComeBackUnchanged) {
    const Json doc = loadDocument(GetParam());
    for (const auto& [key, object] : doc.items()) {
        SCOPED_TRACE(key);
        const auto found = recordForKey().find(key);
        ASSERT_NE(found, recordForKey().end());
        const RecordInfo& info = recordNamed(found->second);
        Json written;
        ASSERT_NO_THROW(written = roundTrip(info, object));
        EXPECT_EQ(withoutNulls(written), withoutNulls(object));
        EXPECT_EQ(roundTrip(info, written), written);
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, RemoteDocuments,
                         testing::Values("rdp-entry.json", "vpn-entry.json", "tool-entry.json", "sync-entry.json",
                                         "consoles-entry.json"),
                         [](const testing::TestParamInfo<const char*>& param) {
                             std::string name = param.param;
                             name = name.substr(0, name.find('.'));
                             std::erase(name, '-');
                             return name;
                         });

TEST(RemoteDocumentsTyped, RdpEntryHoldsItsSettings) {
    const Json doc = loadDocument("rdp-entry.json");
    const auto rdp = RDPConnection::fromJson(doc["RDP"]);
    EXPECT_EQ(rdp.userName, QString("$USERNAME$"));
    EXPECT_EQ(rdp.alternateKeyMask, RDPKeyMask::Alternate);
    EXPECT_EQ(rdp.freeRDPCodecLevel, FreeRDPCodecLevel::Default);
    EXPECT_EQ(rdp.gatewayCredentialsSource, RDPGatewayCredentialsSource::GatewayAccessToken);
    EXPECT_EQ(rdp.rdpLogOffMethod, RDPLogOffMethod::QuorvaneAgent);
    ASSERT_TRUE(rdp.redirectedDrives.has_value());
    EXPECT_FALSE((*rdp.redirectedDrives)[1].has_value());
    EXPECT_EQ(rdp.isEmpty, false);

    const auto cmd = CmdConnection::fromJson(loadDocument("tool-entry.json")["Cmd"]);
    EXPECT_EQ(cmd.parameter1DataType, CmdParamDataType::EnvironmentVariable);
    ASSERT_TRUE(cmd.parametersData.has_value());
    ASSERT_NE(cmd.parametersData.at(1), nullptr);
    EXPECT_EQ(cmd.parametersData.at(1)->defaultValue, QString("$PORT$"));
}

// The same documents as whole entry documents: the entry record reads each sub-connection under its key and
// writes it back with the same values.
TEST_P(RemoteDocuments, EntryDocumentsComeBackUnchanged) {
    Json doc = loadDocument(GetParam());
    doc["Name"] = "remote entry";
    Connection entry;
    ASSERT_NO_THROW(entry = Connection::fromJson(doc));
    const Json written = entry.toJson();
    EXPECT_EQ(withoutNulls(written), withoutNulls(doc));
    EXPECT_EQ(Connection::fromJson(written), entry);
}
