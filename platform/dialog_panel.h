#pragma once
#include "runtime/graphics.h"
#include "runtime/world.h"

// The panel the in-game dialogs open in: the game dimmed behind a rounded panel 600 wide,
// centred on the screen layer, with the dialog's key hint along its foot.

namespace platform {

// Text on the panel wraps at this width.
constexpr double kDialogTextWidth = 560;

struct DialogCentre {
    double x = 0, y = 0;
};

// Draws the dimmed game and the panel, reaching `halfHeight` above and below the centre,
// with `keyHint` near its foot; the centre, for what the dialog draws on the panel.
DialogCentre drawDialogPanel(rt::World& w, rt::Graphics& g, double halfHeight, const char* keyHint);

}  // namespace platform
