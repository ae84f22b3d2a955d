#pragma once

#include "core/common/DateTime.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>

namespace tessary {

struct DateFormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Date functions that services, readers and screens share.
class DateHelper {
public:
    // The date written with a QDateTime pattern; nothing when the date is absent.
    static std::optional<QString> format(const QString& pattern, const std::optional<QDateTime>& date);

    // Reads a date-time text as servers send it, which can carry seven fraction digits. The fraction is
    // cut to what the reader keeps; a zone designator or offset after it is kept.
    static std::optional<DateTime> parseFromDotNet(const std::optional<QString>& text);
    // The same, but a text that is not a date-time raises DateFormatError.
    static std::optional<DateTime> parseFromDotNetStrict(const std::optional<QString>& text);

    // "HH:MM" from whole minutes, hours at least two digits: 65 -> "01:05", 1500 -> "25:00".
    static QString formatDurationToHoursMinutes(int minutes);

    // How long ago the date was, in the user's language. `translate` looks a text key up ("lblDay",
    // "lblDays", "lblMonth", "lblMonths", "lblAgoSuffixFormat" with "{0}"), `relative` writes spans under
    // one day ("5 minutes ago"). Raises DateFormatError for a text that is not a date-time.
    static QString timeAgo(const QString& dateText, const QDateTime& now,
                           const std::function<QString(const QString&)>& translate,
                           const std::function<QString(qint64 seconds)>& relative);
    // English relative text for spans under one day.
    static QString relativeEnglish(qint64 seconds);
};

}  // namespace tessary
