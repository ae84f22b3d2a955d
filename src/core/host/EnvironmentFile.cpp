#include "core/host/EnvironmentFile.h"

#include <QFile>

namespace tessary {

QMap<QString, QString> EnvironmentFile::parse(const QString& text) {
    QMap<QString, QString> values;
    for (QString line : text.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        QString value = line.mid(equals + 1).trimmed();
        if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
            value = value.mid(1, value.size() - 2);
        values.insert(line.left(equals).trimmed(), value);
    }
    return values;
}

std::optional<QMap<QString, QString>> EnvironmentFile::loadBundled() {
    QFile file(QStringLiteral(":/tessary/env"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString text = QString::fromUtf8(file.readAll());
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return parse(text);
}

}  // namespace tessary
