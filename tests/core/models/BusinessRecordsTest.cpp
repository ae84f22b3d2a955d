// The Kestrin Business records: defaults of missing keys, keys left out, maps of roles, required members.
#include "core/models/RecordMap.h"
#include "core/models/business/Entry.h"
#include "core/models/business/SystemSettings.h"
#include "core/models/business/User.h"
#include "core/models/business/Vault.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::models;

namespace {

Json parse(const char* text) {
    return Json::parse(text);
}

std::vector<std::string> keysOf(const Json& doc) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : doc.items())
        keys.push_back(k);
    return keys;
}

}  // namespace

// Documents that read and write back as given (after the reader's defaults and truncation).
TEST(BusinessRecords, ReadThenWriteGivesTheExpectedDocument) {
    struct Case {
        const char* name;
        Json (*roundTrip)(const Json&);
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"audit keeps only present stamps", [](const Json& j) { return Audit::fromJson(j).toJson(); },
         R"({"createdBy": "u1", "createdOn": 3.7})", R"({"createdBy": "u1", "createdOn": 3})"},
        {"audit UTC date gains a fraction", [](const Json& j) { return Audit::fromJson(j).toJson(); },
         R"({"modifiedDate": "2024-05-01T10:00:00Z"})", R"({"modifiedDate": "2024-05-01T10:00:00.000Z"})"},
        {"empty entry state", [](const Json& j) { return EntryState::fromJson(j).toJson(); }, R"({})",
         R"({"checkoutAudit": null, "lockedAudit": null, "openedAudit": null, "comment": null, "entryId": null,
             "entryName": null, "expirationDate": null, "isCheckedOut": null, "isLockedForEdit": null,
             "isOpened": null, "machineName": null, "vaultId": null, "isBroken": null})"},
        {"metadata leaves passwordChanged out", [](const Json& j) { return EntryMetaData::fromJson(j).toJson(); },
         R"({"type": 1.9})",
         R"({"description": null, "name": null, "version": null, "sensitiveKey": null, "passwordKey": null,
             "type": 1, "permissions": null, "parentId": null, "vaultVersion": null, "connectionType": null,
             "targetEntryId": null})"},
        {"entry with null metadata", [](const Json& j) { return Entry::fromJson(j).toJson(); },
         R"({"metadata": null, "attachments": []})",
         R"({"id": null, "audit": null, "data": null, "metadata": null, "sensitiveKey": null, "passwordKey": null,
             "attachments": [], "version": null, "aggregatedUserPermissions": null,
             "aggregatedUserTemporaryPermissions": null})"},
        {"expire bool", [](const Json& j) { return ExpireBool::fromJson(j).toJson(); }, R"({"value": true})",
         R"({"expireInMinutes": null, "value": true})"},
        {"entry permissions default to empty maps",
         [](const Json& j) { return EntryPermissions::fromJson(j).toJson(); }, R"({"users": null})",
         R"({"groups": {}, "users": {}})"},
        {"empty vault", [](const Json& j) { return Vault::fromJson(j).toJson(); }, R"({"type": null})",
         R"({"id": null, "name": "", "description": null, "vaultPermissions": null,
             "aggregatedUserPermissions": null, "audit": null, "type": 1, "state": 0, "version": 1,
             "visibility": 0, "pamConfigurations": null, "vaultContentType": 0, "vaultTransactionStates": null})"},
        {"vault permissions keep a null role", [](const Json& j) { return VaultPermissions::fromJson(j).toJson(); },
         R"({"users": {"u1": null}})", R"({"users": {"u1": null}, "groups": null})"},
        {"empty user", [](const Json& j) { return User::fromJson(j).toJson(); },
         R"({"vaultId": "v", "gravatarUrl": "g", "settings": {}, "name": "n"})",
         R"({"name": "n", "id": null, "email": null, "isAdministrator": null, "isEnabled": null, "locale": null,
             "userInvitationState": null, "userType": null, "userKey": null, "canAccessOffline": null,
             "userSendMessagePermission": null, "isOrganizationMember": false,
             "isSynchronizedToOrganization": false, "userVaultState": 0})"},
        {"user settings defaults", [](const Json& j) { return UserSettings::fromJson(j).toJson(); },
         R"({"entryViewMode": null, "lastReleaseNotesVersionSeen": null})",
         R"({"landingVaultId": null, "theme": 0, "entryViewMode": 2, "favoriteVaultIds": null,
             "lastReleaseNotesVersionSeen": "", "showNewReleaseNotesOnLoad": false, "firstLogin": false,
             "usageProfile": 0, "sharedSettingsEncrypted": null})"},
        {"tessary settings defaults", [](const Json& j) { return TessarySettings::fromJson(j).toJson(); }, R"({})",
         R"({"enforceBiometricLock": false, "forceAutoLock": false, "forceAutoLockDuration": 30,
             "forceBackgroundLock": false})"},
        {"offline settings default", [](const Json& j) { return OfflineSettings::fromJson(j).toJson(); },
         R"({"expirationDays": null})", R"({"expirationDays": 7})"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.roundTrip(parse(c.in)), parse(c.out)) << c.name;
}

