#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "runtime/graphics.h"

namespace rt {

// One text a box can show, and the font slot it is drawn in (-1: the drawing font of the time).
struct BoxText {
    std::string text;
    int font = -1;
};

// A fixed room a text is drawn into: its edges relative to the point the screen passes (a
// panel's centre, a row's centre), where in it the text stands, its designed scale and how
// it gives way when a wording is longer than the room. `texts` lists every text the box can
// show in the current language, so that all of them can be measured against it.
struct TextBox {
    const char* name;
    double left, top, right, bottom;
    double scale = 1;
    HAlign align = HAlign::Center;
    VAlign valign = VAlign::Middle;
    // single lines only narrow (their height is the row's); wrapped texts shrink both ways
    bool shrinkBoth = false;
    double wrap = -1, lineSep = -1;   // unscaled, as drawText takes them
    std::vector<BoxText> (*texts)() = nullptr;

    double width() const { return right - left; }
    double height() const { return bottom - top; }
};

// A text is never drawn smaller than this share of its designed scale: narrower is unreadable.
constexpr double kLegibleShare = 0.6;

struct TextFit {
    double xscale = 1, yscale = 1;
    double width = 0, height = 0;   // of the drawn letters, in design pixels
    bool fits = true;               // inside the box, at a legible scale
};

// The scales a text is drawn at in its box, measured with the drawing font of the time.
TextFit fitText(const Graphics& g, const TextBox& box, std::string_view utf8);

// Draws the text in its box around (x, y) at its fitted scales; the alignment is set back to
// centred both ways afterwards.
void drawTextInBox(Graphics& g, const TextBox& box, double x, double y, std::string_view utf8, Color c,
                   double alpha = 1);

}  // namespace rt
