#include "core/record/RecordEngine.h"
#include "core/services/draevo/PasswordConfiguration.h"

#include <gtest/gtest.h>

using namespace tessary;
using tessary::draevo::PasswordConfiguration;

TEST(DraevoPasswordConfiguration, DefaultsFromJsonAndWhenCreated) {
    const auto read = PasswordConfiguration::fromJson(Json::object());
    EXPECT_EQ(read.length, 8);
    EXPECT_EQ(read.mode, draevo::PasswordGeneratorMode::SpecifiedSettings);
    EXPECT_EQ(read.specialCharMin, 1);
    EXPECT_EQ(read.bracketsMin, 1);
    EXPECT_EQ(read.pronounceableCaseMode, draevo::PronounceableCaseMode::MixedCase);
    EXPECT_EQ(read.previewPasswordCount, 30);
    EXPECT_EQ(read.wordSeperator, QStringLiteral("-"));
    EXPECT_EQ(read.passphraseDictionaryId, QStringLiteral("00000000-0000-0000-0000-000000000000"));
    EXPECT_FALSE(read.complexity);

    const auto created = PasswordConfiguration::created();
    EXPECT_EQ(created.specialCharMin, 0);
    EXPECT_EQ(created.underlineMin, 0);
    EXPECT_FALSE(created.pronounceableCaseMode);
    EXPECT_EQ(created.length, 8);

    // Written and read back: equal, except that an unset pronounceable case comes back as mixed case.
    auto again = PasswordConfiguration::fromJson(created.toJson());
    EXPECT_EQ(again.pronounceableCaseMode, draevo::PronounceableCaseMode::MixedCase);
    again.pronounceableCaseMode.reset();
    EXPECT_EQ(again, created);
    EXPECT_TRUE(created.toJson()["pronounceableCaseMode"].is_null());
}

TEST(DraevoPasswordConfiguration, ReadingRules) {
    EXPECT_EQ(PasswordConfiguration::fromJson({{"length", 12.7}}).length, 12);
    EXPECT_FALSE(record::tryFromJson<PasswordConfiguration>(Json{{"mode", 9}}));
    EXPECT_EQ(PasswordConfiguration::fromJson({{"Length", 12}}).length, 8);  // keys are matched exactly
    const auto withRule = PasswordConfiguration::fromJson({{"complexity", {{"validation", 3}, {"length", 10}}}});
    ASSERT_TRUE(withRule.complexity);
    EXPECT_EQ(withRule.complexity->validation, draevo::PasswordComplexityValidation::Required);
    const Json written = withRule.toJson();
    EXPECT_EQ(written.begin().key(), "bracketsMin");
    EXPECT_EQ(written["complexity"].size(), 11u);
}
