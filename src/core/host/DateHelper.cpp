#include "core/host/DateHelper.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace tessary {

std::optional<QString> DateHelper::format(const QString& pattern, const std::optional<QDateTime>& date) {
    if (!date)
        return std::nullopt;
    return QLocale::c().toString(*date, pattern);
}

std::optional<DateTime> DateHelper::parseFromDotNetStrict(const std::optional<QString>& text) {
    if (!text || text->isEmpty())
        return std::nullopt;
    // Servers send up to seven fraction digits; a fraction part longer than six characters is cut to five
    // digits. A zone designator or offset after the digits is kept, so a UTC time stays UTC.
    QStringList parts = text->split(QLatin1Char('.'));
    if (parts.size() >= 2 && parts[1].size() > 6) {
        qsizetype digits = 0;
        while (digits < parts[1].size() && parts[1].at(digits).isDigit())
            ++digits;
        parts[1] = parts[1].left(std::min<qsizetype>(digits, 5)) + parts[1].mid(digits);
    }
    const auto parsed = DateTime::parse(parts.join(QLatin1Char('.')));
    if (!parsed)
        throw DateFormatError("not a date-time");
    return parsed;
}

std::optional<DateTime> DateHelper::parseFromDotNet(const std::optional<QString>& text) {
    try {
        return parseFromDotNetStrict(text);
    } catch (const DateFormatError&) {
        return std::nullopt;
    }
}

QString DateHelper::formatDurationToHoursMinutes(int minutes) {
    const int hours = minutes / 60;
    int rest = minutes % 60;
    if (rest < 0)
        rest = -rest;
    return QStringLiteral("%1:%2").arg(hours, 2, 10, QLatin1Char('0')).arg(rest, 2, 10, QLatin1Char('0'));
}

QString DateHelper::relativeEnglish(qint64 seconds) {
    if (seconds < 60)
        return QStringLiteral("a moment ago");
    if (seconds < 3600) {
        const qint64 m = seconds / 60;
        return m == 1 ? QStringLiteral("a minute ago") : QStringLiteral("%1 minutes ago").arg(m);
    }
    const qint64 h = seconds / 3600;
    return h == 1 ? QStringLiteral("about an hour ago") : QStringLiteral("%1 hours ago").arg(h);
}

QString DateHelper::timeAgo(const QString& dateText, const QDateTime& now,
                            const std::function<QString(const QString&)>& translate,
                            const std::function<QString(qint64 seconds)>& relative) {
    const auto date = DateTime::parse(dateText);
    if (!date)
        throw DateFormatError("not a date-time");
    const qint64 seconds = date->toQDateTime().secsTo(now);
    const qint64 wholeDays = seconds / 86400;
    QString amount;
    if (wholeDays < 30) {
        if (seconds < 86400)
            return relative(seconds);
        const qint64 days = static_cast<qint64>(std::ceil(static_cast<double>(seconds) / 86400.0));
        amount = QString::number(days) + QLatin1Char(' ') +
                 translate(days == 1 ? QStringLiteral("lblDay") : QStringLiteral("lblDays")).toLower();
    } else {
        const qint64 months = wholeDays / 30;
        amount = QString::number(months) + QLatin1Char(' ') +
                 translate(months == 1 ? QStringLiteral("lblMonth") : QStringLiteral("lblMonths")).toLower();
    }
    return translate(QStringLiteral("lblAgoSuffixFormat")).replace(QStringLiteral("{0}"), amount);
}

}  // namespace tessary
