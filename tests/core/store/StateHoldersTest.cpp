#include "core/store/state/StoreProviders.h"
#include "core/store/state/SystemMessageHelper.h"
#include "support/Await.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessary::store {
namespace {

models::Group group(std::optional<QString> name) {
    models::Group g;
    g.name = std::move(name);
    return g;
}

QStringList names(const QList<models::Group>& groups) {
    QStringList result;
    for (const models::Group& g : groups) {
        result << g.name.value_or(QStringLiteral("<none>"));
    }
    return result;
}

TEST(BusinessMessagesNotifierTest, PublishesOnlyRealChanges) {
    BusinessMessagesNotifier notifier;
    int changes = 0;
    QObject::connect(&notifier, &BusinessMessagesNotifier::changed, [&changes] { ++changes; });
    notifier.setIsSystemMessageVisible(false);
    EXPECT_EQ(changes, 0);
    notifier.setIsSystemMessageVisible(true);
    notifier.setIsDownloadEmergencyKeyMessageVisible(true);
    notifier.setIsDownloadEmergencyKeyMessageVisible(true);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(notifier.state(), (BusinessMessagesState{true, true}));
    EXPECT_EQ(notifier.state().toString(), QStringLiteral("BusinessMessagesState(isSystemMessageVisible: true, "
                                                          "isDownloadEmergencyKeyMessageMessageVisible: true)"));
}

struct FilterCase {
    const char* mode;
    const char* text;
    QStringList kept;
};

class GroupFilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(GroupFilterTest, ModesCompareTrimmedLowerCaseNames) {
    const QList<models::Group> groups{group(QStringLiteral(" Admins ")), group(QStringLiteral("Readers")),
                                      group(std::nullopt), group(QStringLiteral("admins"))};
    EXPECT_EQ(names(GroupModel::filter(groups, QLatin1String(GetParam().text), QLatin1String(GetParam().mode))),
              GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Modes, GroupFilterTest,
                         ::testing::Values(FilterCase{"Contains", "", {" Admins ", "Readers", "admins"}},
                                           FilterCase{"Contains", "MIN", {" Admins ", "admins"}},
                                           FilterCase{"StartsWith", " adm", {" Admins ", "admins"}},
                                           FilterCase{"DoesNotContains", "min", {"Readers"}},
                                           FilterCase{"EndsWith", "ers", {"Readers"}},
                                           FilterCase{"Equals", "admins ", {" Admins ", "admins"}},
                                           FilterCase{"NotEqual", "admins", {"Readers", "<none>"}},
                                           FilterCase{"Unknown", "x", {" Admins ", "Readers", "<none>", "admins"}}),
                         [](const auto& param) { return std::string(param.param.mode) + std::to_string(param.index); });

TEST(GroupModelTest, FetchesOnlyWhenForcedOnlineAndHandsOutCopies) {
    int requests = 0;
    GroupModel model([&] {
        ++requests;
        return QtFuture::makeReadyFuture(
            QList<models::Group>{group(QStringLiteral("zeta")), group(std::nullopt), group(QString::fromUtf8("Écoute")),
                                 group(QStringLiteral("alpha")), group(QStringLiteral("Echo"))});
    });
    int changes = 0;
    QObject::connect(&model, &GroupModel::changed, [&changes] { ++changes; });
    EXPECT_TRUE(test::await(model.getAll())->isEmpty());
    EXPECT_TRUE(test::await(model.getAll(true, true))->isEmpty());
    EXPECT_EQ(requests, 0);

    QList<models::Group> fetched = test::await(model.getAll(true)).value_or(QList<models::Group>{});
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(changes, 1);
    // Accents and case fold away: both e-names sit between a and z, the nameless group is gone.
    EXPECT_EQ(names(fetched), (QStringList{QStringLiteral("alpha"), QStringLiteral("Echo"), QString::fromUtf8("Écoute"),
                                           QStringLiteral("zeta")}));
    fetched.clear();
    EXPECT_EQ(test::await(model.getAll())->size(), 4);
}

struct MessageCase {
    const char* name;
    std::int64_t isPersonal;
    std::optional<std::int64_t> skip;
    bool hashOfMessageStored;  // the stored hash is that of the current message, else of an older one
    std::optional<QString> message;
    bool shown;
    std::optional<std::int64_t> skipAfter;
};

class SystemMessageTest : public ::testing::TestWithParam<MessageCase> {
protected:
    void SetUp() override {
        registry = std::make_unique<AppDatabase>(dir.filePath(QStringLiteral("tessary.db")), QByteArray(32, 'k'));
        ASSERT_TRUE(registry->open());
        registry->listeners.businessChanged = [this](const BusinessApplication&) { ++rowsWritten; };
        registry->listeners.draevoChanged = [this](const DraevoApplication&) { ++rowsWritten; };
    }

