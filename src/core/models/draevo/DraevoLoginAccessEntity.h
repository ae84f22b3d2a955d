#pragma once

#include "core/record/Record.h"

namespace tessary::models {

// What the signed-in user of a Draevo server may reach: sibling applications, the vaults the user owns and
// the administration and privileged-access rights. Every right is false when the server leaves it out.
#define TESSARY_DRAEVO_LOGIN_ACCESS_ENTITY(X)                                                                          \
    X(Flag, hasAccessToDraevoViaOstrel, "hasAccessToDraevoViaOstrel", F::None, void)                                   \
    X(TextList, ownedVaults, "ownedVaults", F::None, void)                                                             \
    X(Flag, hasAccessAdministrationLogs, "hasAccessAdministrationLogs", F::None, void)                                 \
    X(Flag, hasAccessCheckinOverride, "hasAccessCheckinOverride", F::None, void)                                       \
    X(Flag, hasAccessCredentialRepositoryInPrivateVault, "hasAccessCredentialRepositoryInPrivateVault", F::None, void) \
    X(Flag, hasAccessCustomImages, "hasAccessCustomImages", F::None, void)                                             \
    X(Flag, hasAccessDataSourceLogs, "hasAccessDataSourceLogs", F::None, void)                                         \
    X(Flag, hasAccessDataSourceSettings, "hasAccessDataSourceSettings", F::None, void)                                 \
    X(Flag, hasAccessQuorvaneGateway, "hasAccessQuorvaneGateway", F::None, void)                                       \
    X(Flag, hasAccessEntrySecurityAnalyzer, "hasAccessEntrySecurityAnalyzer", F::None, void)                           \
    X(Flag, hasAccessFlagAsClosed, "hasAccessFlagAsClosed", F::None, void)                                             \
    X(Flag, hasAccessLicense, "hasAccessLicense", F::None, void)                                                       \
    X(Flag, hasAccessPam, "hasAccessPam", F::None, void)                                                               \
    X(Flag, hasAccessPamAllowCheckoutWithoutRequest, "hasAccessPamAllowCheckoutWithoutRequest", F::None, void)         \
    X(Flag, hasAccessPamExport, "hasAccessPamExport", F::None, void)                                                   \
    X(Flag, hasAccessPamManageCredentials, "hasAccessPamManageCredentials", F::None, void)                             \
    X(Flag, hasAccessPamManageRequest, "hasAccessPamManageRequest", F::None, void)                                     \
    X(Flag, hasAccessPasswordTemplate, "hasAccessPasswordTemplate", F::None, void)                                     \
    X(Flag, hasAccessPrivateVault, "hasAccessPrivateVault", F::None, void)                                             \
    X(Flag, hasAccessReport, "hasAccessReport", F::None, void)                                                         \
    X(Flag, hasAccessRepository, "hasAccessRepository", F::None, void)                                                 \
    X(Flag, hasAccessRole, "hasAccessRole", F::None, void)                                                             \
    X(Flag, hasAccessTemplate, "hasAccessTemplate", F::None, void)                                                     \
    X(Flag, hasAccessToAdd, "hasAccessToAdd", F::None, void)                                                           \
    X(Flag, hasAccessToExport, "hasAccessToExport", F::None, void)                                                     \
    X(Flag, hasAccessToFavorites, "hasAccessToFavorites", F::None, void)                                               \
    X(Flag, hasAccessToImport, "hasAccessToImport", F::None, void)                                                     \
    X(Flag, hasAccessUsageLogs, "hasAccessUsageLogs", F::None, void)                                                   \
    X(Flag, hasAccessUser, "hasAccessUser", F::None, void)                                                             \
    X(Flag, hasAccessUserSpecificSettings, "hasAccessUserSpecificSettings", F::None, void)                             \
    X(Flag, hasAccessViewDeleted, "hasAccessViewDeleted", F::None, void)

struct DraevoLoginAccessEntity {
    TESSARY_RECORD_MEMBERS(TESSARY_DRAEVO_LOGIN_ACCESS_ENTITY)
    TESSARY_RECORD(DraevoLoginAccessEntity)
    DraevoLoginAccessEntity();

    // Kept by the cache only; documents never carry it.
    bool hasAccessToDraevoViaPontrel = false;

    bool ownsVault(const std::optional<QString>& vaultId) const;
};

}  // namespace tessary::models
