#include "TreeEntries.h"

#include "core/services/business/BusinessEntryTree.h"
#include "core/services/business/EntriesUtils.h"
#include "core/store/EntryCacheNotifier.h"
#include "support/Await.h"

#include <QPromise>

#include <gtest/gtest.h>

#include <memory>

using namespace tessary;
using namespace tessary::test;
using models::DecryptedEntry;
using services::BusinessEntryTree;
using services::EntriesUtils;

namespace {

const QString kZero = QString::fromLatin1(EntriesUtils::kTopOfVault);

// root > A > B > e, plus a top-level entry.
struct Vault {
    DecryptedEntry root = rootEntry();
    DecryptedEntry a = folderEntry(QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("root"));
    DecryptedEntry b = folderEntry(QStringLiteral("b"), QStringLiteral("A\\B"), QStringLiteral("a"));
    DecryptedEntry e = sessionEntry(QStringLiteral("e"), QStringLiteral("A\\B"), QStringLiteral("b"));
    DecryptedEntry top = sessionEntry(QStringLiteral("top"), QString(), kZero);
    QList<DecryptedEntry> all() const { return {root, a, b, e, top}; }
};

}  // namespace

TEST(EntryTree, ParentTestsOfBothEditions) {
    const Vault v;
    DecryptedEntry bare = sessionEntry(QStringLiteral("bare"), QString(), kZero);
    bare.metadata = std::nullopt;
    DecryptedEntry shortcut = sessionEntry(QStringLiteral("s"), QStringLiteral("A;C"), QStringLiteral("c"));
    shortcut.isShortcutDraevo = true;
    const DecryptedEntry c = folderEntry(QStringLiteral("c"), QStringLiteral("C"), QStringLiteral("root"));
    const DecryptedEntry inTwo = sessionEntry(QStringLiteral("two"), QStringLiteral("A;C"), QStringLiteral("c"));
    DecryptedEntry noGroup = sessionEntry(QStringLiteral("ng"), QString(), QStringLiteral("a"));
    noGroup.connection->group = std::nullopt;
    struct Case {
        const char* what;
        DecryptedEntry parent, child;
        bool byPath, byId;
    };
    const Case cases[] = {
        {"top-level entry under the root", v.root, v.top, true, true},
        {"entry without metadata under the root", v.root, bare, true, true},
        {"entry naming the root", v.root, v.a, true, true},
        {"sub-folder", v.a, v.b, true, true},
        {"entry in a folder", v.b, v.e, true, true},
        {"grandchild", v.a, v.e, false, false},
        {"itself", v.b, v.b, false, false},
        {"shortcut naming its folder", c, shortcut, true, true},
        {"shortcut listed in another folder", v.a, shortcut, false, false},
        {"entry listed in two folders", c, inTwo, true, true},
        {"entry without a path", v.a, noGroup, false, true},
    };
    for (const Case& t : cases) {
        EXPECT_EQ(EntriesUtils::isChild(t.parent, t.child), t.byPath) << t.what;
        EXPECT_EQ(BusinessEntryTree::isChild(t.parent, &t.child), t.byId) << t.what;
    }
    EXPECT_TRUE(BusinessEntryTree::isChild(v.root, nullptr));
    EXPECT_FALSE(BusinessEntryTree::isChild(v.a, nullptr));
}

TEST(EntryTree, RootByMetadata) {
    const Vault v;
    DecryptedEntry rootAsEntry = v.root;
    rootAsEntry.metadata->type = 0;
    DecryptedEntry rootAsFolder = v.root;
    rootAsFolder.metadata->type = 1;
    DecryptedEntry markedRoot = v.a;
    markedRoot.metadata->type = 4;
    DecryptedEntry noMetadata = v.root;
    noMetadata.metadata = std::nullopt;
    EXPECT_TRUE(BusinessEntryTree::isRoot(v.root));
    EXPECT_TRUE(BusinessEntryTree::isRoot(rootAsEntry));
    EXPECT_FALSE(BusinessEntryTree::isRoot(rootAsFolder));
    EXPECT_TRUE(BusinessEntryTree::isRoot(markedRoot));
    EXPECT_FALSE(BusinessEntryTree::isRoot(noMetadata));
}

