#include "core/record/RecordEngine.h"
#include "core/services/draevo/DraevoFolderPermissions.h"
#include "support/Await.h"

#include <QObject>
#include <QPromise>

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::draevo;
using Node = models::PartialConnectionModel;
using Right = DraevoEntryPermissionType;
using Op = FolderOperationType;

namespace {

int code(schema::ConnectionType type) {
    return static_cast<int>(type);
}

Json node(const char* id, Json permissions, Json children = Json::array(),
          schema::ConnectionType type = schema::ConnectionType::Group) {
    return {{"id", id},
            {"name", std::string("node ") + id},
            {"connectionType", code(type)},
            {"permissions", std::move(permissions)},
            {"partialConnections", std::move(children)}};
}

const Json kAll = {{"canEdit", true}, {"canDelete", true}, {"canMove", true}};

// A user (not an administrator) in a shared vault; the warnings the checks show are recorded and answered.
struct Checks {
    Checks() {
        context.account = models::DraevoAccountInfoEntity::fromJson({{"isAdmin", false}, {"userId", "u-1"}});
        context.vault = models::DraevoVault::fromJson({{"id", "v-1"}, {"isPrivate", false}});
        context.canDeleteSealedEntries = true;
        context.context = &owner;
        context.ask = [this](const DraevoFolderRefusal& refusal) {
            shown.append(refusal);
            return QtFuture::makeReadyFuture(continues);
        };
    }
    DraevoFolderPermissionCheckResult check(const Node& n, Op op, Right right, bool silent = false) {
        return *test::await(DraevoFolderPermissions::canOnFolder(context, &n, op, right, nullptr, {}, silent));
    }

    QObject owner;
    DraevoFolderPermissions::Context context;
    QList<DraevoFolderRefusal> shown;
    bool continues = true;
};

}  // namespace

TEST(DraevoFolderPermissions, AFolderWithOneRefusedChildOffersTheRest) {
    Checks c;
    const Node folder =
        Node::fromJson(node("f", kAll,
                            {node("a", kAll, Json::array(), schema::ConnectionType::RDPConfigured),
                             node("b", {{"canDelete", false}}, Json::array(), schema::ConnectionType::RDPConfigured),
                             node("c", kAll, Json::array(), schema::ConnectionType::RDPConfigured)}));
    const auto result = c.check(folder, Op::Delete, Right::DeleteEntries);
    ASSERT_EQ(c.shown.size(), 1);
    EXPECT_EQ(c.shown[0].messageKey, QStringLiteral("TheEntryXHasXChildEntriesThatCannotBeDeleted"));
    EXPECT_EQ(c.shown[0].values, (QStringList{QStringLiteral("node f"), QStringLiteral("1")}));
    ASSERT_EQ(c.shown[0].refused.size(), 1);
    EXPECT_EQ(c.shown[0].refused[0].id, QStringLiteral("b"));
    EXPECT_EQ(c.shown[0].refused[0].reasonKey, QStringLiteral("lblCannotDeleteEntry"));
    EXPECT_TRUE(c.shown[0].offersContinue);
    EXPECT_TRUE(result.allowed());
    EXPECT_EQ(result.allowedEntryIds, (QStringList{QStringLiteral("a"), QStringLiteral("c")}));
    EXPECT_TRUE(result.allowedFolderIds.isEmpty());

    c.continues = false;
    EXPECT_FALSE(c.check(folder, Op::Delete, Right::DeleteEntries).allowed());
    // Silent: a partly allowed folder is allowed without a form.
    EXPECT_TRUE(c.check(folder, Op::Delete, Right::DeleteEntries, true).allowed());
    EXPECT_EQ(c.shown.size(), 2);
}

TEST(DraevoFolderPermissions, WholeFoldersAndRefusedFolders) {
    Checks c;
    const Node allowed = Node::fromJson(
        node("f", kAll, {node("a", kAll, Json::array(), schema::ConnectionType::RDPConfigured), node("g", kAll)}));
    auto result = c.check(allowed, Op::Delete, Right::DeleteEntries);
    EXPECT_TRUE(result.allowed());
    EXPECT_EQ(result.allowedFolderIds, QStringList{QStringLiteral("f")});
    EXPECT_TRUE(result.allowedEntryIds.isEmpty());
    EXPECT_TRUE(c.shown.isEmpty());

    const Node refused = Node::fromJson(node("f", {{"canDelete", false}, {"canEdit", false}}, {node("a", kAll)}));
    const struct {
        Op op;
        Right right;
        const char* key;
        bool offersContinue;
    } cases[] = {
        {Op::Delete, Right::DeleteEntries, "TheEntryXCannotBeDeleted", false},
        {Op::Move, Right::MoveEntries, "TheEntryXCannotBeMoved", false},
        {Op::Copy, Right::EditEntries, "AllChildEntriesWithinTheEntryXCannotBeCopied", true},
    };
    for (const auto& k : cases) {
        c.shown.clear();
        c.continues = false;
        EXPECT_FALSE(c.check(refused, k.op, k.right).allowed()) << k.key;
        ASSERT_EQ(c.shown.size(), 1) << k.key;
        EXPECT_EQ(c.shown[0].messageKey, QLatin1String(k.key));
        EXPECT_EQ(c.shown[0].values, QStringList{QStringLiteral("node f")});
        EXPECT_EQ(c.shown[0].offersContinue, k.offersContinue) << k.key;
    }
    EXPECT_FALSE(c.check(refused, Op::Delete, Right::DeleteEntries, true).allowed());  // silent, wholly refused
}

