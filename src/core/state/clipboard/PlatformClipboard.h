#pragma once

#include <QString>

namespace tessary::state {

// The system clipboard as the clipboard service uses it: one plain-text item. The widgets implement it over
// the toolkit's clipboard; tests hand in one of their own.
class PlatformClipboard {
public:
    // The mark of a concealed copy: clipboard managers that honour it keep no history of the text.
    static constexpr const char* kPasswordManagerHint = "x-kde-passwordManagerHint";
    static constexpr const char* kSecret = "secret";

    virtual ~PlatformClipboard() = default;
    // Puts the text on the clipboard; a secret carries the concealed mark.
    virtual void setText(const QString& text, bool secret) = 0;
    // The plain text the clipboard holds now; empty when it holds none.
    virtual QString text() const = 0;
    virtual void clear() = 0;
};

}  // namespace tessary::state
