#pragma once

#include "core/record/Record.h"

#include <optional>
#include <vector>

namespace tessary::models {

struct Group;

// The rights of a user or group over the whole instance; a missing right reads as false.
#define TESSARY_SYSTEM_PERMISSION(X)                                                         \
    X(Flag, addVaults, "addVaults", F::None, void)                                           \
    X(Flag, manageEntryTemplates, "manageEntryTemplates", F::None, void)                     \
    X(Flag, managePasswordTemplates, "managePasswordTemplates", F::None, void)               \
    X(Flag, manageSystemSettings, "manageSystemSettings", F::None, void)                     \
    X(Flag, manageUsersGroups, "manageUsersGroups", F::None, void)                           \
    X(Flag, viewAdministrationLogs, "viewAdministrationLogs", F::None, void)                 \
    X(Flag, manageProductLicenses, "manageProductLicenses", F::None, void)                   \
    X(Flag, manageLicense, "manageLicense", F::None, void)                                   \
    X(Flag, manageGateways, "manageGateways", F::None, void)                                 \
    X(Flag, managePAMProviders, "managePAMProviders", F::None, void)                         \
    X(Flag, managePAMTasks, "managePAMTasks", F::None, void)                                 \
    X(Flag, addPAMVaults, "addPAMVaults", F::None, void)                                     \
    X(Flag, forceCheckin, "forceCheckin", F::None, void)                                     \
    X(Flag, releaseLock, "releaseLock", F::None, void)                                       \
    X(Flag, manageGlobalImages, "manageGlobalImages", F::None, void)                         \
    X(Flag, manageGlobalMacrosScriptsTools, "manageGlobalMacrosScriptsTools", F::None, void) \
    X(Flag, manageGlobalVpns, "manageGlobalVpns", F::None, void)

struct SystemPermission {
    TESSARY_RECORD_MEMBERS(TESSARY_SYSTEM_PERMISSION)
    TESSARY_RECORD(SystemPermission)

    SystemPermission();
    // At least one right that opens the administration view (every right but managing global images).
    bool hasAdminRight() const;
};

// Rights per user id and per group id; a null value in a map fails the read.
#define TESSARY_SYSTEM_PERMISSIONS(X)                           \
    X(Opaque, users, "users", F::NoNullItems, SystemPermission) \
    X(Opaque, groups, "groups", F::NoNullItems, SystemPermission)

struct SystemPermissions {
    TESSARY_RECORD_MEMBERS(TESSARY_SYSTEM_PERMISSIONS)
    TESSARY_RECORD(SystemPermissions)

    // Whether the user holds any administration right, through the user's own entry when there is one,
    // else through the first listed group that contains the user.
    bool userHasAtLeastOneAdminPermission(const std::optional<QString>& userId,
                                          const std::vector<std::optional<Group>>& groups) const;
};

}  // namespace tessary::models
