#pragma once

#include "core/models/draevo/DraevoVault.h"
#include "core/models/draevo/PartialConnectionModel.h"

#include <QString>

#include <optional>

namespace tessary::draevo {

// The part of a space's object store the Draevo entries service reads and writes: the cached vault records
// (whether a vault may be used offline) and one cached tree per vault, kept encrypted by the store.
class DraevoTreeCache {
public:
    virtual ~DraevoTreeCache() = default;

    virtual std::optional<models::DraevoVault> getVaultById(const QString& vaultId) = 0;
    virtual std::optional<models::PartialConnectionModel> getPartialConnectionTree(const QString& vaultId) = 0;
    virtual void putPartialConnection(const models::PartialConnectionModelCollection& tree) = 0;
};

}  // namespace tessary::draevo
