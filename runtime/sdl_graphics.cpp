#include "runtime/sdl_graphics.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <tuple>

#include "runtime/text_layout.h"
#include "runtime/value.h"

namespace rt {

namespace {

constexpr double kPi = 3.14159265358979323846;

Uint8 alphaByte(double a) { return static_cast<Uint8>(std::lround(std::clamp(a, 0.0, 1.0) * 255)); }

SDL_Color sdlColor(Color c, double alpha) { return {c.r, c.g, c.b, alphaByte(alpha)}; }

}  // namespace

SdlGraphics::SdlGraphics(SDL_Renderer* renderer, const Display& display, const Options& options)
    : r_(renderer),
      display_(display),
      rasterScale_(options.rasterScale > 0 ? options.rasterScale : 1),
      textCache_(2048, [](TextTexture& t) {
          if (t.texture) SDL_DestroyTexture(t.texture);
      }),
      layoutCache_(4096) {
    sprites_.setScale(rasterScale_);
    sprites_.scan(options.spriteDir);
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(r_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlGraphics::~SdlGraphics() {
    textCache_.clear();
    sprites_.releaseTextures();
    for (auto& [id, s] : surfaces_) release(s);
    if (frame_) SDL_DestroyTexture(frame_);
    for (FontSlot& f : fonts_) {
        if (f.raster && f.raster != f.design) TTF_CloseFont(f.raster);
        if (f.design) TTF_CloseFont(f.design);
    }
}

void SdlGraphics::warnOnce(const std::string& what) const {
    if (warned_.insert(what).second) std::cerr << "graphics: " << what << "\n";
}

// ---------------------------------------------------------------- frame and transforms

void SdlGraphics::beginFrame(int pw, int ph) {
    pw = std::max(1, pw);
    ph = std::max(1, ph);
    if (!frame_ || pw != frameW_ || ph != frameH_) {
        if (frame_) SDL_DestroyTexture(frame_);
        frame_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, pw, ph);
        if (!frame_) std::cerr << "graphics: cannot make the frame target: " << SDL_GetError() << "\n";
    }
    if (direct_) {
        direct_ = false;
        frameFormat_ = SDL_PIXELFORMAT_ARGB8888;
        sprites_.setOpaqueFormat(frameFormat_);
    }
    startFrame(pw, ph);
    SDL_RenderClear(r_);
}

void SdlGraphics::beginFrameIn(const SDL_Rect& area) {
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = nullptr;
    if (!direct_) {
        direct_ = true;
        // what the window's pixels are kept in, for the pictures that are copied into it whole
        const Uint32 format = SDL_GetWindowPixelFormat(SDL_RenderGetWindow(r_));
        const bool sameBytes = format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
        frameFormat_ = sameBytes ? format : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
        sprites_.setOpaqueFormat(frameFormat_);
    }
    startFrame(std::max(1, area.w), std::max(1, area.h));
    // the bars round the frame are black too
    SDL_RenderSetViewport(r_, nullptr);
    SDL_RenderClear(r_);
    SDL_RenderSetViewport(r_, &area);
}

void SdlGraphics::startFrame(int pw, int ph) {
    frameW_ = pw;
    frameH_ = ph;
    const auto scale = frameScale();
    if (scale != surfaceScale_) {
        dropSurfacesNotAt(scale);
        surfaceScale_ = scale;
    }
    target_ = kNoSurface;
    SDL_SetRenderTarget(r_, frame_);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    screenSpace_ = false;
    drawn_ = true;
    ++frameNo_;
}

std::pair<double, double> SdlGraphics::frameScale() const {
    if (frameW_ <= 0 || frameH_ <= 0) return {rasterScale_, rasterScale_};
    return {frameW_ / std::max(1.0, display_.viewWidth()), frameH_ / std::max(1.0, display_.viewHeight())};
}

SdlGraphics::Xform SdlGraphics::surfaceXform(const Surface& s) const {
    Xform x;
    x.sx = s.sx;
    x.sy = s.sy;
    x.addX = s.ax;
    x.addY = s.ay;
    x.subX = std::floor(s.ax * s.sx + 0.5);
    x.subY = std::floor(s.ay * s.sy + 0.5);
    return x;
}

SdlGraphics::Xform SdlGraphics::xform() const {
    if (target_ != kNoSurface) {
        auto it = surfaces_.find(target_);
        if (it != surfaces_.end()) return surfaceXform(it->second);
    }
    Xform x;
    if (screenSpace_) {
        const double gw = display_.guiWidth() > 0 ? display_.guiWidth() : display_.viewWidth();
        const double gh = display_.guiHeight() > 0 ? display_.guiHeight() : display_.viewHeight();
        x.sx = frameW_ / std::max(1.0, gw);
        x.sy = frameH_ / std::max(1.0, gh);
        return x;
    }
    const auto [sx, sy] = frameScale();
    x.sx = sx;
    x.sy = sy;
    // the view moves by whole frame pixels, so everything keeps its rounding as it moves
    x.subX = std::floor(display_.viewX() * sx + 0.5);
    x.subY = std::floor(display_.viewY() * sy + 0.5);
    return x;
}

SDL_BlendMode SdlGraphics::sdlBlend(BlendMode m) {
    switch (m) {
        case BlendMode::Normal: return SDL_BLENDMODE_BLEND;
        case BlendMode::Add: return SDL_BLENDMODE_ADD;
        case BlendMode::Replace: return SDL_BLENDMODE_NONE;
        case BlendMode::Subtract:
            return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE,
                                              SDL_BLENDOPERATION_SUBTRACT, SDL_BLENDFACTOR_ZERO,
                                              SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
        case BlendMode::Max:
            return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_MAXIMUM,
                                              SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_MAXIMUM);
        case BlendMode::Erase:
            // colour kept, opacity taken away as far as the source covers
            return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                              SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                              SDL_BLENDOPERATION_ADD);
    }
    return SDL_BLENDMODE_BLEND;
}

