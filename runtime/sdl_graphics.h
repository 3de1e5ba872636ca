#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/display.h"
#include "runtime/font_locator.h"
#include "runtime/graphics.h"
#include "runtime/lru_cache.h"
#include "runtime/sprite_bank.h"

namespace rt {

// rt::Graphics on an SDL_Renderer: an accelerated one for the window, a software one on a
// memory surface for headless runs. Every frame is drawn into a target texture of the
// view's aspect (`beginFrame`), which the window back end letterboxes onto the screen and
// which `writePng` reads back.
//
// Placement is on whole pixels of that frame: a sprite drawn upright or turned by quarters,
// a surface and a filled rectangle cover exactly the pixels between their rounded edges, so
// tiles that meet in design space meet on the frame with no gap or overlap at any scale. A
// surface made for a place (createSurfaceAt) has its pixels laid on the frame's there.
class SdlGraphics final : public Graphics {
public:
    struct Options {
        std::string spriteDir;
        double rasterScale = 1;   // output pixels per design pixel for sprites, text and surfaces
    };
    SdlGraphics(SDL_Renderer* renderer, const Display& display, const Options& options);
    ~SdlGraphics() override;

    SpriteId sprite(std::string_view name) const override;
    int spriteFrames(SpriteId s) const override;
    int spriteWidth(SpriteId s) const override;
    int spriteHeight(SpriteId s) const override;
    void drawSprite(SpriteId s, int frame, double x, double y, double xscale, double yscale, double angle,
                    Color tint, double alpha) override;
    void drawSpritePart(SpriteId s, int frame, int left, int top, int w, int h, double x, double y, double xscale,
                        double yscale, Color tint, double alpha) override;

    void drawRect(double x1, double y1, double x2, double y2, Color c, double alpha, bool outline) override;
    void drawRoundRect(double x1, double y1, double x2, double y2, double radius, Color c, double alpha,
                       bool outline) override;
    void drawLine(double x1, double y1, double x2, double y2, double width, Color c, double alpha) override;
    void drawCircle(double x, double y, double r, Color c, double alpha, bool outline) override;
    void clear(Color c, double alpha) override;

    bool loadFont(int slot, std::string_view fontconfigPattern, int pixelSize) override;
    bool fontHasGlyph(int slot, char32_t codepoint) const override;
    void setFont(int slot) override;
    int font() const override { return font_; }
    void setTextAlign(HAlign h, VAlign v) override {
        halign_ = h;
        valign_ = v;
    }
    void drawText(double x, double y, std::string_view utf8, Color c, double alpha, double xscale, double yscale,
                  double angle, double maxWidth, double lineSep) override;
    double textWidth(std::string_view utf8, double maxWidth) const override;
    double textHeight(std::string_view utf8, double maxWidth) const override;
    double fontSize() const override;

    SurfaceId createSurface(int w, int h) override;
    SurfaceId createSurfaceAt(int w, int h, double x, double y) override;
    void freeSurface(SurfaceId s) override;
    bool surfaceExists(SurfaceId s) const override;
    void setTarget(SurfaceId s) override;
    void drawSurface(SurfaceId s, double x, double y, double xscale, double yscale, double alpha) override;

    void setBlendMode(BlendMode m) override { blend_ = m; }
    void setShader(bool on) override { shader_ = on; }
    void setScreenSpace(bool on) override { screenSpace_ = on; }
    void releaseCachedTextures() override;

