/*
 * Shows one palette entry and answers presses on it. The entry holds no sprites of its own choice
 * beyond a name: refresh reads the editor's current look, so it has to run again whenever that
 * look changes. A left press goes through paletteTake to the hand, a right press through the
 * Creator, which refreshes the palette.
 */
#include "editor/entities/palette_entry.h"

#include "editor/entities/creator.h"
#include "runtime/world.h"
#include "save/save_keys.h"
#include "shell/save_info.h"

namespace editor::entities {

namespace {
constexpr rt::Color grey = rt::Color::rgb(128, 128, 128);
}

// Found by id at each use, so nothing is kept that could dangle; callers test for null.
Creator* ItemCreator::creator() const { return world().find<Creator>(creator_); }

void ItemCreator::onCreate() {
    groups = rt::kGroupLevelPiece;
    depth = 120;   // over the devices, under the editor's hand
    // the rows stand 37 and 35 px apart: boxes of 35 keep them from overlapping
    maskW = 36;
    maskH = 35;
    // The frame is chosen by the entry, so it must not advance by itself.
    imageSpeed = 0;
    x = entry_.x;
    // Entries are placed up from the view's bottom edge, while y grows downwards.
    y = viewHeight - entry_.aboveBottom;
    refresh();
}

void ItemCreator::refresh() {
    const Creator* c = creator();
    if (!c) return;
    const board::entities::BoardLook& look = c->look;
    switch (entry_.look) {
    case PaletteLook::Named: sprite = world().graphics().sprite(entry_.sprite); break;
    case PaletteLook::Wall: sprite = look.wall; break;
    case PaletteLook::Corner: sprite = look.corner; break;
    case PaletteLook::Head: sprite = look.head; break;
    case PaletteLook::Tail: sprite = look.tail1; break;
    case PaletteLook::Body: sprite = look.body1; break;
    case PaletteLook::Bend: sprite = look.curved1; break;
    }
    imageIndex = entry_.frame;
    imageAngle = entry_.angle;
    imageBlend = entry_.grey ? grey : rt::Color::white();
}

void ItemCreator::onPointerPressed(const rt::PointerEvent& e) {
    Creator* c = creator();
    if (!c || !c->editing()) return;
    board::Board& b = c->board();
    if (e.button == 0) {
        const int item = paletteTake(b, entry_.item);
        // Zero means the item was refused; the hand keeps what it held.
        if (item == 0) return;
        c->boardGlobals().mouse = item;
        b.touch = 0;
        b.mySpeed = 0;
    } else if (e.button == 1) {
        if (isSnakeEntry(entry_.item)) {
            // the map in memory only: the next save elsewhere writes it
            auto& save = game::saveInfo();
            // The order matters: the skin is stored, then the snake's sprites are set up, and
            // refreshPalette comes last so that the entries pick up the new sprites.
            save.set(save::kSnakeSkin, rt::Value(toggledSkin(save.num(save::kSnakeSkin))));
            c->spriteSetupSnake();
        }
        c->refreshPalette();
    }
}

void ItemCreator::onDraw() {
    // The picture goes first, or it would cover the digit.
    drawSelf();
    if (entry_.item != board::cellBreakBlock) return;
    rt::Graphics& g = world().graphics();
    g.setFont(fontSlot);
    g.setTextAlign(rt::HAlign::Left, rt::VAlign::Middle);
    g.drawText(x, y, "5", rt::Color::black(), 1, 0.5, 0.5);
}

}  // namespace editor::entities