namespace {

// What a mode draws as where the renderer refuses its custom form. Erase becomes a
// replacing draw whose opacity is forced to 0, which also leaves the area transparent.
BlendMode fallbackFor(BlendMode m) {
    switch (m) {
        case BlendMode::Subtract: return BlendMode::Normal;
        case BlendMode::Max: return BlendMode::Add;
        case BlendMode::Erase: return BlendMode::Replace;
        default: return m;
    }
}

}  // namespace

void SdlGraphics::applyTextureState(SDL_Texture* t, Color c, double alpha, bool opaque) {
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    if (opaque && blend_ == BlendMode::Normal && alpha >= 1) {
        // nothing shows through it: a copy is the same picture and far cheaper in software
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        SDL_SetTextureAlphaMod(t, 255);
        return;
    }
    BlendMode m = blend_;
    int& support = blendSupport_[static_cast<std::size_t>(m)];
    if (support >= 0 && SDL_SetTextureBlendMode(t, sdlBlend(m)) == 0) {
        support = 1;
    } else {
        if (support == 0) warnOnce("this renderer cannot draw blend mode " + std::to_string(static_cast<int>(m)) +
                                   "; using a fallback");
        support = -1;
        m = fallbackFor(m);
        SDL_SetTextureBlendMode(t, sdlBlend(m));
    }
    SDL_SetTextureAlphaMod(t, m == BlendMode::Replace && blend_ == BlendMode::Erase ? 0 : alphaByte(alpha));
}

void SdlGraphics::applyDrawState(Color c, double alpha) {
    BlendMode m = blend_;
    int& support = blendSupport_[static_cast<std::size_t>(m)];
    if (support >= 0 && SDL_SetRenderDrawBlendMode(r_, sdlBlend(m)) == 0) {
        support = 1;
    } else {
        if (support == 0) warnOnce("this renderer cannot draw blend mode " + std::to_string(static_cast<int>(m)) +
                                   "; using a fallback");
        support = -1;
        m = fallbackFor(m);
        SDL_SetRenderDrawBlendMode(r_, sdlBlend(m));
    }
    const Uint8 a = m == BlendMode::Replace && blend_ == BlendMode::Erase ? 0 : alphaByte(alpha);
    SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, a);
}

// ---------------------------------------------------------------- sprites

SpriteId SdlGraphics::sprite(std::string_view name) const {
    const SpriteId s = sprites_.find(name);
    if (s == kNoSprite) warnOnce("no sprite named " + std::string(name));
    return s;
}

int SdlGraphics::spriteFrames(SpriteId s) const {
    const auto* sp = sprites_.get(s);
    return sp ? sp->frames : 0;
}

int SdlGraphics::spriteWidth(SpriteId s) const {
    const auto* sp = sprites_.getSized(s);
    return sp ? sp->frameW : 0;
}

int SdlGraphics::spriteHeight(SpriteId s) const {
    const auto* sp = sprites_.getSized(s);
    return sp ? sp->frameH : 0;
}

namespace {

int wrapFrame(int frame, int frames) { return ((frame % frames) + frames) % frames; }

SDL_RendererFlip flipOf(bool horizontal, bool vertical) {
    return static_cast<SDL_RendererFlip>((horizontal ? SDL_FLIP_HORIZONTAL : 0) | (vertical ? SDL_FLIP_VERTICAL : 0));
}

}  // namespace

