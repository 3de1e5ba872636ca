#pragma once
#include <array>
#include <functional>

#include "runtime/graphics.h"

namespace rt {
class Display;
class Instance;
}  // namespace rt

namespace game {

// Fits a design view to the window: the requested height (or width, or both) is kept and
// the view widens to the screen's aspect. The runtime has one view, so every view number
// measures the display's view; the numbers still keep their own drawing state.

constexpr int kViews = 8;

enum class HostOs { Desktop, Android, Ios, WindowsPhone };

// State of the view-drawing helper, per view.
struct ViewDrawState {
    rt::SurfaceId view_surf = rt::kNoSurface;
    int surfWidth = 0, surfHeight = 0;   // the size view_surf was made with
    double view_xscale = 1, view_yscale = 1;
    double view_xoffset = 0, view_yoffset = 0;
    bool drawnByHelper = false;           // no longer drawn the normal way
};

// A background layer as the background helper leaves it, for whoever draws layers.
struct BackgroundLayer {
    rt::SpriteId image = rt::kNoSprite;
    bool foreground = false;
    bool htiled = false, vtiled = false;
    bool visible = false;
    double x = 0, y = 0;
    double xscale = 1, yscale = 1;
};

struct DisplayScaling {
    int display_view = 0;
    double display_wres = 1, display_hres = 1;
    double display_xscale = 1, display_yscale = 1;
    double display_xprevscale = -1, display_yprevscale = -1;
    double display_zoom = 1;
    int display_scale_time = 2;
    double display_dpi = 0;
    double display_dpi_os = 0;
    double display_dpi_current = 0;
    std::array<ViewDrawState, kViews> views{};
    std::array<BackgroundLayer, kViews> backgrounds{};
};

// The run's state of the module (run().displayScaling).
DisplayScaling& displayScaling();

// Creates the module state for a view (limited to 0 to 7). `os` picks the standard density.
void edgeds_init_scale(const rt::Display& display, int view, HostOs os = HostOs::Desktop);

// The fitting routines: density mode, density, requested width and height, zoom. Each
// applies only when the scales or the zoom change (the first call always does).
void edgeds_set_height(rt::Display& display, int densityMode, double density, double width, double height,
                       double zoom);
void edgeds_set_scale(rt::Display& display, int densityMode, double density, double width, double height,
                      double zoom);
void edgeds_set_width(rt::Display& display, int densityMode, double density, double width, double height,
                      double zoom);
void edgeds_set_screenres(rt::Display& display, int densityMode, double density, double width, double height,
                          double zoom);

// The game's view: 720 high and at least 1280 wide (start-up and leaving the editor).
void fitGameView(rt::Display& display);

// The uniform scale of an image of imageWidth x imageHeight at (x, y) in the view by a fit
// mode: 0 cover, 1 width fills, 2 height fills, 3 shrink to stay inside from (x, y),
// 4 or more the mean display scale. `spriteRules`: mode 3's height factor multiplies the
// width factor instead of replacing it.
double edgeds_fit_scale(const rt::Display& display, int fitMode, double imageWidth, double imageHeight, double x,
                        double y, bool spriteRules);

// Background helper: puts an image into a background layer and rescales it while a fit is
// recent.
void edgeds_draw_background(const rt::Display& display, const rt::Graphics& graphics, rt::SpriteId image, double x,
                            double y, int layer, bool foreground, bool tiled, int fitMode);

// Sprite helper: draws a sprite frame scaled by the fit mode; with apply 0 the instance
// also takes that sprite and scale.
void edgeds_draw_sprite(const rt::Display& display, rt::Graphics& graphics, rt::Instance* self, rt::SpriteId sprite,
                        int frame, double x, double y, double angle, rt::Color colour, double alpha, int fitMode,
                        int apply);

// View helper: draws a view's picture through its own surface, centred and enlarged to the
// display view for scales from 0 to below 1. `copyView` copies the view's region of the
// game's drawing surface into a surface. The runtime's surfaces draw without turning or
// tint, so angle and colour reach the picture only through `drawSurface` when given.
using ViewCopy = std::function<void(rt::SurfaceId target, double left, double top, double width, double height)>;
using SurfaceDraw = std::function<void(rt::SurfaceId surface, double x, double y, double xscale, double yscale,
                                       double angle, rt::Color colour, double alpha)>;
void edgeds_draw_view(const rt::Display& display, rt::Graphics& graphics, int view, double x, double y,
                      double angle, rt::Color colour, double alpha, double scale, const ViewCopy& copyView,
                      const SurfaceDraw& drawSurface = {});

}  // namespace game
