#include "ServiceFixture.h"

#include "core/services/business/EntryOrdering.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;
using services::EntryOrdering;

namespace {

models::DecryptedEntry item(const QString& id, const QString& name, int type = 1, const QString& group = {},
                            std::optional<QString> parent = std::nullopt, int priority = 0) {
    models::DecryptedEntry e;
    e.id = id;
    Json document = Json{{"ID", id.toStdString()},
                         {"Name", name.toStdString()},
                         {"ConnectionType", type},
                         {"Group", group.toStdString()},
                         {"SortPriority", priority}};
    e.connection = ServiceFixture::connection(document);
    auto& metadata = e.metadata.ensure();
    metadata.name = name;
    metadata.parentId = parent;
    if (type == 92)
        metadata.connectionType = 92;
    return e;
}

QStringList ids(const QList<models::DecryptedEntry>& list) {
    QStringList out;
    for (const auto& e : list)
        out.append(e.id.value_or(QString()));
    return out;
}

}  // namespace

TEST(EntryOrdering, NameSort) {
    QList<models::DecryptedEntry> list{
        item("b", "beta"),   item("u", "_underscore"), item("a", "Alpha"), item("p", "zulu", 1, {}, std::nullopt, 5),
        item("s", " space"), item("e", "Écho"),
    };
    EntryOrdering::sortEntries(list);
    EXPECT_EQ(ids(list), (QStringList{"s", "u", "p", "a", "b", "e"}));
    EXPECT_EQ(EntryOrdering::sortKey(QStringLiteral("Écho")), QStringLiteral("echo"));
    EXPECT_EQ(EntryOrdering::sortKey(std::nullopt), QString());
}

TEST(EntryOrdering, AncestorsAndTheirOrder) {
    const QList<models::DecryptedEntry> vault{
        item("root", "[Root]", 92),
        item("a", "A", 25, "A", QStringLiteral("root")),
        item("b", "B", 25, "A\\B", QStringLiteral("a")),
        item("c", "C", 25, "A\\B\\C", QStringLiteral("b")),
        item("e", "Server", 1, "A\\B\\C", QStringLiteral("c")),
        item("t", "Top", 1, "", QStringLiteral("root")),
    };
    QList<models::DecryptedEntry> ancestors = EntryOrdering::getAncestors(&vault[4], vault);
    EXPECT_EQ(ids(ancestors), (QStringList{"root", "c", "b", "a"}));
    EntryOrdering::orderEntries(ancestors);
    EXPECT_EQ(ids(ancestors), (QStringList{"c", "b", "a", "root"}));
    EXPECT_EQ(ids(EntryOrdering::getAncestors(&vault[5], vault)), (QStringList{"root"}));
    EXPECT_TRUE(EntryOrdering::getAncestors(&vault[5], vault.mid(1)).isEmpty());

    // Parent links in a ring still end.
    const QList<models::DecryptedEntry> ring{item("x", "X", 25, "X", QStringLiteral("y")),
                                             item("y", "Y", 25, "Y", QStringLiteral("x"))};
    EXPECT_EQ(EntryOrdering::getAncestors(&ring[0], ring).size(), 1);
    QList<models::DecryptedEntry> copy = ring;
    EntryOrdering::orderEntries(copy);
    EXPECT_EQ(copy.size(), 2);
}
