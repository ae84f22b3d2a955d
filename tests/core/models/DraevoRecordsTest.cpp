// The Draevo records: tree nodes and the cached tree, permission sets, sub-records, checkouts, gateway health,
// users, vaults and data-source settings.
#include "core/models/RecordDefaults.h"
#include "core/models/business/Vault.h"
#include "core/models/draevo/DataSourceSettings.h"
#include "core/models/draevo/DraevoVault.h"
#include "core/models/draevo/PartialConnectionModel.h"
#include "core/models/draevo/UserEntity.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::models;

namespace {

Json parse(const char* text) {
    return Json::parse(text);
}

template <class T>
bool reads(const char* text) {
    return record::tryFromJson<T>(parse(text)).has_value();
}

PartialConnectionModel node(const char* text) {
    return PartialConnectionModel::fromJson(parse(text));
}

}  // namespace

TEST(DraevoRecords, EmptyTreeNodeTakesTheReaderDefaults) {
    const auto n = node("{}");
    EXPECT_EQ(n.name, QString());
    EXPECT_EQ(n.status, 0);
    EXPECT_EQ(n.isPrivate, false);
    EXPECT_FALSE(n.supportSessionRecording.has_value());
    EXPECT_EQ(n.connectionType, schema::ConnectionType::Undefined);
    EXPECT_EQ(n.templateSearchPathMode, schema::TemplateSearchPathMode::None);
    EXPECT_EQ(n.displayMode, schema::ConnectionDisplayMode::Embedded);
    EXPECT_EQ(n.displayMonitor, schema::DisplayMonitor::Default);
    EXPECT_EQ(n.displayVirtualDesktop, schema::DisplayVirtualDesktop::Current);
    EXPECT_EQ(n.resolvedCheckOutCommentMode, schema::CheckOutCommentMode::True);
    EXPECT_EQ(n.resolvedTemporaryAccessMode, schema::TemporaryAccessMode::Denied);
    EXPECT_EQ(n.resolvedCredentialSourceMode, schema::CredentialSourceMode::SessionSpecific);
    EXPECT_EQ(n.vpnApplication, schema::VPNApplication::Microsoft);
    EXPECT_EQ(n.data, Json::object());
    EXPECT_EQ(n.partialConnections.size(), 0u);
    EXPECT_TRUE(n.partialConnections.has_value());
    EXPECT_FALSE(n.pamCheckouts.has_value());
    EXPECT_TRUE(n.logs.is_null());
    EXPECT_TRUE(n.statusDescriptor.is_array());
    EXPECT_FALSE(n.gatewayHealth.has_value());

    const Json written = n.toJson();
    EXPECT_EQ(written.size(), 121u);
    EXPECT_EQ(written["resolvedTemporaryAccessMode"], 3);
    EXPECT_TRUE(written["gatewayHealth"].is_null());
    // Keys are case-sensitive.
    EXPECT_EQ(node(R"({"ConnectionType": 25})").connectionType, schema::ConnectionType::Undefined);
    EXPECT_EQ(node(R"({"attachmentCount": 3.9})").attachmentCount, 3);
    EXPECT_EQ(node(R"({"partialConnections": null})").partialConnections.size(), 0u);
}

TEST(DraevoRecords, BadDocumentsFailTheWholeRead) {
    EXPECT_FALSE(reads<PartialConnectionModel>(R"({"connectionType": "25"})"));
    EXPECT_FALSE(reads<PartialConnectionModel>(R"({"connectionType": 9999})"));
    EXPECT_FALSE(reads<PartialConnectionModel>(R"({"partialConnections": [1]})"));
    EXPECT_FALSE(reads<PartialConnectionModel>(R"({"partialConnections": [null]})"));
    EXPECT_FALSE(reads<PartialConnectionModel>(R"({"partialConnections": [{"partialConnections": [{"id": 3}]}]})"));
    EXPECT_FALSE(reads<PartialConnectionModel>(R"({"templateGroup": ["a", 1]})"));
    EXPECT_FALSE(reads<PartialConnectionModel>(R"({"data": []})"));
    EXPECT_FALSE(reads<PartialConnectionModel>(R"({"sessionRecordingSettings": {"mode": 9}})"));
    EXPECT_FALSE(reads<PartialConnectionPermissions>(R"({"canView": "true"})"));
    EXPECT_FALSE(reads<SummaryModel>(R"({"vpnCount": "4"})"));
    EXPECT_FALSE(reads<ConnectionStateInformationDetail>(R"({"state": 3})"));
    EXPECT_FALSE(reads<DraevoPamCheckout>(R"({"status": 11})"));
    EXPECT_FALSE(reads<DraevoPamCheckout>(R"({"status": "4"})"));
    EXPECT_FALSE(reads<DraevoPamCheckout>(R"({"ticketsSelection": {}})"));
    EXPECT_FALSE(reads<QuorvaneGatewayHealth>(R"({"TimeChecked": "yesterday"})"));
    EXPECT_FALSE(reads<UserEntity>(R"({"roles": ["a", 2]})"));
    EXPECT_FALSE(reads<UserSecurityEntity>(R"({"deleteSQLLogin": 3})"));
    EXPECT_FALSE(reads<UserSecurityEntity>(R"({"isEnabled": "yes"})"));
    EXPECT_FALSE(reads<RepositorySettings>(R"({"vaultContentType": 6})"));
    EXPECT_FALSE(reads<DataSourceSettings>(R"({"userTemplatesArray": [null]})"));
}

