#pragma once

#include "core/services/business/KestrinBusinessLoginHelper.h"
#include "core/state/space/DraevoAccounts.h"
#include "ui/desktop/business/SpaceSignInSeams.h"

#include <functional>

class QWidget;

namespace tessary {

class DesktopBaseView;
class DesktopDraevoAccountView;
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
    // What a new Kestrin sign-in tells the window: its forced sign-in is the loading step's one mark.
    static services::KestrinBusinessLoginHelper::Hooks kestrinLoginHooks(state::WindowContext& context);

    // What the Draevo account pane and chooser reach: the menu bar's current space and lists, and the
    // settings screen.
    static state::DraevoAccounts::Hooks draevoAccountHooks(state::WindowContext& context);
    // The account pane of the current Draevo space over `window`; its list follows the offline state.
    static DesktopDraevoAccountView* openDraevoAccounts(state::WindowContext& context, QWidget* window);

    // The frame's reconnect retry: a new sign-in of the current Kestrin space, living as long as the error
    // view that offered it.
    static void reconnectKestrin(DesktopBaseView& frame, std::function<ui::SpaceSignInSeams()> seams);

    // The vault navigation's ties to the window: its password form answers the Draevo vault model's prompt,
    // and its notices show over the window. Both go with the window.
    static void installNavigation(state::WindowContext& context, QWidget* window);

    // Everything the window has, over its context.
    static void install(state::WindowContext& context, DesktopBaseView& frame, QWidget* window);
};

}  // namespace tessary
