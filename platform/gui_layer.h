#pragma once
#include "runtime/graphics.h"
#include "runtime/instance.h"
#include "runtime/world.h"

namespace platform {

// The screen-space layer that the services' own screens draw on, and the pointer in it.
struct GuiPoint {
    double x = 0, y = 0;
};

double guiWidth(const rt::World& w);
double guiHeight(const rt::World& w);
GuiPoint toGui(const rt::World& w, const rt::PointerEvent& p);

// True when the world can draw (test worlds may have no graphics).
inline bool canDraw(const rt::World& w) { return w.services().graphics != nullptr; }

// Sets the text style for a service screen and puts the game's default (font 0 aside,
// centred both ways) back when it goes out of scope.
class ServiceTextStyle {
public:
    explicit ServiceTextStyle(rt::Graphics& g, int font = 0);
    ~ServiceTextStyle();
    ServiceTextStyle(const ServiceTextStyle&) = delete;
    ServiceTextStyle& operator=(const ServiceTextStyle&) = delete;

private:
    rt::Graphics& g_;
    int font_;
};

// The services draw above everything the game draws.
constexpr int kServiceScreenDepth = -1000000;

}  // namespace platform