TEST(DraevoRecords, TreeNodeQueries) {
    struct Case {
        const char* doc;
        bool folder;
        bool root;
        bool pam;
    };
    const Case cases[] = {
        {R"({"connectionType": 124, "connectionSubType": "Group"})", true, false, true},
        {R"({"connectionType": 124, "connectionSubType": "group"})", false, false, true},
        {R"({"connectionType": 124, "connectionSubType": "Root"})", false, true, true},
        {R"({"connectionType": 25, "connectionSubType": "Root"})", true, false, false},
        {R"({"connectionType": 92, "connectionSubType": "Group"})", false, true, false},
        {R"({"connectionType": 26})", false, false, false},
    };
    for (const auto& c : cases) {
        const auto n = node(c.doc);
        EXPECT_EQ(n.isFolder(), c.folder) << c.doc;
        EXPECT_EQ(n.isRoot(), c.root) << c.doc;
        EXPECT_EQ(n.isPam(), c.pam) << c.doc;
    }

    const auto pam = node(R"({"connectionType": 124, "pamCheckouts": [{"status": 4, "userID": "A"},
        {"status": 1, "userID": "B"}], "connectionStateInformationDetail": [{"state": 0, "userID": "B",
        "connectionID": "c"}]})");
    EXPECT_TRUE(pam.isCheckedOutByCurrentUser(QStringLiteral("A")));
    EXPECT_FALSE(pam.isCheckedOutByCurrentUser(QStringLiteral("B")));
    EXPECT_FALSE(node(R"({"connectionType": 124, "connectionStateInformationDetail": [{"state": 0,
        "userID": "A", "connectionID": "c"}]})")
                     .isCheckedOutByCurrentUser(QStringLiteral("A")));

    const auto shared = node(R"({"connectionType": 1, "connectionStateInformationDetail": [
        {"state": 0, "userID": "B", "connectionID": "c"}, {"state": 2, "userID": "A", "connectionID": "c"}]})");
    EXPECT_TRUE(shared.isCheckedOutByCurrentUser(QStringLiteral("A")));
    EXPECT_TRUE(shared.isCheckedOutByCurrentUser(QStringLiteral("B")));
    const auto noConnection =
        node(R"({"connectionType": 1, "connectionStateInformationDetail": [{"state": 0, "userID": "A"}]})");
    EXPECT_TRUE(noConnection.isCheckedOut());
    EXPECT_FALSE(noConnection.isCheckedOutByCurrentUser(QStringLiteral("A")));

    EXPECT_TRUE(node(R"({"connectionSubType": "SqlServer"})").isManagedCredentialType());
    EXPECT_FALSE(node(R"({"connectionSubType": "sqlserver"})").isManagedCredentialType());

    const QStringList excluded = {QStringLiteral("AccessCode")};
    EXPECT_FALSE(
        node(R"({"connectionType": 26, "connectionSubType": "AccessCode"})").containsOrIsTypeMinusSubType(excluded));
    EXPECT_FALSE(node(R"({"connectionType": 25})").containsOrIsTypeMinusSubType(excluded));
    EXPECT_TRUE(node(R"({"connectionType": 25, "partialConnections": [{"connectionType": 25,
        "partialConnections": [{"connectionType": 26}]}]})")
                    .containsOrIsTypeMinusSubType(excluded));
}

TEST(DraevoRecords, CachedTreeDiffersFromTheNode) {
    const auto collection = PartialConnectionModelCollection::fromJson(
        parse(R"({"sessionRecordingSettings": "x", "connectionType": 124, "connectionSubType": "Group"})"));
    EXPECT_EQ(collection.sessionRecordingSettings, Json("x"));
    EXPECT_FALSE(collection.isFolder());
    const Json written = collection.toJson();
    EXPECT_EQ(written.size(), 120u);
    EXPECT_FALSE(written.contains("gatewayHealth"));
    EXPECT_EQ(written["sessionRecordingSettings"], "x");
    const auto node = collection.toTreeNode();
    EXPECT_EQ(node.connectionType, schema::ConnectionType::PAM);
    EXPECT_EQ(node.connectionSubType, QString());
}

