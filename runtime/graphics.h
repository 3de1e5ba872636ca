#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

struct Color {
    std::uint8_t r = 255, g = 255, b = 255;
    static constexpr Color white() { return {255, 255, 255}; }
    static constexpr Color black() { return {0, 0, 0}; }
    static constexpr Color rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return {r, g, b}; }
};

// Replace: the source's colour and opacity replace the target's. Erase: the target keeps its
// colour and its opacity becomes 0 where drawn (cutting holes into off-screen surfaces; the
// software renderer clears the whole drawn rectangle).
// Where the renderer cannot do Subtract or Max they draw as Normal and Add.
enum class BlendMode { Normal, Add, Subtract, Max, Replace, Erase };
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

using SpriteId = int;    // index into the sprite bank; -1 is none
using SurfaceId = int;   // an off-screen surface; -1 is none (the screen)
constexpr SpriteId kNoSprite = -1;
constexpr SurfaceId kNoSurface = -1;
constexpr int kFontSlots = 6;   // the five scripts, then the level editor's own

// Immediate-mode drawing, shared by the windowed and the headless back end.
// Coordinates are in the view (room) space unless the screen-space layer is on.
class Graphics {
public:
    virtual ~Graphics() = default;

    // --- sprites: SVG files rasterised at start-up; origin at the frame's centre
    virtual SpriteId sprite(std::string_view name) const = 0;   // kNoSprite when missing
    virtual int spriteFrames(SpriteId s) const = 0;
    virtual int spriteWidth(SpriteId s) const = 0;             // one frame, design pixels
    virtual int spriteHeight(SpriteId s) const = 0;
    // frame wraps modulo the frame count; a negative x/y scale mirrors (mirroring before turning);
    // angle in degrees, counterclockwise, about the origin
    virtual void drawSprite(SpriteId s, int frame, double x, double y, double xscale = 1, double yscale = 1,
                            double angle = 0, Color tint = Color::white(), double alpha = 1) = 0;
    // a sub-rectangle of a frame, its top-left at (x, y)
    virtual void drawSpritePart(SpriteId s, int frame, int left, int top, int w, int h, double x, double y,
                                double xscale = 1, double yscale = 1, Color tint = Color::white(),
                                double alpha = 1) = 0;

    // --- shapes
    virtual void drawRect(double x1, double y1, double x2, double y2, Color c, double alpha = 1,
                          bool outline = false) = 0;
    virtual void drawRoundRect(double x1, double y1, double x2, double y2, double radius, Color c,
                               double alpha = 1, bool outline = false) = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2, double width, Color c,
                          double alpha = 1) = 0;
    virtual void drawCircle(double x, double y, double r, Color c, double alpha = 1, bool outline = false) = 0;
    virtual void clear(Color c, double alpha = 1) = 0;

    // --- text: font slots (0 Latin, 1 Cyrillic, 2 Korean, 3 Japanese, 4 Chinese, 5 the editor's, by convention)
    virtual bool loadFont(int slot, std::string_view fontconfigPattern, int pixelSize) = 0;
    virtual bool fontHasGlyph(int slot, char32_t codepoint) const = 0;
    virtual void setFont(int slot) = 0;
    virtual int font() const = 0;
    virtual void setTextAlign(HAlign h, VAlign v) = 0;
    // UTF-8 text; '\n' breaks lines; maxWidth > 0 wraps at spaces (and between CJK characters)
    virtual void drawText(double x, double y, std::string_view utf8, Color c = Color::white(), double alpha = 1,
                          double xscale = 1, double yscale = 1, double angle = 0, double maxWidth = -1,
                          double lineSep = -1) = 0;
    virtual double textWidth(std::string_view utf8, double maxWidth = -1) const = 0;
    virtual double textHeight(std::string_view utf8, double maxWidth = -1) const = 0;
    // the current font's size (its em) in design pixels: the height its letters take in a line
    virtual double fontSize() const { return textHeight(""); }

    // --- off-screen surfaces (rebuilt empty when the platform loses them; check surfaceExists)
    virtual SurfaceId createSurface(int w, int h) = 0;
    // a surface to be drawn with its top-left at (x, y): its pixels then fall exactly on the
    // frame's there, so a cache of tiles drawn at that place shows them where drawn tiles would be
    virtual SurfaceId createSurfaceAt(int w, int h, double x, double y) {
        (void)x;
        (void)y;
        return createSurface(w, h);
    }
    virtual void freeSurface(SurfaceId s) = 0;
    virtual bool surfaceExists(SurfaceId s) const = 0;
    virtual void setTarget(SurfaceId s) = 0;   // kNoSurface: back to the frame
    virtual void drawSurface(SurfaceId s, double x, double y, double xscale = 1, double yscale = 1,
                             double alpha = 1) = 0;

    // --- state
    virtual void setBlendMode(BlendMode m) = 0;
    virtual void setShader(bool on) = 0;        // the one global shader (identity picture)
    virtual void setScreenSpace(bool on) = 0;   // true: coordinates are the screen-space layer's
    virtual void releaseCachedTextures() = 0;   // platform hint; sprites reload on demand
};

}  // namespace rt
