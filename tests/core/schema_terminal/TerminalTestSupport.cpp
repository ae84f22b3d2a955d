#include "TerminalTestSupport.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace tessary::test {

const record::RecordInfo& recordNamed(std::string_view name) {
    const record::RecordInfo* info = record::findRecord(name);
    if (!info)
        throw std::runtime_error("no record " + std::string(name));
    return *info;
}

const record::RecordInfo& recordForKey(const std::string& key) {
    static const std::map<std::string, std::string> map = {
        {"Terminal", "TerminalConnection"},
        {"TerminalMac", "TerminalConnectionMac"},
        {"ProxyTunnel", "ProxyTunnelConnection"},
        {"ProxyTunnelMac", "ProxyTunnelConnectionMac"},
        {"TerminalConsole", "TerminalServerConnection"},
        {"WindowsTerminal", "WindowsTerminalConnection"},
        {"ITerm", "ITermConnection"},
        {"Putty", "PuttyConnection"},
        {"Ftp", "FtpConnection"},
        {"Scp", "ScpConnection"},
        {"WebDav", "WebDavConnection"},
        {"S3", "S3Connection"},
        {"SalesforcesCloud", "SalesforceCloudConnection"},
        {"GoogleDrive", "GoogleDriveConnection"},
        {"FileExplorer", "FileExplorerConnection"},
        {"DropBox", "DropBoxConnection"},
        {"AzureStorage", "AzureStorageConnection"},
        {"Web", "WebConnection"},
        {"Ticketing", "TicketingConnection"},
        {"WindowsAdminCenter", "WindowsAdminCenterConnection"},
        {"TeamViewerConsole", "TeamViewerConsoleConnection"},
        {"IDrac", "IDracConnection"},
        {"Citrix", "CitrixConnection"},
        {"SplashtopDashboard", "SplashtopDashboardConnection"},
    };
    const auto found = map.find(key);
    if (found == map.end())
        throw std::runtime_error("no record for the key " + key);
    return recordNamed(found->second);
}

Json loadDocument(const std::string& name) {
    std::ifstream in(std::string(TESSARY_TERMINAL_DATA_DIR) + "/" + name);
    if (!in)
        throw std::runtime_error("missing test document " + name);
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str());
}

Json roundTrip(const record::RecordInfo& info, const Json& doc) {
    record::BoxSlot slot;
    record::read(info, doc, slot.emplaceRaw(&info));
    return record::write(info, slot.raw());
}

Json emptyDocument(const record::RecordInfo& info) {
    record::BoxSlot slot;
    return record::write(info, slot.emplaceRaw(&info));
}

Json withoutNulls(const Json& value) {
    if (value.is_object()) {
        Json out = Json::object();
        for (const auto& [key, item] : value.items())
            if (!item.is_null())
                out[key] = withoutNulls(item);
        return out;
    }
    if (value.is_array()) {
        Json out = Json::array();
        for (const auto& item : value)
            out.push_back(withoutNulls(item));
        return out;
    }
    return value;
}

}  // namespace tessary::test
