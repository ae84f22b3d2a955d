// Real-shaped service answers read whole: a Kestrin Business vault list, an entry list with its root entry,
// and a Draevo vault tree with folders.
#include "core/models/DecryptedEntry.h"
#include "core/models/business/Vault.h"
#include "core/models/draevo/PartialConnectionModel.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::models;

namespace {

Json load(const char* name) {
    QFile file(QStringLiteral(TESSARY_MODELS_DATA "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return Json();
    const QByteArray bytes = file.readAll();
    return Json::parse(bytes.begin(), bytes.end());
}

// What the decryption path does with an entry whose document is plain JSON text.
DecryptedEntry decrypted(const Entry& entry) {
    DecryptedEntry d;
    static_cast<Entry&>(d) = entry;
    const QString data = entry.data.value_or(QString()).trimmed();
    if (data.startsWith(QLatin1Char('{'))) {
        d.connection = schema::Connection::fromJson(Json::parse(data.toStdString()));
        d.connectionTypeLabelKey = DecryptedEntry::labelKeyOf(*d.connection);
    } else {
        d.unhealthyFlags |= InvalidData;
    }
    return d;
}

}  // namespace

TEST(ServiceAnswers, KestrinVaultList) {
    const Json answer = load("business-vaults.json");
    ASSERT_TRUE(answer.is_array());
    std::vector<Vault> vaults;
    for (const Json& item : answer)
        vaults.push_back(Vault::fromJson(item));
    ASSERT_EQ(vaults.size(), 3u);

    const Vault& finance = vaults[0];
    EXPECT_EQ(finance.vaultTransactionStates->tick, 412);
    EXPECT_EQ(finance.vaultContentType, VaultContentType::Everything);
    EXPECT_EQ(finance.audit->createdDate->toIso(), QStringLiteral("2024-02-01T09:30:00.000Z"));
    const auto admin = VaultPermissionRole::fromJson(finance.vaultPermissions->users["u-1"]);
    EXPECT_EQ(admin.manageVault, true);
    EXPECT_EQ(admin.deleteEntries, false);
    EXPECT_TRUE(finance.vaultPermissions->groups["g-old"].is_null());
    EXPECT_TRUE(vaults[1].isSystemVault());
    EXPECT_EQ(vaults[2].visibility, 0);
    EXPECT_EQ(vaults[2].version, 1);

    // Written and read back, every vault is the same vault.
    for (const Vault& v : vaults)
        EXPECT_TRUE(Vault::fromJson(Json::parse(v.toJson().dump())) == v);
}

TEST(ServiceAnswers, KestrinEntryListWithRoot) {
    const Json answer = load("business-entries.json");
    ASSERT_TRUE(answer.is_array());
    std::vector<DecryptedEntry> entries;
    for (const Json& item : answer)
        entries.push_back(decrypted(Entry::fromJson(item)));
    ASSERT_EQ(entries.size(), 3u);

    EXPECT_TRUE(entries[0].isRoot());
    EXPECT_EQ(entries[0].connectionTypeLabelKey, QStringLiteral("ConnectionType.Root"));
    EXPECT_TRUE(entries[1].isFolder());
    EXPECT_EQ(entries[1].metadata->parentId, QStringLiteral("e-root"));
    const auto role = EntryPermissionRole::fromJson(entries[1].metadata->permissions->users["u-2"]);
    EXPECT_EQ(role.editEntries, true);

    const DecryptedEntry& card = entries[2];
    EXPECT_EQ(card.unhealthyFlags, InvalidData);  // encrypted text: nothing decoded here
    EXPECT_FALSE(card.isRestrictedEntry());       // a temporary grant with minutes left
    EXPECT_EQ(card.aggregatedUserTemporaryPermissions->viewEntries->expireInMinutes, 42);
    EXPECT_EQ(card.toJson()["metadata"]["passwordChanged"], "2024-11-30T16:45:10.250");
    EXPECT_FALSE(entries[0].toJson()["metadata"].contains("passwordChanged"));

    for (const DecryptedEntry& e : entries) {
        const Entry back = Entry::fromJson(Json::parse(e.toJson().dump()));
        EXPECT_TRUE(back == static_cast<const Entry&>(e));
    }
}

TEST(ServiceAnswers, DraevoTreeWithFolders) {
    const Json answer = load("draevo-tree.json");
    ASSERT_EQ(answer["result"], 1);
    const Json& tree = answer["data"]["tree"];
    auto root = PartialConnectionModel::fromJson(tree);
    auto cached = PartialConnectionModelCollection::fromJson(tree);
    const auto summary = SummaryModel::fromJson(answer["data"]["summary"]);
    root.summaryModel = summary;
    cached.summaryModel = summary;

    EXPECT_TRUE(root.isRoot());
    EXPECT_EQ(root.repositoryId, QString());
    EXPECT_EQ(root.checkOutMode, schema::CheckOutMode::Manual);
    EXPECT_EQ(root.permissions->canEdit, true);
    EXPECT_EQ(root.permissions->canDelete, false);
    EXPECT_EQ(root.root->description, QStringLiteral("Operations vault"));
    ASSERT_EQ(root.partialConnections.size(), 3u);

    const PartialConnectionModel& linux = *root.partialConnections.at(0);
    EXPECT_TRUE(linux.isFolder());
    ASSERT_EQ(linux.partialConnections.size(), 2u);
    const PartialConnectionModel& web01 = *linux.partialConnections.at(0);
    EXPECT_EQ(web01.sortPriority, 2);
    EXPECT_TRUE(web01.isCheckedOutByCurrentUser(QStringLiteral("u-alice")));
    EXPECT_TRUE(web01.sessionRecordingSettings->requiresLocalRecording());
    EXPECT_EQ(web01.data["port"], 22);
    EXPECT_TRUE(linux.partialConnections.at(1)->isManagedCredentialType());
    EXPECT_TRUE(linux.containsOrIsTypeMinusSubType({}));

    const PartialConnectionModel& privileged = *root.partialConnections.at(1);
    EXPECT_TRUE(privileged.isFolder());
    EXPECT_TRUE(privileged.isCheckedOutByCurrentUser(QStringLiteral("u-bob")));
    EXPECT_EQ(privileged.pamCheckouts.at(0)->resolvedPermissions->canApproveCheckoutRequest, true);

    const PartialConnectionModel& intranet = *root.partialConnections.at(2);
    EXPECT_TRUE(intranet.gatewayHealth->isHealthy());
    EXPECT_EQ(intranet.gatewayHealth->gatewayCertificate->thumbprint, QStringLiteral("AB12"));
    EXPECT_EQ(intranet.customFieldEntities.at(0)->customFieldTitle, QStringLiteral("Owner"));

    EXPECT_EQ(cached.summaryModel->allEntriesCount, 5);
    EXPECT_EQ(cached.toTreeNode().partialConnections, root.partialConnections);
    // The cached tree written and read back is the same tree.
    const auto again = PartialConnectionModelCollection::fromJson(Json::parse(cached.toJson().dump()));
    EXPECT_TRUE(again == cached);
}
