#include "core/store/bindings/ModelMapper.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessary::store {
namespace {

// What a mapped graph holds when the service record leaves members out: one row per default the cached
// records give, walked from the mapped root through owned to-one targets.
struct DefaultCase {
    const char* name;
    const char* entity;
    const char* document;
    std::vector<const char*> path;  // to-one properties from the root to the object checked
    const char* property;           // nullptr: only whether the last target exists
    Json expected;                  // the value, or for a target check true (present) / false (absent)
};

void PrintTo(const DefaultCase& c, std::ostream* os) {
    *os << c.name;
}

class MapperDefaultsTest : public ::testing::TestWithParam<DefaultCase> {};

Json valueOf(const StoreObject& object, const QString& property) {
    const QVariant value = object.value(property);
    switch (object.entity().properties[size_t(object.entity().propertyIndex(property))].kind) {
        case PropertyKind::Bool:
            return value.toBool();
        case PropertyKind::Text:
            return value.toString().toStdString();
        default:
            return value.isNull() ? Json() : Json(std::int64_t(value.toLongLong()));
    }
}

TEST_P(MapperDefaultsTest, AbsentMembersTakeTheCachedDefault) {
    const DefaultCase& c = GetParam();
    const StoreObject root = objectFromJson(*StoreModel::standard(), QLatin1String(c.entity), Json::parse(c.document));
    const StoreObject* object = &root;
    for (const char* step : c.path) {
        object = object->target(QLatin1String(step));
        if (!object) {
            break;
        }
    }
    if (!c.property) {
        EXPECT_EQ(object != nullptr, c.expected.get<bool>());
        return;
    }
    ASSERT_TRUE(object);
    EXPECT_EQ(valueOf(*object, QLatin1String(c.property)), c.expected);
}

const DefaultCase kDefaultCases[] = {
    {"VaultTypeIsOne", "OBVault", "{}", {}, "type", 1},
    {"VaultVersionIsOne", "OBVault", "{}", {}, "version", 1},
    {"VaultStateIsZero", "OBVault", "{}", {}, "state", 0},
    {"VaultVisibilityIsZero", "OBVault", "{}", {}, "visibility", 0},
    {"VaultKeyIsEmptyText", "OBVault", "{}", {}, "vaultId", ""},
    {"VaultGivenTypeKept", "OBVault", R"({"type": 0})", {}, "type", 0},
    {"VaultRightsAllFalse", "OBVault", "{}", {"aggregatedUserPermissionsId"}, "viewVault", false},
    {"VaultPermissionsAlwaysThere", "OBVault", "{}", {"vaultPermissionsId"}, nullptr, true},
    {"VaultPamTemplateFlagFalse", "OBVault", "{}", {"pamConfigurationsId"}, "usePasswordTemplateFromProvider", false},
    {"VaultTransactionStateThere", "OBVault", "{}", {"vaultTransactionStatesId"}, nullptr, true},
    {"VaultAuditThere", "OBVault", "{}", {"auditId"}, nullptr, true},
    {"SettingsOfflineSevenDays", "OBSystemSettings", "{}", {"offlineSettingsId"}, "expirationDays", 7},
    {"SettingsOfflineGivenDays",
     "OBSystemSettings",
     R"({"offlineSettings": {"expirationDays": 0}})",
     {"offlineSettingsId"},
     "expirationDays",
     0},
    {"SettingsAutoLockThirtySeconds", "OBSystemSettings", "{}", {"tessarySettingsId"}, "forceAutoLockDuration", 30},
    {"SettingsNotificationAtEpoch",
     "OBSystemSettings",
     R"({"kestrinNotification": {}})",
     {"kestrinNotificationId"},
     "nextEmergencyKeyNotification",
     0},
    {"SettingsTemplateEnforcementZero", "OBSystemSettings", "{}", {}, "passwordTemplateEnforcement", 0},
    {"SettingsPromptLoginFalse", "OBSystemSettings", "{}", {}, "forcePromptLogin", false},
    {"SettingsSystemPermissionsThere", "OBSystemSettings", "{}", {"systemPermissionsId"}, nullptr, true},
    {"SettingsVaultPermissionsThere", "OBSystemSettings", "{}", {"systemVaultPermissionsId"}, nullptr, true},
    {"UserRightsAllFalse", "OBAuthenticatedUser", "{}", {"systemPermissionId"}, "addVaults", false},
    {"UserAuditThere", "OBAuthenticatedUser", "{}", {"auditId"}, "createdBy", ""},
    {"UserInvitationStateZero", "OBAuthenticatedUser", "{}", {}, "userInvitationState", 0},
    {"GroupAuditThere", "OBGroup", "{}", {"auditId"}, nullptr, true},
    {"GroupNameEmptyText", "OBGroup", "{}", {}, "name", ""},
    {"EntryAuditThere", "OBEntry", R"({"metadata": {}})", {"auditId"}, nullptr, true},
    {"EntryWithoutRightsKeepsNone", "OBEntry", R"({"metadata": {}})", {"aggregatedUserPermissionsId"}, nullptr, false},
    {"EntryWithoutTemporaryRightsKeepsNone",
     "OBEntry",
     R"({"metadata": {}})",
     {"aggregatedUserTemporaryPermissionsId"},
     nullptr,
     false},
    {"MetadataPermissionsThere", "OBEntry", R"({"metadata": {}})", {"metadataId", "permissionsId"}, nullptr, true},
    {"MetadataConnectionTypeZero", "OBEntryMetaData", "{}", {}, "connectionType", 0},
    {"TemporaryRightHasEveryFlag", "OBEntryTemporaryPermission", "{}", {"viewRecordingsId"}, "value", false},
    {"TemporaryRightMinutesZero",
     "OBEntryTemporaryPermission",
     R"({"addEntries": {"value": true}})",
     {"addEntriesId"},
     "expireInMinutes",
     0},
    {"TemporaryRightValueFalse",
     "OBEntryTemporaryPermission",
     R"({"addEntries": {"expireInMinutes": 5}})",
     {"addEntriesId"},
     "value",
     false},
    {"CustomSecurityOfflineModeThree", "OBUserSecurityEntity", "{}", {"customSecurityId"}, "offlineMode", 3},
    {"CustomSecurityTessaryOfflineThree", "OBUserSecurityEntity", "{}", {"customSecurityId"}, "tessaryOfflineMode", 3},
    {"CustomSecurityDaysOne", "OBUserSecurityEntity", "{}", {"customSecurityId"}, "timeBasedUsageDays", 1},
    {"CustomSecurityHoursOne", "OBUserSecurityEntity", "{}", {"customSecurityId"}, "timeBasedUsageHours", 1},
    {"CustomSecurityDragAndDrop", "OBUserSecurityEntity", "{}", {"customSecurityId"}, "allowDragAndDrop", true},
    {"CustomSecurityNotEmpty", "OBUserSecurityEntity", "{}", {"customSecurityId"}, "isEmpty", false},
    {"CustomSecurityDayOfWeekZero", "OBUserSecurityEntity", "{}", {"customSecurityId"}, "selectedDayOfWeek", 0},
    {"CustomSecurityGivenModeKept",
     "OBUserSecurityEntity",
     R"({"customSecurityEntity": {"tessaryOfflineMode": 0}})",
     {"customSecurityId"},
     "tessaryOfflineMode",
     0},
    {"SecurityAccessGranted", "OBUserSecurityEntity", "{}", {}, "hasAccessWeb", true},
    {"SecurityAdministratorNot", "OBUserSecurityEntity", "{}", {}, "isAdministrator", false},
    {"DraevoUserAccountThere", "OBUserEntity", "{}", {"userAccountId"}, "hasPrivateVault", false},
    {"DraevoUserProfileThere", "OBUserEntity", "{}", {"userProfileId"}, "usageProfile", 0},
    {"DraevoUserWithoutSecurityHasNone", "OBUserEntity", "{}", {"userSecurityId"}, nullptr, false},
    {"DraevoVaultOfflineAllowed", "OBDraevoVault", "{}", {}, "isAllowedOffline", true},
    {"DraevoVaultOfflineRefused", "OBDraevoVault", R"({"isAllowedOffline": false})", {}, "isAllowedOffline", false},
    {"DraevoVaultSettingsThere", "OBDraevoVault", "{}", {"repositorySettingsId"}, nullptr, true},
    {"DraevoVaultSettingsVersionOne", "OBDraevoVault", "{}", {"repositorySettingsId"}, "version", 1},
    {"DraevoVaultSettingsContentDefault", "OBDraevoVault", "{}", {"repositorySettingsId"}, "vaultContentType", 0},
    {"TemplateUserVaultAccess", "OBUserInfoTemplate", "{}", {}, "hasUserVaultAccess", true},
    {"DataSourceStatusEmptyText", "OBDataSourceSettings", "{}", {}, "forceDefaultStatus", ""},
    {"DataSourceExtensionModeZero", "OBDataSourceSettings", "{}", {}, "webBrowserExtensionMode", 0},
    {"AccountInfoIdFromRecordId",
     "OBDraevoAccountInfoEntity",
     R"({"id": "a", "userId": "u"})",
     {},
     "accountInfoId",
     "a"},
    {"AccountInfoUserIdKept", "OBDraevoAccountInfoEntity", R"({"id": "a", "userId": "u"})", {}, "userId", "u"},
    {"AccountInfoFlagsFalse", "OBDraevoAccountInfoEntity", "{}", {}, "isAdmin", false},
    {"TreeWithoutSummaryHasNone", "OBPartialConnectionModelCollection", "{}", {"summaryModelId"}, nullptr, false},
    {"NodeTextIdIsItsId", "OBPartialConnectionModel", R"({"id": "n1"})", {}, "idString", "n1"},
    {"NodeKeyIsItsId", "OBPartialConnectionModel", R"({"id": "n1"})", {}, "connectionId", "n1"},
    {"NodeMetaInformationAlwaysThere", "OBPartialConnectionModel", "{}", {"metaInformationDataId"}, nullptr, true},
    {"NodeWithoutSummaryHasNone", "OBPartialConnectionModel", "{}", {"summaryModelId"}, nullptr, false},
    {"NodePasswordNeverStored", "OBPartialConnectionModel", R"({"password": "secret"})", {}, "password", ""},
    {"TreePasswordNeverStored", "OBPartialConnectionModelCollection", R"({"password": "secret"})", {}, "password", ""},
};

INSTANTIATE_TEST_SUITE_P(Records, MapperDefaultsTest, ::testing::ValuesIn(kDefaultCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(MapperAssignments, KeysGivenNoRoleGetNoAssignmentExceptSystemRights) {
    const Json doc = Json::parse(R"({"users": {"u1": null, "u2": {}}, "groups": {"g1": null}})");
    const StoreModel& model = *StoreModel::standard();
    EXPECT_EQ(objectFromJson(model, QStringLiteral("OBVaultPermissions"), doc).links(QStringLiteral("users"))->size(),
              1u);
    EXPECT_EQ(objectFromJson(model, QStringLiteral("OBEntryPermissions"), doc).links(QStringLiteral("groups"))->size(),
              0u);
    const StoreObject system = objectFromJson(model, QStringLiteral("OBSystemPermissions"), doc);
    ASSERT_EQ(system.links(QStringLiteral("users"))->size(), 2u);
    const StoreObject* rights = system.links(QStringLiteral("users"))->front().target(QStringLiteral("permissionId"));
    ASSERT_TRUE(rights);
    EXPECT_FALSE(rights->flag(QStringLiteral("addVaults")));
}

TEST(MapperReadBack, EntryRightsTheCacheDoesNotKeepReadBackAsFalse) {
    const StoreObject rights =
        objectFromJson(*StoreModel::standard(), QStringLiteral("OBEntryPermission"), Json{{"viewEntries", true}});
    const Json doc = jsonFromObject(rights);
    EXPECT_EQ(doc["viewEntries"], true);
    for (const char* key : {"viewRecordings", "editVPNSSHGatewayConfiguration", "editSessionRecordingConfiguration"}) {
        EXPECT_EQ(doc[key], false) << key;
    }
}

struct ReadCase {
    const char* name;
    const char* entity;
    const char* document;
    const char* pointer;  // JSON pointer into the read-back document
    Json expected;        // null: the member is absent or null
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class MapperReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(MapperReadTest, StoredGraphsReadBackAsTheRecordsExpect) {
    const ReadCase& c = GetParam();
    const Json doc =
        jsonFromObject(objectFromJson(*StoreModel::standard(), QLatin1String(c.entity), Json::parse(c.document)));
    const Json::json_pointer pointer(c.pointer);
    if (c.expected.is_null()) {
        EXPECT_TRUE(!doc.contains(pointer) || doc[pointer].is_null()) << doc.dump();
    } else {
        ASSERT_TRUE(doc.contains(pointer)) << doc.dump();
        EXPECT_EQ(doc[pointer], c.expected);
    }
}

const ReadCase kReadCases[] = {
    {"SystemRightsWithoutRecordAreAllFalse", "OBSystemPermissions", R"({"users": {"u1": null}})", "/users/u1/addVaults",
     false},
    {"VaultAssignmentWithoutRoleIsSkipped", "OBVaultPermissions",
     R"({"users": {"u1": null, "u2": {"viewVault": true}}})", "/users/u1", nullptr},
    {"VaultAssignmentWithRoleKept", "OBVaultPermissions", R"({"users": {"u1": null, "u2": {"viewVault": true}}})",
     "/users/u2/viewVault", true},
    {"DataSourceTemplatesTravelAsTheirArray", "OBDataSourceSettings",
     R"({"userTemplatesArray": [{"usageProfile": 2}, {"isEmpty": true}]})", "/userTemplatesArray/1/isEmpty", true},
    {"TreeWithoutSummaryReadsZeroCounts", "OBPartialConnectionModelCollection", "{}", "/summaryModel/sessionCount", 0},
    {"NodeIsNeverAFavoriteFromTheCache", "OBPartialConnectionModel", R"({"isFavorite": true})", "/isFavorite", false},
    {"NodeWithoutDataReadsAnEmptyMap", "OBPartialConnectionModel", "{}", "/data", Json::object()},
    {"NodeDataKeptAsItsJson", "OBPartialConnectionModel", R"({"data": {"a": [1]}})", "/data/a/0", 1},
    {"NodeDescriptionStaysAbsent", "OBPartialConnectionModel", "{}", "/description", nullptr},
    {"NodeAttachmentCountStaysAbsent", "OBPartialConnectionModel", "{}", "/attachmentCount", nullptr},
    {"NodeAttachmentCountKept", "OBPartialConnectionModel", R"({"attachmentCount": 0})", "/attachmentCount", 0},
    {"TreeWithoutDataReadsAnEmptyMap", "OBPartialConnectionModelCollection", "{}", "/data", Json::object()},
    {"TreeDescriptionIsEmptyText", "OBPartialConnectionModelCollection", "{}", "/description", ""},
    {"MetadataParentStaysAbsent", "OBEntryMetaData", "{}", "/parentId", nullptr},
    {"MetadataVersionStaysAbsent", "OBEntryMetaData", "{}", "/version", nullptr},
    {"MetadataNameIsEmptyText", "OBEntryMetaData", "{}", "/name", ""},
    {"MetadataConnectionTypeIsZero", "OBEntryMetaData", "{}", "/connectionType", 0},
    {"AuditFieldsStayAbsent", "OBAudit", "{}", "/createdBy", nullptr},
    {"VaultDescriptionStaysAbsent", "OBVault", "{}", "/description", nullptr},
    {"VaultNameIsEmptyText", "OBVault", "{}", "/name", ""},
    {"TransactionTickStaysAbsent", "OBVault", "{}", "/vaultTransactionStates/tick", nullptr},
    {"StateCommentStaysAbsent", "OBConnectionStateInformationDetail", "{}", "/comment", nullptr},
    {"StateMachineNameIsEmptyText", "OBConnectionStateInformationDetail", "{}", "/machineName", ""},
};

INSTANTIATE_TEST_SUITE_P(Records, MapperReadTest, ::testing::ValuesIn(kReadCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace tessary::store
