#include "core/services/draevo/DraevoPermissionsService.h"

namespace tessary::draevo {
namespace {

using Type = DraevoEntryPermissionType;
using Answer = DraevoPermissionsService::Answer;

// Each kind of action: the entry permission's key, the tree node permission's key (nullptr: refused) and
// the refusal code the node answer carries.
struct Row {
    Type type;
    const char* entryFlag;
    const char* nodeFlag;
    std::optional<std::int64_t> code;
};

const Row kRows[] = {
    {Type::ViewEntries, "viewEntries", nullptr, std::nullopt},
    {Type::AddEntries, "addEntries", "canAdd", std::nullopt},
    {Type::EditEntries, "editEntries", "canEdit", 1},
    {Type::DeleteEntries, "deleteEntries", "canDelete", 2},
    {Type::ExecuteEntries, "executeEntries", "canExecute", std::nullopt},
    {Type::ViewPassword, "viewPassword", "canViewPassword", std::nullopt},
    {Type::ViewPasswordHistory, "viewPasswordHistory", "canViewPasswordHistory", std::nullopt},
    {Type::ViewAttachment, nullptr, "canViewAttachments", std::nullopt},
    {Type::ManageAttachments, "manageAttachments", "canManageAttachments", std::nullopt},
    {Type::ManageDocumentation, "manageDocumentation", "canEditHandbook", std::nullopt},
    {Type::ViewEntryLogs, "viewEntryLogs", nullptr, std::nullopt},
    {Type::ViewEntryHistory, "viewEntryHistory", nullptr, std::nullopt},
    {Type::ViewSensitive, "viewSensitive", "canViewSensitiveInformation", std::nullopt},
    {Type::ViewSensitiveHistory, "viewSensitiveHistory", nullptr, std::nullopt},
    {Type::MoveEntries, nullptr, "canMove", 3},
};

const Row& rowOf(Type type) {
    for (const Row& row : kRows)
        if (row.type == type)
            return row;
    return kRows[0];
}

// A flag of a written permission set: absent when the set does not carry it.
std::optional<bool> flag(const Json& written, const char* key) {
    if (!written.is_object() || !written.contains(key) || !written[key].is_boolean())
        return std::nullopt;
    return written[key].get<bool>();
}

}  // namespace

Answer DraevoPermissionsService::isAllowedOnEntry(Type type, const models::EntryPermission* permissions,
                                                  const models::EntryTemporaryPermission* temporary) {
    if (!permissions)
        return {false, std::nullopt};
    const models::EntryPermission merged =
        temporary ? models::EntryPermission::mergeTemporaryPermission(*permissions, *temporary) : *permissions;
    const Row& row = rowOf(type);
    if (!row.entryFlag)
        return {false, std::nullopt};
    return {flag(merged.toJson(), row.entryFlag), std::nullopt};
}

Answer DraevoPermissionsService::isAllowedOnPartialConnection(Type type, const models::PartialConnectionModel& node) {
    const auto* own = node.permissions ? &*node.permissions : nullptr;
    const auto* temporary = node.userTemporaryAccessPermissions ? &*node.userTemporaryAccessPermissions : nullptr;
    if (!own && !temporary)
        return {false, std::nullopt};
    const models::PartialConnectionPermissions set =
        temporary ? models::PartialConnectionPermissions::merge(own, temporary) : *own;
    const Row& row = rowOf(type);
    if (!row.nodeFlag)
        return {false, std::nullopt};
    return {flag(set.toJson(), row.nodeFlag), row.code};
}

Answer DraevoPermissionsService::canOnEntry(Type type, const models::DraevoAccountInfoEntity* account,
                                            const models::DraevoVault* vault, const models::DecryptedEntry* entry,
                                            const Options& options) {
    const models::PartialConnectionModel* node = options.partialConnectionModel;
    if (node && node->sealState && *node->sealState == schema::SealState::Sealed &&
        !(options.canDeleteSealedEntries && type == Type::DeleteEntries))
        return {false, 0};
    if (vault && vault->isPrivate.value_or(false))
        return {true, std::nullopt};
    if (account && account->isAdmin.value_or(false))
        return {true, std::nullopt};
    if (!entry && node)
        return isAllowedOnPartialConnection(type, *node);
    if (!account || !entry)
        return {false, std::nullopt};
    if (!entry->connection || entry->connection->repositoryID.value_or(QString()).isEmpty())
        return {true, std::nullopt};
    if (vault && vault->isOwnUserVault(*account))
        return {true, std::nullopt};
    if (node && (node->permissions || node->userTemporaryAccessPermissions) &&
        isAllowedOnPartialConnection(type, *node).allowed == std::optional<bool>(true))
        return {true, std::nullopt};
    if (type == Type::AddEntries && options.hasAccessToAdd && !*options.hasAccessToAdd)
        return {false, std::nullopt};
    return isAllowedOnEntry(
        type, entry->aggregatedUserPermissions ? &*entry->aggregatedUserPermissions : nullptr,
        entry->aggregatedUserTemporaryPermissions ? &*entry->aggregatedUserTemporaryPermissions : nullptr);
}

}  // namespace tessary::draevo
