#pragma once

#include "ui/desktop/space/DesktopSpaceView.h"

namespace tessary {

// The view of an open Draevo space: its navigation column over the window's Draevo vault model, and the
// space's main area. A vault locked by its own password opens once the password form accepted it.
class DesktopDraevoView : public DesktopSpaceView {
    Q_OBJECT
public:
    explicit DesktopDraevoView(state::WindowContext& context, QWidget* parent = nullptr);

    static NavigationInputs inputs(state::WindowContext& context);
    static DesktopVaultTitleTile::Inputs tileInputs(state::WindowContext& context);
    // The id of the space on screen, which keys its tabs.
    static QString spaceId(state::WindowContext& context);
};

}  // namespace tessary
