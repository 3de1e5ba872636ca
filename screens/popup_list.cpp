/*
 * Runs the scrolling row list used by the settings and language popups, from opening to press
 * handling and drawing. `open` fixes the geometry and creates the surface that the other methods
 * rely on, and `close` frees it. The scroll offset is shared: scrollSub and scrollTimer move it,
 * while bandLine and drawRows both add it, so press bands follow the drawn rows. rowsInput arms
 * and releases rows through `rowPressed`, which also picks the row's sprite frame, and a starting
 * drag clears it. The class only reports which row was released; acting on it is left to the
 * caller.
 */
#include "screens/popup_list.h"

#include <cmath>

#include "save/save_keys.h"
#include "screens/menu_colors.h"
#include "screens/text_boxes.h"
#include "screens/ui_text.h"
#include "shell/globals.h"
#include "shell/languages.h"
#include "shell/online_play.h"
#include "shell/save_info.h"

namespace screens {

PopupHostStyle popupHostStyle(ListHost host) {
    if (host == ListHost::Level) return {-189, 38, false, 50, "CONFIG GAMEPLAY SELECT", "LANGUAGE GAMEPLAY"};
    return {-192, 40, true, 0, "CONFIG SELECT", "LANGUAGE"};
}

SettingsRowState currentSettingsRows() {
    SettingsRowState s;
    s.signedIn = game::onlineSignedIn();
    // Only a stored 1 counts as on; any other number shows the row as off.
    s.musicOn = game::saveInfo().num(save::kMusic) == 1;
    s.soundOn = game::saveInfo().num(save::kSound) == 1;
    s.release = game::globals().release;
    s.languageCode = game::saveInfo().text(save::kLanguage);
    return s;
}

void PopupList::open(PopupListKind kind, ListHost host, const ViewFrame& view, rt::Graphics& g) {
    // Opening again without a close in between would otherwise lose the old surface's id and leak
    // it.
    if (surface_ != rt::kNoSurface) g.freeSurface(surface_);
    open_ = true;
    kind_ = kind;
    host_ = host;
    view_ = view;
    // The geometry has to come before the surface, which takes its size from it.
    geometry_ = popupList(view, kind);
    surface_ = g.createSurface(static_cast<int>(geometry_.areaWidth), static_cast<int>(geometry_.areaHeight));
    scroll = ScrollState{};
    rowPressed.fill(0);
    closeButton = Button(Rect{view.cx - 431, view.cy - 248, view.cx - 331, view.cy - 148});
}

void PopupList::close(rt::Graphics& g) {
    if (surface_ != rt::kNoSurface) g.freeSurface(surface_);
    // Forgetting the id makes a second close harmless, since nothing is left to free.
    surface_ = rt::kNoSurface;
    open_ = false;
    rowPressed.fill(0);
}

// The line is in screen coordinates, unlike the local ones in drawRows. Settings row 2 with an
// offset of -100 lies at areaY + 38 + 192 - 100, which is areaY + 130.
double PopupList::bandLine(int row) const {
    const double c = kind_ == PopupListKind::Languages ? popupHostStyle(host_).languageBand : kSettingsBand;
    return geometry_.areaY + c + kPitch * row + scroll.offset;
}

bool PopupList::inListWindow(double x, double y) const {
    return Rect{view_.cx - 340, view_.cy - 150, view_.cx + 340, view_.cy + 190}.contains(x, y);
}

int PopupList::rowAt(double x, double y) const {
    if (x < view_.cx - 339 || x > view_.cx + 339) return -1;
    for (int i = 0; i < rows(); ++i)
        if (std::abs(y - bandLine(i)) <= 40) return i;
    return -1;
}

// A row acts only if it was armed by a press and the release falls in its own band, measured at
// the current scroll offset. Releasing elsewhere still disarms it and sets `armedReleased`, but
// leaves `row` at -1.
PopupList::RowRelease PopupList::rowsInput(const PointerFrame& p) {
    RowRelease out;
    if (p.pressed && inListWindow(p.x, p.y)) {
        const int row = rowAt(p.x, p.y);
        if (row >= 0) rowPressed[static_cast<std::size_t>(row)] = 1;
    }
    if (p.released) {
        for (int i = 0; i < rows(); ++i) {
            int& flag = rowPressed[static_cast<std::size_t>(i)];
            if (!flag) continue;
            flag = 0;
            out.armedReleased = true;
            // The first match wins, so at most one row acts per release.
            if (out.row < 0 && std::abs(p.y - bandLine(i)) <= 40 && p.x >= view_.cx - 339 && p.x <= view_.cx + 339)
                out.row = i;
        }
    }
    return out;
}

void PopupList::releaseRows() { rowPressed.fill(0); }

DragOutcome PopupList::scrollSub(const PointerFrame& p, bool levelRunning) {
    // The shift follows `levelRunning`, not `host_`: in a running level the start area spans cy -
    // 150 to cy + 270 instead of cy - 200 to cy + 220.
    const double shift = levelRunning ? popupHostStyle(ListHost::Level).startAreaShift : 0;
    DragInput in;
    in.pressed = p.pressed;
    in.released = p.released;
    in.down = p.down;
    in.along = p.y;
    in.inStartArea = Rect{view_.cx - 360, view_.cy - 200 + shift, view_.cx + 360, view_.cy + 220 + shift}.contains(p.x, p.y);
    const DragOutcome out = dragFrame(scroll, popupListFeel(), geometry_.bounds, in);
    // Without this, the release that ends a drag could trigger the row where the drag began.
    if (out.started) releaseRows();
    return out;
}

ScrollMotion PopupList::scrollTimer(int index) {
    return motionFrame(kListTimers.motionOf(index), scroll, popupListFeel(), geometry_.bounds);
}

bool PopupList::outsidePanel(double x, double y) const {
    return !Rect{view_.cx - 450, view_.cy - 260, view_.cx + 450, view_.cy + 260}.contains(x, y);
}

void PopupList::drawPanel(rt::Graphics& g, const std::string& title, double titleY, int closeFrame) const {
    const double cx = view_.cx, cy = view_.cy;
    g.drawSprite(g.sprite("spr_comp4"), 0, cx + 9, cy + 9);
    g.drawSprite(g.sprite("spr_comp0"), 0, cx, cy);
    g.setFont(game::globals().fontBig);
    g.setTextAlign(rt::HAlign::Center, rt::VAlign::Middle);
    rt::drawTextInBox(g, box::panelTitle, cx, titleY, title, colors::kPanelTitle);
    const char* close = host_ == ListHost::Menu ? "spr_set1" : "spr_lang1";
    g.drawSprite(g.sprite(close), closeFrame, cx - 381, cy - 198);
}

void PopupList::draw(rt::Graphics& g, int closeFrame, const SettingsRowState& rows, int lang) {
    const std::string title = tx(kind_ == PopupListKind::Settings ? "set" : "lang");
    drawPanel(g, title, view_.cy + popupHostStyle(host_).titleDy, closeFrame);
    // The surface can be gone by the time of drawing, so it is made again at the same size before
    // use.
    if (surface_ == rt::kNoSurface || !g.surfaceExists(surface_))
        surface_ = g.createSurface(static_cast<int>(geometry_.areaWidth), static_cast<int>(geometry_.areaHeight));
    g.setTarget(surface_);
    // Clearing to zero alpha removes the previous frame's rows and lets the panel show between the
    // new ones.
    g.clear(rt::Color::black(), 0);
    drawRows(g, rows, lang);
    // The target must be back on the screen before the surface itself is drawn.
    g.setTarget(rt::kNoSurface);
    g.drawSurface(surface_, geometry_.areaX, geometry_.areaY);
    // the scroll bar
    g.drawSprite(g.sprite("spr_lang2"), 0, geometry_.thumbX, geometry_.trackY);
    g.drawSprite(g.sprite("spr_lang3"), 0, geometry_.thumbX,
                 thumbY(scroll.offset, geometry_.scrollScale, geometry_.areaY, geometry_.areaHeight,
                        geometry_.thumbOffset, geometry_.thumbTravel));
}

std::string settingsRowText(int row, const SettingsRowState& st) {
    switch (row) {
        case 0: return tx(st.signedIn ? "set7" : "set6");
        case 1: return tx("set1") + ": " + tx(st.musicOn ? "on" : "off");
        case 2: return tx("set2") + ": " + tx(st.soundOn ? "on" : "off");
        case 3: return tx("set3");
        case 4: return tx("set4");
        // A row outside 0 to 4 gets an empty text.
        default: return {};
    }
}

void PopupList::drawRows(rt::Graphics& g, const SettingsRowState& st, int lang) {
    const rt::SpriteId rowBg = g.sprite("spr_lang0");
    const int font = game::globals().fontBig;
    g.setTextAlign(rt::HAlign::Center, rt::VAlign::Middle);
    for (int i = 0; i < rows(); ++i) {
        // Here y is local to the surface, so areaY is not added; it comes in when the surface is
        // drawn.
        const double y = 40 + kPitch * i + scroll.offset;
        if (y < -60 || y > geometry_.areaHeight + 60) continue;
        g.drawSprite(rowBg, rowPressed[static_cast<std::size_t>(i)], 339, y);
        if (kind_ == PopupListKind::Languages) {
            g.drawSprite(g.sprite("spr_flags"), i, 55, y);
            if (i == lang) g.drawSprite(g.sprite("spr_shop11"), 0, 625, y);
            // every name in its own script
            g.setFont(game::languageTable()[static_cast<std::size_t>(i)].fontSlot);
            rt::drawTextInBox(g, box::languageRow, 339, y, tx("lang" + std::to_string(i)), colors::kRowText);
            // The language's own font was needed for one name only; the big font is put back for
            // what follows.
            g.setFont(font);
            continue;
        }
        // sign-in, music off and on, sound off and on, credits, privacy policy
        int icon = 0;
        if (i == 1) icon = st.musicOn ? 2 : 1;
        if (i == 2) icon = st.soundOn ? 4 : 3;
        // Music and sound take two icon frames each, which moves the later rows on by two: row 3
        // uses frame 5 and row 4 frame 6.
        if (i >= 3) icon = i + 2;
        if (i == 0 && popupHostStyle(host_).serviceIconByRelease && st.release == 2)
            g.drawSprite(g.sprite("spr_set2"), 0, 56, y);
        else
            g.drawSprite(g.sprite("spr_set0"), icon, 56, y);
        rt::drawTextInBox(g, box::settingsRow, 339, y, settingsRowText(i, st), colors::kRowText);
    }
}

// The lines go straight to the current target without the list's surface, so this page ignores the
// scroll offset.
void PopupList::drawCredits(rt::Graphics& g, int closeFrame) const {
    const double cx = view_.cx, cy = view_.cy;
    // the page's title stands on the panel's title line, like the lists' titles
    drawPanel(g, tx("set3"), cy + popupHostStyle(host_).titleDy, closeFrame);
    // Offsets from the centre form two pairs: 40 px within a pair, 70 px between them.
    const double lines[] = {-70, -30, 40, 80};
    for (int i = 0; i < 4; ++i)
        rt::drawTextInBox(g, box::creditLine, cx, cy + lines[i], tx("cred" + std::to_string(i)), colors::kRowText);
}

}  // namespace screens