    QTemporaryDir dir;
    std::unique_ptr<AppDatabase> registry;
    int rowsWritten = 0;
};

TEST_P(SystemMessageTest, KestrinSpaceShowsEachTextUntilTheUserHidesIt) {
    const MessageCase& c = GetParam();
    BusinessApplication space;
    space.id = QStringLiteral("space");
    space.url = QStringLiteral("host");
    space.userId = QStringLiteral("user");
    space.isPersonal = c.isPersonal;
    space.skipSystemMessage = c.skip;
    space.systemMessageHashToHide = SystemMessageHelper::encodeSystemMessage(
        c.hashOfMessageStored ? c.message.value_or(QString()) : QStringLiteral("older"));
    ASSERT_TRUE(registry->createBusinessApplication(space));
    models::SystemSettings settings;
    settings.systemMessage = c.message;
    BusinessMessagesNotifier messages;
    messages.setIsSystemMessageVisible(!c.shown);

    const BusinessApplication result =
        SystemMessageHelper::checkSystemMessageBusiness(space, settings, *registry, messages);
    EXPECT_EQ(messages.state().isSystemMessageVisible, c.shown);
    EXPECT_EQ(rowsWritten, c.shown ? 1 : 0);
    EXPECT_EQ(result.skipSystemMessage, c.skipAfter);
    if (c.shown) {
        const QString hash = SystemMessageHelper::encodeSystemMessage(*c.message);
        EXPECT_EQ(result.systemMessageHashToHide, hash);
        EXPECT_EQ(registry->getBusinessApplication(QStringLiteral("space"))->systemMessageHashToHide, hash);
    }
}

// The first case is a personal space, which only Kestrin has.
const MessageCase kMessageCases[] = {
    MessageCase{"PersonalNeverShows", 1, std::nullopt, false, QStringLiteral("Hello"), false, std::nullopt},
    MessageCase{"NoSkipShowsEveryLoad", 0, std::nullopt, true, QStringLiteral("Hello"), true, std::nullopt},
    MessageCase{"HiddenTextStaysHidden", 0, 1, true, QStringLiteral("Hello"), false, 1},
    MessageCase{"ChangedTextShowsAndClearsTheChoice", 0, 1, false, QStringLiteral("New"), true, 0},
    MessageCase{"EmptyTextNeverShows", 0, std::nullopt, false, QStringLiteral(""), false, std::nullopt},
    MessageCase{"AbsentTextNeverShowsEvenWhenSkipped", 0, 1, false, std::nullopt, false, 1}};

INSTANTIATE_TEST_SUITE_P(Rules, SystemMessageTest, ::testing::ValuesIn(kMessageCases),
                         [](const auto& param) { return std::string(param.param.name); });

class DraevoSystemMessageTest : public SystemMessageTest {};

TEST_P(DraevoSystemMessageTest, DraevoSpaceFollowsTheSameRules) {
    const MessageCase& c = GetParam();
    DraevoApplication space;
    space.serverUrl = QStringLiteral("https://draevo");
    space.userID = QStringLiteral("user");
    space.systemMessage = c.message;
    space.skipSystemMessage = c.skip.value_or(0);
    space.systemMessageHashToHide = SystemMessageHelper::encodeSystemMessage(
        c.hashOfMessageStored ? c.message.value_or(QString()) : QStringLiteral("older"));
    ASSERT_TRUE(registry->createDraevoApplication(space));
    std::optional<bool> visible;
    const DraevoApplication result =
        SystemMessageHelper::checkSystemMessageDraevo(space, *registry, [&](bool shown) { visible = shown; });
    EXPECT_EQ(visible, c.shown);
    EXPECT_EQ(rowsWritten, c.shown ? 1 : 0);
    EXPECT_EQ(result.skipSystemMessage, c.skipAfter.value_or(0));
}

INSTANTIATE_TEST_SUITE_P(Rules, DraevoSystemMessageTest,
                         ::testing::ValuesIn(std::begin(kMessageCases) + 1, std::end(kMessageCases)),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(SystemMessageHelperTest, EncodingIsTheLowerCaseMd5OfTheUtf8Text) {
    EXPECT_EQ(SystemMessageHelper::encodeSystemMessage(QString()), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
    EXPECT_EQ(SystemMessageHelper::encodeSystemMessage(QStringLiteral("abc")),
              QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
}

TEST(DraevoPartialNotifierTest, FindsTheFirstNodeDepthFirst) {
    const auto tree = models::PartialConnectionModel::fromJson(
        Json{{"id", "root"},
             {"partialConnections",
              {{{"id", "a"}, {"name", "first"}, {"partialConnections", {{{"id", "dup"}, {"name", "deep"}}}}},
               {{"id", "dup"}, {"name", "shallow"}}}}});
    DraevoPartialNotifier notifier;
    int changes = 0;
    QObject::connect(&notifier, &DraevoPartialNotifier::changed, [&changes] { ++changes; });
    EXPECT_FALSE(notifier.findPartialById(QStringLiteral("root")));
    notifier.clear();
    EXPECT_EQ(changes, 0);
    notifier.setTree(tree);
    const auto held = notifier.state();
    EXPECT_EQ(notifier.findPartialById(QStringLiteral("root")), held.get());
    EXPECT_EQ(notifier.findPartialById(QStringLiteral("dup"))->name, QStringLiteral("deep"));
    EXPECT_FALSE(notifier.findPartialById(QStringLiteral("missing")));
    notifier.clear();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(held->id, QStringLiteral("root"));  // an earlier reader keeps its tree
}

TEST(StoreProvidersTest, HoldersAreMadeOnFirstUseAndKept) {
    StoreProviders providers([] { return QtFuture::makeReadyFuture(QList<models::Group>{}); });
    EXPECT_TRUE(providers.createdProviders().isEmpty());
    BusinessMessagesNotifier& messages = providers.businessMessagesNotifier();
    EXPECT_EQ(&providers.businessMessagesNotifier(), &messages);
    providers.groupModel();
    providers.entryCacheNotifier();
    EXPECT_EQ(providers.createdProviders(),
              (QStringList{QStringLiteral("businessMessagesNotifierProvider"), QStringLiteral("groupModelProvider"),
                           QStringLiteral("entryCacheNotifierProvider")}));
    EXPECT_EQ(providers.findChild<DraevoPartialNotifier*>(), nullptr);
    EXPECT_EQ(providers.draevoPartialNotifier().objectName(), QStringLiteral("draevoPartialNotifierProvider"));
    EXPECT_EQ(providers.draevoPartialNotifier().parent(), &providers);
}

}  // namespace
}  // namespace tessary::store
