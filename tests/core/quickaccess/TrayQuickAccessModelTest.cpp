#include "core/quickaccess/TrayQuickAccessModel.h"
#include "core/services/business/SpaceSearch.h"
#include "support/Await.h"
#include "support/draevo/DraevoWorld.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;
using quickaccess::TrayQuickAccessEntity;
using quickaccess::TrayQuickAccessModel;
using Source = models::TrayQuickAccessEntitySource;

namespace {

// An entry whose "data" tells one version of it from another.
models::Entry entry(const char* id, const char* version = "") {
    models::Entry e;
    e.id = QString::fromLatin1(id);
    e.data = QString::fromLatin1(version);
    return e;
}

// "id:version" of each entry, in order.
QStringList described(const QList<models::Entry>& entries) {
    QStringList out;
    for (const auto& e : entries)
        out.append(e.id.value_or(QString()) + QLatin1Char(':') + e.data.value_or(QString()));
    return out;
}

models::Vault vault(const char* id) {
    models::Vault v;
    v.id = QString::fromLatin1(id);
    return v;
}

models::DraevoVault draevoVault(std::optional<QString> id, std::optional<QString> idString) {
    models::DraevoVault v;
    v.id = std::move(id);
    v.idString = std::move(idString);
    return v;
}

const models::LightApplication kSpace(QStringLiteral("s-1"), QStringLiteral("Space"),
                                      models::LightApplicationType::PasswordKestrin);

}  // namespace

// How each way of filing entries into a vault held with "e1:old, e2:old" treats the entries given.
struct MergeCase {
    const char* name;
    enum Op { IfNotExists, SetToVault, Populate } op;
    QList<models::Entry> given;
    QStringList expected;
};

class QuickAccessMerge : public testing::TestWithParam<MergeCase> {};

