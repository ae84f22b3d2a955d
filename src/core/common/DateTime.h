#pragma once

#include <QDateTime>
#include <QString>

#include <compare>
#include <cstdint>
#include <optional>

namespace tessary {

// A wall-clock date-time with microsecond precision and a flag telling whether the wall clock is UTC.
// Documents carry such values as "yyyy-MM-ddTHH:mm:ss.fff[fff][Z]"; an offset in an incoming text is
// folded into UTC. Keeping the wall clock (not an instant) means a value read and written back is the
// same text.
struct DateTime {
    // Microseconds since 0001-01-01T00:00:00 of the wall clock (proleptic Gregorian).
    std::int64_t micros = 0;
    bool utc = false;

    auto operator<=>(const DateTime&) const = default;

    int microsecondPart() const;  // 0..999999

    // Reads an ISO-8601 date-time: a date, optional "T" or blank and time with up to 7 fraction digits
    // (digits past the sixth are dropped), optional "Z" or "+HH:MM"/"-HH:MM". A bare date is midnight. The year
    // has four digits, or a sign and six digits ("+010000", "-000001"); year 0000 is the year before 0001.
    static std::optional<DateTime> parse(const QString& text);
    static std::optional<DateTime> parse(std::string_view text);

    // "yyyy-MM-ddTHH:mm:ss.mmm", three more digits when the microseconds are not zero, "Z" when UTC. A year
    // outside 0000 to 9999 is written with a sign and six digits, so every value written reads back.
    QString toIso() const;
    std::string toIsoUtf8() const;

    QDateTime toQDateTime() const;  // millisecond precision, Qt::UTC or Qt::LocalTime
    static DateTime fromQDateTime(const QDateTime& value);

    static DateTime fromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int microsecond = 0, bool utc = false);
};

}  // namespace tessary
