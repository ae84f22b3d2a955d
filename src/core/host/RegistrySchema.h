#pragma once

#include <span>

namespace tessary {

// The registry file's tables as data: creation, upgrade and the secret columns all read from here.
struct RegistryColumn {
    const char* name;
    const char* type;  // "TEXT", "INTEGER", "BLOB", or a type with its key clause
};

struct RegistryTable {
    const char* name;
    std::span<const RegistryColumn> columns;
};

// One add-column step of the upgrade.
struct RegistryUpgradeStep {
    const char* table;
    const char* column;
    const char* type;
};

// A column whose values are sealed with the registry key.
struct RegistrySealedColumn {
    const char* table;
    const char* column;
};

struct RegistrySchema {
    static constexpr int kVersion = 145;
    // In creation order.
    static std::span<const RegistryTable> tables();
    // In upgrade order.
    static std::span<const RegistryUpgradeStep> upgradeSteps();
    static std::span<const RegistrySealedColumn> sealedColumns();
    static bool isSealed(const char* table, const char* column);
};

}  // namespace tessary
