#include "core/record/RecordEngine.h"
#include "core/services/draevo/DraevoPermissionsService.h"

#include <gtest/gtest.h>

using namespace tessary;
using tessary::draevo::DraevoEntryPermissionType;
using tessary::draevo::DraevoPermissionsService;
using Answer = tessary::draevo::DraevoPermissionAnswer;
using Type = DraevoEntryPermissionType;

namespace {

struct Inputs {
    Inputs() {
        user.isAdmin = false;
        admin.isAdmin = true;
        shared.isPrivate = false;
        privateVault.isPrivate = true;
        entry.connection = record::fromJson<schema::Connection>(Json{{"RepositoryID", "v-1"}, {"Name", "e"}});
        entry.aggregatedUserPermissions =
            models::EntryPermission::fromJson({{"editEntries", true}, {"addEntries", true}});
        looseEntry.connection = record::fromJson<schema::Connection>(Json{{"Name", "e"}});
        folder.permissions = models::PartialConnectionPermissions::fromJson({{"canMove", true}, {"canEdit", false}});
        sealed = folder;
        sealed.sealState = schema::SealState::Sealed;
    }
    models::DraevoAccountInfoEntity user, admin;
    models::DraevoVault shared, privateVault;
    models::DecryptedEntry entry, looseEntry;
    models::PartialConnectionModel folder, sealed;
};

}  // namespace

TEST(DraevoPermissions, RulesInOrder) {
    Inputs in;
    using Options = tessary::draevo::DraevoPermissionOptions;
    const auto withNode = [](const models::PartialConnectionModel& node) {
        Options o;
        o.partialConnectionModel = &node;
        return o;
    };
    Options sealedDelete = withNode(in.sealed);
    sealedDelete.canDeleteSealedEntries = true;
    Options noAdd;
    noAdd.hasAccessToAdd = false;

    const struct {
        const char* what;
        Type type;
        const models::DraevoAccountInfoEntity* account;
        const models::DraevoVault* vault;
        const models::DecryptedEntry* entry;
        Options options;
        Answer expected;
    } cases[] = {
        {"sealed node refuses even an administrator",
         Type::ViewPassword,
         &in.admin,
         &in.privateVault,
         &in.entry,
         withNode(in.sealed),
         {false, 0}},
        {"sealed node, delete allowed to go on",
         Type::DeleteEntries,
         &in.admin,
         nullptr,
         &in.entry,
         sealedDelete,
         {true, std::nullopt}},
        {"private vault", Type::MoveEntries, &in.user, &in.privateVault, &in.entry, {}, {true, std::nullopt}},
        {"administrator", Type::ViewSensitiveHistory, &in.admin, &in.shared, &in.entry, {}, {true, std::nullopt}},
        {"folder node: move", Type::MoveEntries, &in.user, &in.shared, nullptr, withNode(in.folder), {true, 3}},
        {"folder node: edit", Type::EditEntries, &in.user, &in.shared, nullptr, withNode(in.folder), {false, 1}},
        {"folder node: logs",
         Type::ViewEntryLogs,
         &in.user,
         &in.shared,
         nullptr,
         withNode(in.folder),
         {false, std::nullopt}},
        {"no account", Type::ViewEntries, nullptr, &in.shared, &in.entry, {}, {false, std::nullopt}},
        {"entry without vault id", Type::DeleteEntries, &in.user, &in.shared, &in.looseEntry, {}, {true, std::nullopt}},
        {"node permission allows",
         Type::MoveEntries,
         &in.user,
         &in.shared,
         &in.entry,
         withNode(in.folder),
         {true, std::nullopt}},
        {"entry permission after a node refusal",
         Type::EditEntries,
         &in.user,
         &in.shared,
         &in.entry,
         withNode(in.folder),
         {true, std::nullopt}},
        {"add without the login right",
         Type::AddEntries,
         &in.user,
         &in.shared,
         &in.entry,
         noAdd,
         {false, std::nullopt}},
        {"add with entry right", Type::AddEntries, &in.user, &in.shared, &in.entry, {}, {true, std::nullopt}},
        {"entry refuses delete", Type::DeleteEntries, &in.user, &in.shared, &in.entry, {}, {false, std::nullopt}},
        {"attachments are never an entry right",
         Type::ViewAttachment,
         &in.user,
         &in.shared,
         &in.entry,
         {},
         {false, std::nullopt}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DraevoPermissionsService::canOnEntry(c.type, c.account, c.vault, c.entry, c.options), c.expected)
            << c.what;
}
