#include "core/i18n/StringFormat.h"

namespace tessary::i18n {

QString formatText(const QString& text, const QStringList& values) {
    QString result = text;
    for (qsizetype i = 0; i < values.size(); ++i)
        result.replace(QLatin1Char('{') + QString::number(i) + QLatin1Char('}'), values.at(i));
    return result;
}

}  // namespace tessary::i18n