TEST(EntryTree, AncestorsParentsAndDescendants) {
    const Vault v;
    const auto all = v.all();
    EXPECT_EQ(idsOf(EntriesUtils::getAncestors(&v.e, &all)),
              (QStringList{QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("root")}));
    EXPECT_EQ(idsOf(EntriesUtils::getAncestors(&v.top, &all)), QStringList{QStringLiteral("root")});
    EXPECT_TRUE(EntriesUtils::getAncestors(nullptr, &all).isEmpty());
    EXPECT_TRUE(EntriesUtils::getAncestors(&v.e, nullptr).isEmpty());

    EXPECT_TRUE(EntriesUtils::isDescendant(v.a, v.e, &all));
    EXPECT_FALSE(EntriesUtils::isDescendant(v.b, v.a, &all));
    EXPECT_FALSE(EntriesUtils::isDescendant(v.e, v.e, &all));

    EXPECT_EQ(BusinessEntryTree::getParent(v.e, all)->id, QStringLiteral("b"));
    DecryptedEntry orphan = v.e;
    orphan.metadata->parentId = std::nullopt;
    EXPECT_FALSE(BusinessEntryTree::getParent(orphan, all));
}

TEST(EntryTree, ParentLinksThatLoopEndTheWalk) {
    DecryptedEntry one = sessionEntry(QStringLiteral("one"), QStringLiteral("X"), QStringLiteral("two"));
    DecryptedEntry two = sessionEntry(QStringLiteral("two"), QStringLiteral("X"), QStringLiteral("one"));
    one.isShortcutDraevo = two.isShortcutDraevo = true;
    const QList<DecryptedEntry> all{one, two};
    EXPECT_EQ(idsOf(EntriesUtils::getAncestors(&one, &all)), QStringList{QStringLiteral("two")});
}

TEST(EntryTree, ContactsFollowedByTheirParentsOnce) {
    auto contact = [](const QString& id, int kind, const QString& parent) {
        return treeEntry(id, Json{{"ConnectionType", kContactType}, {"MetaInformation", Json{{"ContactType", kind}}}},
                         parent);
    };
    const QList<DecryptedEntry> all{
        rootEntry(),
        folderEntry(QStringLiteral("f1"), QStringLiteral("F1"), QStringLiteral("root")),
        folderEntry(QStringLiteral("f2"), QStringLiteral("F2"), QStringLiteral("root")),
        contact(QStringLiteral("c1"), 1, QStringLiteral("f1")),
        contact(QStringLiteral("c2"), 2, QStringLiteral("f1")),
        contact(QStringLiteral("c3"), 1, QStringLiteral("f2")),
    };
    EXPECT_EQ(idsOf(*EntriesUtils::findContactsAndParents(&all, schema::ContactConnectionType::Employee)),
              (QStringList{QStringLiteral("c1"), QStringLiteral("f1"), QStringLiteral("root"), QStringLiteral("c3"),
                           QStringLiteral("f2")}));
    EXPECT_EQ(idsOf(*EntriesUtils::findContactsAndParents(&all, std::nullopt)),
              (QStringList{QStringLiteral("c1"), QStringLiteral("f1"), QStringLiteral("root"), QStringLiteral("c2"),
                           QStringLiteral("c3"), QStringLiteral("f2")}));
    EXPECT_FALSE(EntriesUtils::findContactsAndParents(nullptr, std::nullopt));
}

