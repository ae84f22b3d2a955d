#include "core/common/DateTime.h"

#include <gtest/gtest.h>

using tessary::DateTime;

TEST(DateTime, ReadsAndWritesDocumentTexts) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"2024-03-01T10:20:30", "2024-03-01T10:20:30.000"},
        {"2024-03-01T10:20:30.123Z", "2024-03-01T10:20:30.123Z"},
        {"2024-03-01T10:20:30.1234567Z", "2024-03-01T10:20:30.123456Z"},
        {"2024-03-01T10:20:30.000001", "2024-03-01T10:20:30.000001"},
        {"2024-03-01T10:20:30+02:00", "2024-03-01T08:20:30.000Z"},
        {"2024-03-01", "2024-03-01T00:00:00.000"},
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00.000"},
        {"9999-12-31T23:59:59.999999Z", "9999-12-31T23:59:59.999999Z"},
        // An offset at the edge of the year range folds into the year before 0001 or after 9999.
        {"0001-01-01T00:30:00+01:00", "0000-12-31T23:30:00.000Z"},
        {"9999-12-31T23:30:00.5-01:00", "+010000-01-01T00:30:00.500Z"},
        {"+010000-01-01T00:30:00Z", "+010000-01-01T00:30:00.000Z"},
        {"-000001-12-31T00:00:00Z", "-000001-12-31T00:00:00.000Z"},
        {"0000-02-29", "0000-02-29T00:00:00.000"},  // year 0 is a leap year
    };
    for (const auto& c : cases) {
        const auto parsed = DateTime::parse(std::string_view(c.in));
        ASSERT_TRUE(parsed) << c.in;
        EXPECT_EQ(parsed->toIsoUtf8(), c.out) << c.in;
        // Whatever is written reads back as the same value.
        EXPECT_EQ(DateTime::parse(parsed->toIsoUtf8()), parsed) << c.in;
    }
}

TEST(DateTime, RejectsTextsThatAreNoDate) {
    for (const char* text : {"", "yesterday", "2024-02-30T00:00:00", "2024-03-01T25:00:00", "2024-03-01T10:20:30.",
                             "2024-03-01T10:20:30Zjunk", "24-03-01", "-2024-03-01", "+10000-01-01", "0000-02-30"})
        EXPECT_FALSE(DateTime::parse(std::string_view(text))) << text;
}
