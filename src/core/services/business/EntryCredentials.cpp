#include "core/services/business/EntryCredentials.h"

#include "core/record/RecordEngine.h"
#include "core/schema/Connection.h"
#include "core/services/business/EntriesUtils.h"

namespace tessary::services {
namespace {

using models::DecryptedEntry;
using schema::ConnectionType;

// Which sub-object and members an entry type keeps its credentials in (nullptr: none).
struct Row {
    ConnectionType type;
    const char* sub;
    const char* user;
    const char* domain;
    const char* password;
};

constexpr Row kRows[] = {
    {ConnectionType::VNC, "VNC", "MsUser", "MsDomain", "SafePassword"},
    {ConnectionType::AppleRemoteDesktop, "VNC", "MsUser", "MsDomain", "MsSafePassword"},
    {ConnectionType::Telnet, "Terminal", "Username", "Domain", "SafePassword"},
    {ConnectionType::SSHTunnel, "Terminal", "Username", "Domain", "SafePassword"},
    {ConnectionType::SSHShell, "Terminal", "Username", "Domain", "SafePassword"},
    {ConnectionType::PortForward, "Terminal", "Username", "Domain", "SafePassword"},
    {ConnectionType::TeamViewer, "TeamViewer", nullptr, nullptr, "SafePassword"},
    {ConnectionType::Sftp, "Ftp", "UserName", nullptr, "SafePassword"},
    {ConnectionType::FtpNative, "Ftp", "UserName", nullptr, "SafePassword"},
    {ConnectionType::Scp, "Scp", "UserName", nullptr, "SafePassword"},
    {ConnectionType::RDPConfigured, "RDP", "UserName", "Domain", "SafePassword"},
    {ConnectionType::Host, "HostDetails", "UserName", "Domain", "SafePassword"},
    {ConnectionType::CommandLine, "Cmd", "UserName", "Domain", "SafePassword"},
    {ConnectionType::VPN, "VPN", "UserName", "Domain", "VPNSafePassword"},
    {ConnectionType::ProxyTunnel, "ProxyTunnel", "Username", nullptr, "SafePassword"},
    {ConnectionType::SMB, "SMB", "UserName", "Domain", "SafePassword"},
    {ConnectionType::VMWare, "VMWare", "UserName", "Domain", "SafePassword"},
    {ConnectionType::WebDav, "WebDav", "UserName", nullptr, "SafePassword"},
    {ConnectionType::PowerShellRemoteConsole, "PowerShell", "UserName", "Domain", "SafePassword"},
    {ConnectionType::Putty, "Putty", "LoginName", "Domain", "SafePassword"},
    {ConnectionType::ADConsole, "ActiveDirectoryConsole", "UserName", "Domain", "SafePassword"},
    {ConnectionType::HyperV, "HyperV", "UserName", "Domain", "SafePassword"},
    {ConnectionType::WindowsAdminCenter, "WindowsAdminCenter", "UserName", "Domain", "SafePassword"},
    {ConnectionType::IDrac, "IDrac", "UserName", "Domain", "SafePassword"},
    {ConnectionType::Ilo, "ILO", "UserName", "Domain", "SafePassword"},
    {ConnectionType::WebBrowser, "Web", "UserName", "Domain", "SafePassword"},
    {ConnectionType::Contact, "MetaInformation", "ContactUsername", nullptr, "SafeContactPassword"},
    {ConnectionType::Group, "GroupDetails", "UserName", "Domain", "SafePassword"},
    {ConnectionType::AddOn, "AddOn", "UserName", "Domain", "SafePassword"},
};

enum class Member { User, Domain, Password };

Json documentOf(const DecryptedEntry& entry) {
    return entry.connection ? record::toJson(*entry.connection) : Json();
}

std::optional<QString> textAt(const Json& document, const char* sub, const char* member) {
    if (!sub || !member || !document.is_object() || !document.contains(sub) || !document[sub].is_object())
        return std::nullopt;
    const Json& value = document[sub][member];
    if (!value.is_string())
        return std::nullopt;
    return QString::fromStdString(value.get<std::string>());
}

bool isShortcut(const DecryptedEntry& entry) {
    return entry.metadata && entry.metadata->connectionType == 42;
}

bool isFolder(const DecryptedEntry& entry) {
    if (entry.metadata && entry.metadata->connectionType)
        return *entry.metadata->connectionType == 25;
    return entry.connection && entry.connection->connectionType == ConnectionType::Group;
}

std::optional<std::int64_t> dataEntryKind(const Json& document) {
    const Json& infos = document.is_object() && document.contains("DataEntry") && document["DataEntry"].is_object()
                            ? document["DataEntry"]["ConnectionTypeInfos"]
                            : Json();
    if (!infos.is_array() || infos.empty() || !infos[0].is_object() || !infos[0]["DataEntryConnectionType"].is_number())
        return std::nullopt;
    return static_cast<std::int64_t>(infos[0]["DataEntryConnectionType"].get<double>());
}

std::optional<std::int64_t> credentialType(const Json& document) {
    if (!document.is_object() || !document.contains("Credentials") || !document["Credentials"].is_object() ||
        !document["Credentials"]["CredentialType"].is_number())
        return std::nullopt;
    return static_cast<std::int64_t>(document["Credentials"]["CredentialType"].get<double>());
}

// The member by the entry's own type.
std::optional<QString> byTable(const DecryptedEntry& entry, Member member) {
    if (!entry.connection || !entry.connection->connectionType)
        return std::nullopt;
    const Json document = documentOf(entry);
    const ConnectionType type = *entry.connection->connectionType;
    if (type == ConnectionType::DataEntry) {
        const auto kind = dataEntryKind(document);
        if (kind == 11) {  // Web
            const char* name = member == Member::User     ? "WebUserName"
                               : member == Member::Domain ? "Domain"
                                                          : "SafeWebPassword";
            return textAt(document, "DataEntry", name);
        }
        if (kind == 15 && member == Member::Password)  // Wifi
            return textAt(document, "DataEntry", "SafeWifiBaseStationPassword");
        return std::nullopt;
    }
    if (type == ConnectionType::Credential) {
        if (member == Member::Domain)
            return textAt(document, "Credentials", "Domain");
        switch (credentialType(document).value_or(0)) {
            case 14:  // PrivateKey
                return textAt(document, "Credentials",
                              member == Member::User ? "PrivateKeyOverrideUsername" : "SafePrivateKeyOverridePassword");
            case 54:  // AzureServicePrincipal
                return textAt(document, "Credentials", member == Member::User ? "ClientID" : "SafeClientSecret");
            case 49:  // ApiKey
                return textAt(document, "Credentials", member == Member::User ? "UserName" : "SafeAPIKey");
            case 25:  // OTP keeps no password
            case 39:  // a password list is not one text
                return member == Member::User ? textAt(document, "Credentials", "UserName") : std::nullopt;
            default:
                return textAt(document, "Credentials", member == Member::User ? "UserName" : "SafePassword");
        }
    }
    for (const Row& row : kRows) {
        if (row.type != type)
            continue;
        const char* name = member == Member::User ? row.user : member == Member::Domain ? row.domain : row.password;
        return textAt(document, row.sub, name);
    }
    return std::nullopt;
}

}  // namespace

PasswordResult EntryCredentials::getPasswordByEntry(const DecryptedEntry& entry, const QList<DecryptedEntry>* entries) {
    PasswordResult result;
    auto text = [&result](std::optional<QString> value) {
        if (value) {
            result.kind = PasswordResult::Kind::Text;
            result.text = value;
        }
        return result;
    };
    if (const auto linked = EntriesUtils::getLinkedCredential(entry, entries))
        return text(textAt(documentOf(*linked), "Credentials", "SafePassword"));
    if (isShortcut(entry))
        return result;
    const Json document = documentOf(entry);
    if (isFolder(entry) || entry.isRoot()) {
        auto own = textAt(document, "GroupDetails", "SafePassword");
        return text(own ? own : textAt(document, "Root", "SafePassword"));
    }
    if (entry.connection && entry.connection->connectionType == ConnectionType::DataEntry) {
        const auto kind = dataEntryKind(document);
        if (kind == 9) {  // EmailAccount
            result.kind = PasswordResult::Kind::EmailAccount;
            result.pop3 = textAt(document, "DataEntry", "EmailPOP3EncryptedPassword");
            result.imap = textAt(document, "DataEntry", "EmailIMAPEncryptedPassword");
            result.smtp = textAt(document, "DataEntry", "EmailSMTPEncryptedPassword");
            return result;
        }
        if (kind == 2) {  // CreditCard
            result.kind = PasswordResult::Kind::CreditCard;
            result.text = textAt(document, "DataEntry", "SafeCreditCardPassword");
            result.pin = textAt(document, "DataEntry", "SafeCreditCardPin");
            return result;
        }
    }
    if (entry.connection && entry.connection->connectionType == ConnectionType::Credential &&
        credentialType(document) == 39) {
        const Json& list = document["Credentials"]["PasswordList"];
        if (list.is_array()) {
            result.kind = PasswordResult::Kind::List;
            result.list = list;
        }
        return result;
    }
    return text(byTable(entry, Member::Password));
}

std::optional<QString> EntryCredentials::getUsernameByEntry(const DecryptedEntry& entry,
                                                            const QList<DecryptedEntry>* entries) {
    if (const auto linked = EntriesUtils::getLinkedCredential(entry, entries))
        return textAt(documentOf(*linked), "Credentials", "UserName");
    if (isShortcut(entry))
        return std::nullopt;
    if (isFolder(entry) || entry.isRoot()) {
        const Json document = documentOf(entry);
        auto own = textAt(document, "GroupDetails", "UserName");
        return own ? own : textAt(document, "Root", "UserName");
    }
    return byTable(entry, Member::User);
}

std::optional<QString> EntryCredentials::getDomainByEntry(const DecryptedEntry& entry,
                                                          const QList<DecryptedEntry>* entries) {
    if (isShortcut(entry))
        return std::nullopt;
    if (const auto linked = EntriesUtils::getLinkedCredential(entry, entries))
        return textAt(documentOf(*linked), "Credentials", "Domain");
    return byTable(entry, Member::Domain);
}

PasswordPath EntryCredentials::getPasswordJsonPathByEntry(const DecryptedEntry& entry,
                                                          const QList<DecryptedEntry>* entries) {
    PasswordPath path;
    if (isShortcut(entry))
        return path;
    auto at = [&path](const QString& text) {
        path.kind = PasswordPath::Kind::Path;
        path.path = text;
        return path;
    };
    if (EntriesUtils::getLinkedCredential(entry, entries))
        return at(QStringLiteral("$.Credentials.SafePassword"));
    if (!entry.connection || !entry.connection->connectionType)
        return path;
    const Json document = documentOf(entry);
    const ConnectionType type = *entry.connection->connectionType;
    if (type == ConnectionType::DataEntry) {
        switch (dataEntryKind(document).value_or(-1)) {
            case 11:
                return at(QStringLiteral("$.DataEntry.SafeWebPassword"));
            case 15:
                return at(QStringLiteral("$.DataEntry.SafeWifiBaseStationPassword"));
            case 9:
                path.kind = PasswordPath::Kind::EmailAccount;
                return path;
            case 2:
                path.kind = PasswordPath::Kind::CreditCard;
                return path;
            default:
                return path;
        }
    }
    if (type == ConnectionType::Credential) {
        switch (credentialType(document).value_or(0)) {
            case 14:
                return at(QStringLiteral("$.Credentials.SafePrivateKeyOverridePassword"));
            case 54:
                return at(QStringLiteral("$.Credentials.SafeClientSecret"));
            case 39:
                return at(QStringLiteral("$.Credentials.PasswordList[*].SafePassword"));
            case 49:
                return at(QStringLiteral("$.Credentials.SafeAPIKey"));
            default:
                return at(QStringLiteral("$.Credentials.SafePassword"));
        }
    }
    for (const Row& row : kRows)
        if (row.type == type)
            return at(QStringLiteral("$.") + QLatin1String(row.sub) + QLatin1Char('.') + QLatin1String(row.password));
    return path;
}

std::optional<QString> EntryCredentials::getUsernameFormatByEntry(const DecryptedEntry* entry,
                                                                  const QList<DecryptedEntry>* entries) {
    if (!entry || !entry->connection || !entry->connection->userNameFormat)
        return std::nullopt;
    const auto user = [&] { return getUsernameByEntry(*entry, entries).value_or(QString()); };
    const auto domain = [&] { return getDomainByEntry(*entry, entries).value_or(QString()); };
    const Json document = documentOf(*entry);
    switch (static_cast<int>(*entry->connection->userNameFormat)) {
        case 1:  // DomainBackslashUser
            return domain() + QLatin1Char('\\') + user();
        case 2:  // UserAtDomain
            return user() + QLatin1Char('@') + domain();
        case 3:  // User
            return user();
        case 4:  // AssociatedEmail
            return textAt(document, "MetaInformation", "AssociatedEmail");
        case 5:  // UPN
            return textAt(document, "MetaInformation", "UPN");
        default:
            return std::nullopt;
    }
}

}  // namespace tessary::services
