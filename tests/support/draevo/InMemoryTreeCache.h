#pragma once

#include "core/services/draevo/DraevoTreeCache.h"

#include <QHash>

namespace tessary::test {

// The object store's part for the Draevo entries service, in memory: cached vault records and trees.
class InMemoryTreeCache : public draevo::DraevoTreeCache {
public:
    std::optional<models::DraevoVault> getVaultById(const QString& vaultId) override {
        const auto found = vaults.find(vaultId);
        return found == vaults.end() ? std::nullopt : std::optional<models::DraevoVault>(*found);
    }
    std::optional<models::PartialConnectionModel> getPartialConnectionTree(const QString& vaultId) override {
        const auto found = trees.find(vaultId);
        return found == trees.end() ? std::nullopt : std::optional<models::PartialConnectionModel>(found->toTreeNode());
    }
    void putPartialConnection(const models::PartialConnectionModelCollection& tree) override {
        ++writes;
        trees.insert(tree.id.value_or(QString()), tree);
    }

    QHash<QString, models::DraevoVault> vaults;
    QHash<QString, models::PartialConnectionModelCollection> trees;
    int writes = 0;
};

}  // namespace tessary::test