    // --- the back end's side
    // the frame target at that size, cleared to black; surfaces made at another scale are dropped
    // (their owners build them again, as after a loss)
    void beginFrame(int pixelWidth, int pixelHeight);
    // the same, but the frame drawn straight into `area` of the renderer's own target (the window),
    // which is cleared black all over: no copy of the frame, what a software renderer wants
    void beginFrameIn(const SDL_Rect& area);
    bool frameDrawn() const { return drawn_; }
    SDL_Texture* frameTexture() const { return frame_; }
    int frameWidth() const { return frameW_; }
    int frameHeight() const { return frameH_; }
    bool writePng(const std::string& path, std::string* error);
    void onTargetsReset();   // the renderer lost its target textures
    void onDeviceReset();    // the renderer lost every texture
    // sprites and text are rasterised again at this many output pixels per design pixel
    void setRasterScale(double scale);
    double rasterScale() const { return rasterScale_; }
    bool shaderOn() const { return shader_; }

private:
    // design space to frame (or surface) pixels: (v + add) x scale - sub, `sub` whole pixels
    struct Xform {
        double sx = 1, sy = 1;
        double addX = 0, addY = 0;
        double subX = 0, subY = 0;
        float x(double v) const { return static_cast<float>((v + addX) * sx - subX); }
        float y(double v) const { return static_cast<float>((v + addY) * sy - subY); }
        int px(double v) const { return static_cast<int>(std::floor((v + addX) * sx + 0.5) - subX); }
        int py(double v) const { return static_cast<int>(std::floor((v + addY) * sy + 0.5) - subY); }
        // the pixels between the rounded edges of a design rectangle
        SDL_Rect snap(double l, double t, double r, double b) const {
            const int x0 = px(l), y0 = py(t);
            return {x0, y0, px(r) - x0, py(b) - y0};
        }
    };
    struct FontSlot {
        std::string pattern;
        int pixelSize = 0;
        FontFile file;
        TTF_Font* design = nullptr;   // at pixelSize: text is measured and laid out with it at every scale
        TTF_Font* raster = nullptr;   // at pixelSize x the raster scale: text is drawn with it
        double rasterScale = 0;
        bool loaded = false;
    };
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        double scale = 1;   // texture pixels per design pixel
    };
    struct Layout {
        std::vector<std::string> lines;
        std::vector<double> widths;   // design pixels
        double lineHeight = 0;
    };
    struct Surface {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;           // design pixels
        double sx = 1, sy = 1;      // texture pixels per design pixel when it was made
        double ax = 0, ay = 0;      // where it is meant to be drawn: its pixels align with the frame's there
        int pw = 0, ph = 0;         // texture pixels
        // In software, a surface that has stopped changing is drawn by the parts it covers: what
        // is opaque copied, what is clear skipped, only the rest blended.
        int unchangedDraws = 0;
        bool mapped = false;
        std::vector<std::pair<SDL_Rect, bool>> parts;   // texture rectangles, opaque or not
        SDL_Texture* copy = nullptr;   // the picture in the frame's format, for the opaque parts
    };
    void mapCover(Surface& s);

    void startFrame(int pixelWidth, int pixelHeight);
    Xform xform() const;
    Xform surfaceXform(const Surface& s) const;
    std::pair<double, double> frameScale() const;
    void dropSurfacesNotAt(std::pair<double, double> scale);
    static void release(Surface& s);
    SDL_BlendMode sdlBlend(BlendMode m);
    // `opaque`: the source covers every pixel it is drawn on, so a plain draw may copy it
    void applyTextureState(SDL_Texture* t, Color c, double alpha, bool opaque = false);
    void applyDrawState(Color c, double alpha);
    void fillPolygon(const std::vector<SDL_FPoint>& pts, Color c, double alpha);
    void strokePolygon(const std::vector<SDL_FPoint>& pts, float width, Color c, double alpha);
    TTF_Font* designFont(int slot) const;
    TTF_Font* rasterFont(int slot) const;
    const Layout* layoutFor(int slot, std::string_view text, double maxWidth) const;
    const TextTexture* textTexture(int slot, const std::string& line);
    void resetTextCaches() const;
    void warnOnce(const std::string& what) const;

    SDL_Renderer* r_;
    const Display& display_;
    double rasterScale_;
    mutable SpriteBank sprites_;
    mutable std::array<FontSlot, kFontSlots> fonts_{};
    mutable LruCache<TextTexture> textCache_;
    mutable LruCache<Layout> layoutCache_;
    std::unordered_map<SurfaceId, Surface> surfaces_;
    SurfaceId nextSurface_ = 0;
    SurfaceId target_ = kNoSurface;
    SDL_Texture* frame_ = nullptr;
    int frameW_ = 0, frameH_ = 0;
    long long frameNo_ = 0;
    bool direct_ = false;   // frames go straight into the renderer's own target
    Uint32 frameFormat_ = SDL_PIXELFORMAT_ARGB8888;
    bool drawn_ = false;
    std::pair<double, double> surfaceScale_{0, 0};   // the frame scale the surfaces were made at

    BlendMode blend_ = BlendMode::Normal;
    bool shader_ = false;
    bool screenSpace_ = false;
    int font_ = 0;
    HAlign halign_ = HAlign::Center;
    VAlign valign_ = VAlign::Middle;
    std::array<int, 6> blendSupport_{};   // per BlendMode: 0 untested, 1 works, -1 falls back
    bool software_ = false;               // the renderer draws in software: every pixel blended costs
    mutable std::set<std::string> warned_;
};

// Writes an ARGB8888 picture as PNG, every pixel made opaque as the screen shows it.
bool savePngOpaque(SDL_Surface* picture, const std::string& path, std::string* error);

}  // namespace rt