void SdlGraphics::drawSprite(SpriteId s, int frame, double x, double y, double xscale, double yscale, double angle,
                             Color tint, double alpha) {
    SDL_Texture* tex = sprites_.texture(r_, s);
    if (!tex) return;
    const auto* sp = sprites_.get(s);
    const int f = wrapFrame(frame, sp->frames);
    const Xform X = xform();
    const double w = sp->frameW * std::fabs(xscale), h = sp->frameH * std::fabs(yscale);
    const double quarters = angle / 90;
    const long q = std::lround(quarters);
    if (std::fabs(quarters - static_cast<double>(q)) < 1e-9) {
        // upright or turned by quarters: onto whole pixels, from an upright or a turned texture
        // with flips (mirroring first, then the counterclockwise turn)
        const int turns = static_cast<int>(((q % 4) + 4) % 4);
        const double fw = turns % 2 ? h : w, fh = turns % 2 ? w : h;
        const SDL_Rect dst = X.snap(x - fw / 2, y - fh / 2, x + fw / 2, y + fh / 2);
        if (dst.w <= 0 || dst.h <= 0) return;
        const bool mx = xscale < 0, my = yscale < 0;
        // a turn by one or three quarters draws the texture turned a quarter clockwise, flipped;
        // a half turn is both flips
        const bool turned = turns % 2 == 1;
        bool flipH = mx, flipV = my;
        if (turns == 1) {
            flipH = !my;
            flipV = !mx;
        } else if (turns == 2) {
            flipH = !mx;
            flipV = !my;
        } else if (turns == 3) {
            flipH = my;
            flipV = mx;
        }
        if (!turned && (std::fabs(xscale) != 1 || std::fabs(yscale) != 1))
            if (const auto* st = sprites_.stretched(r_, s, f, dst.w, dst.h, frameNo_)) {
                // drawn at its own size: no stretching, crisp edges
                applyTextureState(st->texture, tint, alpha, st->opaque);
                if (!flipH && !flipV)
                    SDL_RenderCopy(r_, st->texture, nullptr, &dst);
                else
                    SDL_RenderCopyEx(r_, st->texture, nullptr, &dst, 0, nullptr, flipOf(flipH, flipV));
                return;
            }
        SDL_Texture* t = turned ? sprites_.turnedTexture(r_, s) : tex;
        if (!t) return;
        const SDL_Rect src = SpriteBank::frameRect(*sp, f, turned);
        applyTextureState(t, tint, alpha, sp->opaque);
        if (!flipH && !flipV)
            SDL_RenderCopy(r_, t, &src, &dst);
        else
            SDL_RenderCopyEx(r_, t, &src, &dst, 0, nullptr, flipOf(flipH, flipV));
        return;
    }
    const SDL_Rect src = SpriteBank::frameRect(*sp, f, false);
    const float dw = static_cast<float>(w * X.sx), dh = static_cast<float>(h * X.sy);
    const SDL_FRect dst{X.x(x) - dw / 2, X.y(y) - dh / 2, dw, dh};
    applyTextureState(tex, tint, alpha);
    // SDL turns clockwise and flips before turning
    SDL_RenderCopyExF(r_, tex, &src, &dst, -angle, nullptr, flipOf(xscale < 0, yscale < 0));
}

void SdlGraphics::drawSpritePart(SpriteId s, int frame, int left, int top, int w, int h, double x, double y,
                                 double xscale, double yscale, Color tint, double alpha) {
    SDL_Texture* tex = sprites_.texture(r_, s);
    if (!tex) return;
    const auto* sp = sprites_.get(s);
    left = std::clamp(left, 0, sp->frameW);
    top = std::clamp(top, 0, sp->frameH);
    w = std::min(w, sp->frameW - left);
    h = std::min(h, sp->frameH - top);
    if (w <= 0 || h <= 0) return;
    const SDL_Rect cell = SpriteBank::frameRect(*sp, wrapFrame(frame, sp->frames), false);
    const double kx = static_cast<double>(sp->cellW) / sp->frameW, ky = static_cast<double>(sp->cellH) / sp->frameH;
    const int sx0 = static_cast<int>(std::lround(left * kx)), sy0 = static_cast<int>(std::lround(top * ky));
    const int sx1 = static_cast<int>(std::lround((left + w) * kx)), sy1 = static_cast<int>(std::lround((top + h) * ky));
    const SDL_Rect src{cell.x + sx0, cell.y + sy0, std::max(1, sx1 - sx0), std::max(1, sy1 - sy0)};
    const Xform X = xform();
    const double x2 = x + w * xscale, y2 = y + h * yscale;
    const SDL_Rect dst = X.snap(std::min(x, x2), std::min(y, y2), std::max(x, x2), std::max(y, y2));
    if (dst.w <= 0 || dst.h <= 0) return;
    applyTextureState(tex, tint, alpha);
    SDL_RenderCopyEx(r_, tex, &src, &dst, 0, nullptr, flipOf(xscale < 0, yscale < 0));
}

// ---------------------------------------------------------------- shapes

