#include "ServiceFixture.h"

#include "core/services/business/PermissionsServiceV3.h"
#include "support/Await.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;
using services::EntryPermissionType;
using services::PermissionsServiceV3;
using services::VaultPermissionTypeV3;

namespace {

models::User user(bool admin, const QString& vaultId = {}) {
    models::User u;
    u.id = QStringLiteral("u1");
    u.isAdministrator = admin;
    if (!vaultId.isEmpty())
        u.vaultId = vaultId;
    return u;
}

models::Vault vault(int type, const Json& aggregated) {
    models::Vault v;
    v.id = QStringLiteral("v1");
    v.type = type;
    if (!aggregated.is_null())
        v.aggregatedUserPermissions = record::fromJson<models::VaultPermission>(aggregated);
    return v;
}

models::DecryptedEntry entry(const Json& permission, const Json& temporary) {
    models::DecryptedEntry e;
    e.id = QStringLiteral("e1");
    if (!permission.is_null())
        e.aggregatedUserPermissions = record::fromJson<models::EntryPermission>(permission);
    if (!temporary.is_null())
        e.aggregatedUserTemporaryPermissions = record::fromJson<models::EntryTemporaryPermission>(temporary);
    return e;
}

}  // namespace

TEST(Permissions, VaultChecks) {
    struct Case {
        const char* name;
        bool admin;
        int vaultType;
        Json aggregated;
        VaultPermissionTypeV3 type;
        bool allowed;
    };
    const Json editOnly = Json{{"editEntries", true}};
    const Case cases[] = {
        {"administrator without records", true, 1, Json(), VaultPermissionTypeV3::ManageVault, true},
        {"no aggregated rights", false, 1, Json(), VaultPermissionTypeV3::ViewVault, false},
        {"granted flag", false, 1, editOnly, VaultPermissionTypeV3::EditEntries, true},
        {"absent flag", false, 1, editOnly, VaultPermissionTypeV3::DeleteEntries, false},
        {"own user vault", false, 0, editOnly, VaultPermissionTypeV3::EditVPNSSHGatewayConfiguration, true},
        {"gateway type elsewhere", false, 1, Json{{"editVPNSSHGatewayConfiguration", true}},
         VaultPermissionTypeV3::EditVPNSSHGatewayConfiguration, false},
        {"reserved type", false, 1, editOnly, VaultPermissionTypeV3::Reserved16, false},
    };
    for (const Case& c : cases) {
        const models::User u = user(c.admin, QStringLiteral("v1"));
        const models::Vault v = vault(c.vaultType, c.aggregated);
        EXPECT_EQ(PermissionsServiceV3::canOnVault(c.type, &u, &v), c.allowed) << c.name;
    }
    EXPECT_FALSE(PermissionsServiceV3::canOnVault(VaultPermissionTypeV3::ViewVault, nullptr, nullptr));
}

TEST(Permissions, EntryChecksWithTemporaryAccess) {
    struct Case {
        const char* name;
        bool admin;
        Json permission;
        Json temporary;
        bool allowed;
    };
    const Json none = Json::object();
    const Case cases[] = {
        {"administrator", true, Json(), Json(), true},
        {"own right", false, Json{{"viewPassword", true}}, Json(), true},
        {"no record", false, Json(), Json{{"viewPassword", Json{{"value", true}, {"expireInMinutes", 10}}}}, false},
        {"temporary with time left", false, none, Json{{"viewPassword", Json{{"value", true}, {"expireInMinutes", 1}}}},
         true},
        {"temporary expired", false, none, Json{{"viewPassword", Json{{"value", true}, {"expireInMinutes", 0}}}},
         false},
        {"temporary without minutes", false, none, Json{{"viewPassword", Json{{"value", true}}}}, false},
        {"nothing granted", false, none, Json(), false},
    };
    for (const Case& c : cases) {
        const models::User u = user(c.admin);
        const models::Vault v = vault(1, Json::object());
        const models::DecryptedEntry e = entry(c.permission, c.temporary);
        EXPECT_EQ(PermissionsServiceV3::canOnEntry(EntryPermissionType::ViewPassword, &u, &v, &e).first, c.allowed)
            << c.name;
    }
}

