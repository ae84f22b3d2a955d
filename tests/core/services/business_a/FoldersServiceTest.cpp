#include "../business/ServiceFixture.h"

#include "core/services/business/BusinessFoldersService.h"
#include "support/Await.h"
#include "support/business/KestrinFavoriteRoutes.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;
using services::BusinessFoldersService;

namespace {

QStringList namesOf(const QList<models::DecryptedEntry>& entries) {
    QStringList names;
    for (const auto& entry : entries)
        names.append(entry.connection->name.value_or(QString()));
    return names;
}

int folderReads(const KestrinStandIn& kestrin) {
    int count = 0;
    for (const auto& request : kestrin.requests())
        count += request.path.endsWith(QStringLiteral("/Entries")) ? 1 : 0;
    return count;
}

}  // namespace

TEST(Folders, ReadOnceDecryptedAndKeptUntilForced) {
    ServiceFixture f;
    addAllEntriesRoute(f.world.kestrin);
    const QString vault = f.world.kestrin.addVault(QStringLiteral("Shared"));
    f.world.kestrin.addEntry(vault, Json{{"Name", "Servers"}, {"ConnectionType", 25}}, 1);
    f.world.kestrin.addEntry(vault, Json{{"Name", "web"}, {"ConnectionType", 1}});
    f.world.kestrin.addCorruptEntry(vault, QStringLiteral("unreadable"));

    BusinessFoldersService service(f.context);
    EXPECT_TRUE(service.folders().isEmpty());
    const auto first = await(service.getFolders(vault));
    ASSERT_TRUE(first);
    EXPECT_EQ(namesOf(*first), QStringList{QStringLiteral("Servers")});

    f.world.kestrin.addEntry(vault, Json{{"Name", "Desktops"}, {"ConnectionType", 25}}, 1);
    EXPECT_EQ(namesOf(*await(service.getFolders(vault))), QStringList{QStringLiteral("Servers")});
    EXPECT_EQ(folderReads(f.world.kestrin), 1);
    EXPECT_EQ(namesOf(*await(service.getFolders(vault, true))),
              (QStringList{QStringLiteral("Servers"), QStringLiteral("Desktops")}));
    EXPECT_EQ(folderReads(f.world.kestrin), 2);

    // A failed read keeps what was read before.
    f.world.offline = true;
    EXPECT_EQ(await(service.getFolders(vault, true))->size(), 2);
    EXPECT_EQ(service.folders().size(), 2);
}

TEST(Folders, AFailedFirstReadGivesAnEmptyList) {
    ServiceFixture f;
    addAllEntriesRoute(f.world.kestrin);
    BusinessFoldersService service(f.context);
    const auto folders = await(service.getFolders(QStringLiteral("missing-vault")));
    ASSERT_TRUE(folders);
    EXPECT_TRUE(folders->isEmpty());
}
