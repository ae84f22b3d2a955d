#include "core/host/AppUtils.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace tessary;

namespace {

class AppUtilsTest : public testing::Test {
protected:
    SharedPreferences preferences{QDir::homePath() + QStringLiteral("/prefs.json")};
    AppUtils utils{preferences};
};

}  // namespace

TEST_F(AppUtilsTest, VersionTexts) {
    const QString bare = AppUtils::getApplicationVersion(false, true);
    EXPECT_EQ(bare.count(QLatin1Char('.')), 2);
    EXPECT_TRUE(AppUtils::getApplicationVersion().startsWith(bare + QStringLiteral(" build ")));
    EXPECT_EQ(AppUtils::getApplicationVersion(true), bare.section(QLatin1Char('.'), 0, 1));
}

TEST_F(AppUtilsTest, ReleaseNotesBannerFollowsSemanticOrder) {
    EXPECT_TRUE(AppUtils::isOlderVersion(QStringLiteral("2025.2.9"), QStringLiteral("2025.2.10")));
    EXPECT_FALSE(AppUtils::isOlderVersion(QStringLiteral("2025.2.10"), QStringLiteral("2025.2.10")));
    EXPECT_FALSE(AppUtils::isOlderVersion(QStringLiteral("2025.3.0"), QStringLiteral("2025.2.10")));
    EXPECT_TRUE(AppUtils::isOlderVersion(QStringLiteral("2025.2.10-rc1"), QStringLiteral("2025.2.10")));
    EXPECT_FALSE(AppUtils::isOlderVersion(QStringLiteral("garbage"), QStringLiteral("2025.2.10")));
    EXPECT_TRUE(utils.shouldShowReleaseNoteBanner());
    utils.saveCurrentTessaryVersion();
    EXPECT_FALSE(utils.shouldShowReleaseNoteBanner());
    utils.resetCurrentTessaryVersion();
    EXPECT_TRUE(utils.shouldShowReleaseNoteBanner());
}

TEST_F(AppUtilsTest, KestrinHash) {
    EXPECT_EQ(AppUtils::kestrinHashOf(QByteArray(16, 'k')), std::nullopt);
    const auto hash = AppUtils::kestrinHashOf(QByteArray(32, 'k'));
    ASSERT_TRUE(hash);
    EXPECT_EQ(hash->size(), 8);
    EXPECT_TRUE(hash->endsWith(QLatin1Char('=')));
}

TEST_F(AppUtilsTest, StoredOptionsRoundTrip) {
    EXPECT_FALSE(utils.getOfflineOptions().forceOffline);
    utils.setOfflineOptions({true});
    EXPECT_TRUE(utils.getOfflineOptions().forceOffline);

    DraevoSearchOptions search;
    search.includeTags = true;
    utils.setDraevoSearchOptions(search);
    EXPECT_EQ(utils.getDraevoSearchOptions(), search);

    EXPECT_EQ(utils.getSearchParameter(), SearchParameter::OR);
    utils.setSearchParameters(SearchParameter::AND);
    EXPECT_EQ(utils.getSearchParameter(), SearchParameter::AND);
    preferences.setString(QStringLiteral("searchParameter"), QString());
    EXPECT_EQ(utils.getSearchParameter(), SearchParameter::OR);

    EXPECT_FALSE(utils.getIgnorePwnCheck());
    utils.setIgnorePwnCheck();
    EXPECT_TRUE(utils.getIgnorePwnCheck());
}

TEST_F(AppUtilsTest, AutofillOptionsWithoutVaultSyncingReadAnEmptyList) {
    preferences.setString(QStringLiteral("autofillOptions"),
                          QStringLiteral(R"({"autofillEnabled":{"s1":true},"disabledVaultsId":[{"s1":["v1"]}]})"));
    const AutofillOptions options = utils.getAutofillOptions();
    EXPECT_TRUE(options.vaultSyncing.isEmpty());
    ASSERT_TRUE(options.autofillEnabled);
    EXPECT_TRUE(options.autofillEnabled->value(QStringLiteral("s1")));
    ASSERT_TRUE(options.disabledVaultsId);
    EXPECT_EQ(options.disabledVaultsId->at(0).value(QStringLiteral("s1")), QStringList{QStringLiteral("v1")});
    utils.setAutofillOptions(options);
    EXPECT_EQ(utils.getAutofillOptions(), options);
}

TEST(SharedPreferences, TypedValuesPersistAcrossInstances) {
    const QString path = QDir::homePath() + QStringLiteral("/p.json");
    {
        SharedPreferences prefs(path);
        prefs.setBool(QStringLiteral("b"), true);
        prefs.setInt(QStringLiteral("i"), 3);
        prefs.setDouble(QStringLiteral("d"), 1.5);
        prefs.setStringList(QStringLiteral("l"), {QStringLiteral("x")});
        prefs.setString(QStringLiteral("gone"), QStringLiteral("y"));
        prefs.remove(QStringLiteral("gone"));
    }
    SharedPreferences prefs(path);
    EXPECT_EQ(prefs.getBool(QStringLiteral("b")), true);
    EXPECT_EQ(prefs.getInt(QStringLiteral("i")), 3);
    EXPECT_EQ(prefs.getDouble(QStringLiteral("i")), 3.0);
    EXPECT_EQ(prefs.getDouble(QStringLiteral("d")), 1.5);
    EXPECT_EQ(prefs.getStringList(QStringLiteral("l")), QStringList{QStringLiteral("x")});
    EXPECT_FALSE(prefs.contains(QStringLiteral("gone")));
    EXPECT_EQ(prefs.getString(QStringLiteral("b")), std::nullopt);  // wrong type reads as absent
    EXPECT_EQ(QFile(path).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
}

TEST_F(AppUtilsTest, LockingOptions) {
    EXPECT_EQ(utils.getLockingOptions(), LockingOptions{});
    EXPECT_FALSE(preferences.contains(QStringLiteral("lockingOptions")));  // reading writes nothing

    preferences.setString(QStringLiteral("lockingOptions"),
                          QStringLiteral(R"({"usePIN":true,"selectedInactiveTime":2.9,"lockWhenPause":null,"x":1})"));
    LockingOptions read = utils.getLockingOptions();
    EXPECT_TRUE(read.usePIN);
    EXPECT_EQ(read.selectedInactiveTime, 2);
    EXPECT_FALSE(read.lockWhenPause);

    read.appIsLocked = read.skipLocked = true;
    read.lockWhenInactiveTimestamp = 1'700'000'000'000;
    utils.setLockingOptions(read);
    EXPECT_EQ(utils.getLockingOptions(), read);
    EXPECT_EQ(read.toJson().size(), 12u);

    read.resetAuthentificationOptions();
    EXPECT_FALSE(read.anyUnlockMethod());
    EXPECT_TRUE(read.appIsLocked);
    EXPECT_TRUE(read.skipLocked);
}
