#include "core/host/AuthenticatorApplication.h"
#include "core/host/BusinessApplication.h"
#include "core/host/DraevoApplication.h"

#include <gtest/gtest.h>

using namespace tessary;

namespace {

TEST(SpaceRecords, ReadDefaultsOfEmptyColumns) {
    const auto draevo =
        DraevoApplication::fromJson(Json{{"serverUrl", "https://d"}, {"enabledLocalNotifications", nullptr}});
    EXPECT_EQ(draevo.enabledLocalNotifications, 1);
    EXPECT_EQ(draevo.isCurrent, 0);
    EXPECT_EQ(draevo.systemMessage, QStringLiteral(""));
    EXPECT_EQ(draevo.autofillSyncedEntriesCount, 0);
    EXPECT_EQ(draevo.key(), QStringLiteral("null"));

    const auto authenticator = AuthenticatorApplication::fromJson(Json{{"personalIdentifier", nullptr}});
    EXPECT_EQ(authenticator.personalIdentifier, QStringLiteral(""));
    EXPECT_EQ(authenticator.userId, QStringLiteral(""));
    EXPECT_EQ(authenticator.usePersonalSync, 0);

    EXPECT_FALSE(SelectedApplicationContext::fromJson(Json{{"type", nullptr}}).type);
}

TEST(SpaceRecords, BusinessSettingsTravelAsJsonText) {
    const Json row{{"id", "k"}, {"settings", R"({"landingVaultId":"v1"})"}};
    const auto app = BusinessApplication::fromJson(row);
    EXPECT_EQ(app.settings.landingVaultId, QStringLiteral("v1"));
    EXPECT_EQ(app.toJson()["settings"], R"({"landingVaultId":"v1"})");
    for (const char* broken : {"", "not json", "[1]"}) {
        EXPECT_FALSE(BusinessApplication::fromJson(Json{{"settings", broken}}).settings.landingVaultId);
    }
}

TEST(SpaceRecords, EqualityFollowsTheServerAddress) {
    DraevoApplication a;
    a.serverUrl = QStringLiteral("https://same");
    a.id = QStringLiteral("1");
    DraevoApplication b = a;
    b.id = QStringLiteral("2");
    EXPECT_EQ(a, b);
    BusinessApplication x;
    x.url = QStringLiteral("host");
    BusinessApplication y;
    y.url = QStringLiteral("other");
    EXPECT_NE(x, y);
}

TEST(SpaceRecords, FreeEditionIsExactlyOne) {
    const std::pair<std::optional<std::int64_t>, bool> cases[] = {
        {0, false}, {2, false}, {std::nullopt, false}, {1, true}};
    for (const auto& [isFree, expected] : cases) {
        BusinessApplication app;
        app.isFree = isFree;
        EXPECT_EQ(app.isAppFree(), expected);
    }
}

TEST(SpaceRecords, AutofillTimeDropsSeconds) {
    DraevoApplication app;
    app.autofillTimeStamp = QStringLiteral("2024-03-05 07:08:09.123");
    EXPECT_EQ(app.getAutofillTimeStamp(), QStringLiteral("2024-03-05 07:08"));
    app.autofillTimeStamp.reset();
    EXPECT_FALSE(app.getAutofillTimeStamp());
}

}  // namespace
