#include "ServiceFixture.h"

#include "core/services/business/EntriesUtils.h"
#include "core/services/business/FolderHelper.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;
using services::EntriesUtils;
using services::FolderHelper;

namespace {

constexpr int kRoot = 92;
constexpr int kGroup = 25;
constexpr int kRdp = 1;

models::DecryptedEntry make(const QString& id, const QString& name, int type, const QString& group,
                            const std::optional<QString>& parentId = std::nullopt) {
    models::DecryptedEntry e;
    e.id = id;
    Json document = Json::object();
    document["ID"] = id.toStdString();
    document["Name"] = name.toStdString();
    document["ConnectionType"] = type;
    document["Group"] = group.toStdString();
    e.connection = ServiceFixture::connection(document);
    auto& metadata = e.metadata.ensure();
    metadata.name = name;
    metadata.parentId = parentId;
    return e;
}

// root > A > B > entry, plus a sibling folder with the same path as A's child.
QList<models::DecryptedEntry> tree() {
    return {
        make("root", "[Root]", kRoot, ""),
        make("a", "A", kGroup, "A", QStringLiteral("root")),
        make("b", "B", kGroup, "A\\B", QStringLiteral("a")),
        make("e", "Server", kRdp, "A\\B", QStringLiteral("b")),
        make("top", "Top", kRdp, "", QStringLiteral("root")),
        make("loose", "Loose", kRdp, ""),
    };
}

const models::DecryptedEntry& byId(const QList<models::DecryptedEntry>& list, const char* id) {
    for (const auto& e : list)
        if (e.id == QString::fromLatin1(id))
            return e;
    throw std::runtime_error("no such entry");
}

}  // namespace

TEST(FolderPaths, DisplayPaths) {
    const auto entries = tree();
    struct Case {
        const char* id;
        std::optional<QString> folders;
        std::optional<QString> withSelf;
    };
    const Case cases[] = {
        {"e", QStringLiteral("[Root] > A > B"), QStringLiteral("[Root] > A > B > Server")},
        {"b", QStringLiteral("[Root] > A"), QStringLiteral("[Root] > A > B")},
        {"top", QStringLiteral("[Root]"), QStringLiteral("[Root] > Top")},
        {"loose", std::nullopt, QStringLiteral("Loose")},
    };
    for (const Case& c : cases) {
        const auto& entry = byId(entries, c.id);
        EXPECT_EQ(FolderHelper::createFolderString(std::nullopt, entry, true, entries), c.folders) << c.id;
        EXPECT_EQ(FolderHelper::createParentsString(&entry, &entries), c.withSelf) << c.id;
    }
    EXPECT_FALSE(FolderHelper::createParentsString(nullptr, &entries));
}

TEST(FolderPaths, CyclesEndTheWalk) {
    const QList<models::DecryptedEntry> entries{
        make("x", "X", kGroup, "X", QStringLiteral("y")),
        make("y", "Y", kGroup, "Y", QStringLiteral("x")),
    };
    EXPECT_EQ(FolderHelper::createFolderString(std::nullopt, entries[0], true, entries), std::nullopt);
    const QList<models::DecryptedEntry> ring{
        make("p", "P", kGroup, "P", QStringLiteral("r")),
        make("q", "Q", kGroup, "Q", QStringLiteral("p")),
        make("r", "R", kGroup, "R", QStringLiteral("q")),
    };
    EXPECT_TRUE(FolderHelper::createFolderString(std::nullopt, ring[0], true, ring));
}

TEST(FolderPaths, ExternalVaultNameComesFirst) {
    auto entry = make("e", "Shared db", kRdp, "");
    entry.connection->repositoryID = QStringLiteral("ext");
    models::Vault external;
    external.id = QStringLiteral("ext");
    external.name = QStringLiteral("Partners");
    const QList<models::DecryptedEntry> entries{entry};
    EXPECT_EQ(FolderHelper::createParentsString(&entry, &entries, true, {external}),
              QStringLiteral("Partners > Shared db"));
}

TEST(FolderPaths, FolderKinds) {
    const auto kinds = FolderHelper::getFolderGroupTypeDropdown();
    ASSERT_EQ(kinds.size(), 15);
    EXPECT_EQ(kinds[0], std::make_pair(QStringLiteral("GroupConnectionType_Folder"), QStringLiteral("0")));
    EXPECT_EQ(kinds[14], std::make_pair(QStringLiteral("ContactConnectionType_Team"), QStringLiteral("14")));
}

TEST(FolderMembership, ByPath) {
    const auto entries = tree();
    const models::DecryptedEntry twin = make("a2", "A", kGroup, "A");
    struct Case {
        const char* parent;
        const char* child;
        bool holds;
    };
    const Case cases[] = {
        {"root", "a", true},  {"a", "b", true},  {"b", "e", true},        {"a", "e", false}, {"root", "top", true},
        {"root", "e", false}, {"e", "e", false}, {"top", "loose", false}, {"b", "b", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EntriesUtils::isChildFromGroup(&byId(entries, c.parent), &byId(entries, c.child)), c.holds)
            << c.parent << " holds " << c.child;
    EXPECT_FALSE(EntriesUtils::isChildFromGroup(&twin, &byId(entries, "a")));
    EXPECT_FALSE(EntriesUtils::isChildFromGroup(nullptr, &twin));
    EXPECT_EQ(EntriesUtils::getParentFromGroup(byId(entries, "e"), entries)->id, QStringLiteral("b"));
    EXPECT_FALSE(EntriesUtils::getParentFromGroup(byId(entries, "top"), entries));
}

TEST(LinkedCredential, FirstMatchBySource) {
    auto credential = make("c1", "Admin account", 26, "");
    auto duplicate = make("c1", "Copy", 26, "");
    auto server = make("s", "Server", kRdp, "");
    server.connection->credentialConnectionID = QStringLiteral("c1");
    auto inherits = make("i", "Inherits", kRdp, "");
    inherits.connection->credentialConnectionID = QString::fromLatin1(EntriesUtils::kInheritedCredential);
    auto dataEntry = make("d", "Card", 32, "");
    dataEntry.metadata->connectionType = 32;
    dataEntry.connection->credentialConnectionID = QStringLiteral("c1");
    const QList<models::DecryptedEntry> entries{credential, duplicate, server, inherits, dataEntry};
    EXPECT_EQ(EntriesUtils::getLinkedCredential(server, &entries)->metadata->name, QStringLiteral("Admin account"));
    EXPECT_FALSE(EntriesUtils::getLinkedCredential(inherits, &entries));
    EXPECT_FALSE(EntriesUtils::getLinkedCredential(dataEntry, &entries));
    record::setMember(schema::Connection::recordInfo(), dataEntry.connection.get(), "DataEntry",
                      Json{{"CredentialConnectionID", "c1"}});
    EXPECT_TRUE(EntriesUtils::getLinkedCredential(dataEntry, &entries));
    EXPECT_FALSE(EntriesUtils::getLinkedCredential(server, nullptr));
}
