#pragma once
#include "screens/list_scroll.h"

namespace screens {

// Where a scrolled list lies on screen, how far it scrolls and where its scroll-bar thumb runs.
struct ListGeometry {
    int rows = 0;                 // `scrollNum2`
    double areaX = 0, areaY = 0;  // `area_x`, `area_y`
    double areaWidth = 0, areaHeight = 0;
    ScrollBounds bounds;
    double scrollScale = 1;       // `scroll_scale`
    // the thumb: drawn at x thumbX; its track at (thumbX, trackY)
    double thumbX = 0, trackY = 0;
    double thumbOffset = 0, thumbTravel = 0;
};

// The view as the lists see it: its edges and the screen entity's centre.
struct ViewFrame {
    double left = 0, top = 0, width = 1280, height = 720;
    double cx = 640, cy = 360;
    double extraWidth = 0, extraHeight = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

// The card row of the episode select: its bounds for `scrollNum` cards.
ScrollBounds cardRowBounds(const ViewFrame& v, int cards);

// The full-screen lists. `left` is the shop list's left edge (view left, or view left plus
// `extraWidth`, by the shop's opener).
ListGeometry shopSkinsList(const ViewFrame& v, double left);
ListGeometry statisticsList(const ViewFrame& v);
ListGeometry achievementsList(const ViewFrame& v, int tab);   // tabs 0, 1, 2: 42, 18, 6 rows

// The popup lists (settings and languages, in the menu and in the level screen).
enum class PopupListKind { Settings, Languages };
ListGeometry popupList(const ViewFrame& v, PopupListKind kind);

}  // namespace screens
