#include "core/common/DateTime.h"

#include <cctype>

namespace tessary {
namespace {

constexpr std::int64_t kMicrosPerSecond = 1'000'000;
constexpr std::int64_t kMicrosPerDay = 86'400 * kMicrosPerSecond;
// QDate's Julian day of 0001-01-01.
const qint64 kJulianDayOfEpoch = QDate(1, 1, 1).toJulianDay();

struct Cursor {
    std::string_view text;
    size_t pos = 0;

    bool atEnd() const { return pos >= text.size(); }
    char peek() const { return atEnd() ? '\0' : text[pos]; }
    bool take(char c) {
        if (peek() != c)
            return false;
        ++pos;
        return true;
    }
    // Reads exactly `count` digits.
    std::optional<int> digits(int count) {
        int value = 0;
        for (int i = 0; i < count; ++i) {
            if (atEnd() || !std::isdigit(static_cast<unsigned char>(text[pos])))
                return std::nullopt;
            value = value * 10 + (text[pos++] - '0');
        }
        return value;
    }
};

// Texts count years as ISO 8601 does, with a year 0 before year 1; QDate has no year 0 (1 BC is its -1).
int isoYear(int year) {
    return year < 0 ? year + 1 : year;
}

int qDateYear(int year) {
    return year <= 0 ? year - 1 : year;
}

}  // namespace

int DateTime::microsecondPart() const {
    const std::int64_t r = micros % kMicrosPerSecond;
    return static_cast<int>(r < 0 ? r + kMicrosPerSecond : r);
}

DateTime DateTime::fromParts(int year, int month, int day, int hour, int minute, int second, int microsecond,
                             bool utc) {
    const qint64 days = QDate(year, month, day).toJulianDay() - kJulianDayOfEpoch;
    const std::int64_t timeOfDay =
        ((static_cast<std::int64_t>(hour) * 60 + minute) * 60 + second) * kMicrosPerSecond + microsecond;
    return {days * kMicrosPerDay + timeOfDay, utc};
}

std::optional<DateTime> DateTime::parse(const QString& text) {
    return parse(std::string_view(text.toStdString()));
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    Cursor c{text};
    // Four digits, or a sign and six digits for the years beyond 0000 to 9999 (what an offset at the edge of
    // the range gives once folded into UTC).
    const int yearSign = c.take('-') ? -1 : (c.take('+') ? 1 : 0);
    const auto digits = c.digits(yearSign == 0 ? 4 : 6);
    if (!digits || !c.take('-'))
        return std::nullopt;
    const auto month = c.digits(2);
    if (!month || !c.take('-'))
        return std::nullopt;
    const auto day = c.digits(2);
    if (!day)
        return std::nullopt;
    const int year = qDateYear(yearSign < 0 ? -*digits : *digits);
    if (!QDate::isValid(year, *month, *day))
        return std::nullopt;
    int hour = 0, minute = 0, second = 0, fraction = 0;
    bool utc = false;
    std::int64_t offsetMinutes = 0;
    if (!c.atEnd()) {
        if (!c.take('T') && !c.take('t') && !c.take(' '))
            return std::nullopt;
        const auto h = c.digits(2);
        if (!h || !c.take(':'))
            return std::nullopt;
        const auto m = c.digits(2);
        if (!m)
            return std::nullopt;
        hour = *h;
        minute = *m;
        if (c.take(':')) {
            const auto s = c.digits(2);
            if (!s)
                return std::nullopt;
            second = *s;
            if (c.take('.') || c.take(',')) {
                int count = 0;
                while (!c.atEnd() && std::isdigit(static_cast<unsigned char>(c.peek()))) {
                    if (count < 6)
                        fraction = fraction * 10 + (c.peek() - '0');
                    ++count;
                    ++c.pos;
                }
                if (count == 0)
                    return std::nullopt;
                for (int i = count; i < 6; ++i)
                    fraction *= 10;
            }
        }
        if (hour > 23 || minute > 59 || second > 59)
            return std::nullopt;
        if (c.take('Z') || c.take('z')) {
            utc = true;
        } else if (c.peek() == '+' || c.peek() == '-') {
            const int sign = c.peek() == '-' ? -1 : 1;
            ++c.pos;
            const auto oh = c.digits(2);
            if (!oh)
                return std::nullopt;
            c.take(':');
            const auto om = c.digits(2);
            if (!om || *oh > 23 || *om > 59)
                return std::nullopt;
            offsetMinutes = sign * (*oh * 60 + *om);
            utc = true;
        }
        if (!c.atEnd())
            return std::nullopt;
    }
    DateTime result = fromParts(year, *month, *day, hour, minute, second, fraction, utc);
    result.micros -= offsetMinutes * 60 * kMicrosPerSecond;
    return result;
}

std::string DateTime::toIsoUtf8() const {
    std::int64_t days = micros / kMicrosPerDay;
    std::int64_t timeOfDay = micros % kMicrosPerDay;
    if (timeOfDay < 0) {
        timeOfDay += kMicrosPerDay;
        --days;
    }
    const QDate date = QDate::fromJulianDay(days + kJulianDayOfEpoch);
    const std::int64_t seconds = timeOfDay / kMicrosPerSecond;
    const int fraction = static_cast<int>(timeOfDay % kMicrosPerSecond);
    char buffer[64];
    const int year = isoYear(date.year());
    int n = year >= 0 && year <= 9999
                ? std::snprintf(buffer, sizeof buffer, "%04d", year)
                : std::snprintf(buffer, sizeof buffer, "%c%06d", year < 0 ? '-' : '+', year < 0 ? -year : year);
    n += std::snprintf(buffer + n, sizeof buffer - n, "-%02d-%02dT%02d:%02d:%02d.%03d", date.month(), date.day(),
                       static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
                       static_cast<int>(seconds % 60), fraction / 1000);
    if (fraction % 1000 != 0)
        n += std::snprintf(buffer + n, sizeof buffer - n, "%03d", fraction % 1000);
    std::string out(buffer, static_cast<size_t>(n));
    if (utc)
        out += 'Z';
    return out;
}

QString DateTime::toIso() const {
    return QString::fromStdString(toIsoUtf8());
}

QDateTime DateTime::toQDateTime() const {
    std::int64_t days = micros / kMicrosPerDay;
    std::int64_t timeOfDay = micros % kMicrosPerDay;
    if (timeOfDay < 0) {
        timeOfDay += kMicrosPerDay;
        --days;
    }
    const QDate date = QDate::fromJulianDay(days + kJulianDayOfEpoch);
    const QTime time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(timeOfDay / 1000));
    return QDateTime(date, time, utc ? Qt::UTC : Qt::LocalTime);
}

DateTime DateTime::fromQDateTime(const QDateTime& value) {
    const bool utc = value.timeSpec() != Qt::LocalTime;
    const QDateTime wall = utc ? value.toUTC() : value;
    const QTime t = wall.time();
    return fromParts(wall.date().year(), wall.date().month(), wall.date().day(), t.hour(), t.minute(), t.second(),
                     t.msec() * 1000, utc);
}

}  // namespace tessary
