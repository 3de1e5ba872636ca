/*
 * Paints one frame of the editor from back to front: the board, the item in the hand, the link
 * marker, the panel and the help texts. The passes reach the board, the link globals and the
 * editor state through the Creator, and cell codes turn into sprites by way of small Picture
 * records. Two results are kept in the state while drawing: drawBoard stores the bend count that
 * drawPanel prints, and drawHand has followPointer settle the drop target before reading it. The
 * panel must therefore come after the board, or it would print the zero that drawEditor sets
 * first.
 */
#include "editor/entities/editor_drawing.h"

#include <string>

#include "board/board_globals.h"
#include "board/cell_codes.h"
#include "board/cell_pictures.h"
#include "board/device_editing.h"
#include "board/entities/board_drawing.h"
#include "board/records.h"
#include "editor/editor_files.h"
#include "editor/editor_geometry.h"
#include "editor/entities/creator.h"
#include "editor/pointer_editing.h"
#include "runtime/world.h"
#include "platform/text_files.h"
#include "shell/services.h"

namespace editor::entities {

using namespace board;

namespace {

constexpr double textScale = 0.5;
constexpr rt::Color textColour = rt::Color::white();
constexpr double handAlpha = 0.6;

// What handPicture gives to drawPicture. The default holds kNoSprite, so a code without a picture
// needs no flag of its own: drawPicture returns at once.
struct Picture {
    rt::SpriteId sprite = rt::kNoSprite;
    int frame = 0;
    double angle = 0;
    bool mirror = false;
};

// The corner comes from the look passed in, while the burn marks are looked up by name. None ends
// in kNoSprite, which the callers test before they draw.
rt::SpriteId decorationSprite(const rt::Graphics& g, DecorationSprite s, const board::entities::BoardLook& look) {
    switch (s) {
    case DecorationSprite::Corner: return look.corner;
    case DecorationSprite::BurnStart: return g.sprite("spr_laserBurnStart");
    case DecorationSprite::BurnMiddle: return g.sprite("spr_laserBurnMiddle");
    case DecorationSprite::BurnEnd: return g.sprite("spr_laserBurnEnd");
    case DecorationSprite::None: break;
    }
    return rt::kNoSprite;
}

// The item in the hand as the pointer carries it; nothing for codes that have no picture
// there (a lifted beam piece, an open exit).
Picture handPicture(const rt::Graphics& g, int h, const board::entities::BoardLook& look, int myDirection) {
    auto named = [&g](const char* name, int frame = 0, double angle = 0) { return Picture{g.sprite(name), frame, angle}; };
    // The heading doubles as the frame number: heading 2 shows frame 2 of the head.
    if (h == cellHead) return {look.head, myDirection};
    if ((h >= 70 && h <= 101) || (h >= cellWall && h <= cellWallRound4)) {
        CellAnimation a;
        // Other animation values keep their defaults. The body counter is the editor's imageNum,
        // the same one drawBoard uses, so a carried piece moves in step with the placed ones.
        a.bodyImgNum = look.imageNum;
        const CellPicture p = cellPicture(h, a);
        return {board::entities::cellSprite(g, p.sprite, look), p.frame, p.angle, p.mirror};
    }
    if (h >= 400) {
        const DecorationPicture p = decorationPicture(h);
        return {decorationSprite(g, p.sprite, look), p.frame, p.angle};
    }
    // Four codes in a row share one sprite and differ by a quarter turn: cellOneWayUp gives 0, the
    // next code -90, the last -270. The laser heads below work the same way.
    if (isArrow(h)) return named("spr_oneWay", 0, -90.0 * (h - cellOneWayUp));
    if (h >= cellLaserHeadUp && h <= cellLaserHeadLeft) return named("spr_laserHead", 0, -90.0 * (h - cellLaserHeadUp));
    // Five consecutive codes share this sprite, so the hand looks alike for all of them.
    if (h >= cellBreakBlock && h <= cellBreakBlock + 4) return named("spr_breakBlock");
    switch (h) {
    case cellFood: return named("spr_apple");
    case cellFoodBig: return named("spr_egg");
    case cellBlock: return named("spr_block");
    case cellEgg: return named("spr_collectible");
    case cellHole: return named("spr_portal0");
    case cellDoorMoveOpen: return named("spr_doorMove", 9);
    case cellDoorMoveClosed: return named("spr_doorMove", 0);
    case cellRegularDoorOpen: return named("spr_regularDoor", 1);
    case cellRegularDoorClosed: return named("spr_regularDoor", 0);
    case cellReverser: return named("spr_reverse");
    case cellBlade: return named("spr_blade");
    case cellBladeBloody: return named("spr_blade2");
    case itemSwitch: return named("spr_switch");
    case itemSwitchHold: return named("spr_switch2");
    case itemSwitchExit: return named("spr_switch3");
    case cellExitClosed: return named("spr_exit");
    default: return {};
    }
}

void drawPicture(rt::Graphics& g, const Picture& p, double x, double y, rt::Color tint, double alpha) {
    if (p.sprite == rt::kNoSprite) return;
    // Mirroring is a horizontal scale of -1, so a mirrored piece needs no second sprite.
    g.drawSprite(p.sprite, p.frame, x, y, p.mirror ? -1 : 1, 1, p.angle, tint, alpha);
}

void drawBoard(rt::Graphics& g, Creator& c) {
    const Board& b = c.board();
    // All decorations go down before any piece is drawn, so a decoration cannot cover a piece of a
    // neighbouring cell. Columns give x and rows give y: row 2, column 3 is drawn at (3 *
    // cellSize, 2 * cellSize).
    for (int r = 0; r < b.gameSizeY; ++r)
        for (int col = 0; col < b.gameSizeX; ++col) {
            const DecorationPicture p = decorationPicture(b.bgGrid.at(r, col));
            const rt::SpriteId s = decorationSprite(g, p.sprite, c.look);
            if (s != rt::kNoSprite) g.drawSprite(s, p.frame, col * cellSize, r * cellSize, 1, 1, p.angle);
        }
    // the snake's pieces take the editor's fast counter
    board::entities::BoardLook look = c.look;
    // Changed on the local copy, so the Creator's own look keeps its bodyImgNum.
    look.bodyImgNum = c.look.imageNum;
    board::entities::drawBoardCells(g, b, look);
    // Counted from the board on each frame, so code that places or removes pieces has no total to
    // keep up.
    c.state().bends = board::bendsOnBoard(b);
}

void drawHand(rt::Graphics& g, Creator& c) {
    const BoardGlobals& globals = c.boardGlobals();
    if (globals.mouse <= 0) return;
    const rt::Input& in = c.world().input();
    const double x = in.pointerX(), y = in.pointerY();
    const Board& b = c.board();
    EditorState& s = c.state();
    const Picture p = handPicture(g, globals.mouse, c.look, b.myDirection);
    constexpr rt::Color red = rt::Color::rgb(255, 0, 0);
    if (insideDropArea(b, x, y)) {
        // Must run before the next two lines, which read mouseObjX and mouseObjY. With older
        // values the item would be tested and drawn at a cell the pointer has left.
        followPointer(b, globals, s, x, y);
        // cell takes the row first, then the column. White leaves the sprite's colours as they
        // are; red shows that the cell is already taken.
        const rt::Color tint = b.cell(s.mouseObjY, s.mouseObjX) == cellEmpty ? rt::Color::white() : red;
        drawPicture(g, p, s.mouseObjX * cellSize, s.mouseObjY * cellSize, tint, handAlpha);
    } else {
        // Outside the drop area the item floats at the pointer itself, not snapped to a cell, and
        // the stored drop target stays as it was.
        drawPicture(g, p, x, y, red, handAlpha);
    }
}

// Blends channel by channel: t = 0 gives a, t = 1 gives b. The 0.5 rounds to the nearest value
// before the cast cuts the fraction: 255 towards 160 at t = 0.5 is 207.5, which becomes 208.
rt::Color mix(rt::Color a, rt::Color b, double t) {
    auto m = [t](std::uint8_t u, std::uint8_t v) { return static_cast<std::uint8_t>(u + (v - u) * t + 0.5); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

// A filled circle shading from the centre's colour to the rim's.
void shadedCircle(rt::Graphics& g, double x, double y, double radius, rt::Color centre, rt::Color rim) {
    // Runs from the largest disc to the smallest, so each one leaves a ring of the disc before it
    // showing. With radius 6 the first disc has t = 1, the pure rim colour, and the last t = 1/6,
    // close to the centre colour. The other order would leave just the rim colour.
    for (int k = static_cast<int>(radius); k >= 1; --k) g.drawCircle(x, y, k, mix(centre, rim, k / radius));
}

// A one-pixel line shading from one end's colour to the other's.
void shadedLine(rt::Graphics& g, double x1, double y1, double x2, double y2, rt::Color from, rt::Color to) {
    // Each piece has one flat colour, taken at its middle, so the first uses t = 1/48 and the last
    // t = 47/48.
    constexpr int pieces = 24;
    for (int k = 0; k < pieces; ++k) {
        const double t0 = static_cast<double>(k) / pieces, t1 = static_cast<double>(k + 1) / pieces;
        g.drawLine(x1 + (x2 - x1) * t0, y1 + (y2 - y1) * t0, x1 + (x2 - x1) * t1, y1 + (y2 - y1) * t1, 1,
                   mix(from, to, (t0 + t1) / 2));
    }
}

// Links name a device by its myID, not by its place in the list, hence the search. The pointer
// aims into the list and holds only until that list changes.
template <class T>
const T* byIdentity(const std::vector<T>& list, int id) {
    for (const T& d : list)
        if (d.myID == id) return &d;
    return nullptr;
}

// One marker at most: a pending switch link, else a laser head or a hole waiting for its
// partner; nothing when the device it names is gone.
void drawMarker(rt::Graphics& g, const Creator& c) {
    const BoardGlobals& globals = c.boardGlobals();
    const Board& b = c.board();
    const rt::Input& in = c.world().input();
    int col = 0, row = 0;
    rt::Color centre, rim;
    bool found = false;
    // Takes a null pointer on purpose: found then stays false and no marker is drawn. It is
    // generic because switches, laser heads and holes are different types that share objX and
    // objY.
    auto at = [&](const auto* d, rt::Color inner, rt::Color outer) {
        if (!d) return;
        col = d->objX;
        row = d->objY;
        centre = inner;
        rim = outer;
        found = true;
    };
    // The branch is chosen by which link is pending, not by whether its device is found. A switch
    // link to a missing switch thus draws nothing, even when a laser link is pending too.
    if (globals.link != noId)
        at(byIdentity(b.switches, globals.link), rt::Color::rgb(255, 0, 0), rt::Color::rgb(255, 160, 64));
    else if (globals.laserLink != noId)
        at(byIdentity(b.laserHeads, globals.laserLink), rt::Color::rgb(0, 128, 0), rt::Color::rgb(0, 0, 255));
    else if (globals.portalLink != noId)
        at(byIdentity(b.holes, globals.portalLink), rt::Color::rgb(255, 255, 0), rt::Color::rgb(192, 192, 192));
    if (!found) return;
    const double px = in.pointerX(), py = in.pointerY();
    const double dx = col * cellSize, dy = row * cellSize;
    shadedCircle(g, px, py, 6, centre, rim);
    shadedCircle(g, dx, dy, 6, centre, rim);
    // Starts at the device and ends at the pointer, so the inner colour marks the device's end.
    shadedLine(g, dx, dy, px, py, centre, rim);
}

void text(rt::Graphics& g, double x, double y, const std::string& t) {
    g.drawText(x, y, t, textColour, 1, textScale, textScale);
}

void drawPanel(rt::Graphics& g, const Creator& c) {
    const Board& b = c.board();
    const EditorState& s = c.state();
    // The texts are right-aligned, so this is their right edge, 5 short of the view's width.
    const double x = c.world().display().viewWidth() - 5;
    g.setTextAlign(rt::HAlign::Right, rt::VAlign::Middle);
    // One count serves two lines, the collectibles placed and the eggs to save.
    const std::string n = std::to_string(s.collectiblesPlaced);
    const struct {
        double y;
        std::string text;
    } lines[] = {
        {15, "Collectibles Placed:"},
        {30, n},
        {45, "Collectibles Collected:"},
        {60, std::to_string(b.collectiblesGot)},
        {75, "Moves: " + std::to_string(b.moves)},
        {90, std::to_string(b.gameSizeX) + " x " + std::to_string(b.gameSizeY)},
        {105, "Max Size: 34x18"},
        {125, "F1: Restart"},
        {140, "1: Board Size"},
        {155, "4: Save Level"},
        {170, "F12:Delete a Save"},
        {185, "F3: Load Game Level"},
        {200, "ESC: Clear Real"},
        {215, "Saved Games"},
        {505, b.growMode ? "Grow Mode 'ON'" : "Grow Mode 'OFF'"},
        {520, "Press 2 to Set Moves"},
        {535, "Moves to Complete: " + std::to_string(s.moveSet)},
        {550, "Eggs to Save: " + n},
        {585, "Snake Bends: " + std::to_string(s.bends)},
    };
    for (const auto& l : lines) text(g, x, l.y, l.text);
    const platform::TextFiles* files = game::services().userFiles;
    // Fills the gaps left in the table above with three blocks of rows. Slot 1 stands at 240, 330
    // and 420, and slot 5 at 300, 390 and 480, ahead of the grow mode line at 505. The key is the
    // slot plus 4, so slot 1 shows 5 and F5.
    for (int k = 1; k <= slotCount; ++k) {
        const std::string slot = std::to_string(k);
        text(g, x, 225 + 15 * k, std::to_string(4 + k) + ": Save Layout " + slot);
        text(g, x, 315 + 15 * k, "F" + std::to_string(4 + k) + ": Load Layout " + slot);
        // Asked again on each frame, so a saved or deleted slot shows without further notice. With
        // no file service the slots read as open.
        text(g, x, 405 + 15 * k, "Slot " + slot + (files && slotSaved(*files, k) ? " Saved" : " Open"));
    }
}

void drawHelp(rt::Graphics& g, const Creator& c) {
    // The lines are placed up from the bottom edge: in a view 792 high, 155 from the bottom is y =
    // 637.
    const double H = c.world().display().viewHeight();
    g.setTextAlign(rt::HAlign::Left, rt::VAlign::Middle);
    const struct {
        double x, fromBottom;
        const char* text;
    } lines[] = {
        {20, 155, "Right click switch, connect to laser, exit or door"},
        {20, 140, "Right click on laser to connect them"},
        {20, 125, "Right click on items to rotate them, if they can"},
        {500, 155, "Hold control when right cliking to delete section"},
        {500, 140, "Exit always have to be on a permanent style switch"},
        {500, 125, "Hold shift right click worm to change color"},
        {900, 135, "Right click portal to link with other portal"},
        {840, 120, "Right click skins to change skin"},
        {840, 105, "Hit F2 to toggle endless grow mode on/off"},
        {840, 90, "Hold Alt, right click wall or BG wall to cycle rounded corners"},
        {840, 75, "Hold control when clicking on walls to dplicate to other sections"},
        {840, 60, "Hold control, right click worm to change mirrored direction"},
        {840, 45, "Hold shift, right click rotate BG layer item"},
        {840, 30, "Hold shift, left click to grab BG layer item"},
        {840, 15, "Press backspace or back button to load level on real game board"},
    };
    for (const auto& l : lines) text(g, l.x, H - l.fromBottom, l.text);
}

}  // namespace

void drawEditor(Creator& c) {
    rt::Graphics& g = c.world().graphics();
    g.setFont(fontSlot);
    c.state().bends = 0;
    drawBoard(g, c);
    drawHand(g, c);
    drawMarker(g, c);
    drawPanel(g, c);
    drawHelp(g, c);
}

}  // namespace editor::entities
