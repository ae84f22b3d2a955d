#include "core/schema/EntryResolver.h"

#include "core/schema/SchemaRecords.h"

#include <QRegularExpression>

#include <algorithm>

namespace tessary::schema {
namespace {

constexpr int kMaxPasses = 5;
constexpr std::int64_t kDefaultRdpPort = 3389;
// Code of the password-list kind among the credential kinds.
constexpr std::int64_t kPasswordListCredential = 39;

// A member of a sub-connection by key, whether the sub-connection is modelled or still carried as JSON.
Json subValue(const Connection* c, std::string_view subKey, std::string_view key) {
    if (!c)
        return nullptr;
    const auto& info = Connection::recordInfo();
    const record::Field* f = info.field(subKey);
    if (!f)
        return nullptr;
    if (f->kind == record::Kind::Opaque) {
        const Json& object = *static_cast<const Json*>(f->in(c));
        const Json* v = record::lookupKey(object, key);
        return v ? *v : Json(nullptr);
    }
    if (f->kind == record::Kind::Record) {
        const auto& box = *static_cast<const record::BoxSlot*>(f->in(c));
        return box ? record::memberValue(*box.info(), box.raw(), key) : Json(nullptr);
    }
    return nullptr;
}

QString subText(const Connection* c, std::string_view subKey, std::string_view key) {
    const Json v = subValue(c, subKey, key);
    return v.is_string() ? QString::fromStdString(v.get<std::string>()) : QString();
}

std::int64_t subInt(const Connection* c, std::string_view subKey, std::string_view key) {
    const Json v = subValue(c, subKey, key);
    if (v.is_number_integer())
        return v.get<std::int64_t>();
    if (v.is_number_float())
        return static_cast<std::int64_t>(v.get<double>());
    return 0;
}

QString text(const std::optional<QString>& t) {
    return t.value_or(QString());
}

bool hostFromSession(const Connection* c) {
    return !c->hostSourceMode || *c->hostSourceMode == HostSourceMode::SessionSpecific;
}

const ConnectionMetaInformation* meta(const Connection* c) {
    return c ? c->metaInformation.get() : nullptr;
}

// The authority of an address: the scheme ("rdp://") and any path after it removed.
QString authorityOf(QString url) {
    const int scheme = url.indexOf(QStringLiteral("://"));
    if (scheme >= 0)
        url = url.mid(scheme + 3);
    const int slash = url.indexOf(QLatin1Char('/'));
    return slash >= 0 ? url.left(slash) : url;
}

}  // namespace

EntryResolver::EntryResolver(const EntrySource& entry, std::optional<QString> vaultName, EntryList entries,
                             std::vector<QString> resolving)
    : entry_(entry), vaultName_(std::move(vaultName)), entries_(std::move(entries)), resolving_(std::move(resolving)) {
    resolving_.push_back(entry.id);
}

const QStringList& EntryResolver::supportedVariables() {
    static const QStringList list = {
        QStringLiteral("$HOST$"),
        QStringLiteral("$DOMAIN$"),
        QStringLiteral("$PORT$"),
        QStringLiteral("$HOST_WITH_PORT$"),
        QStringLiteral("$PARENT_HOST$"),
        QStringLiteral("$PARENT_NAME$"),
        QStringLiteral("$NAME$"),
        QStringLiteral("$ALTERNATE_HOST$"),
        QStringLiteral("$HOST_WITHOUT_DOMAIN$"),
        QStringLiteral("$REPOSITORY_NAME$"),
        QStringLiteral("$CREDENTIAL_EMAIL$"),
        QStringLiteral("$CREDENTIAL_UPN$"),
        QStringLiteral("$CONTACT_USERNAME$"),
        QStringLiteral("$CONTACT_DOMAIN$"),
        QStringLiteral("$VPN_USERNAME$"),
        QStringLiteral("$VPN_DOMAIN$"),
        QStringLiteral("$CUSTOM_FIELD1$"),
        QStringLiteral("$CUSTOM_FIELD2$"),
        QStringLiteral("$CUSTOM_FIELD3$"),
        QStringLiteral("$CUSTOM_FIELD4$"),
        QStringLiteral("$CUSTOM_FIELD5$"),
    };
    return list;
}

const QStringList& EntryResolver::parentVariables() {
    static const QStringList list = {QStringLiteral("$PARENT_HOST$"), QStringLiteral("$PARENT_NAME$")};
    return list;
}

bool EntryResolver::containsVariable(const QString& text) {
    for (const QString& v : supportedVariables()) {
        if (text.contains(v))
            return true;
    }
    return false;
}

static const QRegularExpression& tokenPattern() {
    // A dollar sign, ASCII letters, digits or underscores, a dollar sign.
    static const QRegularExpression pattern(QStringLiteral("\\$[A-Za-z0-9_]+\\$"));
    return pattern;
}

QStringList EntryResolver::extractVariables(const QString& text) {
    QStringList out;
    auto it = tokenPattern().globalMatch(text);
    while (it.hasNext())
        out << it.next().captured(0);
    return out;
}

QString EntryResolver::resolveAllVariables(const QString& text) {
    passes_ = 1;
    if (!containsVariable(text))
        return text;
    return recursiveFindAndReplaceVariables(text);
}

QString EntryResolver::recursiveFindAndReplaceVariables(const QString& text) {
    if (passes_ > kMaxPasses)
        return text;
    ++passes_;
    // Rebuilt in one pass from the match offsets, so a replacement never lands inside text inserted earlier.
    QString out;
    qsizetype from = 0;
    auto it = tokenPattern().globalMatch(text);
    while (it.hasNext()) {
        const auto match = it.next();
        QString value = findResolveMatch(match.captured(0));
        if (containsVariable(value))
            value = recursiveFindAndReplaceVariables(value);
        out += QStringView(text).mid(from, match.capturedStart(0) - from);
        out += value;
        from = match.capturedEnd(0);
    }
    out += QStringView(text).mid(from);
    return out;
}

QString EntryResolver::findResolveMatch(const QString& token) {
    const int index = static_cast<int>(supportedVariables().indexOf(token));
    const Connection* c = entry_.connection ? &*entry_.connection : nullptr;
    const ConnectionMetaInformation* m = meta(c);
    switch (index) {
        case 0:
            return resolveHost(c);
        case 1:
            return resolveDomain(c);
        case 2: {
            const auto port = resolvePort(c);
            return port == 0 ? QString() : QString::number(port);
        }
        case 3:
            return resolveHostWithPort(c);
        case 4:
            return resolveParentHost();
        case 5:
            return resolveParentName();
        case 6:
            return resolveName();
        case 7:
            return c ? text(c->alternateHosts) : QString();
        case 8:
            return resolveHostWithoutDomain(c);
        case 9:
            return text(vaultName_);
        case 10:
            return m ? text(m->associatedEmail) : QString();
        case 11:
            return m ? text(m->upn) : QString();
        case 12:
            return resolveContactUserName();
        case 13:
            return resolveContactDomain();
        case 14:
            return subText(c, "VPN", "UserName");
        case 15:
            return subText(c, "VPN", "Domain");
        case 16:
        case 17:
        case 18:
        case 19:
        case 20: {
            if (!m)
                return QString();
            const std::string n = std::to_string(index - 15);
            const auto& info = ConnectionMetaInformation::recordInfo();
            const Json hidden = record::memberValue(info, m, "CustomField" + n + "Hidden");
            if (hidden == true)
                return QString();
            const Json value = record::memberValue(info, m, "CustomField" + n + "Value");
            return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
        }
        default:
            return token;
    }
}

const EntrySource* EntryResolver::findEntry(const QString& id) const {
    if (id.isEmpty() || !entries_)
        return nullptr;
    if (std::find(resolving_.begin(), resolving_.end(), id) != resolving_.end())
        return nullptr;
    for (const EntrySource& e : *entries_) {
        if (e.id == id)
            return &e;
    }
    return nullptr;
}

EntryResolver EntryResolver::nested(const EntrySource& other) const {
    return EntryResolver(other, vaultName_, entries_, resolving_);
}

QString EntryResolver::resolveName() {
    return recursiveFindAndReplaceVariables(text(entry_.name));
}

QString EntryResolver::resolveParentName() {
    const EntrySource* parent = findEntry(text(entry_.parentId));
    if (!parent)
        return QString();
    EntryResolver inParent = nested(*parent);
    // The parent's resolved metadata name, when it has a name.
    if (parent->name)
        return inParent.resolveAllVariables(*parent->name);
    return inParent.recursiveFindAndReplaceVariables(QString());
}

QString EntryResolver::resolveParentHost() {
    const EntrySource* parent = findEntry(text(entry_.parentId));
    if (!parent)
        return QString();
    EntryResolver inParent = nested(*parent);
    return inParent.recursiveFindAndReplaceVariables(resolveHost(parent->connection ? &*parent->connection : nullptr));
}

QString EntryResolver::contactValue(const char* key) {
    const Connection* c = entry_.connection ? &*entry_.connection : nullptr;
    const ConnectionMetaInformation* own = meta(c);
    const auto& info = ConnectionMetaInformation::recordInfo();
    Json value;
    if (own && own->contactLinkID) {
        if (const EntrySource* contact = findEntry(*own->contactLinkID)) {
            if (const ConnectionMetaInformation* theirs = meta(contact->connection ? &*contact->connection : nullptr))
                value = record::memberValue(info, theirs, key);
        }
    }
    if (!value.is_string() && own)
        value = record::memberValue(info, own, key);
    return recursiveFindAndReplaceVariables(value.is_string() ? QString::fromStdString(value.get<std::string>())
                                                              : QString());
}

QString EntryResolver::resolveContactUserName() {
    return contactValue("ContactUsername");
}
QString EntryResolver::resolveContactDomain() {
    return contactValue("ContactDomain");
}

QString EntryResolver::resolveHost(const Connection* c) {
    if (!c || !c->connectionType)
        return QString();
    using T = ConnectionType;
    switch (*c->connectionType) {
        case T::Group:
            return c->groupDetails ? text(c->groupDetails->host) : QString();
        case T::CommandLine:
            return subText(c, "Cmd", "Host");
        case T::Credential: {
            if (!hostFromSession(c) || subInt(c, "Credentials", "CredentialType") != kPasswordListCredential)
                return QString();
            const Json list = subValue(c, "Credentials", "PasswordList");
            if (!list.is_array())
                return QString();
            for (const Json& item : list) {
                const Json* host = item.is_object() ? record::lookupKey(item, "Host") : nullptr;
                if (host && host->is_string())
                    return QString::fromStdString(host->get<std::string>());
            }
            return QString();
        }
        case T::DataEntry: {
            const QString host = subText(c, "DataEntry", "Host");
            if (!subValue(c, "DataEntry", "Host").is_null())
                return host;
            if (const auto* m = meta(c)) {
                if (m->machineName)
                    return *m->machineName;
                return text(m->ip);
            }
            return QString();
        }
        case T::Ftp:
        case T::FtpNative:
        case T::Sftp:
            return subText(c, "Ftp", "Host");
        case T::Host:
            if (c->hostDetails && c->hostDetails->host)
                return *c->hostDetails->host;
            return text(c->host);
        case T::Gateway:
            return subText(c, "RDP", "GatewayHostname");
        case T::PowerShell:
        case T::PowerShellRemoteConsole:
            return subText(c, "PowerShell", "Host");
        case T::RDPConfigured:
            if (!hostFromSession(c) || !c->url)
                return QString();
            return extractHost(c->url);
        case T::SSHTunnel:
        case T::SSHShell:
        case T::PortForward:
        case T::Telnet:
            return subText(c, "Terminal", "Host");
        case T::Scp:
            return subText(c, "Scp", "Host");
        case T::TeamViewer: {
            const QString id = subText(c, "TeamViewer", "ID");
            return isValidIP(id) || containsVariable(id) ? id : QString();
        }
        case T::VNC:
            return subText(c, "VNC", "Host");
        default:
            return QString();
    }
}

QString EntryResolver::resolveDomain(const Connection* c) {
    if (!c || !c->connectionType)
        return QString();
    using T = ConnectionType;
    switch (*c->connectionType) {
        case T::Group:
            return c->groupDetails ? text(c->groupDetails->domain) : QString();
        case T::DataEntry:
            if (subValue(c, "DataEntry", "Domain").is_string())
                return subText(c, "DataEntry", "Domain");
            return subText(c, "DataEntry", "WebDomain");
        case T::Credential:
            return subText(c, "Credentials", "Domain");
        case T::Host:
            return c->hostDetails ? text(c->hostDetails->domain) : QString();
        case T::CommandLine:
            return subText(c, "Cmd", "Domain");
        case T::Gateway:
            return subText(c, "RDP", "GatewayDomain");
        case T::PowerShell:
        case T::PowerShellRemoteConsole:
            return subText(c, "PowerShell", "Domain");
        case T::RDPConfigured:
            return subText(c, "RDP", "Domain");
        case T::SSHTunnel:
        case T::SSHShell:
        case T::PortForward:
        case T::Telnet:
            return subText(c, "Terminal", "Domain");
        case T::VNC:
            return subText(c, "VNC", "MsDomain");
        default:
            return QString();
    }
}

std::int64_t EntryResolver::resolvePort(const Connection* c) {
    if (!c || !c->connectionType)
        return 0;
    using T = ConnectionType;
    switch (*c->connectionType) {
        case T::CommandLine:
            return subInt(c, "Cmd", "Port");
        case T::Ftp:
            return c->subMode == 3 ? subInt(c, "Ftp", "ScpPort") : subInt(c, "Ftp", "Port");
        case T::FtpNative:
        case T::Sftp:
            return subInt(c, "Ftp", "Port");
        case T::PowerShell:
        case T::PowerShellRemoteConsole:
            return subInt(c, "PowerShell", "Port");
        case T::RDPConfigured:
            return extractPort(c->url);
        case T::Scp:
            return subInt(c, "Scp", "Port");
        case T::PortForward:
        case T::SSHShell:
        case T::SSHTunnel:
        case T::Telnet:
            return subInt(c, "Terminal", "HostPort");
        case T::VNC:
            return subInt(c, "VNC", "Port");
        default:
            return 0;
    }
}

QString EntryResolver::resolveHostWithoutDomain(const Connection* c) {
    const QString host = resolveHost(c);
    if (isValidIP(host))
        return host;
    const QString first = host.section(QLatin1Char('.'), 0, 0);
    return first.isEmpty() ? host : first;
}

QString EntryResolver::resolveHostWithPort(const Connection* c) {
    const QString host = resolveHost(c);
    const auto port = resolvePort(c);
    return port == 0 ? host : host + QLatin1Char(':') + QString::number(port);
}

bool EntryResolver::isValidIP(const QString& text) {
    static const QRegularExpression byte(QStringLiteral("^(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)$"));
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() < 2 || parts.size() > 4)
        return false;
    if (parts[parts.size() - 2].isEmpty())
        return false;
    if (parts.last().isEmpty())
        return true;
    return byte.match(parts.last()).hasMatch();
}

