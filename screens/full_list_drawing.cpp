// Drawing the menu's full-screen lists (the shop's skins, statistics, achievements): their
// page goes into the list surface, which is then shown at the list area, with the scroll bar
// beside it.
#include "runtime/world.h"
#include "screens/menu.h"

namespace screens {

bool Menu::beginListSurface() {
    rt::Graphics& g = world().graphics();
    const ListGeometry& lg = listGeometry;
    if (lg.areaWidth <= 0 || lg.areaHeight <= 0) return false;
    // the platform may have lost it since the last frame
    if (area_surface == rt::kNoSurface || !g.surfaceExists(area_surface))
        area_surface = g.createSurface(static_cast<int>(lg.areaWidth), static_cast<int>(lg.areaHeight));
    if (area_surface == rt::kNoSurface) return false;
    g.setTarget(area_surface);
    g.clear(rt::Color::black(), 0);
    g.setTextAlign(rt::HAlign::Center, rt::VAlign::Middle);
    return true;
}

void Menu::endListSurface() {
    rt::Graphics& g = world().graphics();
    g.setTextAlign(rt::HAlign::Center, rt::VAlign::Middle);
    g.setTarget(rt::kNoSurface);
    g.drawSurface(area_surface, listGeometry.areaX, listGeometry.areaY);
}

void Menu::drawListScrollBar(const char* track) {
    rt::Graphics& g = world().graphics();
    const ListGeometry& lg = listGeometry;
    g.drawSprite(g.sprite(track), 0, lg.thumbX, lg.trackY);
    g.drawSprite(g.sprite("spr_lang3"), 0, lg.thumbX,
                 thumbY(list.offset, lg.scrollScale, lg.areaY, lg.areaHeight, lg.thumbOffset, lg.thumbTravel));
}

}  // namespace screens
