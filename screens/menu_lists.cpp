// The full-screen lists of the menu (the shop's skins, statistics, achievements): their list
// area and surface and their drag routine `scrolling2`.
#include "runtime/world.h"
#include "screens/menu.h"

namespace screens {

void Menu::openFullList(const ListGeometry& g) {
    closeFullList();
    listGeometry = g;
    list = ScrollState{};
    area_surface = world().graphics().createSurface(static_cast<int>(g.areaWidth), static_cast<int>(g.areaHeight));
}

void Menu::closeFullList() {
    if (area_surface != rt::kNoSurface) world().graphics().freeSurface(area_surface);
    area_surface = rt::kNoSurface;
}

DragOutcome Menu::scrolling2(const PointerFrame& p) {
    DragInput in;
    in.pressed = p.pressed;
    in.released = p.released;
    in.down = p.down;
    in.along = p.y;
    in.inStartArea = Rect{viewLeft(), viewTop() + 225, viewRight(), viewBottom()}.contains(p.x, p.y);
    const DragOutcome out = dragFrame(list, fullListFeel(), listGeometry.bounds, in);
    if (out.arm != ScrollMotion::None) arm(kListTimers.timerOf(out.arm), 1);
    return out;
}

}  // namespace screens
