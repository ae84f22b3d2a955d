#pragma once

#include "ui/desktop/space/DesktopSpaceView.h"

namespace tessary {

// The view of an open Kestrin space: its navigation column over the window's vault and user models, and the
// space's main area. Opening a vault makes it the selector's and the current vault.
class DesktopBusinessView : public DesktopSpaceView {
    Q_OBJECT
public:
    explicit DesktopBusinessView(state::WindowContext& context, QWidget* parent = nullptr);

    static NavigationInputs inputs(state::WindowContext& context);
    static DesktopVaultTitleTile::Inputs tileInputs(state::WindowContext& context);
    // The id of the space on screen, which keys its tabs.
    static QString spaceId(state::WindowContext& context);
};

}  // namespace tessary