TEST(DraevoRecords, PermissionSetsMerge) {
    const auto empty = PartialConnectionPermissions::fromJson(Json::object());
    const Json written = empty.toJson();
    for (const auto& [k, v] : written.items())
        EXPECT_EQ(v, false) << k;
    EXPECT_EQ(empty.toJson().size(), 29u);
    EXPECT_TRUE(PartialConnectionPermissions::merge(nullptr, nullptr) == empty);
    PartialConnectionPermissions a, b;
    b.canEdit = true;
    EXPECT_EQ(PartialConnectionPermissions::merge(&a, &b).canEdit, true);
    EXPECT_EQ(PartialConnectionPermissions::merge(&b, &a).canEdit, true);
    a.canMove.reset();
    EXPECT_EQ(PartialConnectionPermissions::merge(&a, nullptr).canMove, false);
}

TEST(DraevoRecords, SubRecordsAndCheckouts) {
    EXPECT_EQ(SummaryModel::fromJson(parse(R"({"vpnCount": 4.8})")).vpnCount, 4);
    const auto detail = ConnectionStateInformationDetail::fromJson(Json::object());
    EXPECT_EQ(detail.state, ConnectionStateType::CheckOut);
    EXPECT_EQ(detail.comment, QString());
    EXPECT_FALSE(detail.userID);
    EXPECT_EQ(detail.toJson().size(), 11u);
    EXPECT_FALSE(detail.isByCurrentUser(QStringLiteral("A")));

    const auto meta = PartialConnectionMetaInformationData::fromJson(parse(R"({"vendorLinkUsername": null})"));
    EXPECT_FALSE(meta.metaInformation);
    EXPECT_EQ(meta.vendorLinkUsername, QString());

    const auto checkout = DraevoPamCheckout::fromJson(Json::object());
    const Json written = checkout.toJson();
    EXPECT_EQ(written.size(), 25u);
    EXPECT_EQ(written["durationMode"], 0);
    EXPECT_EQ(written["reason"], "");
    EXPECT_TRUE(written["status"].is_null());
    const auto active = DraevoPamCheckout::fromJson(parse(R"({"status": 4, "duration": 90.7,
        "jitElevationSettings": {"credentialType": 3}, "resolvedPermissions": {},
        "checkoutDateTime": "2025-01-02T03:04:05Z", "Status": 1})"));
    EXPECT_EQ(active.status, PamCheckoutStatus::Active);
    EXPECT_EQ(active.duration, 90);
    EXPECT_EQ(active.toJson()["jitElevationSettings"], parse(R"({"credentialType": 3})"));
    EXPECT_EQ(active.toJson()["checkoutDateTime"], "2025-01-02T03:04:05.000Z");
    EXPECT_EQ(active.resolvedPermissions->toJson().size(), 33u);

    const auto health = QuorvaneGatewayHealth::fromJson(
        parse(R"({"up": true, "message": "x", "GatewayCertificate": {"thumbprint": "AB"}, "RunningSessions": 3.9})"));
    EXPECT_EQ(health.up, true);
    EXPECT_EQ(health.message, QStringLiteral("x"));
    EXPECT_FALSE(health.isHealthy());
    EXPECT_EQ(health.gatewayCertificate->thumbprint, QStringLiteral("AB"));
    EXPECT_EQ(health.runningSessions, 3);
    EXPECT_EQ(QuorvaneGatewayHealth::fromJson(parse(R"({"Up": false, "up": true})")).up, false);
    EXPECT_TRUE(health.toJson().contains("Up"));

    const auto recording = DraevoRecordingConnection::fromJson(parse(R"({"Mode": 2})"));
    EXPECT_EQ(recording.mode, SessionRecordingMode::Default);
    EXPECT_FALSE(recording.requiresLocalRecording());
    EXPECT_TRUE(DraevoRecordingConnection::fromJson(parse(R"({"mode": 2, "sessionRecordingTarget": 1})"))
                    .requiresLocalRecording());
    EXPECT_FALSE(DraevoRecordingConnection::fromJson(parse(R"({"mode": 2, "sessionRecordingTarget": 2})"))
                     .requiresLocalRecording());
}

