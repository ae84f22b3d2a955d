#pragma once

#include "ui/desktop/menubar/DesktopMenuBar.h"

namespace tessary {
namespace state {
class WindowContext;
}

// Makes the window's left menu bar in the frame's slot for it, and gives the menu bar controller what its
// sign-outs reach: the confirmation dialogs and notices over `window`, the token store, the polled-space sets.
DesktopMenuBar* installDesktopMenuBar(state::WindowContext& context, QWidget* slot, QWidget* window,
                                      DesktopMenuBar::Hooks hooks);

}  // namespace tessary
