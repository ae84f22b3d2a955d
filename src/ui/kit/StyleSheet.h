#pragma once

#include <QString>

namespace tessary::kit {

// The application style sheet, generated from one template whose {token} placeholders take the token
// values of the light or the dark set. Button families and sizes are dynamic properties
// (QPushButton[variant="secondary"][size="small"]); other kit roles use the "kitRole" property.
struct StyleSheet {
    static QString build(bool dark);
    // Replaces every {token} of a text with the token's #AARRGGBB value in the set.
    static QString fill(QString text, bool dark);
};

}  // namespace tessary::kit
