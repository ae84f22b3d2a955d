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
    };
    for (const auto& c : cases) {
        const auto parsed = DateTime::parse(std::string_view(c.in));
        ASSERT_TRUE(parsed) << c.in;
        EXPECT_EQ(parsed->toIsoUtf8(), c.out) << c.in;
    }
}

TEST(DateTime, RejectsTextsThatAreNoDate) {
    for (const char* text : {"", "yesterday", "2024-02-30T00:00:00", "2024-03-01T25:00:00", "2024-03-01T10:20:30.",
                             "2024-03-01T10:20:30Zjunk", "24-03-01"})
        EXPECT_FALSE(DateTime::parse(std::string_view(text))) << text;
}