TEST(Permissions, UserAndGroupRightsAddUp) {
    PermissionsServiceV3::RoleTable roles;
    roles[QStringLiteral("reader")] = record::fromJson<models::VaultPermission>(Json{{"viewVault", true}});
    roles[QStringLiteral("editor")] = record::fromJson<models::VaultPermission>(Json{{"editEntries", true}});
    models::VaultPermissions permissions;
    permissions.users = Json{{"u1", Json{{"roleId", "reader"}}}};
    permissions.groups = Json{{"g1", Json{{"roleId", "editor"}}}, {"g2", Json{{"manageVault", true}}}};
    models::Group g1;
    g1.id = QStringLiteral("g1");
    g1.userIds = std::vector<std::optional<QString>>{QStringLiteral("u1")};
    models::Group g2;
    g2.id = QStringLiteral("g2");
    g2.userIds = std::vector<std::optional<QString>>{QStringLiteral("u1")};
    const models::User u = user(false);
    const auto merged = PermissionsServiceV3::getVaultPermission(u, &permissions, roles, {g1, g2});
    EXPECT_TRUE(merged.viewVault.value_or(false));
    EXPECT_TRUE(merged.editEntries.value_or(false));
    EXPECT_TRUE(merged.manageVault.value_or(false));
    EXPECT_FALSE(merged.deleteEntries.value_or(false));

    models::Vault v;
    v.vaultPermissions = permissions;
    EXPECT_TRUE(PermissionsServiceV3::userCanOnVault(u, v, {g1, g2}, nullptr, roles, false));
    EXPECT_FALSE(PermissionsServiceV3::userCanOnVault(u, v, {g1}, nullptr, roles, false));
    const models::User admin = user(true);
    EXPECT_TRUE(PermissionsServiceV3::userCanOnVault(admin, v, {}, nullptr, roles, false));
    EXPECT_FALSE(PermissionsServiceV3::userCanOnVault(admin, v, {}, nullptr, roles, true));
    EXPECT_TRUE(
        PermissionsServiceV3::canUserOrGroupOnVault(VaultPermissionTypeV3::EditEntries, g1, &v, nullptr, roles));
    EXPECT_FALSE(PermissionsServiceV3::canUserOrGroupOnVault(VaultPermissionTypeV3::ViewVault, g1, &v, nullptr, roles));

    const models::User stranger = [] {
        models::User s;
        s.id = QStringLiteral("u9");
        return s;
    }();
    const auto nothing = PermissionsServiceV3::getVaultPermission(stranger, &permissions, roles, {});
    EXPECT_FALSE(nothing.viewVault.value_or(false));
}

TEST(Permissions, SendingMessages) {
    struct Case {
        int own;
        int system;
        bool allowed;
    };
    const Case cases[] = {{0, 2, true}, {1, 2, true}, {2, 0, false}, {3, 0, true}, {3, 1, true}, {3, 2, false}};
    for (const Case& c : cases) {
        models::AuthenticatedUser u;
        u.userSendMessagePermission = c.own;
        models::SystemSettings settings;
        settings.userSendMessagePermission = c.system;
        EXPECT_EQ(PermissionsServiceV3::canSendMessages(&u, &settings), c.allowed) << c.own << "/" << c.system;
    }
    EXPECT_FALSE(PermissionsServiceV3::canSendMessages(nullptr, nullptr));
}

namespace {

int code(schema::ConnectionType type) {
    return static_cast<int>(type);
}

// A VPN part: its application, its mode and the gateway it names.
Json vpn(int application, int mode = 1, const char* gateway = nullptr) {
    Json json{{"Application", application}, {"Mode", mode}};
    if (gateway)
        json["QuorvaneGatewayID"] = gateway;
    return json;
}

models::DecryptedEntry treeEntry(const QString& id, const QString& parent, Json document) {
    models::DecryptedEntry e;
    e.id = id;
    e.metadata.ensure().parentId = parent;
    document["Group"] = "Folder";
    e.connection = ServiceFixture::connection(document);
    return e;
}

}  // namespace

