#pragma once

#include "core/models/DecryptedEntry.h"
#include "core/models/draevo/DraevoAccountInfoEntity.h"
#include "core/models/draevo/DraevoVault.h"
#include "core/models/draevo/PartialConnectionModel.h"

#include <cstdint>
#include <optional>

namespace tessary::draevo {

enum class DraevoEntryPermissionType {
    ViewEntries,
    AddEntries,
    EditEntries,
    DeleteEntries,
    ExecuteEntries,
    ViewPassword,
    ViewPasswordHistory,
    ViewAttachment,
    ManageAttachments,
    ManageDocumentation,
    ViewEntryLogs,
    ViewEntryHistory,
    ViewSensitive,
    ViewSensitiveHistory,
    MoveEntries,
};

// Whether the signed-in user of a Draevo space may act on an entry, a folder or a tree node, decided from
// what the caller holds, never from the server. The answer carries the refusal code of the action's kind:
// 0 a sealed node, 1 edit, 2 delete, 3 move.
struct DraevoPermissionAnswer {
    std::optional<bool> allowed;
    std::optional<std::int64_t> code;
    bool operator==(const DraevoPermissionAnswer&) const = default;
};

struct DraevoPermissionOptions {
    bool canDeleteSealedEntries = false;
    const models::PartialConnectionModel* partialConnectionModel = nullptr;
    // The login access right to add entries, when the rights are known.
    std::optional<bool> hasAccessToAdd;
};

class DraevoPermissionsService {
public:
    using Answer = DraevoPermissionAnswer;
    using Options = DraevoPermissionOptions;

    static Answer canOnEntry(DraevoEntryPermissionType type, const models::DraevoAccountInfoEntity* account,
                             const models::DraevoVault* vault, const models::DecryptedEntry* entry,
                             const DraevoPermissionOptions& options = DraevoPermissionOptions());
    static Answer isAllowedOnEntry(DraevoEntryPermissionType type, const models::EntryPermission* permissions,
                                   const models::EntryTemporaryPermission* temporary);
    static Answer isAllowedOnPartialConnection(DraevoEntryPermissionType type,
                                               const models::PartialConnectionModel& node);
};

}  // namespace tessary::draevo