QString EntryResolver::extractHost(const std::optional<QString>& url) {
    if (!url)
        return QString();
    const QString authority = authorityOf(*url);
    if (authority.startsWith(QLatin1Char('['))) {
        const int close = authority.indexOf(QLatin1Char(']'));
        return close < 0 ? authority : authority.left(close + 1);
    }
    // A bare IPv6 address (several colons, no brackets) has no port to strip.
    if (authority.count(QLatin1Char(':')) > 1)
        return authority;
    return authority.section(QLatin1Char(':'), 0, 0);
}

std::int64_t EntryResolver::extractPort(const std::optional<QString>& url) {
    if (!url)
        return kDefaultRdpPort;
    const QString authority = authorityOf(*url);
    QString port;
    if (authority.startsWith(QLatin1Char('['))) {
        const int close = authority.indexOf(QLatin1Char(']'));
        if (close < 0 || authority.mid(close + 1, 1) != QStringLiteral(":"))
            return kDefaultRdpPort;
        port = authority.mid(close + 2);
    } else {
        if (authority.count(QLatin1Char(':')) != 1)
            return kDefaultRdpPort;
        port = authority.section(QLatin1Char(':'), 1);
    }
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}$"));
    if (!digits.match(port).hasMatch())
        return kDefaultRdpPort;
    const int value = port.toInt();
    return value <= 65535 ? value : kDefaultRdpPort;
}

}  // namespace tessary::schema
