#include "core/common/DateTime.h"
#include "core/models/DashboardEntryTypeWidget.h"
#include "core/models/OtpOptionTables.h"
#include "core/models/business/HandbookPage.h"
#include "core/models/business/Message.h"
#include "core/models/business/PasswordTemplate.h"
#include "core/models/draevo/DraevoUserListItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tessary;
using namespace tessary::models;

namespace {

std::vector<std::string> keysOf(const Json& document) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : document.items())
        keys.push_back(key);
    return keys;
}

}  // namespace

TEST(SmallRecords, WritersPutEveryKeyInTheirOrderWithNullForAbsentValues) {
    const Json written = PasswordTemplate{}.toJson();
    EXPECT_EQ(keysOf(written),
              (std::vector<std::string>{"audit", "customChars", "customCharUsage", "digitCharUsage", "excludedChars",
                                        "id", "isTrusted", "lowercaseCharUsage", "minCustomCharCount",
                                        "minDigitCharCount", "minLowercaseLetterCount", "minPasswordLength",
                                        "minSymbolCharCount", "minUppercaseLetterCount", "name", "symbolCharUsage",
                                        "uppercaseCharUsage", "passwordGeneratorMode", "passphraseConfiguration"}));
    EXPECT_TRUE(written["audit"].is_null());
    EXPECT_TRUE(written["passphraseConfiguration"].is_null());
    EXPECT_EQ(written["customCharUsage"], false);
    EXPECT_EQ(written["minPasswordLength"], 0);

    // Read from an instance that sent nothing: the flags are false and the counts 0, not absent.
    const PasswordTemplate read = PasswordTemplate::fromJson(Json::parse(R"({"name": "Strong",
        "passphraseConfiguration": {"wordCount": 5}})"));
    EXPECT_FALSE(read.digitCharUsage);
    EXPECT_EQ(read.minSymbolCharCount, 0);
    EXPECT_EQ(read.toJson()["passphraseConfiguration"], Json::parse(R"({"wordCount": 5})"));

    HandbookPage page;
    page.name = QStringLiteral("Runbook");
    EXPECT_EQ(keysOf(page.toJson()), (std::vector<std::string>{"audit", "data", "id", "isTrusted", "name", "version"}));
    DecryptedHandbookPage decrypted;
    decrypted.data = QStringLiteral("# Steps");
    EXPECT_EQ(decrypted.toJson()["data"], "# Steps");
}

TEST(SmallRecords, MessageExpirationDateForms) {
    struct Case {
        const char* stored;  // nullptr: no expiration
        Json written;
    };
    const Case cases[] = {
        {"2025-03-05T14:30:00", "2025-03-05T14:30:00.000"},
        {"2025-03-05T14:30:00Z", "2025-03-05T14:30:00.000Z"},
        {nullptr, nullptr},
    };
    for (const Case& c : cases) {
        Message message;
        if (c.stored)
            message.expirationDate = DateTime::parse(QString::fromLatin1(c.stored));
        EXPECT_EQ(message.toJson()["expirationDate"], c.written) << (c.stored ? c.stored : "none");
    }
}

TEST(SmallRecords, DraevoUserDisplayName) {
    struct Case {
        std::optional<QString> fullName;
        std::optional<QString> name;
        QString shown;
    };
    const Case cases[] = {
        {QStringLiteral("Ada Lovelace"), QStringLiteral("ada"), QStringLiteral("Ada Lovelace")},
        {QStringLiteral("  "), QStringLiteral("ada"), QStringLiteral("ada")},
        {QString(), QStringLiteral("ada"), QStringLiteral("ada")},
        {std::nullopt, QStringLiteral("ada"), QStringLiteral("ada")},
        {QStringLiteral(" "), QStringLiteral("ada"), QStringLiteral(" ")},
        {std::nullopt, std::nullopt, QString()},
    };
    for (const Case& c : cases) {
        DraevoUserListItem user;
        user.fullName = c.fullName;
        user.name = c.name;
        EXPECT_EQ(user.getNonNullName(), c.shown) << c.fullName.value_or(QStringLiteral("<none>")).toStdString();
    }
}

TEST(SmallRecords, OptionTablesAndTheEntryTypeCounter) {
    const auto first = OTPCodeSizeHelper::getOTPCodeSizeDropdown();
    auto second = OTPCodeSizeHelper::getOTPCodeSizeDropdown();
    EXPECT_EQ(first, second);
    second[0].name = QStringLiteral("changed");
    EXPECT_EQ(OTPCodeSizeHelper::getOTPCodeSizeDropdown(), first) << "each call answers a list of its own";
    EXPECT_EQ(OTPHashAlgorithmHelper::getOTPHashAlgorithmDropdown().front().name, QStringLiteral("SHA1"));
    EXPECT_EQ(OTPUsageHelper::getOTPUsageDropdown().back().value, QStringLiteral("6"));

    DashboardEntryTypeWidget counter;
    EXPECT_TRUE(counter.isEmpty());
    counter.counts[DashboardEntryType::Credential] = 0;
    EXPECT_TRUE(counter.isEmpty());
    counter.counts[DashboardEntryType::Folder] = 2;
    EXPECT_FALSE(counter.isEmpty());
}