TEST(EntryTree, CopiedEntriesGetNewIdsAndKeepTheirLinksInside) {
    const DecryptedEntry folder = folderEntry(QStringLiteral("f"), QStringLiteral("F"), QStringLiteral("root"));
    const DecryptedEntry child = sessionEntry(QStringLiteral("e"), QStringLiteral("F"), QStringLiteral("f"),
                                              Json{{"CredentialConnectionID", "outside"}});
    const DecryptedEntry linking = sessionEntry(QStringLiteral("l"), QStringLiteral("F"), QStringLiteral("f"),
                                                Json{{"CredentialConnectionID", "e"}});
    const DecryptedEntry data =
        sessionEntry(QStringLiteral("d"), QStringLiteral("F"), QStringLiteral("f"),
                     Json{{"ConnectionType", kDataEntryType}, {"DataEntry", Json{{"CredentialConnectionID", "l"}}}});
    QList<DecryptedEntry> copied{folder, child, linking, data};
    EntriesUtils::updateEntriesIdAndLinkId(copied);

    QSet<QString> ids;
    for (const auto& entry : copied) {
        ASSERT_TRUE(entry.id);
        EXPECT_EQ(entry.connection->id, entry.id);
        ids.insert(*entry.id);
    }
    EXPECT_EQ(ids.size(), 4);
    EXPECT_FALSE(ids.contains(QStringLiteral("f")));
    EXPECT_EQ(copied[0].originalID, QStringLiteral("f"));
    EXPECT_EQ(copied[1].originalID, QStringLiteral("e"));
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(copied[i].metadata->parentId, copied[0].id) << i;
    EXPECT_FALSE(copied[1].connection->credentialConnectionID);  // the linked entry was not copied
    EXPECT_EQ(copied[2].connection->credentialConnectionID, copied[1].id);
    EXPECT_EQ(copied[3].connection->dataEntry->credentialConnectionID, copied[2].id);
}

TEST(EntryTree, SupportedEntryTypes) {
    auto typed = [](Json document) { return treeEntry(QStringLiteral("x"), std::move(document)); };
    auto dataEntry = [&](int kind) {
        return typed(
            Json{{"ConnectionType", kDataEntryType},
                 {"DataEntry", Json{{"ConnectionTypeInfos", Json::array({Json{{"DataEntryConnectionType", kind}}})}}}});
    };
    struct Case {
        const char* what;
        DecryptedEntry entry;
        bool supported;
    };
    Case cases[] = {
        {"VPN of the system's own client", typed(Json{{"ConnectionType", kVpnType}, {"VPN", Json{{"Application", 0}}}}),
         false},
        {"custom VPN", typed(Json{{"ConnectionType", kVpnType}, {"VPN", Json{{"Application", 10}}}}), true},
        {"VPN without settings", typed(Json{{"ConnectionType", kVpnType}}), false},
        {"credential of another manager",
         typed(Json{{"ConnectionType", kCredentialType}, {"Credentials", Json{{"CredentialType", 1}}}}), false},
        {"API key", typed(Json{{"ConnectionType", kCredentialType}, {"Credentials", Json{{"CredentialType", 49}}}}),
         true},
        {"web data entry", dataEntry(11), true},
        {"travel data entry", dataEntry(5), false},
        {"data entry without kind", typed(Json{{"ConnectionType", kDataEntryType}}), false},
        {"remote desktop", typed(Json{{"ConnectionType", kRdpType}}), true},
        {"terminal of another maker", typed(Json{{"ConnectionType", static_cast<int>(schema::ConnectionType::Putty)}}),
         false},
        {"vault root", typed(Json{{"ConnectionType", kRootType}}), true},
        {"no type", typed(Json::object()), false},
    };
    for (Case& t : cases)
        EXPECT_EQ(EntriesUtils::isEntrySupported(t.entry), t.supported) << t.what;

    DecryptedEntry untyped = typed(Json{{"ConnectionType", kCredentialType}});
    EXPECT_TRUE(EntriesUtils::isEntrySupported(untyped));
    EXPECT_EQ(untyped.connection->credentials->credentialType, schema::CredentialResolverConnectionType::Default);
    EXPECT_EQ(EntriesUtils::supportedConnectionTypes().size(), 18u);
    EXPECT_EQ(EntriesUtils::supportedDataEntryConnectionTypes().size(), 18u);
    EXPECT_EQ(EntriesUtils::supportedCredentialConnectionTypes().size(), 8u);
    EXPECT_EQ(EntriesUtils::supportedVPNConnectionTypes().size(), 2u);
}

