#include "core/models/draevo/InstanceInformation.h"
#include "core/models/draevo/SecureMessage.h"
#include "core/record/RecordEngine.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::models;

TEST(DraevoRecords, PublicInformationDefaults) {
    const auto empty = PublicWebInstanceInfo::fromJson(Json::object());
    EXPECT_EQ(empty.version, QString());
    EXPECT_EQ(empty.isInMaintenanceMode, false);
    EXPECT_EQ(empty.authenticationsDetails, Json::array());
    EXPECT_FALSE(empty.tessaryBiometricSettings);
    EXPECT_TRUE(empty.publicKey.is_null());

    const auto read = PublicWebInstanceInfo::fromJson(
        {{"version", "2025.3.0.1"}, {"tessaryBiometricSettings", {{"forceAutoLock", true}}}, {"publicKey", {1, 2}}});
    ASSERT_TRUE(read.tessaryBiometricSettings);
    EXPECT_EQ(read.tessaryBiometricSettings->forceAutoLock, true);
    EXPECT_EQ(read.tessaryBiometricSettings->forceAutoLockDuration, 30);
    EXPECT_EQ(read.publicKey, Json({1, 2}));
    // The writer gives the fourteen keys in order.
    const Json written = read.toJson();
    ASSERT_EQ(written.size(), 14u);
    EXPECT_EQ(written.begin().key(), "allowBrowserExtension");
    EXPECT_EQ((--written.end()).key(), "tessaryBiometricSettings");
}

TEST(DraevoRecords, PrivateInformationAsTheServerSendsIt) {
    const struct {
        const char* name;
        Json data;
        bool reads;
        TwoFactorAuthenticationType twoFactor;
        std::vector<std::int64_t> applications;
    } cases[] = {
        {"empty", Json::object(), true, TwoFactorAuthenticationType::None, {}},
        {"known two-factor", {{"twoFactorDefault", 5}}, true, TwoFactorAuthenticationType::Duo, {}},
        {"unknown two-factor", {{"twoFactorDefault", 77}}, true, TwoFactorAuthenticationType::None, {}},
        {"fractional applications",
         {{"pamUsageAvailableApplications", {1.9, 3, -2.5}}},
         true,
         TwoFactorAuthenticationType::None,
         {1, 3, -2}},
        {"wrong type", {{"enableEmail", "yes"}}, false, TwoFactorAuthenticationType::None, {}},
    };
    for (const auto& c : cases) {
        const auto info = DraevoPrivateWebInstanceInfo::fromServer(c.data);
        ASSERT_EQ(info.has_value(), c.reads) << c.name;
        if (!info)
            continue;
        EXPECT_EQ(info->twoFactorDefault, c.twoFactor) << c.name;
        EXPECT_EQ(info->availableApplications(), c.applications) << c.name;
        EXPECT_EQ(info->enableCheckUpdates, true) << c.name;
        EXPECT_EQ(info->enableEmail, false) << c.name;
        EXPECT_EQ(info->toJson().size(), 28u) << c.name;
    }
}

TEST(DraevoRecords, SecureMessagesAndNotifications) {
    const auto message =
        SecureMessage::fromServer({{"id", "m"},
                                   {"priority", 1.7},
                                   {"recipientUsernames", {"ada", "bob"}},
                                   {"attachments", {{{"id", "a"}, {"type", 3}}, {{"id", "b"}, {"type", 99}}}}});
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->isHighPriority());
    ASSERT_EQ(message->attachments.size(), 2u);
    EXPECT_EQ(message->attachments.at(0)->type, SecureAttachmentType::File);
    EXPECT_FALSE(message->attachments.at(1)->type);
    EXPECT_EQ(SecureMessage::fromServer(Json::object())->priority, 0);
    EXPECT_FALSE(SecureMessage::fromServer({{"subject", 3}}));
    EXPECT_FALSE(SecureMessage::fromServer({{"recipientGroupIds", {1}}}));

    const auto notification = UserNotification::fromJson(
        {{"id", "n"}, {"status", 1.0}, {"fields", {{{"name", "lblVaultName"}, {"value", "Ops"}, {"type", "Text"}}}}});
    EXPECT_TRUE(notification.isRead());
    EXPECT_EQ(notification.fieldValue(QStringLiteral("lblVaultName")), QStringLiteral("Ops"));
    EXPECT_FALSE(notification.fieldValue(QStringLiteral("lblEntryID")));
    const Json written = notification.toJson();
    EXPECT_EQ(written.size(), 9u);
    EXPECT_TRUE(written["relationId"].is_null());
}
