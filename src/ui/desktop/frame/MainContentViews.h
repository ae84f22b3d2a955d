#pragma once

#include "ui/desktop/business/SpaceSignInSeams.h"

#include <functional>

class QWidget;

namespace tessary {

class DesktopBaseView;
namespace state {
class WindowContext;
}

// The views of the main content that come from their own screens, put into the frame's table of screens,
// with what they reach outside themselves wired to the window's state.
class MainContentViews {
public:
    // What the sign-in screens of a Kestrin space reach: the view loader, the menu bar, the user model, the
    // window's notices and dialogs, the application password and the enforced lock form.
    static ui::SpaceSignInSeams spaceSignInSeams(state::WindowContext& context, DesktopBaseView& frame,
                                                 QWidget* window);
    // The locked space view and the forced sign-in prompt, each made with fresh seams.
    static void installSpaceSignIn(DesktopBaseView& frame, std::function<ui::SpaceSignInSeams()> seams);
    // Everything the window has, over its context.
    static void install(state::WindowContext& context, DesktopBaseView& frame, QWidget* window);
};

}  // namespace tessary
