#include "core/host/DateHelper.h"

#include <gtest/gtest.h>

using tessary::DateHelper;

TEST(DateHelper, ParsesServerDates) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (const auto& c : {Case{"2024-03-01T10:20:30.1234567", "2024-03-01T10:20:30.123450"},
                          // the zone designator survives the cut
                          Case{"2024-03-01T10:20:30.1234567Z", "2024-03-01T10:20:30.123450Z"},
                          Case{"2024-03-01T10:20:30.123Z", "2024-03-01T10:20:30.123Z"},
                          Case{"2024-03-01T10:20:30", "2024-03-01T10:20:30.000"}}) {
        const auto parsed = DateHelper::parseFromDotNetStrict(QString::fromLatin1(c.in));
        ASSERT_TRUE(parsed) << c.in;
        EXPECT_EQ(parsed->toIso(), QString::fromLatin1(c.out)) << c.in;
    }
    EXPECT_EQ(DateHelper::parseFromDotNet(QStringLiteral("no date")), std::nullopt);
    EXPECT_EQ(DateHelper::parseFromDotNet(QString()), std::nullopt);
    EXPECT_THROW(DateHelper::parseFromDotNetStrict(QStringLiteral("no date")), tessary::DateFormatError);
}

TEST(DateHelper, Durations) {
    EXPECT_EQ(DateHelper::formatDurationToHoursMinutes(65), QStringLiteral("01:05"));
    EXPECT_EQ(DateHelper::formatDurationToHoursMinutes(1500), QStringLiteral("25:00"));
    EXPECT_EQ(DateHelper::formatDurationToHoursMinutes(0), QStringLiteral("00:00"));
}

TEST(DateHelper, TimeAgo) {
    const QDateTime now(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);
    const auto translate = [](const QString& key) {
        if (key == QStringLiteral("lblAgoSuffixFormat"))
            return QStringLiteral("{0} ago");
        return key.mid(3);  // "Day", "Days", "Month", "Months"
    };
    const auto ago = [&](qint64 seconds) {
        return DateHelper::timeAgo(now.addSecs(-seconds).toString(Qt::ISODate), now, translate,
                                   DateHelper::relativeEnglish);
    };
    EXPECT_EQ(ago(36 * 3600), QStringLiteral("2 days ago"));
    EXPECT_EQ(ago(static_cast<qint64>(29.5 * 86400)), QStringLiteral("30 days ago"));
    EXPECT_EQ(ago(30 * 86400), QStringLiteral("1 month ago"));
    EXPECT_EQ(ago(95 * 86400), QStringLiteral("3 months ago"));
    EXPECT_EQ(ago(5 * 60), QStringLiteral("5 minutes ago"));
    EXPECT_THROW(DateHelper::timeAgo(QStringLiteral("x"), now, translate, DateHelper::relativeEnglish),
                 tessary::DateFormatError);
}
