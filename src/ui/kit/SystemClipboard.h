#pragma once

#include "core/state/clipboard/PlatformClipboard.h"

namespace tessary::kit {

// The toolkit's clipboard for the clipboard service: one plain-text item, a secret with the concealed mark.
class SystemClipboard : public state::PlatformClipboard {
public:
    void setText(const QString& text, bool secret) override;
    QString text() const override;
    void clear() override;
};

}  // namespace tessary::kit
