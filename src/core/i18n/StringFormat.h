#pragma once

#include <QString>
#include <QStringList>

namespace tessary::i18n {

// Fills the placeholders {0}, {1}, ... of a text with values: each index of the list replaces every
// occurrence of its placeholder, a placeholder beyond the list stays as it is.
QString formatText(const QString& text, const QStringList& values);

}  // namespace tessary::i18n