TEST(DraevoRecords, UsersAndAccounts) {
    const auto user = UserEntity::fromJson(Json::object());
    EXPECT_EQ(user.display, QString());
    EXPECT_EQ(user.roles.has_value(), true);
    EXPECT_FALSE(user.id);
    ASSERT_TRUE(user.userSecurity.has_value());
    EXPECT_EQ(user.toJson().size(), 11u);

    const auto security = UserSecurityEntity::fromJson(Json::object());
    EXPECT_EQ(security.hasAccessTessary, true);
    EXPECT_EQ(security.isEnabled, true);
    EXPECT_EQ(security.isAdministrator, false);
    EXPECT_EQ(security.userType, 0);
    EXPECT_FALSE(security.authenticationType);
    EXPECT_TRUE(security.mayUseApplication());
    EXPECT_EQ(UserSecurityEntity::fromJson(parse(R"({"deleteSQLLogin": 1})")).toJson()["deleteSQLLogin"], 1);

    const auto custom = CustomSecurity::fromJson(Json::object());
    EXPECT_EQ(custom.offlineMode, 3);
    EXPECT_EQ(custom.tessaryOfflineMode, 3);
    EXPECT_EQ(custom.allowDragAndDrop, true);
    EXPECT_FALSE(custom.allowPersonalConnection);
    EXPECT_EQ(custom.toJson()["hasUserVaultAccess"], 0);
    EXPECT_TRUE(custom.hasUserVault(false));
    EXPECT_FALSE(custom.hasUserVault(true));

    UserProfileEntity profile;
    profile.fullName = QStringLiteral("  ");
    profile.firstName = QStringLiteral("Jane");
    profile.lastName = QStringLiteral("Roe");
    EXPECT_EQ(profile.getNonNullName(), QStringLiteral("Jane Roe"));
    profile.fullName = QStringLiteral("J. Roe");
    EXPECT_EQ(profile.getNonNullName(), QStringLiteral("J. Roe"));
    EXPECT_EQ(emptyRecord<UserProfileEntity>().getNonNullName(), QStringLiteral(" "));

    const auto account = DraevoAccountInfoEntity::fromJson(parse(R"({"usageProfile": 2.0})"));
    EXPECT_EQ(account.usageProfile, 2);
    EXPECT_EQ(account.id, QString());
    EXPECT_EQ(account.isAdmin, false);
    EXPECT_TRUE(account.toJson()["userId"].is_null());
}

TEST(DraevoRecords, VaultsAndSettings) {
    const auto vault = DraevoVault::fromJson(Json::object());
    EXPECT_FALSE(vault.id);
    EXPECT_EQ(vault.isAllowedOffline, true);
    EXPECT_FALSE(vault.isSystemVault());
    DraevoAccountInfoEntity account;
    account.id = QStringLiteral("u1");
    EXPECT_FALSE(vault.isOwnUserVault(account));
    account.isAdmin = true;
    EXPECT_TRUE(vault.isOwnUserVault(account));

    const auto owned =
        DraevoVault::fromJson(parse(R"({"repositorySettings": {"vaultOwnerUsersAndRolesIDs": ["u1", "r7"]}})"));
    DraevoAccountInfoEntity u1, u2;
    u1.id = QStringLiteral("u1");
    u2.id = QStringLiteral("u2");
    EXPECT_TRUE(owned.isOwnUserVault(u1));
    EXPECT_FALSE(owned.isOwnUserVault(u2));

    const auto settings = RepositorySettings::fromJson(Json::object());
    EXPECT_EQ(settings.version, 1);
    EXPECT_FALSE(settings.quickAddEntries.has_value());
    EXPECT_EQ(settings.toJson()["vaultContentType"], 0);
    const auto quick = RepositorySettings::fromJson(parse(R"({"quickAddEntries": [null, {"name": "x"}]})"));
    ASSERT_EQ(quick.quickAddEntries.size(), 2u);
    EXPECT_EQ(quick.quickAddEntries.at(0), nullptr);
    EXPECT_EQ(quick.quickAddEntries.at(1)->connectionType, 0);

    EXPECT_TRUE(DraevoVault::systemVault().isSystemVault());
    auto upper = DraevoVault::systemVault();
    upper.id = upper.id->toUpper();
    EXPECT_FALSE(upper.isSystemVault());
    EXPECT_EQ(DraevoVault::empty().id, QString::fromLatin1(kEmptyId));
    EXPECT_EQ(DraevoVault::empty().toJson().size(), 19u);

    const auto ds = DataSourceSettings::fromJson(parse(R"({"offlineModeExpiration": 30.5,
        "userTemplatesArray": [{"usageProfile": 2}, {"usageProfile": 3}]})"));
    EXPECT_EQ(ds.offlineModeExpiration, 30);
    EXPECT_EQ(ds.systemUsageProfile(), 2);
    const auto blank = DataSourceSettings::fromJson(Json::object());
    EXPECT_EQ(blank.offlineModeExpiration, 7);
    EXPECT_EQ(blank.allowConnectionStates, true);
    EXPECT_FALSE(blank.userTemplatesArray.has_value());
    EXPECT_EQ(UserInfoTemplate::fromJson(Json::object()).hasUserVaultAccess, true);
}
