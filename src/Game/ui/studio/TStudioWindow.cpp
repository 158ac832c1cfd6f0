/*
 * Adds the veil before the panel, so that the panel is drawn above it, and leaves the window
 * hidden.
 */
#include "Game/ui/studio/TStudioWindow.h"

#include "Game/utils/ui/Layout.h"

namespace game {
namespace {

TPanel& addPanelOverVeil(Sprite& window) {
    window.add<TVeil>();
    return window.add<TPanel>();
}

}  // namespace

TStudioWindow::TStudioWindow(const Placement& placement) : panel(addPanelOverVeil(*this)) {
    // The frame comes first because keepCentred centres the panel at once.
    panel.setFrame(placement.frame);
    keepCentred(panel, placement.shift);
    hide();
}

}  // namespace game
