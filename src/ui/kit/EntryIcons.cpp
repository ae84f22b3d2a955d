#include "ui/kit/EntryIcons.h"

#include "ui/kit/ColorMath.h"

#include <QHash>
#include <QRegularExpression>

#include <array>

namespace tessary::kit {

namespace {

struct NamedGlyph {
    const char* name;
    char32_t glyph;
};

constexpr std::array defaultSet{
#define X(name, glyph) NamedGlyph{name, glyph},
#include "ui/kit/DefaultIconSet.inc"
#undef X
};

constexpr std::array lookupTable{
#define X(key, glyph) NamedGlyph{key, glyph},
#include "ui/kit/IconLookup.inc"
#undef X
};

constexpr std::array typeNames{
#define X(name) #name,
#include "ui/kit/ConnectionTypes.inc"
#undef X
};

struct PaletteRow {
    const char* word;
    QRgb color;
};

// Picker order; Black is white under a dark theme.
constexpr std::array palette{
    PaletteRow{"Blue", 0xFF2481EC},   PaletteRow{"Forest", 0xFF339900}, PaletteRow{"Green", 0xFF00FF00},
    PaletteRow{"Grey", 0xFF787878},   PaletteRow{"Orange", 0xFFFF9900}, PaletteRow{"Purple", 0xFFCC66CC},
    PaletteRow{"Red", 0xFFFF0000},    PaletteRow{"Royal", 0xFF3300CC},  PaletteRow{"Black", 0xFF0A0A0A},
    PaletteRow{"Yellow", 0xFFEAB666},
};

constexpr QRgb white = 0xFFFFFFFF;
constexpr char32_t noDataGlyph = 0xEA59;

int typeCode(const char* name) {
    static const QHash<QString, int> codes = [] {
        QHash<QString, int> map;
        for (std::size_t i = 0; i < typeNames.size(); ++i)
            map.insert(QString::fromLatin1(typeNames[i]), int(i));
        return map;
    }();
    return codes.value(QString::fromLatin1(name), -1);
}

std::optional<char32_t> setGlyph(const QString& name) {
    for (const NamedGlyph& row : defaultSet) {
        if (QLatin1String(row.name) == name)
            return row.glyph;
    }
    return std::nullopt;
}

Icon plainKeyGlyph(int code) {
    return EntryIcons::mappedKey(QStringLiteral("connectionType=") + QString::number(code))
        .value_or(EntryIcons::errorIcon());
}

Icon subtypeGlyph(int code, const QString& subtype) {
    return EntryIcons::mappedKey(QStringLiteral("connectionType=%1&connectionMasterSubType=%2").arg(code).arg(subtype))
        .value_or(EntryIcons::errorIcon());
}

template <std::size_t N>
bool isOneOf(const std::optional<QString>& value, const std::array<const char*, N>& names) {
    if (!value)
        return false;
    for (const char* name : names) {
        if (QLatin1String(name) == *value)
            return true;
    }
    return false;
}

EntryIcon dataEntryIcon(const EntryIconInput& entry, QRgb base, std::optional<QRgb> custom,
                        const std::optional<QString>& credentialKind) {
    static const QHash<QString, char32_t> kinds{
        {QStringLiteral("Serial"), 0xE9B1},
        {QStringLiteral("CreditCard"), 0xE9AB},
        {QStringLiteral("Alarm"), 0xEC3F},
        {QStringLiteral("BankInfo"), 0xE92C},
        {QStringLiteral("EmailAccount"), 0xE9B5},
        {QStringLiteral("SecureNote"), 0xE9B0},
        {QStringLiteral("Web"), 0xE9B3},
        {QStringLiteral("Passport"), 0xE9AD},
        {QStringLiteral("SafetyDeposit"), 0xE9AF},
        {QStringLiteral("Wallet"), 0xE9B2},
        {QStringLiteral("Wifi"), 0xE9AE},
        {QStringLiteral("DriverLicense"), 0xEBB4},
        {QStringLiteral("SocialSecurityNumber"), 0xEB96},
        {QStringLiteral("Membership"), 0xEB97},
        {QStringLiteral("DoorEntryCode"), 0xED45},
        {QStringLiteral("Cryptocurrency"), 0xECD1},
        {QStringLiteral("Custom"), 0xEBAC},
        {QStringLiteral("ApplicationSendKey"), 0xEC79},
        {QStringLiteral("Vehicle"), 0xEDDF},
        {QStringLiteral("Firearm"), 0xEDED},
        {QStringLiteral("IPList"), 0xEDFD},
        {QStringLiteral("ITAsset"), 0xEBF6},
    };
    if (!entry.dataEntryKind)
        return {qIcon(noDataGlyph), base};
    if (*entry.dataEntryKind == QLatin1String("Credential")) {
        static const QHash<QString, char32_t> credentials{
            {QStringLiteral("PasswordList"), 0xE9B8},
            {QStringLiteral("PrivateKey"), 0xE9BB},
            {QStringLiteral("AzureServicePrincipal"), 0xED54},
            {QStringLiteral("ApiKey"), 0xEBBB},
            {QStringLiteral("OTP"), 0xE9B7},
        };
        return {qIcon(credentials.value(credentialKind.value_or(QString()), 0xE950)), custom.value_or(0xFFEB7800)};
    }
    if (const auto it = kinds.constFind(*entry.dataEntryKind); it != kinds.constEnd())
        return {qIcon(it.value()), base};
    return {qIcon(noDataGlyph), base};
}

}  // namespace

QString entryTypeName(int code) {
    return code >= 0 && code < int(typeNames.size()) ? QString::fromLatin1(typeNames[std::size_t(code)]) : QString();
}

const QList<QPair<Icon, QString>>& EntryIcons::imageList() {
    static const QList<QPair<Icon, QString>> list = [] {
        QList<QPair<Icon, QString>> pairs;
        for (const NamedGlyph& row : defaultSet)
            pairs.append({qIcon(row.glyph), QString::fromLatin1(row.name)});
        return pairs;
    }();
    return list;
}

const QStringList& EntryIcons::colorWords() {
    static const QStringList words = [] {
        QStringList list;
        for (const PaletteRow& row : palette)
            list.append(QString::fromLatin1(row.word));
        return list;
    }();
    return words;
}

std::optional<QRgb> EntryIcons::paletteColor(const QString& word, bool dark) {
    if (word == QLatin1String("Black"))
        return dark ? white : black;
    for (const PaletteRow& row : palette) {
        if (QLatin1String(row.word) == word)
            return row.color;
    }
    return std::nullopt;
}

std::optional<EntryIcon> EntryIcons::iconFromImageNameV3(const QString& imageName, bool dark) {
    if (imageName.isEmpty())
        return std::nullopt;
    static const QRegularExpression beforeCapital(QStringLiteral("(?=[A-Z])"));
    QStringList parts = imageName.split(beforeCapital, Qt::KeepEmptyParts);
    if (!parts.isEmpty() && parts.first().isEmpty())
        parts.removeFirst();
    const QString word = parts.isEmpty() ? QString() : parts.last();
    const QString base = parts.mid(0, parts.size() - 1).join(QString());
    if (const auto glyph = setGlyph(base))
        return EntryIcon{qIcon(*glyph), paletteColor(word, dark)};
    if (const auto glyph = setGlyph(imageName))
        return EntryIcon{qIcon(*glyph), blue};
    return EntryIcon{qIcon(noDataGlyph), blue};
}

QString EntryIcons::setImageKeyValueV3(const QString& imageName, QRgb color) {
    if (color == white)
        return imageName + QStringLiteral("Black");
    for (const PaletteRow& row : palette) {
        if (row.color == color)
            return imageName + QString::fromLatin1(row.word);
    }
    return imageName;
}

std::optional<QString> EntryIcons::baseIconName(QRgb color) {
    if (color == white)
        return QStringLiteral("[Black]");
    for (const PaletteRow& row : palette) {
        if (row.color == color)
            return QStringLiteral("[%1]").arg(QString::fromLatin1(row.word));
    }
    return std::nullopt;
}

QRgb EntryIcons::customColorFromString(const QString& word, bool dark) {
    return paletteColor(word, dark).value_or(blue);
}

std::optional<QRgb> EntryIcons::colorFromColorName(const QString& bracketed, bool dark) {
    if (bracketed.size() < 3 || !bracketed.startsWith(QLatin1Char('[')) || !bracketed.endsWith(QLatin1Char(']')))
        return std::nullopt;
    return paletteColor(bracketed.mid(1, bracketed.size() - 2), dark);
}

QString EntryIcons::lookupKey(int connectionType, const QString& subType,
                              const std::optional<QString>& vpnApplication) {
    QString key = QStringLiteral("connectionType=") + QString::number(connectionType);
    if (!subType.isEmpty() && subType != QLatin1String("Default") && subType != QLatin1String("null"))
        key += QStringLiteral("&connectionMasterSubType=") + subType;
    if (connectionType == entryTypeCode(EntryType::VPN) && vpnApplication)
        key += QStringLiteral("&vpnApplication=") + *vpnApplication;
    return key;
}

std::optional<Icon> EntryIcons::mappedKey(const QString& key) {
    static const QHash<QString, char32_t> table = [] {
        QHash<QString, char32_t> map;
        for (const NamedGlyph& row : lookupTable)
            map.insert(QString::fromLatin1(row.name), row.glyph);
        return map;
    }();
    if (const auto it = table.constFind(key); it != table.constEnd())
        return qIcon(it.value());
    return std::nullopt;
}

Icon EntryIcons::iconFromType(int connectionType, const QString& subType,
                              const std::optional<QString>& vpnApplication) {
    return mappedKey(lookupKey(connectionType, subType, vpnApplication)).value_or(errorIcon());
}

QString EntryIcons::iconColorFromType(int connectionType, const std::optional<QString>& subType) {
    switch (static_cast<EntryType>(connectionType)) {
        case EntryType::VPN:
            return QStringLiteral("#8c644b");
        case EntryType::Group:
            return QStringLiteral("#ebb450");
        case EntryType::Credential:
            return QStringLiteral("#eb7800");
        case EntryType::SessionTool:
            return QStringLiteral("#00733c");
        case EntryType::PAM:
            return subType && *subType == QLatin1String("Group") ? QStringLiteral("#ebb450")
                                                                 : QStringLiteral("#61aa30");
        default:
            return QStringLiteral("#0087f2");
    }
}

EntryIcon EntryIcons::iconByConnectionType(const std::optional<EntryIconInput>& entry, std::optional<QRgb> customColor,
                                           std::optional<QString> credentialResolverKind,
                                           std::optional<QString> vpnApplication) {
    if (!entry)
        return {qIcon(0xED69), 0xFF0087F2};
    const int pam = entryTypeCode(EntryType::PAM);
    const QRgb base = customColor.value_or(entry->connectionType == pam ? 0xFF61AA30 : 0xFF1F85EB);
    if (entry->restricted)
        return {qIcon(0xE9E8), 0xFFEBB450};
    if (entry->connectionType && entry->subType) {
        const Icon icon = iconFromType(*entry->connectionType, *entry->subType, vpnApplication);
        const QRgb color = customColor.value_or(
            ColorMath::fromHex(iconColorFromType(*entry->connectionType, entry->subType)).value_or(0xFF0087F2));
        return {icon, color};
    }
    if (!entry->connectionType)
        return {qIcon(noDataGlyph), base};

    const int type = *entry->connectionType;
    switch (static_cast<EntryType>(type)) {
        case EntryType::Root:
            return {qIcon(0xEBDA), 0xFFEBB450};
        case EntryType::Shortcut:
        case EntryType::Repository:
            return {qIcon(0xEB08), base};
        case EntryType::DataEntry:
            return dataEntryIcon(*entry, base, customColor, credentialResolverKind);
        case EntryType::Credential: {
            const QRgb color = customColor.value_or(credentialColor);
            const std::optional<QString> kind = credentialResolverKind ? credentialResolverKind : entry->credentialKind;
            static constexpr std::array<const char*, 42> tableKinds{"PasswordList",
                                                                    "PrivateKey",
                                                                    "AccessCode",
                                                                    "AzureServicePrincipal",
                                                                    "ApiKey",
                                                                    "OTP",
                                                                    "Passkey",
                                                                    "MirsalPam",
                                                                    "Kestrin",
                                                                    "ConnectionString",
                                                                    "KeePass",
                                                                    "Default",
                                                                    "ChromePasswordManager",
                                                                    "OnePassword",
                                                                    "AuthAnvilPasswordServer",
                                                                    "AzureKeyVault",
                                                                    "Bitwarden",
                                                                    "Centrify",
                                                                    "Custom",
                                                                    "CyberArk",
                                                                    "CyberArkAim",
                                                                    "Dashlane",
                                                                    "FirefoxPasswordManager",
                                                                    "KeeperEnterprise",
                                                                    "LastPass",
                                                                    "MatesoPasswordSafe",
                                                                    "PassPortal",
                                                                    "PMPro",
                                                                    "PasswordSafe",
                                                                    "Passwordstate",
                                                                    "PleasantPasswordServer",
                                                                    "RoboForm",
                                                                    "RSASecurID",
                                                                    "SecretServer",
                                                                    "SecretServerRest",
                                                                    "StickyPassword",
                                                                    "TeamPass",
                                                                    "TrueKey",
                                                                    "WindowsVault",
                                                                    "ZohoPassword",
                                                                    "KasperskyPasswordManager",
                                                                    "Mirsal"};
            if (kind && *kind == QLatin1String("Ondrava"))
                return {qIcon(0xEA30), color};
            if (isOneOf(kind, tableKinds) || (kind && *kind == QLatin1String("KestrinPersonal")))
                return {subtypeGlyph(type, *kind), color};
            return {qIcon(0xE950), color};
        }
        case EntryType::Document: {
            if (entry->documentKind && *entry->documentKind != QLatin1String("Documentation")) {
                if (const auto icon = mappedKey(lookupKey(type, *entry->documentKind, std::nullopt));
                    icon && entry->documentKind != QStringLiteral("Default"))
                    return {*icon, base};
            }
            return {qIcon(0xE978), base};
        }
        case EntryType::VPN: {
            const QRgb color = customColor.value_or(0xFF8C644B);
            const std::optional<QString> app = entry->vpnApplication ? entry->vpnApplication : vpnApplication;
            if (app && *app == QLatin1String("CustomPowerShell"))
                return {qIcon(0xEE56), color};
            if (app && *app == QLatin1String("Custom"))
                return {qIcon(0xEDD0), color};
            return {qIcon(0xEB0E), color};
        }
        case EntryType::SessionTool: {
            const QRgb color = customColor.value_or(0xFF00733D);
            if (entry->sessionToolKind && *entry->sessionToolKind == QLatin1String("CommandLine"))
                return {qIcon(0xE9BE), color};
            if (entry->sessionToolKind) {
                if (const auto icon = mappedKey(lookupKey(type, *entry->sessionToolKind, std::nullopt)))
                    return {*icon, color};
            }
            return {qIcon(0xEB51), color};
        }
        case EntryType::Group: {
            static const QHash<QString, char32_t> folders{
                {QStringLiteral("Company"), 0xE998},     {QStringLiteral("Customer"), 0xE99B},
                {QStringLiteral("Database"), 0xE99C},    {QStringLiteral("Device"), 0xE9AE},
                {QStringLiteral("Domain"), 0xE9A1},      {QStringLiteral("Identity"), 0xE9A6},
                {QStringLiteral("Printer"), 0xED0D},     {QStringLiteral("Server"), 0xE9BC},
                {QStringLiteral("Site"), 0xE9CD},        {QStringLiteral("Software"), 0xE9B1},
                {QStringLiteral("Workstation"), 0xE9D4},
            };
            return {qIcon(folders.value(entry->folderKind.value_or(QString()), 0xE9E8)),
                    customColor.value_or(0xFFEBB450)};
        }
        case EntryType::Contact: {
            static const QHash<QString, char32_t> contacts{
                {QStringLiteral("Site"), 0xE9CD},     {QStringLiteral("Team"), 0xEDDD},
                {QStringLiteral("Company"), 0xE998},  {QStringLiteral("Customer"), 0xE99B},
                {QStringLiteral("Employee"), 0xE9A2}, {QStringLiteral("Familly"), 0xE9A4},
                {QStringLiteral("Supplier"), 0xE9CE}, {QStringLiteral("Support"), 0xE9CF},
            };
            return {qIcon(contacts.value(entry->contactKind.value_or(QString()), 0xE99A)), base};
        }
        case EntryType::Putty:
            return {qIcon(0xE9C1), base};
        case EntryType::Database:
            return {qIcon(0xEC28), base};
        case EntryType::DataSource:
            return {qIcon(0xE99C), base};
        case EntryType::HostSessionTool:
            return {qIcon(0xEC02), base};
        case EntryType::VMWareConsole:
            return {qIcon(0xECE8), base};
        case EntryType::Sync:
            return {qIcon(0xED58), base};
        case EntryType::AddOn:
            return {qIcon(0xE908), base};
        default:
            break;
    }
    static constexpr std::array<const char*, 67> plainTypes{"ADConsole",
                                                            "AppleRemoteDesktop",
                                                            "Aws",
                                                            "RDPConfigured",
                                                            "Host",
                                                            "PortForward",
                                                            "SSHTunnel",
                                                            "SSHShell",
                                                            "Telnet",
                                                            "VNC",
                                                            "CommandLine",
                                                            "WebBrowser",
                                                            "DRAEVOPamDashboard",
                                                            "BeyondTrustPasswordSafe",
                                                            "BeyondTrustPasswordSafeConsole",
                                                            "S3",
                                                            "Scp",
                                                            "Sftp",
                                                            "TeamViewer",
                                                            "AzureBlobStorage",
                                                            "BoxNet",
                                                            "ChromeRemoteDesktop",
                                                            "ICA",
                                                            "CitrixWeb",
                                                            "CloudBerryRemoteAssistant",
                                                            "ScreenConnect",
                                                            "ControlUp",
                                                            "CyberArkPSM",
                                                            "CyberArkJump",
                                                            "Dameware",
                                                            "DataReport",
                                                            "IDrac",
                                                            "QuorvaneGateway",
                                                            "DropBox",
                                                            "FileExplorer",
                                                            "FtpNative",
                                                            "Ftp",
                                                            "GoogleCloud",
                                                            "GoogleDrive",
                                                            "Ilo",
                                                            "IntelAMT",
                                                            "InventoryReport",
                                                            "LogMeIn",
                                                            "HyperV",
                                                            "SkyDrive",
                                                            "Gateway",
                                                            "TerminalConsole",
                                                            "VirtualBox",
                                                            "PlayList",
                                                            "PowerShell",
                                                            "PowerShellRemoteConsole",
                                                            "ProxyTunnel",
                                                            "Radmin",
                                                            "DUDidezariv",
                                                            "Serial",
                                                            "SmartFolder",
                                                            "SNMPReport",
                                                            "Spiceworks",
                                                            "Splunk",
                                                            "TFtp",
                                                            "VMWare",
                                                            "VMRC",
                                                            "TeamViewerConsole",
                                                            "WebDav",
                                                            "WindowsAdminCenter",
                                                            "XWindow",
                                                            "XenServer"};
    const QString name = entryTypeName(type);
    for (const char* plain : plainTypes) {
        if (QLatin1String(plain) == name)
            return {plainKeyGlyph(typeCode(plain)), base};
    }
    return {qIcon(noDataGlyph), base};
}

}  // namespace tessary::kit
