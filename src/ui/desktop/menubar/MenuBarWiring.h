#pragma once

#include "ui/desktop/menubar/DesktopMenuBar.h"

namespace tessary {
namespace state {
class WindowContext;
}

class DesktopBaseView;
class SpaceForms;

// Makes the window's left menu bar in the frame's slot for it, and gives the menu bar controller what its
// sign-outs reach: the confirmation dialogs and notices over `window`, the token store, the polled-space sets.
// The bar's add and reconnect buttons open `forms`.
DesktopMenuBar* installDesktopMenuBar(state::WindowContext& context, QWidget* slot, QWidget* window, SpaceForms& forms);
// The frame's rows of a pending space and of an instance being deployed.
void installSpaceStatusViews(state::WindowContext& context, DesktopBaseView& frame, SpaceForms& forms);

}  // namespace tessary
