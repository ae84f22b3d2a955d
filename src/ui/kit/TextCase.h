#pragma once

#include <QString>

namespace tessary::kit {

// A text without blanks gets its first letter upper-cased (unchanged when shorter than two characters);
// a text of several words gets every non-empty word capitalised, joined by single blanks.
QString capitalizeWords(const QString& text);

}  // namespace tessary::kit
