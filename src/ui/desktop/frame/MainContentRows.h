#pragma once

#include "core/state/frame/BaseViewNotifier.h"
#include "core/state/frame/DesktopMenuBarController.h"
#include "core/state/frame/LoadFailure.h"

#include <QString>

#include <optional>

namespace tessary {

// The screens the main content can show.
enum class MainContent {
    Loading,
    Authenticator,
    StartPage,
    KestrinSpace,
    DraevoSpace,
    Tools,
    Settings,
    Pending,
    Deploying,
    ForcePromptLogin,
    SpaceLocked,
    KestrinForbidden,
    DraevoSpaceLocked,
    DraevoForbidden,
};

// What a forbidden view's retry does.
enum class ContentRetry { None, ReloadKestrin, ReconnectKestrin, AddDraevoUrl };

// The screen for a failed load, with what it is given.
struct ErrorContent {
    int step = 0;  // the row of the table that decided, for diagnostics
    MainContent content = MainContent::DraevoForbidden;
    std::optional<state::LoadFailure> shownReason;  // the reason the view is given
    ContentRetry retry = ContentRetry::None;
    bool errorDialog = false;  // the message dialog "AnErrorOccured" comes first
    bool defaultLock = false;  // the locked space view's own flag: the reason is the default one
};

// The screen for a loaded value: the loading view while loading or while the value has no type yet.
MainContent contentForValue(const state::BaseViewNotifier::Value& value);
// The screen for a failure and the current space. A status of the space comes before the space's kind.
ErrorContent errorContent(const state::LoadFailure& reason,
                          const state::DesktopMenuBarController::CurrentApplication& space);
// The text key naming a screen, shown by a screen not built yet.
QString screenNameKey(MainContent content);

}  // namespace tessary
