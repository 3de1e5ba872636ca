/*
 * Turns the view's edges and a row count into the numbers a scrolled list needs: its area, the
 * offsets at which it springs back and rests, and the run of its scroll-bar thumb. The bounds feed
 * the drag and motion routines, the scale and the thumb values fit thumbY. Offsets fall below 0 as
 * a list scrolls down, so more rows mean lower far bounds. Nothing is kept between calls, so a
 * changed view needs a new call.
 */
#include "screens/list_geometry.h"

namespace screens {

namespace {

// Lists scroll from 0 at the top; their near end neither damps nor rests anywhere else.
ScrollBounds listBounds(double farBound, double farRest) { return {0, 0, 0, farBound, farRest}; }

ListGeometry fullScreen(const ViewFrame& v, double left, double topOffset, int rows) {
    ListGeometry g;
    g.rows = rows;
    g.areaX = left;
    g.areaY = v.top + topOffset + v.extraHeight;
    g.areaWidth = v.width;
    g.areaHeight = v.height - topOffset;
    return g;
}

}  // namespace

ScrollBounds cardRowBounds(const ViewFrame& v, int cards) {
    // A 1280 px wide view with 8 cards gives 1280 - 40 - 2600 = -1360.
    const double far = v.width - 40 - 325.0 * cards;
    return {v.left + 40, v.left, v.left, far, far};
}

ListGeometry shopSkinsList(const ViewFrame& v, double left) {
    ListGeometry g = fullScreen(v, left, 220, 5);
    const double h = v.height, n = g.rows;
    // In a 720 px high view the bound is -150 and the rest -180, so an overshoot of up to 30 px
    // leaves the spring-back no gap to close.
    g.bounds = listBounds(h - 220 - 130 * n, h - 250 - 130 * n);
    g.scrollScale = 130 * n - g.areaHeight;
    g.thumbX = v.right() - 57;
    g.trackY = v.cy + 111;
    g.thumbOffset = 53;
    g.thumbTravel = 396;
    return g;
}

ListGeometry statisticsList(const ViewFrame& v) {
    ListGeometry g = fullScreen(v, v.left + v.extraWidth, 140, 11);
    const double h = v.height, n = g.rows;
    g.bounds = listBounds(h - 140 - 130 * n, h - 150 - 130 * n);
    // At a height of 720 this is 2200 - 580 - 440 = 1180. The far rest of -860 then puts the thumb
    // at 0.73 of 580, about 423, which thumbY limits to the travel of 419.
    g.scrollScale = 200 * n - g.areaHeight - 440;
    g.thumbX = v.right() - 57;
    g.trackY = v.cy + 82;
    g.thumbOffset = 93;
    g.thumbTravel = 419;
    return g;
}

ListGeometry achievementsList(const ViewFrame& v, int tab) {
    const int rows = tab == 0 ? 42 : tab == 1 ? 18 : 6;
    ListGeometry g = fullScreen(v, v.left + v.extraWidth, 220, rows);
    const double h = v.height, n = g.rows;
    g.bounds = listBounds(h - 220 - 200 * n, h - 250 - 200 * n);
    g.scrollScale = 200 * n - g.areaHeight + (tab == 2 ? 35 : 48) * n;
    g.thumbX = v.right() - 57;
    g.trackY = v.cy + 111;
    g.thumbOffset = 53;
    g.thumbTravel = 396;
    return g;
}

ListGeometry popupList(const ViewFrame& v, PopupListKind kind) {
    ListGeometry g;
    g.rows = kind == PopupListKind::Settings ? 5 : 12;
    g.areaX = v.cx - 339;
    g.areaY = v.cy - 125;
    g.areaWidth = 678;
    g.areaHeight = 314;
    const double n = g.rows;
    g.bounds = listBounds(314 - 96 * n, 304 - 96 * n);
    g.scrollScale = 96 * n - g.areaHeight + (kind == PopupListKind::Settings ? 9 : 9.5) * n;
    g.thumbX = v.cx + 375;
    g.trackY = v.cy + 32;
    g.thumbOffset = 26;
    g.thumbTravel = 262;
    return g;
}

}  // namespace screens