TEST(BusinessRecords, BadDocumentsFailTheWholeRead) {
    struct Case {
        const char* name;
        bool (*reads)(const Json&);
        const char* doc;
    };
    const auto entry = [](const Json& j) { return record::tryFromJson<Entry>(j).has_value(); };
    const auto vault = [](const Json& j) { return record::tryFromJson<Vault>(j).has_value(); };
    const auto settings = [](const Json& j) { return record::tryFromJson<SystemSettings>(j).has_value(); };
    const auto systemPermissions = [](const Json& j) { return record::tryFromJson<SystemPermissions>(j).has_value(); };
    const Case cases[] = {
        {"connection type as text", entry, R"({"metadata": {"connectionType": "25"}})"},
        {"attachment not a text", entry, R"({"attachments": [1]})"},
        {"bad password date", entry, R"({"metadata": {"passwordChanged": "soon"}})"},
        {"state flag as text", [](const Json& j) { return record::tryFromJson<EntryState>(j).has_value(); },
         R"({"isOpened": "true"})"},
        {"entry role map value null",
         [](const Json& j) { return record::tryFromJson<EntryPermissions>(j).has_value(); },
         R"({"users": {"u": null}})"},
        {"content type out of table", vault, R"({"vaultContentType": 6})"},
        {"vault role map value a number", vault, R"({"vaultPermissions": {"groups": {"g": 3}}})"},
        {"vault role flag as text", vault, R"({"vaultPermissions": {"users": {"u": {"viewVault": "yes"}}}})"},
        {"system permission map value null", systemPermissions, R"({"users": {"u": null}})"},
        {"settings without notification", settings, R"({})"},
        {"settings with null notification", settings, R"({"kestrinNotification": null})"},
        {"settings with bad sync date", settings, R"({"kestrinNotification": {}, "lastOrgSyncedDate": "x"})"},
        {"network filter type out of table", settings,
         R"({"kestrinNotification": {}, "networkFilters": [{"type": 3}]})"},
        {"group in list not an object",
         [](const Json& j) { return record::tryFromJson<AuthenticatedUser>(j).has_value(); }, R"({"groups": [null]})"},
        {"user id not a text", [](const Json& j) { return record::tryFromJson<Group>(j).has_value(); },
         R"({"userIds": ["a", 2]})"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(c.reads(parse(c.doc))) << c.name;
}

TEST(BusinessRecords, PermissionsReadMissingRightsAsFalseAndWriteEveryKey) {
    const auto role = EntryPermissionRole::fromJson(parse(R"({"roleId": "r"})"));
    const Json written = role.toJson();
    ASSERT_EQ(written.size(), 20u);
    EXPECT_EQ(keysOf(written).back(), "roleId");
    for (const auto& [k, v] : written.items()) {
        if (k != "roleId") {
            EXPECT_EQ(v, false) << k;
        }
    }
    const auto vaultRole = VaultPermissionRole::fromJson(parse(R"({"roleId": "r"})")).toJson();
    EXPECT_EQ(vaultRole.size(), 27u);
    EXPECT_EQ(keysOf(vaultRole).back(), "roleId");
    EXPECT_EQ(SystemPermission::fromJson(Json::object()).toJson().size(), 17u);

    // A map of roles holds each role in its full written form.
    const auto perms = VaultPermissions::fromJson(parse(R"({"users": {"u1": {"viewVault": true}}})"));
    const auto u1 = VaultPermissionRole::fromJson(perms.users["u1"]);
    EXPECT_EQ(u1.viewVault, true);
    EXPECT_EQ(u1.manageVault, false);
    EXPECT_EQ(perms.users["u1"].size(), 27u);
}

TEST(BusinessRecords, MergesOfEntryRights) {
    struct Case {
        const char* name;
        bool permission;
        const char* grant;  // the temporary grant of editEntries, or nullptr
        bool expected;
    };
    const Case cases[] = {
        {"granted with minutes left", false, R"({"expireInMinutes": 5, "value": true})", true},
        {"granted with no minutes left", false, R"({"expireInMinutes": 0, "value": true})", false},
        {"granted without minutes", false, R"({"value": true})", false},
        {"refused grant", false, R"({"expireInMinutes": 5, "value": false})", false},
        {"true right stays true", true, R"({"expireInMinutes": 5, "value": false})", true},
        {"no grant", false, nullptr, false},
    };
    for (const auto& c : cases) {
        EntryPermission p;
        p.editEntries = c.permission;
        EntryTemporaryPermission t;
        if (c.grant)
            t.editEntries = ExpireBool::fromJson(parse(c.grant));
        EXPECT_EQ(EntryPermission::mergeTemporaryPermission(p, t).editEntries, c.expected) << c.name;
    }

    EntryPermission p;
    p.viewPassword = true;
    EXPECT_EQ(EntryPermission::mergeVaultPermission(p, nullptr).toJson(), p.toJson());
    VaultPermission vault;
    vault.deleteEntries = true;
    vault.viewVault = true;  // no entry right of that name
    const auto merged = EntryPermission::mergeVaultPermission(p, &vault);
    EXPECT_EQ(merged.deleteEntries, true);
    EXPECT_EQ(merged.viewPassword, true);
    EXPECT_EQ(merged.editEntries, false);
    EXPECT_EQ(EntryPermission::reader().viewEntries, true);
    EXPECT_EQ(EntryPermission::reader().addEntries, false);
    EXPECT_EQ(EntryPermission::admin().editSessionRecordingConfiguration, true);
    EXPECT_EQ(EntryPermission::getPermissionDeniedString(0), EntryPermission::getPermissionDeniedString(7));
    EXPECT_NE(EntryPermission::getPermissionDeniedString(1), EntryPermission::getPermissionDeniedString(2));
}

TEST(BusinessRecords, VaultQueries) {
    Vault vault;
    vault.id = QString::fromLatin1(kSystemVaultId);
    EXPECT_TRUE(vault.isSystemVault());
    vault.id = QString::fromLatin1(kSystemVaultId).toUpper();
    EXPECT_FALSE(vault.isSystemVault());

    User user;
    user.vaultId = QStringLiteral("v1");
    vault.id = QStringLiteral("v1");
    vault.type.reset();
    EXPECT_FALSE(vault.isOwnUserVault(&user));
    vault.type = 0;
    EXPECT_TRUE(vault.isOwnUserVault(&user));
    EXPECT_FALSE(vault.isOwnUserVault(nullptr));
    vault.vaultContentType = VaultContentType::PAM;
    EXPECT_TRUE(vault.isPam());
    EXPECT_EQ(Vault::fromJson(parse(R"({"type": 2.9})")).type, 2);
}

TEST(BusinessRecords, SystemSettingsNeedTheirNotification) {
    const auto settings = SystemSettings::fromJson(parse(R"({"kestrinNotification": {}})"));
    EXPECT_TRUE(settings == SystemSettings());
    const Json written = settings.toJson();
    EXPECT_EQ(written.size(), 38u);
    EXPECT_EQ(written["automaticFlagAsClosedAfter"], 2);
    EXPECT_EQ(written["vaultVersion"], 2);
    EXPECT_EQ(written["usageProfile"], 1);
    EXPECT_EQ(written["quorvaneSendEnabled"], true);
    EXPECT_EQ(written["kestrinNotification"], parse(R"({"lastEmergencyKeyValidation": null,
                                                        "nextEmergencyKeyNotification": null})"));
    EXPECT_TRUE(written["allowUserVault"].is_null());
    EXPECT_TRUE(written["passwordTemplateEnforcement"].is_null());
}

TEST(BusinessRecords, AdministrationRightsOfAUser) {
    const auto permissions = SystemPermissions::fromJson(parse(R"({
        "users": {"imagesOnly": {"manageGlobalImages": true}, "none": {}},
        "groups": {"B": {"manageGateways": true}}})"));
    const auto group = [](const char* id, std::initializer_list<const char*> members) {
        Group g;
        g.id = QString::fromLatin1(id);
        g.userIds.emplace();
        for (const char* m : members)
            g.userIds->push_back(QString::fromLatin1(m));
        return std::optional<Group>(g);
    };
    const auto u = [](const char* id) { return std::optional<QString>(QString::fromLatin1(id)); };
    EXPECT_FALSE(permissions.userHasAtLeastOneAdminPermission(u("imagesOnly"), {}));
    EXPECT_FALSE(permissions.userHasAtLeastOneAdminPermission(u("none"), {group("B", {"none"})}));
    EXPECT_FALSE(permissions.userHasAtLeastOneAdminPermission(u("x"), {group("A", {"x"}), group("B", {"x"})}));
    EXPECT_TRUE(permissions.userHasAtLeastOneAdminPermission(u("x"), {group("B", {"x"}), group("A", {"x"})}));
    EXPECT_FALSE(permissions.userHasAtLeastOneAdminPermission(u("x"), {group("B", {"y"})}));
    EXPECT_FALSE(SystemPermissions().userHasAtLeastOneAdminPermission(u("x"), {group("B", {"x"})}));
}

TEST(BusinessRecords, UsersAndGroups) {
    const auto withGroups = AuthenticatedUser::fromJson(parse(R"({"groups": [], "name": "n"})"));
    ASSERT_TRUE(withGroups.groups.has_value());
    EXPECT_EQ(withGroups.groups.size(), 0u);
    const auto keys = keysOf(withGroups.toJson());
    ASSERT_EQ(keys.size(), 16u);
    EXPECT_EQ(keys[14], "groups");
    EXPECT_EQ(keys[15], "systemPermission");
    EXPECT_FALSE(AuthenticatedUser::fromJson(Json::object()).groups.has_value());
    EXPECT_EQ(withGroups.toUser().name, QStringLiteral("n"));

    EXPECT_EQ(Group::empty().toJson(), parse(R"({"name": "", "id": "00000000-0000-0000-0000-000000000000",
        "description": "", "userIds": [], "audit": null, "isOrganizationMember": false,
        "isSynchronizedToOrganization": false})"));
}

TEST(BusinessRecords, MapsOfRolesByTypedAccess) {
    auto perms = VaultPermissions::fromJson(parse(R"({"users": {"u1": {"viewVault": true}, "u2": null}})"));
    EXPECT_EQ(mapItem<VaultPermissionRole>(perms.users, QStringLiteral("u1"))->viewVault, true);
    EXPECT_FALSE(mapItem<VaultPermissionRole>(perms.users, QStringLiteral("u2")));
    EXPECT_FALSE(mapItem<VaultPermissionRole>(perms.groups, QStringLiteral("g")));
    VaultPermissionRole role(QStringLiteral("r"));
    role.exportEntries = true;
    setMapItem(perms.groups, QStringLiteral("g"), std::optional(role));
    const auto items = mapItems<VaultPermissionRole>(perms.groups);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].first, QStringLiteral("g"));
    EXPECT_TRUE(items[0].second == role);
    EXPECT_EQ(mapItems<VaultPermissionRole>(perms.users).size(), 2u);
    // The map written and read back is the same map.
    EXPECT_TRUE(VaultPermissions::fromJson(Json::parse(perms.toJson().dump())) == perms);
}