TEST(DraevoFolderPermissions, SingleEntriesSealsAndMoves) {
    Checks c;
    // A refused single entry: the small warning, not awaited.
    QPromise<bool> never;
    c.context.ask = [&](const DraevoFolderRefusal& refusal) {
        c.shown.append(refusal);
        return never.future();
    };
    const Node entry =
        Node::fromJson(node("e", {{"canDelete", false}}, Json::array(), schema::ConnectionType::RDPConfigured));
    EXPECT_FALSE(c.check(entry, Op::Delete, Right::DeleteEntries).allowed());
    ASSERT_EQ(c.shown.size(), 1);
    EXPECT_TRUE(c.shown[0].singleEntry);
    EXPECT_EQ(c.shown[0].messageKey, QStringLiteral("lblCannotDeleteEntry"));

    // Moving needs the edit right too.
    const Node movable = Node::fromJson(
        node("m", {{"canMove", true}, {"canEdit", false}}, Json::array(), schema::ConnectionType::RDPConfigured));
    EXPECT_FALSE(c.check(movable, Op::Move, Right::MoveEntries).allowed());
    EXPECT_EQ(c.shown.last().messageKey, QStringLiteral("lblCannotEditEntry"));

    // A sealed entry: before 2025.2.0.2 even an administrator may not delete it; later the rights decide.
    Json sealedJson = node("s", kAll, Json::array(), schema::ConnectionType::RDPConfigured);
    sealedJson["sealState"] = static_cast<int>(schema::SealState::Sealed);
    const Node sealed = Node::fromJson(sealedJson);
    c.context.account->isAdmin = true;
    c.context.canDeleteSealedEntries = false;
    EXPECT_FALSE(c.check(sealed, Op::Delete, Right::DeleteEntries).allowed());
    EXPECT_EQ(c.shown.last().messageKey, QStringLiteral("lblEntryIsSealed"));
    c.context.canDeleteSealedEntries = true;
    EXPECT_TRUE(c.check(sealed, Op::Delete, Right::DeleteEntries).allowed());
    EXPECT_FALSE(c.check(sealed, Op::Move, Right::MoveEntries).allowed());
    never.finish();
}

TEST(DraevoFolderPermissions, SelectionsStopAtTheFirstRefusal) {
    Checks c;
    const Node root =
        Node::fromJson(node("root", kAll,
                            {node("a", kAll, Json::array(), schema::ConnectionType::RDPConfigured),
                             node("b", {{"canDelete", false}}, Json::array(), schema::ConnectionType::RDPConfigured),
                             node("c", kAll, Json::array(), schema::ConnectionType::RDPConfigured)}));
    auto both = *test::await(DraevoFolderPermissions::canOnFolder(c.context, nullptr, Op::Delete, Right::DeleteEntries,
                                                                  &root, QStringList{"a", "c"}));
    EXPECT_TRUE(both.allowed());
    EXPECT_EQ(both.allowedEntryIds, (QStringList{QStringLiteral("a"), QStringLiteral("c")}));

    const auto stopped = *test::await(DraevoFolderPermissions::canOnFolder(
        c.context, nullptr, Op::Delete, Right::DeleteEntries, &root, QStringList{"a", "b", "c"}));
    EXPECT_FALSE(stopped.allowed());
    EXPECT_TRUE(stopped.allowedEntryIds.isEmpty());
    EXPECT_EQ(c.shown.size(), 1);  // the refusal of "b" only; "c" was never checked

    const auto none =
        *test::await(DraevoFolderPermissions::canOnFolderWithoutTree(c.context, &root, nullptr, QStringList{}));
    EXPECT_FALSE(none.isAllowed);
    const auto single =
        *test::await(DraevoFolderPermissions::canOnFolderWithoutTree(c.context, &root, nullptr, QStringList{"c"}));
    EXPECT_TRUE(single.allowed());
    EXPECT_FALSE(test::await(DraevoFolderPermissions::canOnFolderWithoutTree(c.context, &root))->allowed());
}