TEST(EntryTree, RenamedFolderPaths) {
    struct Case {
        const char* group;
        const char* expected;
    };
    const Case cases[] = {
        {"A\\B\\C", "A\\X\\C"}, {"B", "X"}, {"A\\C", "A\\C"}, {"B\\A\\B", "X\\A\\B"}, {"BB", "BB"}, {"A\\BB", "A\\BB"},
    };
    for (const Case& t : cases)
        EXPECT_EQ(
            BusinessEntryTree::renamedGroup(QString::fromLatin1(t.group), QStringLiteral("B"), QStringLiteral("X")),
            QString::fromLatin1(t.expected))
            << t.group;
}

TEST(EntryTree, DescendantsOfARenamedFolderAreFoundByNameAndSavedOneByOne) {
    const DecryptedEntry folder = folderEntry(QStringLiteral("b"), QStringLiteral("A\\B"), QStringLiteral("a"));
    std::vector<DecryptedEntry> cached{
        folder,
        sessionEntry(QStringLiteral("e1"), QStringLiteral("A\\B"), QStringLiteral("b")),
        sessionEntry(QStringLiteral("e2"), QStringLiteral("B"), QStringLiteral("x")),
        sessionEntry(QStringLiteral("e3"), QStringLiteral("C"), QStringLiteral("c")),
        sessionEntry(QStringLiteral("e4"), QString(), QStringLiteral("root")),
        sessionEntry(QStringLiteral("e5"), QStringLiteral("Bx"), QStringLiteral("b")),
    };
    const auto found = BusinessEntryTree::getAllDescendantsFromGroup(QStringLiteral("B"), folder, cached);
    ASSERT_EQ(idsOf(found), (QStringList{QStringLiteral("e1"), QStringLiteral("e2")}));
    store::EntryCacheNotifier cache;
    for (const auto& entry : cached)
        cache.setEntry(entry.id, entry);
    EXPECT_EQ(idsOf(BusinessEntryTree::getAllDescendantsFromGroup(QStringLiteral("B"), folder, cache)), idsOf(found));

    QObject context;
    QStringList saved;
    std::vector<std::shared_ptr<QPromise<std::optional<DecryptedEntry>>>> pending;
    auto save = [&](const QString& vaultId, const DecryptedEntry& entry) {
        saved.append(vaultId + QLatin1Char(':') + entry.connection->group.value_or(QString()));
        auto promise = std::make_shared<QPromise<std::optional<DecryptedEntry>>>();
        promise->start();
        pending.push_back(promise);
        return promise->future();
    };
    auto done = BusinessEntryTree::updateAllDescendantsGroup(QStringLiteral("B"), QStringLiteral("X"), found,
                                                             QStringLiteral("v"), save, &context);
    ASSERT_EQ(saved.size(), 1);  // the next save waits for this one
    pending[0]->addResult(std::nullopt);
    pending[0]->finish();
    QCoreApplication::processEvents();
    ASSERT_EQ(saved.size(), 2);
    pending[1]->finish();  // a save without an answer still ends the run
    ASSERT_TRUE(await(done));
    EXPECT_EQ(saved, (QStringList{QStringLiteral("v:A\\X"), QStringLiteral("v:X")}));
    EXPECT_EQ(found[0].connection->group, QStringLiteral("A\\B"));  // the caller's entries are left as they were
    EXPECT_TRUE(await(BusinessEntryTree::updateAllDescendantsGroup(QStringLiteral("B"), QStringLiteral("X"), {},
                                                                   QStringLiteral("v"), save, &context)));
    EXPECT_EQ(saved.size(), 2);
}