TEST(Permissions, WebBasedSessions) {
    constexpr int kGateway = 16, kInherited = 19, kMicrosoft = 0;
    const Json none;
    struct Case {
        const char* name;
        schema::ConnectionType type;
        Json ownVpn, folderVpn, rootVpn;
        bool execute, recordingRequired, gatewayVisible;
        bool allowed;
        const char* key;
        std::optional<QString> gateway;
        int gatewayChecks;
    };
    using CT = schema::ConnectionType;
    const Case cases[] = {
        {"web site", CT::WebBrowser, none, none, none, false, false, false, true, "lblOpenInAppSession", {}, 0},
        {"other type", CT::VNC, vpn(kGateway, 1, "gw"), none, none, true, false, true, false, "", {}, 0},
        {"no gateway",
         CT::RDPConfigured,
         none,
         none,
         none,
         true,
         false,
         true,
         false,
         "QuorvaneGatewayMustBeConfiguredOnTheConnection",
         {},
         0},
        {"gateway", CT::RDPConfigured, vpn(kGateway, 1, "gw-1"), none, none, true, false, true, true,
         "lblOpenInAppSession", "gw-1", 1},
        {"no execute right", CT::SSHShell, vpn(kGateway, 1, "gw-1"), none, none, false, false, true, false,
         "YouDontHaveThePermissionToExecuteThisEntry", "gw-1", 1},
        {"recording required", CT::RDPConfigured, vpn(kGateway, 1, "gw-1"), none, none, true, true, true, false,
         "ThisSessionRequiresSessionRecordingItCannotBeOpenedFromThisApplication", "gw-1", 1},
        {"gateway not visible", CT::RDPConfigured, vpn(kGateway, 1, "gw-1"), none, none, true, false, false, false,
         "lblGatewayNotAvailableToUser", "gw-1", 1},
        {"inherited from the folder", CT::SSHShell, vpn(kInherited, 5, "own"), vpn(kGateway, 1, "gw-2"), none, true,
         false, true, true, "lblOpenInAppSession", "gw-2", 1},
        {"inherited from nobody",
         CT::RDPConfigured,
         vpn(kInherited, 5),
         vpn(kGateway, 5, "gw-2"),
         none,
         true,
         false,
         true,
         false,
         "DisabledDueToInsufficientPermissionsOnOneOrMoreRequiredDependencies",
         {},
         0},
        {"the root decides first",
         CT::RDPConfigured,
         vpn(kInherited, 5),
         vpn(kGateway, 1, "gw-2"),
         vpn(kMicrosoft),
         true,
         false,
         true,
         false,
         "QuorvaneGatewayMustBeConfiguredOnTheConnection",
         {},
         0},
    };
    for (const Case& c : cases) {
        Json rootDocument{{"ConnectionType", code(CT::Root)}, {"Name", "[Root]"}};
        if (!c.rootVpn.is_null())
            rootDocument["VPN"] = c.rootVpn;
        models::DecryptedEntry root;
        root.id = QStringLiteral("root");
        root.connection = ServiceFixture::connection(rootDocument);
        Json folderDocument{{"ConnectionType", code(CT::Group)}};
        if (!c.folderVpn.is_null())
            folderDocument["VPN"] = c.folderVpn;
        const auto folder = treeEntry(QStringLiteral("folder"), QStringLiteral("root"), folderDocument);
        Json document{{"ConnectionType", code(c.type)}};
        if (!c.ownVpn.is_null())
            document["VPN"] = c.ownVpn;
        if (c.recordingRequired)
            document["Recording"] = Json{{"Mode", 2}};
        auto target = treeEntry(QStringLiteral("e1"), QStringLiteral("folder"), document);
        target.aggregatedUserPermissions =
            record::fromJson<models::EntryPermission>(Json{{"executeEntries", c.execute}});

        QStringList asked;
        auto canView = [&](const QString& id) {
            asked.append(id);
            return QtFuture::makeReadyFuture(c.gatewayVisible);
        };
        const models::User member = user(false);
        const models::Vault shared = vault(1, Json::object());
        QObject context;
        const auto answer = await(PermissionsServiceV3::canOpenWebBasedSession(
            &target, &member, &shared, {root, folder, target}, canView, &context));
        ASSERT_TRUE(answer) << c.name;
        EXPECT_EQ(answer->isAllowed, c.allowed) << c.name;
        EXPECT_EQ(answer->messageKey, QString::fromLatin1(c.key)) << c.name;
        EXPECT_EQ(answer->gatewayId, c.gateway) << c.name;
        EXPECT_EQ(asked.size(), c.gatewayChecks) << c.name;
    }
}