TEST(DraevoFolderPermissions, PrivilegedAccessCheckouts) {
    const auto pam = [](int accountType, bool unmanaged, Json checkouts = Json::array()) {
        return Node::fromJson({{"id", "p"},
                               {"connectionType", code(schema::ConnectionType::PAM)},
                               {"permissions", {{"canCheckout", true}}},
                               {"pamCheckouts", std::move(checkouts)},
                               {"data", {{"pamConnectionType", accountType}, {"isUnmanaged", unmanaged}}}});
    };
    EXPECT_FALSE(DraevoFolderPermissions::canPamCheckOut(nullptr));
    const auto domainAdmin = pam(4, false);
    EXPECT_FALSE(DraevoFolderPermissions::canPamCheckOut(&domainAdmin));
    const auto unmanaged = pam(4, true);
    EXPECT_TRUE(DraevoFolderPermissions::canPamCheckOut(&unmanaged));
    const auto certificate = pam(6, false);
    EXPECT_TRUE(DraevoFolderPermissions::canPamCheckOut(&certificate));
    const auto revoking = pam(6, false, Json::array({{{"status", 10}, {"userID", "u-2"}}}));
    EXPECT_FALSE(DraevoFolderPermissions::canPamCheckOut(&revoking));
    EXPECT_TRUE(DraevoFolderPermissions::hasCheckoutInRevokingStance(revoking));

    const auto active = pam(6, false, Json::array({{{"status", 4}, {"userID", "u-2"}}}));
    EXPECT_TRUE(DraevoFolderPermissions::hasActivePamCheckout(active));
    auto user = models::DraevoAccountInfoEntity::fromJson({{"isAdmin", false}, {"userId", "u-1"}});
    models::DraevoLoginAccessEntity access;
    EXPECT_FALSE(DraevoFolderPermissions::canPamForceCheckIn(active, user, access));
    user.userId = QStringLiteral("u-2");
    EXPECT_TRUE(DraevoFolderPermissions::canPamForceCheckIn(active, user, access));
    user.userId = QStringLiteral("u-1");
    access.hasAccessPamManageCredentials = true;
    EXPECT_TRUE(DraevoFolderPermissions::canPamForceCheckIn(active, user, access));

    Node checkedOut = Node::fromJson({{"id", "e"},
                                      {"repositoryId", "v-9"},
                                      {"connectionStateInformationDetail", {{{"state", 0}, {"userID", "u-3"}}}}});
    models::DraevoLoginAccessEntity none;
    EXPECT_FALSE(DraevoFolderPermissions::canForceCheckIn(checkedOut, user, none));
    none.ownedVaults = std::vector<std::optional<QString>>{QStringLiteral("v-9")};
    EXPECT_TRUE(DraevoFolderPermissions::canForceCheckIn(checkedOut, user, none));
}

TEST(DraevoFolderPermissions, TemporaryAccessAndInAppSessions) {
    const Node node = Node::fromJson({{"id", "t"},
                                      {"resolvedTemporaryAccessMode", 2},
                                      {"permissions", {{"canCreateTemporaryAccessRequest", true}}}});
    const auto admin = models::DraevoAccountInfoEntity::fromJson({{"isAdmin", true}});
    const auto user = models::DraevoAccountInfoEntity::fromJson({{"isAdmin", false}});
    EXPECT_FALSE(DraevoFolderPermissions::canRequestTempAccess(node, admin));
    EXPECT_TRUE(DraevoFolderPermissions::canRequestTempAccess(node, user));
    EXPECT_FALSE(DraevoFolderPermissions::canRequestTempAccess(node, std::nullopt));
    EXPECT_TRUE(DraevoFolderPermissions::canGrantTempAccess(node, admin));
    EXPECT_FALSE(DraevoFolderPermissions::canGrantTempAccess(node, user));

    const Json gateway = {{"resolvedInheritedApplication", static_cast<int>(schema::VPNApplication::QuorvaneGateway)}};
    const Node rdp = Node::fromJson({{"id", "r"},
                                     {"connectionType", code(schema::ConnectionType::RDPConfigured)},
                                     {"permissions", {{"canViewPassword", false}}},
                                     {"data",
                                      {{"vpn", gateway},
                                       {"credentialConnectionId", "00000000-0000-0000-0000-000000000000"},
                                       {"personalCredentialConnectionId", "00000000-0000-0000-0000-000000000000"}}}});
    models::DraevoLoginAccessEntity access;
    access.hasAccessToDraevoViaOstrel = true;
    auto answer = DraevoFolderPermissions::canOpenWebBasedSession(&rdp, access);
    EXPECT_TRUE(answer.isAvailable);
    EXPECT_TRUE(answer.canOpen);
    EXPECT_EQ(answer.message, QStringLiteral("lblOpenInAppSession"));

    const Node bare = Node::fromJson({{"connectionType", code(schema::ConnectionType::SSHShell)}});
    answer = DraevoFolderPermissions::canOpenWebBasedSession(&bare, std::nullopt);
    EXPECT_FALSE(answer.isAvailable);
    EXPECT_FALSE(answer.canOpen);
    EXPECT_EQ(answer.message, QStringLiteral("QuorvaneGatewayMustBeConfiguredOnTheConnection"));
    EXPECT_EQ(DraevoFolderPermissions::canOpenWebBasedSession(nullptr, access),
              models::DraevoWebBasedSessionPermissions());
}
