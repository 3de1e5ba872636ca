#pragma once
#include "runtime/graphics.h"
#include "runtime/instance.h"

namespace platform {

// What the in-game dialogs share: they stand above the game, keep the font in use when they
// open, and draw on one panel: the game dimmed behind a rounded panel 600 wide, centred on
// the screen layer, with the dialog's key hint near its foot.
class DialogPanel : public rt::Instance {
public:
    void onCreate() override;
    void onDraw() override {}
    void onDrawGui() override;

protected:
    // Text on the panel wraps at this width.
    static constexpr double kTextWidth = 560;

    // The panel reaches `halfHeight` above and below the centre.
    DialogPanel(double halfHeight, const char* keyHint);
    // The dialog's own text on the panel centred at (cx, cy), in its font, centred both ways.
    virtual void drawOnPanel(rt::Graphics& g, double cx, double cy) = 0;

private:
    double halfHeight_;
    const char* keyHint_;
    int font_ = 0;
};

}  // namespace platform