TEST_P(QuickAccessMerge, FilesEachIdOnce) {
    const auto& c = GetParam();
    const QList<models::Entry> held{entry("e1", "old"), entry("e2", "old")};
    TrayQuickAccessModel model;
    model.addTrayQuickAccessEntity(vault("v"), held, kSpace, std::nullopt);
    TrayQuickAccessModel::Entities list{*model.entityOfVault(QStringLiteral("v"))};
    switch (c.op) {
        case MergeCase::IfNotExists:
            model.addEntriesToVaultIfNotExists(QStringLiteral("v"), c.given);
            break;
        case MergeCase::SetToVault:
            model.setTrayQuickAccessEntityEntriesToVault(QStringLiteral("v"), c.given);
            break;
        case MergeCase::Populate:
            TrayQuickAccessModel::populateTrayQuickAccessEntity(list, vault("v"), c.given, kSpace, std::nullopt);
            ASSERT_EQ(list.size(), 1);
            EXPECT_EQ(described(list[0].entries), c.expected);
            return;
    }
    EXPECT_EQ(described(model.entityOfVault(QStringLiteral("v"))->entries), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuickAccessMerge,
    testing::Values(
        MergeCase{"IfNotExistsKeepsHeld",
                  MergeCase::IfNotExists,
                  {entry("e1", "new"), entry("e3", "new")},
                  {"e1:old", "e2:old", "e3:new"}},
        MergeCase{"IfNotExistsFirstOfTwins",
                  MergeCase::IfNotExists,
                  {entry("e3", "a"), entry("e3", "b")},
                  {"e1:old", "e2:old", "e3:a"}},
        MergeCase{"IfNotExistsNothingGiven", MergeCase::IfNotExists, {}, {"e1:old", "e2:old"}},
        MergeCase{"SetReplacesTheList",
                  MergeCase::SetToVault,
                  {entry("e3", "new"), entry("e1", "new")},
                  {"e3:new", "e1:new"}},
        MergeCase{"SetKeepsLaterTwin", MergeCase::SetToVault, {entry("e3", "a"), entry("e3", "b")}, {"e3:b"}},
        MergeCase{"SetEmpties", MergeCase::SetToVault, {}, {}},
        MergeCase{"PopulateReplacesInPlace",
                  MergeCase::Populate,
                  {entry("e2", "new"), entry("e3", "new")},
                  {"e1:old", "e2:new", "e3:new"}},
        MergeCase{
            "PopulateLaterTwinWins", MergeCase::Populate, {entry("e1", "a"), entry("e1", "b")}, {"e1:b", "e2:old"}}),
    [](const testing::TestParamInfo<MergeCase>& param) { return std::string(param.param.name); });

TEST(QuickAccessModel, KestrinEntitiesAreHeldOncePerVault) {
    TrayQuickAccessModel model;
    int changed = 0;
    QObject::connect(&model, &TrayQuickAccessModel::changed, [&changed] { ++changed; });
    model.addTrayQuickAccessEntity(std::nullopt, {entry("e1")}, kSpace, std::nullopt);
    EXPECT_TRUE(model.entities().isEmpty());
    models::AuthenticatedUser user;
    user.id = QStringLiteral("u-1");
    model.addTrayQuickAccessEntity(vault("v"), {entry("e1")}, kSpace, user, Source::Remote);
    model.addTrayQuickAccessEntity(vault("v"), {entry("e2")}, kSpace, std::nullopt);
    ASSERT_EQ(model.entities().size(), 1);
    const auto& held = model.entities()[0];
    EXPECT_EQ(described(held.entries), QStringList{"e1:"});
    EXPECT_EQ(held.source, Source::Remote);
    EXPECT_EQ(held.user->id, QStringLiteral("u-1"));
    EXPECT_EQ(held.application.applicationId, QStringLiteral("s-1"));
    EXPECT_EQ(changed, 1);

    // Vaults the model does not hold are left alone, and nothing is told.
    model.setTrayQuickAccessEntityEntriesToVault(QStringLiteral("other"), {entry("x")});
    model.addEntriesToVaultIfNotExists(std::nullopt, {entry("x")});
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(model.entities().size(), 1);
}

TEST(QuickAccessModel, PopulateAddsALocalEntityPerNewVault) {
    TrayQuickAccessModel::Entities list;
    TrayQuickAccessModel::populateTrayQuickAccessEntity(list, vault("a"), {entry("e1")}, kSpace, std::nullopt);
    TrayQuickAccessModel::populateTrayQuickAccessEntity(list, vault("b"), {entry("e2")}, kSpace, std::nullopt);
    TrayQuickAccessModel::populateTrayQuickAccessEntity(list, vault("a"), {entry("e3")}, kSpace, std::nullopt);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].vault->id, QStringLiteral("a"));
    EXPECT_EQ(described(list[0].entries), (QStringList{"e1:", "e3:"}));
    EXPECT_EQ(list[1].source, Source::Locale);
}

TEST(QuickAccessModel, SearchResultsJoinTheModelFromTheServer) {
    TrayQuickAccessModel model;
    model.addTrayQuickAccessEntity(vault("a"), {entry("e1", "held")}, kSpace, std::nullopt);
    QList<services::TrayQuickAccessEntity> found(2);
    found[0].vault = vault("a");
    found[0].entries = {entry("e1", "found"), entry("e2", "found")};
    found[1].vault = vault("b");
    found[1].entries = {entry("e3", "found")};
    found[1].application = kSpace;
    model.addSearchResults(found);
    ASSERT_EQ(model.entities().size(), 2);
    EXPECT_EQ(described(model.entities()[0].entries), (QStringList{"e1:held", "e2:found"}));
    EXPECT_EQ(model.entities()[0].source, Source::Memory);
    EXPECT_EQ(described(model.entities()[1].entries), QStringList{"e3:found"});
    EXPECT_EQ(model.entities()[1].source, Source::Remote);
}

TEST(QuickAccessModel, DraevoVaultsMatchByIdElseIdString) {
    TrayQuickAccessEntity entity;
    entity.draevoVault = draevoVault(QStringLiteral("1"), QStringLiteral("x"));
    EXPECT_TRUE(entity.holdsDraevoVault(draevoVault(QStringLiteral("1"), QStringLiteral("other"))));
    EXPECT_FALSE(entity.holdsDraevoVault(draevoVault(QStringLiteral("2"), QStringLiteral("x"))));
    EXPECT_TRUE(entity.holdsDraevoVault(draevoVault(std::nullopt, QStringLiteral("x"))));
    EXPECT_FALSE(entity.holdsDraevoVault(draevoVault(std::nullopt, std::nullopt)));
    EXPECT_FALSE(entity.holdsVault(QStringLiteral("1")));  // a Draevo entity is no Kestrin vault

    TrayQuickAccessEntity onlyText;
    onlyText.draevoVault = draevoVault(std::nullopt, QStringLiteral("x"));
    EXPECT_TRUE(onlyText.holdsDraevoVault(QStringLiteral("x")));
    EXPECT_FALSE(onlyText.holdsDraevoVault(std::nullopt));
}

