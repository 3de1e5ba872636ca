#include "runtime/sdl_graphics.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <iostream>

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
}

SdlGraphics::~SdlGraphics() {
    textCache_.clear();
    sprites_.releaseTextures();
    for (auto& [id, s] : surfaces_)
        if (s.texture) SDL_DestroyTexture(s.texture);
    if (frame_) SDL_DestroyTexture(frame_);
    for (FontSlot& f : fonts_)
        if (f.font) TTF_CloseFont(f.font);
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
        frameW_ = pw;
        frameH_ = ph;
    }
    target_ = kNoSurface;
    SDL_SetRenderTarget(r_, frame_);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
    screenSpace_ = false;
}

SdlGraphics::Xform SdlGraphics::xform() const {
    Xform x;
    if (target_ != kNoSurface) {
        auto it = surfaces_.find(target_);
        x.sx = x.sy = it != surfaces_.end() ? it->second.scale : rasterScale_;
        return x;
    }
    if (screenSpace_) {
        const double gw = display_.guiWidth() > 0 ? display_.guiWidth() : display_.viewWidth();
        const double gh = display_.guiHeight() > 0 ? display_.guiHeight() : display_.viewHeight();
        x.sx = frameW_ / std::max(1.0, gw);
        x.sy = frameH_ / std::max(1.0, gh);
        return x;
    }
    x.sx = frameW_ / std::max(1.0, display_.viewWidth());
    x.sy = frameH_ / std::max(1.0, display_.viewHeight());
    x.ox = display_.viewX();
    x.oy = display_.viewY();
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

void SdlGraphics::applyTextureState(SDL_Texture* t, Color c, double alpha) {
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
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

void SdlGraphics::drawSprite(SpriteId s, int frame, double x, double y, double xscale, double yscale, double angle,
                             Color tint, double alpha) {
    SDL_Texture* tex = sprites_.texture(r_, s);
    if (!tex) return;
    const auto* sp = sprites_.get(s);
    const int f = ((frame % sp->frames) + sp->frames) % sp->frames;
    const int fx0 = f * sp->texW / sp->frames, fx1 = (f + 1) * sp->texW / sp->frames;
    const SDL_Rect src{fx0, 0, fx1 - fx0, sp->texH};
    const Xform X = xform();
    const float w = static_cast<float>(sp->frameW * std::fabs(xscale) * X.sx);
    const float h = static_cast<float>(sp->frameH * std::fabs(yscale) * X.sy);
    const SDL_FRect dst{X.x(x) - w / 2, X.y(y) - h / 2, w, h};
    const int flip = (xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (yscale < 0 ? SDL_FLIP_VERTICAL : 0);
    applyTextureState(tex, tint, alpha);
    // SDL turns clockwise and flips before turning
    if (angle == 0 && flip == 0)
        SDL_RenderCopyF(r_, tex, &src, &dst);
    else
        SDL_RenderCopyExF(r_, tex, &src, &dst, -angle, nullptr, static_cast<SDL_RendererFlip>(flip));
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
    const int f = ((frame % sp->frames) + sp->frames) % sp->frames;
    const double k = static_cast<double>(sp->texH) / sp->frameH;   // texture pixels per design pixel
    const int fx0 = f * sp->texW / sp->frames;
    const SDL_Rect src{fx0 + static_cast<int>(std::lround(left * k)), static_cast<int>(std::lround(top * k)),
                       std::max(1, static_cast<int>(std::lround(w * k))), std::max(1, static_cast<int>(std::lround(h * k)))};
    const Xform X = xform();
    const double x2 = x + w * xscale, y2 = y + h * yscale;
    const SDL_FRect dst{X.x(std::min(x, x2)), X.y(std::min(y, y2)), static_cast<float>(std::fabs(w * xscale) * X.sx),
                        static_cast<float>(std::fabs(h * yscale) * X.sy)};
    const int flip = (xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (yscale < 0 ? SDL_FLIP_VERTICAL : 0);
    applyTextureState(tex, tint, alpha);
    SDL_RenderCopyExF(r_, tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

// ---------------------------------------------------------------- shapes

void SdlGraphics::drawRect(double x1, double y1, double x2, double y2, Color c, double alpha, bool outline) {
    const Xform X = xform();
    const float l = X.x(std::min(x1, x2)), r = X.x(std::max(x1, x2));
    const float t = X.y(std::min(y1, y2)), b = X.y(std::max(y1, y2));
    applyDrawState(c, alpha);
    if (!outline) {
        const SDL_FRect rect{l, t, r - l, b - t};
        SDL_RenderFillRectF(r_, &rect);
        return;
    }
    const float tx = static_cast<float>(std::max(1.0, X.sx)), ty = static_cast<float>(std::max(1.0, X.sy));
    const SDL_FRect sides[4] = {{l, t, r - l, ty}, {l, b - ty, r - l, ty}, {l, t + ty, tx, b - t - 2 * ty},
                                {r - tx, t + ty, tx, b - t - 2 * ty}};
    SDL_RenderFillRectsF(r_, sides, 4);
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
    SDL_RenderClear(r_);
}

// ---------------------------------------------------------------- text

bool SdlGraphics::loadFont(int slot, std::string_view pattern, int pixelSize) {
    if (slot < 0 || slot >= kFontSlots || pixelSize <= 0) return false;
    FontSlot& f = fonts_[static_cast<std::size_t>(slot)];
    if (f.font) TTF_CloseFont(f.font);
    f = FontSlot{};
    auto file = locateFont(pattern);
    if (!file) {
        std::cerr << "graphics: no font matches \"" << pattern << "\"\n";
        return false;
    }
    if (!file->exact)
        std::cerr << "graphics: font \"" << pattern << "\" is not installed; using " << file->family << "\n";
    f.pattern = std::string(pattern);
    f.pixelSize = pixelSize;
    f.file = *file;
    f.loaded = true;
    resetTextCaches();
    if (!fontFor(slot)) {
        f.loaded = false;
        return false;
    }
    return true;
}

TTF_Font* SdlGraphics::fontFor(int slot) const {
    if (slot < 0 || slot >= kFontSlots) return nullptr;
    FontSlot& f = fonts_[static_cast<std::size_t>(slot)];
    if (!f.loaded) return nullptr;
    if (f.font && f.openedScale == rasterScale_) return f.font;
    if (f.font) TTF_CloseFont(f.font);
    const int px = std::max(1, static_cast<int>(std::lround(f.pixelSize * rasterScale_)));
    f.font = TTF_OpenFontIndex(f.file.path.c_str(), px, f.file.index);
    f.openedScale = rasterScale_;
    if (!f.font) {
        std::cerr << "graphics: cannot open font " << f.file.path << ": " << TTF_GetError() << "\n";
        f.loaded = false;
    }
    return f.font;
}

bool SdlGraphics::fontHasGlyph(int slot, char32_t cp) const {
    TTF_Font* font = fontFor(slot);
    return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp));
}

void SdlGraphics::setFont(int slot) {
    if (slot >= 0 && slot < kFontSlots) font_ = slot;
}

void SdlGraphics::resetTextCaches() const {
    textCache_.clear();
    layoutCache_.clear();
}

const SdlGraphics::Layout* SdlGraphics::layoutFor(int slot, std::string_view text, double maxWidth) const {
    TTF_Font* font = fontFor(slot);
    if (!font) {
        warnOnce("no font in slot " + std::to_string(slot));
        return nullptr;
    }
    std::string key = std::to_string(slot) + '|' + (maxWidth > 0 ? formatNumber(maxWidth) : std::string("-")) + '|';
    key.append(text);
    if (Layout* l = layoutCache_.find(key)) return l;
    const double k = rasterScale_;
    auto measure = [font, k](const std::string& s) {
        int w = 0, h = 0;
        if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0.0;
        return w / k;
    };
    Layout l;
    l.lines = breakLines(text, maxWidth, measure);
    for (const std::string& line : l.lines) l.widths.push_back(measure(line));
    l.lineHeight = TTF_FontHeight(font) / k;
    return &layoutCache_.insert(key, std::move(l));
}

const SdlGraphics::TextTexture* SdlGraphics::textTexture(int slot, const std::string& line) {
    std::string key = std::to_string(slot) + '|' + line;
    if (TextTexture* t = textCache_.find(key)) return t;
    TTF_Font* font = fontFor(slot);
    if (!font) return nullptr;
    SDL_Surface* surf = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surf) {
        warnOnce(std::string("cannot render text: ") + TTF_GetError());
        return nullptr;
    }
    TextTexture t;
    t.texture = SDL_CreateTextureFromSurface(r_, surf);
    t.w = surf->w;
    t.h = surf->h;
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
    const std::vector<double>& widths = layout->widths;
    const double lineH = layout->lineHeight;
    const double sep = lineSep > 0 ? lineSep : lineH;
    const double blockH = sep * static_cast<double>(lines.size());
    const double top = valign_ == VAlign::Top ? 0 : valign_ == VAlign::Middle ? -blockH / 2 : -blockH;
    const Xform X = xform();
    const float ax = X.x(x), ay = X.y(y);
    const int flip = (xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (yscale < 0 ? SDL_FLIP_VERTICAL : 0);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        const TextTexture* t = textTexture(font_, lines[i]);
        if (!t) continue;
        const double lw = t->w / rasterScale_, lh = t->h / rasterScale_;
        const double dx = halign_ == HAlign::Left ? 0 : halign_ == HAlign::Center ? -widths[i] / 2 : -widths[i];
        const double dy = top + sep * static_cast<double>(i) + (sep - lh) / 2;
        // the line's box relative to the anchor, scaled (a negative scale mirrors about the anchor)
        const double lx = std::min(dx * xscale, (dx + lw) * xscale) * X.sx;
        const double ly = std::min(dy * yscale, (dy + lh) * yscale) * X.sy;
        const SDL_FRect dst{static_cast<float>(ax + lx), static_cast<float>(ay + ly),
                            static_cast<float>(lw * std::fabs(xscale) * X.sx),
                            static_cast<float>(lh * std::fabs(yscale) * X.sy)};
        applyTextureState(t->texture, c, alpha);
        if (angle == 0 && flip == 0) {
            SDL_RenderCopyF(r_, t->texture, nullptr, &dst);
        } else {
            const SDL_FPoint pivot{static_cast<float>(-lx), static_cast<float>(-ly)};
            SDL_RenderCopyExF(r_, t->texture, nullptr, &dst, -angle, &pivot, static_cast<SDL_RendererFlip>(flip));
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

// ---------------------------------------------------------------- surfaces

SurfaceId SdlGraphics::createSurface(int w, int h) {
    w = std::max(1, w);
    h = std::max(1, h);
    const int pw = std::max(1, static_cast<int>(std::lround(w * rasterScale_)));
    const int ph = std::max(1, static_cast<int>(std::lround(h * rasterScale_)));
    SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, pw, ph);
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
    const SurfaceId id = nextSurface_++;
    surfaces_[id] = {t, w, h, rasterScale_};
    return id;
}

void SdlGraphics::freeSurface(SurfaceId s) {
    auto it = surfaces_.find(s);
    if (it == surfaces_.end()) return;
    if (target_ == s) setTarget(kNoSurface);
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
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
    SDL_SetRenderTarget(r_, it->second.texture);
}

void SdlGraphics::drawSurface(SurfaceId s, double x, double y, double xscale, double yscale, double alpha) {
    auto it = surfaces_.find(s);
    if (it == surfaces_.end() || s == target_) return;
    const Surface& surf = it->second;
    const Xform X = xform();
    const double x2 = x + surf.w * xscale, y2 = y + surf.h * yscale;
    const SDL_FRect dst{X.x(std::min(x, x2)), X.y(std::min(y, y2)), static_cast<float>(std::fabs(surf.w * xscale) * X.sx),
                        static_cast<float>(std::fabs(surf.h * yscale) * X.sy)};
    const int flip = (xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (yscale < 0 ? SDL_FLIP_VERTICAL : 0);
    applyTextureState(surf.texture, Color::white(), alpha);
    SDL_RenderCopyExF(r_, surf.texture, nullptr, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

// ---------------------------------------------------------------- lost textures and scale

void SdlGraphics::releaseCachedTextures() {
    sprites_.releaseTextures();
    textCache_.clear();
}

void SdlGraphics::onTargetsReset() {
    // the surfaces' pictures are gone: the game sees them missing and builds them again
    for (auto& [id, s] : surfaces_)
        if (s.texture) SDL_DestroyTexture(s.texture);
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
    resetTextCaches();
}

bool SdlGraphics::writePng(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (!frame_) return fail("no frame has been drawn");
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
    // the screen shows the frame opaque, whatever the game cleared it to
    for (int row = 0; row < shot->h; ++row) {
        auto* px = reinterpret_cast<Uint32*>(static_cast<Uint8*>(shot->pixels) + row * shot->pitch);
        for (int col = 0; col < shot->w; ++col) px[col] |= 0xFF000000u;
    }
    const int saved = IMG_SavePNG(shot, path.c_str());
    SDL_FreeSurface(shot);
    if (saved != 0) return fail(std::string("cannot write ") + path + ": " + IMG_GetError());
    return true;
}

}  // namespace rt
