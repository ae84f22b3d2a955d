#include "core/schema/ConnectionSearch.h"

#include <array>
#include <string_view>

namespace tessary::schema {
namespace {

// The searched members, in the order they are tried. Flags, enumerations, sub-records, free-form members and
// the members holding a secret in clear are never searched.
constexpr std::array<std::string_view, 146> kSearched = {
    "TypingDelay",
    "ConfluenceDocumentationUrl",
    "DocumentationTitle",
    "AlternateShell",
    "CommandLine",
    "CommandLineWorkingDirectory",
    "RDPFileName",
    "RdpScreenHeight",
    "RdpScreenWidth",
    "ShellWorkingDirectory",
    "Url",
    "WebBrowserUrl",
    "WebBrowserUrlMain",
    "AttachmentCountLabel",
    "ConnectionMasterSubType",
    "CustomerNumber",
    "Details",
    "ExpirationText",
    "HandbookCountLabel",
    "HostIP",
    "IPAddressLabel",
    "IsVirtualMachineLabel",
    "ModelInformation",
    "NameToString",
    "OriginalId",
    "OSLabel",
    "OverrideModeLabel",
    "Parameter",
    "ParentGroupName",
    "PasswordAgoLabel",
    "PortLabel",
    "RemoteAppName",
    "SerializedConnectionForVariables",
    "SerialNumberLabel",
    "ServerFeatureRoleLabel",
    "StatusText",
    "TemplateSourceText",
    "TodoOpenCountLabel",
    "AlternateHostList",
    "AlternateHosts",
    "AlternateHostsResolved",
    "AppVersion",
    "AutomaticallyCloseInterval",
    "ChildrenCount",
    "Color",
    "ConnectionStringConnectionID",
    "ConnectionSubType",
    "CreatedBy",
    "CreationDateTime",
    "CreationDateTimeString",
    "CreationSource",
    "CredentialConnectionGroup",
    "CredentialConnectionID",
    "CredentialConnectionSavedPath",
    "CredentialDynamicDescription",
    "CredentialDynamicValue",
    "CredentialPrivateVaultSearchString",
    "CredentialRepositoryID",
    "CustomDnsServer",
    "CustomImageID",
    "CustomPort",
    "CustomStatus",
    "CyberarkPreferredComponent",
    "Data",
    "DataFileName",
    "DataSourceID",
    "Description",
    "DescriptionRtf",
    "DescriptionUrl",
    "DocumentLinkConnectionID",
    "DocumentSize",
    "DynamicPort",
    "ExpirationNotificationDelayValue",
    "FavoritePath",
    "ForeColor",
    "Group",
    "GroupCredentialPrompt",
    "GroupMain",
    "Groups",
    "GroupTab",
    "Host",
    "HostConnectionID",
    "HostConnectionSavedPath",
    "HostDomain",
    "HostDomainValue",
    "HostExtended",
    "HostFull",
    "HostNetworkInterfaceMac",
    "HostPort",
    "HostUrl",
    "HostUrlMain",
    "HostUserName",
    "HostUserNameValue",
    "HostWithPort",
    "ID",
    "IDString",
    "ImageMD5",
    "ImageName",
    "ImportSource",
    "LinkedHostCredentialsHostConnectionID",
    "LinkedHostCredentialsHostCredentialConnectionID",
    "Name",
    "OfflineOriginalData",
    "PamCredentialID",
    "PamCredentialName",
    "PamCredentialVaultID",
    "ParentID",
    "PersonalConnectionID",
    "PingConnectionScanPort",
    "PrivateKeyConnectionID",
    "PrivateKeyDynamicDescription",
    "PrivateKeyDynamicValue",
    "PrivateKeyRepositoryID",
    "PrivateKeySearchString",
    "RepositoryID",
    "SortPriority",
    "Status",
    "StatusLockedBy",
    "StatusMessage",
    "SubMode",
    "SwitchDataSourceID",
    "SwitchDataSourceName",
    "SwitchRepositoryFolder",
    "SwitchRepositoryID",
    "SwitchRepositoryName",
    "SyncedDestination",
    "SynchronizedItemID",
    "TabTitle",
    "Tag",
    "TemplateName",
    "TemplateSearchPath",
    "TemplateSourceID",
    "UpdateDateTime",
    "UpdateDateTimeString",
    "UpdatedBy",
    "UserVaultMigrationID",
    "WakeOnLANBroadcastIPAddress",
    "WakeOnLANPort",
    "WebView2RunningCachePath",
    "WebView2RunningProfileName",
    "VNCOptions",
    "VNCUrl",
    "VPNDomain",
    "VPNName",
    "VPNSafePassword",
    "VPNUserName",
};

}  // namespace

QString withoutDiacritics(const QString& text) {
    QString out;
    out.reserve(text.size());
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        switch (c.unicode()) {
            case 0x00DF:  // ß
                out += QStringLiteral("ss");
                break;
            case 0x00E6:  // æ
                out += QStringLiteral("ae");
                break;
            case 0x00C6:
                out += QStringLiteral("AE");
                break;
            case 0x0153:  // œ
                out += QStringLiteral("oe");
                break;
            case 0x0152:
                out += QStringLiteral("OE");
                break;
            case 0x00F8:  // ø
                out += QLatin1Char('o');
                break;
            case 0x00D8:
                out += QLatin1Char('O');
                break;
            case 0x0111:  // đ
                out += QLatin1Char('d');
                break;
            case 0x0110:
                out += QLatin1Char('D');
                break;
            case 0x0142:  // ł
                out += QLatin1Char('l');
                break;
            case 0x0141:
                out += QLatin1Char('L');
                break;
            case 0x00FE:  // þ
                out += QStringLiteral("th");
                break;
            case 0x00DE:
                out += QStringLiteral("TH");
                break;
            default:
                out += c;
        }
    }
    return out;
}

bool searchInProperty(const QString& textForm, const QString& query) {
    const QString value = textForm.toLower();
    const QString lowered = query.toLower();
    if (value.contains(lowered))
        return true;
    return withoutDiacritics(value).contains(lowered);
}

bool searchInProperties(const Connection& connection, const QString& query) {
    const auto& info = Connection::recordInfo();
    for (const std::string_view key : kSearched) {
        const record::Field* field = info.field(key);
        if (!field)
            continue;
        const auto text = record::searchText(*field, &connection);
        if (text && searchInProperty(*text, query))
            return true;
    }
    return false;
}

}  // namespace tessary::schema