namespace {

struct DraevoModelFixture : testing::Test {
    DraevoModelFixture() {
        world.signIn();
        world.standIn.addVault(QStringLiteral("v-1"), QStringLiteral("Vault"));
        world.standIn.addEntry(QStringLiteral("v-1"), QStringLiteral("e-1"), Json{{"name", "Mail"}});
        model.setDraevoEntriesService(world.entries.get(), [this] { return world.offline; });
    }
    int treeRequests() const {
        int count = 0;
        for (const auto& request : world.standIn.server.requests())
            count += request.path.contains(QStringLiteral("partial/tree"));
        return count;
    }
    DraevoWorld world;
    TrayQuickAccessModel model;
    models::LightApplication space{QStringLiteral("d-1"), QStringLiteral("Draevo"),
                                   models::LightApplicationType::Draevo};
};

}  // namespace

TEST_F(DraevoModelFixture, AddFetchesTheTreeOnceAndKeepsTheVaultOnce) {
    const auto v = draevoVault(QStringLiteral("v-1"), QStringLiteral("v-1"));
    // A second add while the tree is on the way waits for the same fetch: one request, the vault held once,
    // as the first call gave it.
    auto first = model.addTrayQuickAccessDraevoEntity(v, {entry("e-1")}, space, std::nullopt, Source::Remote);
    auto second = model.addTrayQuickAccessDraevoEntity(v, {}, space, std::nullopt);
    ASSERT_TRUE(await(second));
    EXPECT_TRUE(first.isFinished());
    EXPECT_EQ(treeRequests(), 1);
    ASSERT_EQ(model.entities().size(), 1);
    const auto* held = model.entityOfDraevoVault(QStringLiteral("v-1"));
    ASSERT_TRUE(held && held->tree);
    EXPECT_EQ(held->source, Source::Remote);
    EXPECT_EQ(described(held->entries), QStringList{"e-1:"});

    // Held now: a later add sends nothing.
    const int before = treeRequests();
    await(model.addTrayQuickAccessDraevoEntity(v, {}, space, std::nullopt));
    EXPECT_EQ(treeRequests(), before);
    await(model.addTrayQuickAccessDraevoEntity(std::nullopt, {}, space, std::nullopt));
    EXPECT_EQ(model.entities().size(), 1);

    model.setTrayQuickAccessDraevoEntityEntriesToVault(QStringLiteral("v-1"), {entry("e-2"), entry("e-3")});
    model.addEntriesToDraevoVaultIfNotExists(QStringLiteral("v-1"), {entry("e-3", "new"), entry("e-4")});
    EXPECT_EQ(described(model.entityOfDraevoVault(QStringLiteral("v-1"))->entries),
              (QStringList{"e-2:", "e-3:", "e-4:"}));
}

TEST_F(DraevoModelFixture, OfflineAddAsksNoServer) {
    world.offline = true;
    await(model.addTrayQuickAccessDraevoEntity(draevoVault(QStringLiteral("v-1"), {}), {}, space, std::nullopt));
    EXPECT_EQ(treeRequests(), 0);
    ASSERT_EQ(model.entities().size(), 1);
    EXPECT_FALSE(model.entities()[0].tree);  // nothing cached for the vault
}

