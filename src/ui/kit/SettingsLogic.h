#pragma once

#include "core/common/Json.h"

#include <QString>

#include <optional>

namespace tessary::kit {

// Small rules of feature controls that live with the kit, as pure functions.
struct SettingsLogic {
    // The autofill options' "disabledVaultsId" list holds one map per space id with the ids of its
    // excluded vaults. Toggling adds the vault to the first map of the space (a new map when there is
    // none) or removes every occurrence of it (the map stays, even empty). Unloaded options (null) change
    // nothing; the result says whether anything changed.
    static bool toggleVaultExclusion(Json& autofillOptions, const QString& spaceId, const QString& vaultId);
    static bool isVaultOffered(const Json& autofillOptions, const QString& spaceId, const QString& vaultId);

    // The idle delay the enforced auto-lock view shows: 60, 120, 180, 240 and 300 seconds map to
    // themselves, every other value to 30.
    static int forcedLockDelaySeconds(int requiredSeconds);
    // The emergency kit version the validation view shows.
    static int emergencyKitVersion(std::optional<int> version) { return version.value_or(0); }

    // The notification-preferences page of a Draevo server: its stored address (no trailing "/") joined
    // unchanged with "/notification-preferences".
    static QString notificationPreferencesUrl(const QString& serverUrl);
};

}  // namespace tessary::kit
