#include "support/demo/DemoData.h"

#include "core/schema/ConnectionEnums.h"

#include <algorithm>
#include <array>

namespace tessary::demo {

namespace {

using schema::ConnectionType;

// The item kinds with their connection type, the member holding their credentials and a weight out of 100.
struct ItemShape {
    DemoEntryKind kind;
    ConnectionType type;
    const char* section;
    const char* userKey;
    quint32 weight;
    const char* namePrefix;
};

constexpr std::array kItems{
    ItemShape{DemoEntryKind::Credential, ConnectionType::Credential, "Credentials", "UserName", 35, "Service account"},
    ItemShape{DemoEntryKind::WebSite, ConnectionType::WebBrowser, "Web", "UserName", 25, "Portal"},
    ItemShape{DemoEntryKind::Rdp, ConnectionType::RDPConfigured, "RDP", "UserName", 25, "Server"},
    ItemShape{DemoEntryKind::Ssh, ConnectionType::SSHShell, "Terminal", "Username", 15, "Host"},
};

constexpr const char* kVaultNames[] = {"Operations", "Finance", "Engineering", "Support", "Human Resources",
                                       "Marketing",  "Legal",   "Facilities",  "Sales",   "Research"};
constexpr const char* kAreas[] = {"Datacenter", "Office", "Cloud", "Customers", "Network", "Branches"};
constexpr const char* kUsers[] = {"admin", "operator", "backup", "deploy", "monitor", "ada", "grace", "linus"};

constexpr int kEntriesPerFolder = 25;

int toInt(ConnectionType type) {
    return static_cast<int>(type);
}

}  // namespace

DemoData::DemoData(quint32 seed) : random_(seed) {}

QList<int> DemoData::vaultSizes(int vaults, int largest) {
    QList<int> sizes;
    int size = largest;
    for (int i = 0; i < vaults; ++i) {
        sizes << std::max(1, size);
        size /= 4;
    }
    return sizes;
}

QString DemoData::vaultName(int index) {
    constexpr int named = static_cast<int>(std::size(kVaultNames));
    const QString name = QString::fromLatin1(kVaultNames[index % named]);
    return index < named ? name : QStringLiteral("%1 %2").arg(name).arg(index / named + 1);
}

quint32 DemoData::next(quint32 bound) {
    // Plain modulo of the engine's output, so the data is the same with every standard library.
    return static_cast<quint32>(random_() % bound);
}

QString DemoData::password() {
    static constexpr char kLetters[] = "abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789!#%+-";
    QString text;
    for (int i = 0; i < 16; ++i)
        text += QLatin1Char(kLetters[next(sizeof kLetters - 1)]);
    return text;
}

std::vector<DemoEntry> DemoData::entries(int count) {
    std::vector<DemoEntry> result;
    result.reserve(static_cast<std::size_t>(std::max(0, count)));
    // Folders: top-level areas, then numbered folders below them.
    const int folderCount = count > 1 ? std::max(1, count / kEntriesPerFolder) : 0;
    const int areaCount = std::min(folderCount, static_cast<int>(std::size(kAreas)));
    QList<QString> folders;
    for (int i = 0; i < folderCount; ++i) {
        const QString area = QString::fromLatin1(kAreas[i % std::max(1, areaCount)]);
        const bool top = i < areaCount;
        const QString name = top ? area : QStringLiteral("Rack %1").arg(i - areaCount + 1);
        const QString path = top ? area : area + QLatin1Char('\\') + name;
        DemoEntry folder;
        folder.document = Json{{"Name", name.toStdString()},
                               {"Group", path.toStdString()},
                               {"ConnectionType", toInt(ConnectionType::Group)}};
        result.push_back(std::move(folder));
        folders << path;
    }
    for (int i = folderCount; i < count; ++i) {
        quint32 roll = next(100);
        const ItemShape* shape = &kItems.back();
        for (const ItemShape& candidate : kItems) {
            if (roll < candidate.weight) {
                shape = &candidate;
                break;
            }
            roll -= candidate.weight;
        }
        const int serial = ++serial_;
        const std::string host = "srv" + std::to_string(serial) + ".example.test";
        DemoEntry item;
        item.kind = shape->kind;
        item.section = shape->section;
        item.password = password();
        Json& document = item.document;
        document["Name"] = std::string(shape->namePrefix) + " " + std::to_string(serial);
        document["ConnectionType"] = toInt(shape->type);
        if (!folders.isEmpty())
            document["Group"] =
                folders[static_cast<qsizetype>(next(static_cast<quint32>(folders.size())))].toStdString();
        document["Description"] = "Sample entry " + std::to_string(serial);
        Json credentials = Json::object();
        credentials[shape->userKey] = kUsers[next(std::size(kUsers))];
        switch (shape->kind) {
            case DemoEntryKind::WebSite:
                document["Url"] = "https://" + host + "/login";
                break;
            case DemoEntryKind::Rdp:
                document["Url"] = host;
                credentials["Domain"] = "corp";
                break;
            case DemoEntryKind::Ssh:
                document["Url"] = host;
                credentials["Host"] = host;
                break;
            default:
                break;
        }
        document[shape->section] = credentials;
        result.push_back(std::move(item));
    }
    return result;
}

}  // namespace tessary::demo
