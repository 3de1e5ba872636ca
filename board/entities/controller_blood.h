#pragma once
#include "runtime/instance.h"

namespace board::entities {

// `ControllerBlood`: the board's floor, a checker of tiles with burn marks where the level's
// beam lines run. Rendered once into an image of the board's size and drawn from it; the
// image is rendered again whenever the platform has dropped it.
class ControllerBlood final : public rt::Instance {
public:
    // The board of `owner` (the level's `Main`), read at creation and when rendering.
    explicit ControllerBlood(rt::InstanceId owner) : owner_(owner) {}
    const char* typeName() const override { return "ControllerBlood"; }
    void onCreate() override;
    void onDestroy() override;
    void onDraw() override;

    double width = 0, height = 0;    // the board in pixels
    double spotx = 0, spoty = 0;     // its top-left corner
    double widthPlus = 0, heightPlus = 0;
    rt::SpriteId gridSprite = rt::kNoSprite;   // the style's checker tiles, frames 0 to 2
    rt::SurfaceId checker = rt::kNoSurface;

private:
    void render();
    rt::InstanceId owner_;
};

}  // namespace board::entities
