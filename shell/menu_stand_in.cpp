/*
 * Draws a plain title screen with the egg counter and the version line, placing everything from
 * the view's origin and size so that it follows the visible edges at any aspect.
 */
#include "shell/menu_stand_in.h"

#include <string>

#include "runtime/world.h"
#include "shell/always_on.h"
#include "shell/globals.h"
#include "shell/xlt.h"

namespace game {

void MenuStandIn::onDraw() {
    rt::Graphics& g = world().graphics();
    const rt::Display& d = world().display();
    const double W = d.viewWidth(), H = d.viewHeight(), X0 = d.viewX(), Y0 = d.viewY();
    g.clear(rt::Color::rgb(63, 94, 73));
    g.setTextAlign(rt::HAlign::Center, rt::VAlign::Middle);
    g.drawText(X0 + W / 2, Y0 + H / 2 - 60, "Quillop", rt::Color::white(), 1, 1.6, 1.6);
    // the bottom bar's egg counter, where the menu's egg flights land
    const AlwaysOn* on = AlwaysOn::find(world());
    const rt::SpriteId egg = g.sprite("spr_comp6");
    if (egg != rt::kNoSprite) g.drawSprite(egg, 0, X0 + W - 315, Y0 + H - 70, 1.4, 1.4);
    g.setTextAlign(rt::HAlign::Left, rt::VAlign::Middle);
    // Left alignment keeps the number's start fixed beside the egg as it gains digits. Without an
    // AlwaysOn instance the count shows as 0.
    g.drawText(X0 + W - 290, Y0 + H - 70, std::to_string(on ? on->totalEggs : 0), rt::Color::white(), 1, 0.8, 0.8);
    g.drawText(X0 + 30, Y0 + H - 30, xlt("men1").value_or("") + " " + globals().version, rt::Color::white(), 0.8,
               0.5, 0.5);
    // Centre is the alignment that start-up sets, so it is put back for whatever draws next.
    g.setTextAlign(rt::HAlign::Center, rt::VAlign::Middle);
}

}  // namespace game