TEST_F(DraevoModelFixture, PopulateMergesDecryptedEntriesOrFilesANewVault) {
    const auto v = draevoVault(QStringLiteral("v-1"), QStringLiteral("v-1"));
    models::DecryptedEntry hit;
    hit.id = QStringLiteral("e-1");
    hit.data = QStringLiteral("first");
    auto list = await(model.populateDraevoTrayQuickAccessEntity({}, v, {}, space, std::nullopt, std::nullopt, {hit}));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1);
    EXPECT_TRUE((*list)[0].tree);  // fetched, none was given
    EXPECT_EQ((*list)[0].source, Source::Locale);
    const int fetched = treeRequests();

    hit.data = QStringLiteral("second");
    models::DecryptedEntry other;
    other.id = QStringLiteral("e-2");
    list =
        await(model.populateDraevoTrayQuickAccessEntity(*list, v, {}, space, std::nullopt, std::nullopt, {hit, other}));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1);
    const auto& decrypted = (*list)[0].decryptedEntries;
    ASSERT_EQ(decrypted.size(), 2);
    EXPECT_EQ(decrypted[0].data, QStringLiteral("second"));  // the later one kept, in place
    EXPECT_EQ(treeRequests(), fetched);

    // A given tree is used as it is.
    models::PartialConnectionModel given;
    given.id = QStringLiteral("given-root");
    list = await(model.populateDraevoTrayQuickAccessEntity(*list, draevoVault(QStringLiteral("v-2"), {}), {}, space,
                                                           std::nullopt, given, {}));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2);
    EXPECT_EQ((*list)[1].tree->id, QStringLiteral("given-root"));
    EXPECT_EQ(treeRequests(), fetched);
    EXPECT_TRUE(model.entities().isEmpty());  // the list is the caller's, the model is untouched
}

TEST(QuickAccessEntityJson, WrittenAsTheWindowReadsIt) {
    TrayQuickAccessEntity kestrin;
    kestrin.vault = vault("v");
    kestrin.entries = {entry("e1", "cipher")};
    kestrin.application = kSpace;
    models::AuthenticatedUser user;
    user.id = QStringLiteral("u-1");
    kestrin.user = user;
    kestrin.source = Source::Remote;
    models::DecryptedEntry decrypted;
    decrypted.id = QStringLiteral("e1");
    kestrin.decryptedEntries = {decrypted};

    const Json written = kestrin.toJson();
    std::vector<std::string> keys;
    for (auto it = written.begin(); it != written.end(); ++it)
        keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"entries", "partialConnectionModel", "vault", "draevoVault", "source",
                                              "application", "draevoUser", "user"}));
    EXPECT_EQ(written["source"], "Remote");
    EXPECT_TRUE(written["draevoVault"].is_null());

    const auto read = TrayQuickAccessEntity::fromJson(written);
    EXPECT_EQ(read.vault, kestrin.vault);
    EXPECT_EQ(described(read.entries), QStringList{"e1:cipher"});
    EXPECT_EQ(read.user->id, QStringLiteral("u-1"));
    EXPECT_EQ(read.application, kSpace);
    EXPECT_EQ(read.source, Source::Remote);
    EXPECT_FALSE(read.isDraevo());
    EXPECT_TRUE(read.decryptedEntries.isEmpty());  // kept in the process only

    TrayQuickAccessEntity draevo;
    draevo.draevoVault = draevoVault(QStringLiteral("d"), QStringLiteral("d"));
    draevo.tree = models::PartialConnectionModel::fromJson({{"id", "root"}});
    const auto back = TrayQuickAccessEntity::fromJson(draevo.toJson());
    EXPECT_TRUE(back.isDraevo());
    EXPECT_EQ(back.tree->id, QStringLiteral("root"));
    EXPECT_EQ(back.source, Source::Memory);
}

TEST(QuickAccessEntityJson, UnreadableMembersFailTheRead) {
    const Json good = TrayQuickAccessEntity().toJson();
    for (const auto& [key, value] : std::vector<std::pair<std::string, Json>>{
             {"source", "Cloud"}, {"application", {{"applicationType", "Other"}}}, {"vault", "not an object"}}) {
        Json bad = good;
        bad[key] = value;
        EXPECT_THROW(TrayQuickAccessEntity::fromJson(bad), record::RecordError) << key;
    }
    EXPECT_THROW(TrayQuickAccessEntity::fromJson(Json::array()), record::RecordError);
    // Null or missing members are simply absent.
    const auto sparse = TrayQuickAccessEntity::fromJson(Json{{"vault", nullptr}});
    EXPECT_FALSE(sparse.vault);
    EXPECT_TRUE(sparse.entries.isEmpty());
}
