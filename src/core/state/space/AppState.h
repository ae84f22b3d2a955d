#pragma once

#include "core/models/DecryptedEntry.h"
#include "core/models/business/Vault.h"
#include "core/models/draevo/DraevoVault.h"
#include "core/models/draevo/PartialConnectionModel.h"
#include "core/models/enums/AppEnums.h"

#include <QString>

#include <optional>

namespace tessary::state {

// Where the user was in one space: the vault, the open entry (of either edition, never both) and the menu
// entry, restored when the user comes back to the space.
struct AppState {
    QString spaceId;
    std::optional<models::Vault> vault;
    std::optional<models::DraevoVault> draevoVault;
    std::optional<models::DecryptedEntry> entry;
    std::optional<models::PartialConnectionModel> draevoEntry;
    models::MenuIndex menuIndex = models::MenuIndex::empty;
};

}  // namespace tessary::state
