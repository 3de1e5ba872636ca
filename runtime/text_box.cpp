/*
 * Works out how far a text must shrink to go into its box, then draws it at those scales. Drawing
 * runs the fitting first and passes on the same wrap and line spacing. The current font decides
 * the measurements, so the caller has to select it beforehand.
 */
#include "runtime/text_box.h"

#include <algorithm>
#include <cmath>

namespace rt {

TextFit fitText(const Graphics& g, const TextBox& box, std::string_view utf8) {
    TextFit f;
    const double lineH = g.textHeight("");
    // The line count is recovered from the measured height: three lines with lineSep 40 and font
    // size 30 make a block of 2 * 40 + 30 = 110.
    const double lines = lineH > 0 ? std::round(g.textHeight(utf8, box.wrap) / lineH) : 1;
    // from the first line's letters to the last line's
    const double blockH = (std::max(lines, 1.0) - 1) * (box.lineSep > 0 ? box.lineSep : lineH) + g.fontSize();
    const double w = g.textWidth(utf8, box.wrap);
    double share = w > 0 ? std::min(1.0, box.width() / (w * box.scale)) : 1;
    if (box.shrinkBoth && blockH > 0) share = std::min(share, box.height() / (blockH * box.scale));
    // A text 500 wide in a box 200 wide at scale 1 would need 0.4; it is held at 0.6, and
    // drawTextInBox still draws it, 300 wide.
    if (share < kLegibleShare) {
        share = kLegibleShare;
        f.fits = false;
    }
    f.xscale = box.scale * share;
    f.yscale = box.shrinkBoth ? f.xscale : box.scale;
    f.width = w * f.xscale;
    f.height = blockH * f.yscale;
    // half a pixel of rounding
    if (f.width > box.width() + 0.5 || f.height > box.height() + 0.5) f.fits = false;
    return f;
}

void drawTextInBox(Graphics& g, const TextBox& box, double x, double y, std::string_view utf8, Color c,
                   double alpha) {
    const TextFit f = fitText(g, box, utf8);
    const double ax = box.align == HAlign::Left ? box.left : box.align == HAlign::Right ? box.right
                                                                                          : (box.left + box.right) / 2;
    const double ay = box.valign == VAlign::Top ? box.top : box.valign == VAlign::Bottom ? box.bottom
                                                                                           : (box.top + box.bottom) / 2;
    g.setTextAlign(box.align, box.valign);
    g.drawText(x + ax, y + ay, utf8, c, alpha, f.xscale, f.yscale, 0, box.wrap, box.lineSep);
    g.setTextAlign(HAlign::Center, VAlign::Middle);
}

}  // namespace rt