void SdlGraphics::drawRect(double x1, double y1, double x2, double y2, Color c, double alpha, bool outline) {
    const Xform X = xform();
    const SDL_Rect r = X.snap(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
    if (r.w <= 0 || r.h <= 0) return;
    applyDrawState(c, alpha);
    if (!outline) {
        SDL_RenderFillRect(r_, &r);
        return;
    }
    const int tx = std::min(r.w, std::max(1, static_cast<int>(std::lround(X.sx))));
    const int ty = std::min(r.h, std::max(1, static_cast<int>(std::lround(X.sy))));
    const int inner = std::max(0, r.h - 2 * ty);
    const SDL_Rect sides[4] = {{r.x, r.y, r.w, ty}, {r.x, r.y + r.h - ty, r.w, ty}, {r.x, r.y + ty, tx, inner},
                               {r.x + r.w - tx, r.y + ty, tx, inner}};
    SDL_RenderFillRects(r_, sides, r.h > ty ? 4 : 1);
}

void SdlGraphics::fillPolygon(const std::vector<SDL_FPoint>& pts, Color c, double alpha) {
    if (pts.size() < 3) return;
    applyDrawState(c, alpha);
    const SDL_Color col = sdlColor(c, blend_ == BlendMode::Erase ? 0 : alpha);
    std::vector<SDL_Vertex> v;
    v.reserve(pts.size());
    for (const SDL_FPoint& p : pts) v.push_back({p, col, {0, 0}});
    std::vector<int> idx;
    idx.reserve((pts.size() - 2) * 3);
    for (int i = 1; i + 1 < static_cast<int>(pts.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    SDL_RenderGeometry(r_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

void SdlGraphics::strokePolygon(const std::vector<SDL_FPoint>& pts, float width, Color c, double alpha) {
    // a closed outline as a strip of quads, half the width on each side of the path
    const std::size_t n = pts.size();
    if (n < 2) return;
    applyDrawState(c, alpha);
    const SDL_Color col = sdlColor(c, blend_ == BlendMode::Erase ? 0 : alpha);
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    for (std::size_t i = 0; i < n; ++i) {
        const SDL_FPoint a = pts[i], b = pts[(i + 1) % n];
        const float dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        if (len <= 0) continue;
        const float nx = -dy / len * width / 2, ny = dx / len * width / 2;
        const int base = static_cast<int>(v.size());
        v.push_back({{a.x + nx, a.y + ny}, col, {0, 0}});
        v.push_back({{b.x + nx, b.y + ny}, col, {0, 0}});
        v.push_back({{b.x - nx, b.y - ny}, col, {0, 0}});
        v.push_back({{a.x - nx, a.y - ny}, col, {0, 0}});
        idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    if (!v.empty())
        SDL_RenderGeometry(r_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

void SdlGraphics::drawRoundRect(double x1, double y1, double x2, double y2, double radius, Color c, double alpha,
                                bool outline) {
    const Xform X = xform();
    const double l = std::min(x1, x2), r = std::max(x1, x2), t = std::min(y1, y2), b = std::max(y1, y2);
    radius = std::clamp(radius, 0.0, std::min(r - l, b - t) / 2);
    if (radius <= 0) return drawRect(l, t, r, b, c, alpha, outline);
    const int seg = std::clamp(static_cast<int>(radius * X.sx / 2), 4, 24);
    std::vector<SDL_FPoint> pts;
    const double cx[4] = {r - radius, l + radius, l + radius, r - radius};
    const double cy[4] = {t + radius, t + radius, b - radius, b - radius};
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= seg; ++i) {
            const double a = (corner * 90.0 + 90.0 * i / seg) * kPi / 180;
            // corner 0 is the top right: angles run counterclockwise on screen (y down)
            pts.push_back({X.x(cx[corner] + radius * std::cos(a)), X.y(cy[corner] - radius * std::sin(a))});
        }
    if (outline)
        strokePolygon(pts, static_cast<float>(std::max(1.0, X.sx)), c, alpha);
    else
        fillPolygon(pts, c, alpha);
}

void SdlGraphics::drawLine(double x1, double y1, double x2, double y2, double width, Color c, double alpha) {
    const Xform X = xform();
    const float ax = X.x(x1), ay = X.y(y1), bx = X.x(x2), by = X.y(y2);
    const float dx = bx - ax, dy = by - ay, len = std::hypot(dx, dy);
    if (len <= 0) return;
    const float w = static_cast<float>(std::max(1.0, width * X.sx));
    const float nx = -dy / len * w / 2, ny = dx / len * w / 2;
    fillPolygon({{ax + nx, ay + ny}, {bx + nx, by + ny}, {bx - nx, by - ny}, {ax - nx, ay - ny}}, c, alpha);
}

void SdlGraphics::drawCircle(double x, double y, double r, Color c, double alpha, bool outline) {
    if (r <= 0) return;
    const Xform X = xform();
    const int seg = std::clamp(static_cast<int>(r * X.sx), 16, 128);
    std::vector<SDL_FPoint> pts;
    pts.reserve(static_cast<std::size_t>(seg));
    for (int i = 0; i < seg; ++i) {
        const double a = 2 * kPi * i / seg;
        pts.push_back({X.x(x + r * std::cos(a)), X.y(y + r * std::sin(a))});
    }
    if (outline)
        strokePolygon(pts, static_cast<float>(std::max(1.0, X.sx)), c, alpha);
    else
        fillPolygon(pts, c, alpha);
}

void SdlGraphics::clear(Color c, double alpha) {
    SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, alphaByte(alpha));
    if (direct_ && target_ == kNoSurface) {
        // the frame's part of the window only: a clear would take in the bars round it
        const SDL_Rect all{0, 0, frameW_, frameH_};
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(r_, &all);
        return;
    }
    SDL_RenderClear(r_);
}

// ---------------------------------------------------------------- text

bool SdlGraphics::loadFont(int slot, std::string_view pattern, int pixelSize) {
    if (slot < 0 || slot >= kFontSlots || pixelSize <= 0) return false;
    FontSlot& f = fonts_[static_cast<std::size_t>(slot)];
    if (f.raster && f.raster != f.design) TTF_CloseFont(f.raster);
    if (f.design) TTF_CloseFont(f.design);
    f = FontSlot{};
    resetTextCaches();
    auto file = locateFont(pattern);
    if (!file) {
        std::cerr << "graphics: no font matches \"" << pattern << "\"\n";
        return false;
    }
    if (!file->exact)
        std::cerr << "graphics: font \"" << pattern << "\" is not installed; using " << file->family << "\n";
    f.design = TTF_OpenFontIndex(file->path.c_str(), pixelSize, file->index);
    if (!f.design) {
        std::cerr << "graphics: cannot open font " << file->path << ": " << TTF_GetError() << "\n";
        return false;
    }
    f.pattern = std::string(pattern);
    f.pixelSize = pixelSize;
    f.file = *file;
    f.loaded = true;
    return true;
}

TTF_Font* SdlGraphics::designFont(int slot) const {
    if (slot < 0 || slot >= kFontSlots) return nullptr;
    const FontSlot& f = fonts_[static_cast<std::size_t>(slot)];
    return f.loaded ? f.design : nullptr;
}

TTF_Font* SdlGraphics::rasterFont(int slot) const {
    TTF_Font* design = designFont(slot);
    if (!design) return nullptr;
    FontSlot& f = fonts_[static_cast<std::size_t>(slot)];
    if (f.raster && f.rasterScale == rasterScale_) return f.raster;
    if (f.raster && f.raster != f.design) TTF_CloseFont(f.raster);
    f.raster = nullptr;
    f.rasterScale = rasterScale_;
    const int px = std::max(1, static_cast<int>(std::lround(f.pixelSize * rasterScale_)));
    if (px == f.pixelSize) {
        f.raster = design;
    } else {
        f.raster = TTF_OpenFontIndex(f.file.path.c_str(), px, f.file.index);
        if (!f.raster) {
            warnOnce("cannot open font " + f.file.path + " at " + std::to_string(px) + " px: " + TTF_GetError());
            f.raster = design;   // drawn scaled rather than not at all
        }
    }
    return f.raster;
}

bool SdlGraphics::fontHasGlyph(int slot, char32_t cp) const {
    TTF_Font* font = designFont(slot);
    return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp));
}

void SdlGraphics::setFont(int slot) {
    if (slot >= 0 && slot < kFontSlots) font_ = slot;
}

void SdlGraphics::resetTextCaches() const {
    textCache_.clear();
    layoutCache_.clear();
}

// Lines and widths come from the design-size font, so text breaks and measures alike at every scale.
const SdlGraphics::Layout* SdlGraphics::layoutFor(int slot, std::string_view text, double maxWidth) const {
    TTF_Font* font = designFont(slot);
    if (!font) {
        warnOnce("no font in slot " + std::to_string(slot));
        return nullptr;
    }
    std::string key = std::to_string(slot) + '|' + (maxWidth > 0 ? formatNumber(maxWidth) : std::string("-")) + '|';
    key.append(text);
    if (Layout* l = layoutCache_.find(key)) return l;
    auto measure = [font](const std::string& s) {
        int w = 0, h = 0;
        if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0.0;
        return static_cast<double>(w);
    };
    Layout l;
    l.lines = breakLines(text, maxWidth, measure);
    for (const std::string& line : l.lines) l.widths.push_back(measure(line));
    l.lineHeight = TTF_FontHeight(font);
    return &layoutCache_.insert(key, std::move(l));
}

const SdlGraphics::TextTexture* SdlGraphics::textTexture(int slot, const std::string& line) {
    std::string key = std::to_string(slot) + '|' + line;
    if (TextTexture* t = textCache_.find(key)) return t;
    TTF_Font* font = rasterFont(slot);
    if (!font) return nullptr;
    SDL_Surface* surf = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    const double scale = font == designFont(slot) ? 1.0 : rasterScale_;
    if (!surf) {
        warnOnce(std::string("cannot render text: ") + TTF_GetError());
        return nullptr;
    }
    TextTexture t;
    t.texture = SDL_CreateTextureFromSurface(r_, surf);
    t.w = surf->w;
    t.h = surf->h;
    t.scale = scale;
    SDL_FreeSurface(surf);
    if (!t.texture) return nullptr;
    SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
    return &textCache_.insert(key, t);
}

void SdlGraphics::drawText(double x, double y, std::string_view utf8, Color c, double alpha, double xscale,
                           double yscale, double angle, double maxWidth, double lineSep) {
    const Layout* layout = layoutFor(font_, utf8, maxWidth);
    if (!layout || layout->lines.empty()) return;
    // text textures have their own cache, so the layout stays valid while the lines are drawn
    const std::vector<std::string>& lines = layout->lines;
    const double lineH = layout->lineHeight;
    const double sep = lineSep > 0 ? lineSep : lineH;
    const double blockH = sep * static_cast<double>(lines.size());
    const double top = valign_ == VAlign::Top ? 0 : valign_ == VAlign::Middle ? -blockH / 2 : -blockH;
    const Xform X = xform();
    const float ax = X.x(x), ay = X.y(y);
    const SDL_RendererFlip flip = flipOf(xscale < 0, yscale < 0);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        const TextTexture* t = textTexture(font_, lines[i]);
        if (!t) continue;
        // the line's picture in design pixels; aligned by it, so it sits centred whatever the
        // rasterised size's rounding
        const double lw = t->w / t->scale, lh = t->h / t->scale;
        const double dx = halign_ == HAlign::Left ? 0 : halign_ == HAlign::Center ? -lw / 2 : -lw;
        const double dy = top + sep * static_cast<double>(i) + (sep - lh) / 2;
        // the line's box relative to the anchor, scaled (a negative scale mirrors about the anchor)
        const double lx = std::min(dx * xscale, (dx + lw) * xscale) * X.sx;
        const double ly = std::min(dy * yscale, (dy + lh) * yscale) * X.sy;
        applyTextureState(t->texture, c, alpha);
        if (angle == 0) {
            // on whole pixels, and at the texture's own size when drawn unscaled: crisp
            const SDL_Rect dst{static_cast<int>(std::floor(ax + lx + 0.5)), static_cast<int>(std::floor(ay + ly + 0.5)),
                               static_cast<int>(std::lround(lw * std::fabs(xscale) * X.sx)),
                               static_cast<int>(std::lround(lh * std::fabs(yscale) * X.sy))};
            if (flip == SDL_FLIP_NONE)
                SDL_RenderCopy(r_, t->texture, nullptr, &dst);
            else
                SDL_RenderCopyEx(r_, t->texture, nullptr, &dst, 0, nullptr, flip);
        } else {
            const SDL_FRect dst{static_cast<float>(ax + lx), static_cast<float>(ay + ly),
                                static_cast<float>(lw * std::fabs(xscale) * X.sx),
                                static_cast<float>(lh * std::fabs(yscale) * X.sy)};
            const SDL_FPoint pivot{static_cast<float>(-lx), static_cast<float>(-ly)};
            SDL_RenderCopyExF(r_, t->texture, nullptr, &dst, -angle, &pivot, flip);
        }
    }
}

double SdlGraphics::textWidth(std::string_view utf8, double maxWidth) const {
    const Layout* l = layoutFor(font_, utf8, maxWidth);
    if (!l) return 0;
    double w = 0;
    for (double lw : l->widths) w = std::max(w, lw);
    return w;
}

double SdlGraphics::textHeight(std::string_view utf8, double maxWidth) const {
    const Layout* l = layoutFor(font_, utf8, maxWidth);
    return l ? l->lineHeight * static_cast<double>(l->lines.size()) : 0;
}

double SdlGraphics::fontSize() const { return fonts_[static_cast<std::size_t>(font_)].pixelSize; }

// ---------------------------------------------------------------- surfaces

SurfaceId SdlGraphics::createSurface(int w, int h) { return createSurfaceAt(w, h, 0, 0); }

SurfaceId SdlGraphics::createSurfaceAt(int w, int h, double x, double y) {
    Surface surf;
    surf.w = std::max(1, w);
    surf.h = std::max(1, h);
    std::tie(surf.sx, surf.sy) = frameScale();
    surf.ax = x;
    surf.ay = y;
    // exactly the pixels the surface covers on the frame when drawn at (x, y)
    const SDL_Rect px = surfaceXform(surf).snap(0, 0, surf.w, surf.h);
    SDL_Texture* t =
        SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, std::max(1, px.w), std::max(1, px.h));
    if (!t) {
        warnOnce(std::string("cannot make an off-screen surface: ") + SDL_GetError());
        return kNoSurface;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    // a new surface starts transparent
    SDL_Texture* prev = SDL_GetRenderTarget(r_);
    SDL_SetRenderTarget(r_, t);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
    SDL_RenderClear(r_);
    SDL_SetRenderTarget(r_, prev);
    surf.texture = t;
    surf.pw = std::max(1, px.w);
    surf.ph = std::max(1, px.h);
    const SurfaceId id = nextSurface_++;
    surfaces_[id] = surf;
    return id;
}

void SdlGraphics::freeSurface(SurfaceId s) {
    auto it = surfaces_.find(s);
    if (it == surfaces_.end()) return;
    if (target_ == s) setTarget(kNoSurface);
    release(it->second);
    surfaces_.erase(it);
}

bool SdlGraphics::surfaceExists(SurfaceId s) const { return surfaces_.count(s) > 0; }

void SdlGraphics::setTarget(SurfaceId s) {
    auto it = surfaces_.find(s);
    if (s == kNoSurface || it == surfaces_.end()) {
        target_ = kNoSurface;
        SDL_SetRenderTarget(r_, frame_);
        return;
    }
    target_ = s;
    it->second.unchangedDraws = 0;   // about to change
    it->second.mapped = false;
    SDL_SetRenderTarget(r_, it->second.texture);
}

void SdlGraphics::drawSurface(SurfaceId s, double x, double y, double xscale, double yscale, double alpha) {
    auto it = surfaces_.find(s);
    if (it == surfaces_.end() || s == target_) return;
    Surface& surf = it->second;
    const Xform X = xform();
    const double x2 = x + surf.w * xscale, y2 = y + surf.h * yscale;
    const SDL_Rect dst = X.snap(std::min(x, x2), std::min(y, y2), std::max(x, x2), std::max(y, y2));
    if (dst.w <= 0 || dst.h <= 0) return;
    const SDL_RendererFlip flip = flipOf(xscale < 0, yscale < 0);
    const bool plain = flip == SDL_FLIP_NONE && dst.w == surf.pw && dst.h == surf.ph;
    if (software_ && plain && blend_ == BlendMode::Normal && alpha >= 1) {
        // the second unchanged draw maps it: pictures drawn into every frame are never read back
        if (!surf.mapped && ++surf.unchangedDraws >= 2) mapCover(surf);
        if (surf.mapped) {
            SDL_SetTextureColorMod(surf.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(surf.texture, 255);
            for (const auto& [part, opaque] : surf.parts) {
                SDL_Texture* from = opaque && surf.copy ? surf.copy : surf.texture;
                SDL_SetTextureBlendMode(from, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                const SDL_Rect to{dst.x + part.x, dst.y + part.y, part.w, part.h};
                SDL_RenderCopy(r_, from, &part, &to);
            }
            return;
        }
    }
    applyTextureState(surf.texture, Color::white(), alpha);
    if (flip == SDL_FLIP_NONE)
        SDL_RenderCopy(r_, surf.texture, nullptr, &dst);
    else
        SDL_RenderCopyEx(r_, surf.texture, nullptr, &dst, 0, nullptr, flip);
}

// Reads the surface back once and splits it into blocks that are clear (left out), opaque
// (copied) or partly covered (blended), merged into runs along rows and rows of equal runs.
void SdlGraphics::mapCover(Surface& surf) {
    constexpr int kBlock = 32;
    std::vector<Uint32> px(static_cast<std::size_t>(surf.pw) * static_cast<std::size_t>(surf.ph));
    SDL_Texture* prev = SDL_GetRenderTarget(r_);
    SDL_SetRenderTarget(r_, surf.texture);
    const bool read = SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), surf.pw * 4) == 0;
    SDL_SetRenderTarget(r_, prev);
    surf.mapped = true;
    surf.parts.clear();
    if (surf.copy) SDL_DestroyTexture(surf.copy);
    surf.copy = nullptr;
    if (read && frameFormat_ != SDL_PIXELFORMAT_ARGB8888) {
        // opaque parts copy straight into a frame of another format (its bytes are the same here
        // but for the ignored alpha)
        surf.copy = SDL_CreateTexture(r_, frameFormat_, SDL_TEXTUREACCESS_STATIC, surf.pw, surf.ph);
        if (surf.copy && SDL_UpdateTexture(surf.copy, nullptr, px.data(), surf.pw * 4) != 0) {
            SDL_DestroyTexture(surf.copy);
            surf.copy = nullptr;
        }
    }
    if (!read) {
        surf.parts.push_back({{0, 0, surf.pw, surf.ph}, false});
        return;
    }
    const int cols = (surf.pw + kBlock - 1) / kBlock, rows = (surf.ph + kBlock - 1) / kBlock;
    // per block: 0 clear, 1 opaque, 2 partly
    auto cover = [&](int bx, int by) {
        bool anyClear = false, anyOpaque = false, anyPart = false;
        for (int y = by * kBlock; y < std::min(surf.ph, (by + 1) * kBlock); ++y)
            for (int x = bx * kBlock; x < std::min(surf.pw, (bx + 1) * kBlock); ++x) {
                const Uint32 a = px[static_cast<std::size_t>(y) * static_cast<std::size_t>(surf.pw) + static_cast<std::size_t>(x)] >> 24;
                anyClear |= a == 0;
                anyOpaque |= a == 255;
                anyPart |= a != 0 && a != 255;
            }
        return anyPart || (anyClear && anyOpaque) ? 2 : anyOpaque ? 1 : 0;
    };
    using Run = std::tuple<int, int, int>;   // first block, end block, cover
    std::vector<Run> runs, last;
    int lastFrom = 0;
    auto flush = [&](int rowEnd) {
        for (const auto& [a, b, c] : last) {
            const int x = a * kBlock, y = lastFrom * kBlock;
            surf.parts.push_back({{x, y, std::min(surf.pw, b * kBlock) - x, std::min(surf.ph, rowEnd * kBlock) - y}, c == 1});
        }
    };
    for (int by = 0; by < rows; ++by) {
        runs.clear();
        for (int bx = 0; bx < cols; ++bx) {
            const int c = cover(bx, by);
            if (!runs.empty() && std::get<2>(runs.back()) == c && std::get<1>(runs.back()) == bx)
                std::get<1>(runs.back()) = bx + 1;
            else
                runs.emplace_back(bx, bx + 1, c);
        }
        runs.erase(std::remove_if(runs.begin(), runs.end(), [](const Run& r) { return std::get<2>(r) == 0; }), runs.end());
        if (by > 0 && runs == last) continue;
        flush(by);
        last = runs;
        lastFrom = by;
    }
    flush(rows);
}

void SdlGraphics::release(Surface& s) {
    if (s.texture) SDL_DestroyTexture(s.texture);
    if (s.copy) SDL_DestroyTexture(s.copy);
    s.texture = s.copy = nullptr;
}

void SdlGraphics::dropSurfacesNotAt(std::pair<double, double> scale) {
    for (auto it = surfaces_.begin(); it != surfaces_.end();) {
        const Surface& surf = it->second;
        if (std::fabs(surf.sx - scale.first) < 1e-9 && std::fabs(surf.sy - scale.second) < 1e-9) {
            ++it;
            continue;
        }
        if (target_ == it->first) setTarget(kNoSurface);
        release(it->second);
        it = surfaces_.erase(it);
    }
}

// ---------------------------------------------------------------- lost textures and scale

void SdlGraphics::releaseCachedTextures() {
    sprites_.releaseTextures();
    textCache_.clear();
}

void SdlGraphics::onTargetsReset() {
    // the surfaces' pictures are gone: the game sees them missing and builds them again
    for (auto& [id, s] : surfaces_) release(s);
    surfaces_.clear();
    target_ = kNoSurface;
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = nullptr;
    frameW_ = frameH_ = 0;
}

void SdlGraphics::onDeviceReset() {
    onTargetsReset();
    releaseCachedTextures();
}

void SdlGraphics::setRasterScale(double scale) {
    if (!(scale > 0) || scale == rasterScale_) return;
    rasterScale_ = scale;
    sprites_.setScale(scale);
    textCache_.clear();   // the layouts do not depend on the scale
}

bool SdlGraphics::writePng(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (!frame_) return fail("no frame has been drawn");   // a frame drawn in the window is the window's to read
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, frameW_, frameH_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return fail(SDL_GetError());
    SDL_Texture* prev = SDL_GetRenderTarget(r_);
    SDL_SetRenderTarget(r_, frame_);
    const int rc = SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch);
    SDL_SetRenderTarget(r_, prev);
    if (rc != 0) {
        SDL_FreeSurface(shot);
        return fail(SDL_GetError());
    }
    const bool saved = savePngOpaque(shot, path, error);
    SDL_FreeSurface(shot);
    return saved;
}

bool savePngOpaque(SDL_Surface* shot, const std::string& path, std::string* error) {
    // the screen shows the frame opaque, whatever the game cleared it to
    for (int row = 0; row < shot->h; ++row) {
        auto* px = reinterpret_cast<Uint32*>(static_cast<Uint8*>(shot->pixels) + row * shot->pitch);
        for (int col = 0; col < shot->w; ++col) px[col] |= 0xFF000000u;
    }
    if (IMG_SavePNG(shot, path.c_str()) != 0) {
        if (error) *error = std::string("cannot write ") + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace rt
