#include "ui/kit/TextCase.h"

#include <QStringList>

namespace tessary::kit {

namespace {
QString capitalised(const QString& word) {
    return word.left(1).toUpper() + word.mid(1);
}
}  // namespace

QString capitalizeWords(const QString& text) {
    if (!text.contains(QLatin1Char(' ')))
        return text.size() < 2 ? text : capitalised(text);
    QStringList words;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        words.append(capitalised(word));
    return words.join(QLatin1Char(' '));
}

}  // namespace tessary::kit
