/*
 * Finds the SVG sprite strips in a folder and turns them into SDL textures when they are first
 * asked for. scan fills the table; texture and turnedTexture draw a whole strip at the bank's
 * scale into an atlas, while stretched keeps single frames at exact pixel sizes. A SpriteId is an
 * index into sprites_, so the order of that table must not change after the scan. A new scale or
 * opaque format drops the textures, and later requests build them again.
 */
#include "runtime/sprite_bank.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "runtime/sprite_file.h"

namespace rt {

namespace fs = std::filesystem;

// Textures die with their renderer, so the bank must release them while the renderer still exists.
SpriteBank::~SpriteBank() { releaseTextures(); }

void SpriteBank::scan(const std::string& dir) {
    std::error_code ec;
    std::vector<fs::path> files;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path());
    if (ec) std::cerr << "graphics: cannot read sprite folder " << dir << ": " << ec.message() << "\n";
    // Folder order is not fixed. Sorting gives the same ids, and the same winner among duplicates,
    // for the same set of files.
    std::sort(files.begin(), files.end());
    for (const fs::path& p : files) {
        auto parsed = parseSpriteFileName(p.filename().string());
        if (!parsed) continue;
        if (byName_.count(parsed->name)) {
            std::cerr << "graphics: sprite " << parsed->name << " defined twice, keeping the first ("
                      << p.string() << " ignored)\n";
            continue;
        }
        Sprite sp;
        sp.name = parsed->name;
        sp.path = p.string();
        sp.frames = parsed->frames;
        // only the head of the file: the root element's size
        std::ifstream in(p, std::ios::binary);
        std::string head(4096, '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        // Drops the zero filling when the file is shorter than the buffer.
        head.resize(static_cast<std::size_t>(in.gcount()));
        if (auto size = readSvgSize(head)) {
            // The declared width covers the whole strip: 128 with 4 frames gives 32 each. A size
            // that rounds to 0 leaves `sized` false, and getSized measures the picture later.
            sp.frameW = static_cast<int>(std::lround(size->width / sp.frames));
            sp.frameH = static_cast<int>(std::lround(size->height));
            sp.sized = sp.frameW > 0 && sp.frameH > 0;
        }
        byName_[sp.name] = static_cast<SpriteId>(sprites_.size());
        sprites_.push_back(std::move(sp));
    }
}

SpriteId SpriteBank::find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? kNoSprite : it->second;
}

const SpriteBank::Sprite* SpriteBank::get(SpriteId s) const {
    if (s < 0 || static_cast<std::size_t>(s) >= sprites_.size()) return nullptr;
    return &sprites_[static_cast<std::size_t>(s)];
}

// Null means an id out of range. A sprite that could not be measured still comes back, with
// `failed` set, so callers test both.
SpriteBank::Sprite* SpriteBank::getSized(SpriteId s) {
    if (s < 0 || static_cast<std::size_t>(s) >= sprites_.size()) return nullptr;
    Sprite& sp = sprites_[static_cast<std::size_t>(s)];
    if (!sp.sized && !sp.failed) {
        // the file declares no size: its natural raster size tells
        if (SDL_Surface* surf = rasterise(sp, 0)) {
            sp.frameW = surf->w / sp.frames;
            sp.frameH = surf->h;
            sp.sized = sp.frameW > 0 && sp.frameH > 0;
            SDL_FreeSurface(surf);
        }
        if (!sp.sized) sp.failed = true;
    }
    return &sp;
}

namespace {

bool readWhole(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return static_cast<bool>(in) || in.eof();
}

// Takes over the surface passed in: it is returned as it is or freed, even when the conversion
// fails and the result is null. The pixel loops below rely on 32 bits with alpha in the top byte.
SDL_Surface* inArgb(SDL_Surface* s) {
    if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return c;
}

// The pitch counts bytes and can exceed the width times 4, so the step is taken on a byte pointer.
Uint32* row(SDL_Surface* s, int y) { return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch); }

// the surface turned a quarter clockwise on screen: (x, y) goes to (h - 1 - y, x)
SDL_Surface* turnedClockwise(SDL_Surface* s) {
    SDL_Surface* t = SDL_CreateRGBSurfaceWithFormat(0, s->h, s->w, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!t) return nullptr;
    // With 3 x 2 pixels the top left one, (0, 0), lands at (1, 0), the top right of a 2 x 3
    // result.
    for (int y = 0; y < s->h; ++y) {
        const Uint32* src = row(s, y);
        for (int x = 0; x < s->w; ++x) row(t, x)[s->h - 1 - y] = src[x];
    }
    return t;
}

}  // namespace

// The caller keeps ownership of `s`; only the converted copy is freed here. The opaque format is
// used just for pictures without a see-through pixel, so lacking alpha loses nothing. If the
// conversion fails, the texture is made from `s` itself.
SDL_Texture* SpriteBank::makeTexture(SDL_Renderer* r, SDL_Surface* s, const std::string& path, bool opaque) const {
    SDL_Surface* kept = opaque && opaqueFormat_ != s->format->format ? SDL_ConvertSurfaceFormat(s, opaqueFormat_, 0) : nullptr;
    SDL_Surface* from = kept ? kept : s;
    SDL_Texture* t = SDL_CreateTexture(r, from->format->format, SDL_TEXTUREACCESS_STATIC, from->w, from->h);
    if (t && SDL_UpdateTexture(t, nullptr, from->pixels, from->pitch) != 0) {
        SDL_DestroyTexture(t);
        t = nullptr;
    }
    if (kept) SDL_FreeSurface(kept);
    if (!t) {
        std::cerr << "graphics: cannot make a texture for " << path << ": " << SDL_GetError() << "\n";
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // Linear scaling mixes in neighbouring pixels at a frame's edge, which is what the gutter in
    // the atlas is for.
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

// The whole strip at `scale` (0: its natural size). With a scale, each frame comes out exactly
// cellW x cellH pixels, stretched by a hair where the scale does not land on whole pixels.
SDL_Surface* SpriteBank::rasterise(Sprite& sp, double scale) {
    if (scale > 0) {
        // Kept on the sprite because atlas and frameRect place frames by them. Rounding is per
        // frame, not per strip: 4 frames of 33 at scale 1.5 become 50 each, 200 in all instead of
        // 198.
        sp.cellW = std::max(1, static_cast<int>(std::lround(sp.frameW * scale)));
        sp.cellH = std::max(1, static_cast<int>(std::lround(sp.frameH * scale)));
        return rasteriseTo(sp, sp.cellW, sp.cellH);
    }
    return rasteriseTo(sp, 0, 0);
}

// The strip with every frame exactly cellW x cellH pixels (0 x 0: the natural size).
SDL_Surface* SpriteBank::rasteriseTo(Sprite& sp, int cellW, int cellH) {
    std::string text;
    if (!readWhole(sp.path, text)) {
        std::cerr << "graphics: cannot open sprite " << sp.path << "\n";
        return nullptr;
    }
    const int w = cellW * sp.frames, h = cellH;
    // When svgSizedTo gives nothing the text stays as read, and the fit further down corrects the
    // size.
    if (w > 0 && h > 0)
        if (auto sized = svgSizedTo(text, w, h)) text = std::move(*sized);
    // The stream reads `text` in place, so the string must stay untouched until the stream is
    // closed.
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* surf = rw ? inArgb(IMG_LoadSizedSVG_RW(rw, w, h)) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!surf) {
        std::cerr << "graphics: cannot read sprite " << sp.path << ": " << IMG_GetError() << "\n";
        return nullptr;
    }
    if (w > 0 && h > 0 && (surf->w != w || surf->h != h)) {
        // a file that declares no size of its own: fit what came out to the frames
        SDL_Surface* fitted = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (fitted) {
            // Blending would mix half-clear pixels with the empty black surface and darken them;
            // this copies colour and alpha as they are.
            SDL_SetSurfaceBlendMode(surf, SDL_BLENDMODE_NONE);
            SDL_BlitScaled(surf, nullptr, fitted, nullptr);
        }
        SDL_FreeSurface(surf);
        surf = fitted;
    }
    return surf;
}

// The strip laid out with a gutter round each frame that repeats the frame's edge pixels.
SDL_Surface* SpriteBank::atlas(Sprite& sp) {
    SDL_Surface* strip = rasterise(sp, scale_);
    if (!strip) return nullptr;
    const int cw = sp.cellW, ch = sp.cellH;
    // The gutter adds 2 pixels each way: two frames of 32 x 32 make an atlas of 68 x 34.
    SDL_Surface* a = SDL_CreateRGBSurfaceWithFormat(0, (cw + 2) * sp.frames, ch + 2, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!a) {
        SDL_FreeSurface(strip);
        return nullptr;
    }
    bool opaque = true;
    for (int f = 0; f < sp.frames; ++f) {
        const int ox = f * (cw + 2) + 1;
        // Both loops run one pixel past the frame on each side, and the clamp turns those steps
        // into the nearest edge pixel. Writing dst[-1] stays inside the row because `ox` starts
        // one pixel in.
        for (int y = -1; y <= ch; ++y) {
            const Uint32* src = row(strip, std::clamp(y, 0, ch - 1)) + f * cw;
            Uint32* dst = row(a, y + 1) + ox;
            for (int x = -1; x <= cw; ++x) {
                const Uint32 p = src[std::clamp(x, 0, cw - 1)];
                dst[x] = p;
                if ((p >> 24) != 0xFF) opaque = false;
            }
        }
    }
    SDL_FreeSurface(strip);
    // Set before makeTexture is called, which picks the texture format by it.
    sp.opaque = opaque;
    return a;
}

// Uses the cell size left by the last rasterise, so the texture has to be made first. For cells of
// 32 x 16, frame 1 is at (35, 1) sized 32 x 16; turned, with an atlas height of 18, it is at (1,
// 35) sized 16 x 32.
SDL_Rect SpriteBank::frameRect(const Sprite& sp, int frame, bool turned) {
    const SDL_Rect up{frame * (sp.cellW + 2) + 1, 1, sp.cellW, sp.cellH};
    if (!turned) return up;
    // the turn takes (x, y) to (atlas height - 1 - y, x)
    const int atlasH = sp.cellH + 2;
    return {atlasH - up.y - up.h, up.x, up.h, up.w};
}

// getSized goes first because the raster size is worked out from the frame size. A failure is
// remembered, so a bad file costs one attempt and not one per draw.
SDL_Texture* SpriteBank::texture(SDL_Renderer* r, SpriteId s) {
    Sprite* sp = getSized(s);
    if (!sp || sp->failed) return nullptr;
    if (sp->texture) return sp->texture;
    SDL_Surface* a = atlas(*sp);
    if (a) sp->texture = makeTexture(r, a, sp->path, sp->opaque);
    if (a) SDL_FreeSurface(a);
    if (!sp->texture) sp->failed = true;
    return sp->texture;
}

SDL_Texture* SpriteBank::turnedTexture(SDL_Renderer* r, SpriteId s) {
    // This call also checks the id, which is why the table is indexed directly below.
    if (!texture(r, s)) return nullptr;
    Sprite* sp = &sprites_[static_cast<std::size_t>(s)];
    if (sp->turned) return sp->turned;
    SDL_Surface* a = atlas(*sp);
    SDL_Surface* t = a ? turnedClockwise(a) : nullptr;
    if (t) sp->turned = makeTexture(r, t, sp->path, sp->opaque);
    if (a) SDL_FreeSurface(a);
    if (t) SDL_FreeSurface(t);
    return sp->turned;
}

// Gives a frame drawn at exactly w x h, or null until the size has proved lasting, when the caller
// has to draw another way. The pointer leads into stretched_, so don't hold it across later calls:
// a sweep or a release can remove the entry.
const SpriteBank::Stretched* SpriteBank::stretched(SDL_Renderer* r, SpriteId s, int frame, int w, int h,
                                                  long long frameNo) {
    constexpr int kStreak = 3;                  // frames in a row before it is worth rasterising
    constexpr long long kForgetAfter = 120;     // frames unasked before it is dropped
    constexpr long long kLargest = 4096 * 4096;
    Sprite* sp = getSized(s);
    // Widened before the multiplication, so that a huge size cannot overflow int and pass the
    // limit.
    if (!sp || sp->failed || w < 1 || h < 1 || static_cast<long long>(w) * h > kLargest) return nullptr;
    if (frameNo - lastSweep_ >= kForgetAfter) {
        // sizes not asked for in a while go, with their pictures
        lastSweep_ = frameNo;
        for (auto it = stretched_.begin(); it != stretched_.end();) {
            // A sweep at frame 300 drops what was last asked for before frame 180.
            if (it->second.lastAsked < frameNo - kForgetAfter) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                it = stretched_.erase(it);
            } else {
                ++it;
            }
        }
    }
    Stretched& e = stretched_[{s, frame, w, h}];
    // Several requests in one frame count once. After a gap, requests in frames 10, 11 and 12
    // bring the streak to 1, 2 and 3, and the picture is made in frame 12.
    if (e.lastAsked != frameNo) e.streak = e.lastAsked == frameNo - 1 ? e.streak + 1 : 1;
    e.lastAsked = frameNo;
    // Equality, not "at least": if the picture cannot be made, the streak runs past 3 and there is
    // no new attempt until it has been broken.
    if (!e.texture && e.streak == kStreak) {
        // rasteriseTo leaves the sprite's cell size alone; going through rasterise would change it
        // and put frameRect out of step with the atlas.
        if (SDL_Surface* strip = rasteriseTo(*sp, w, h)) {
            SDL_Surface* one = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
            if (one) {
                bool opaque = true;
                for (int y = 0; y < h; ++y) {
                    // `frame` must be below the sprite's frame count, as it is an offset into the
                    // strip.
                    const Uint32* src = row(strip, y) + frame * w;
                    Uint32* dst = row(one, y);
                    for (int x = 0; x < w; ++x) {
                        dst[x] = src[x];
                        opaque &= (src[x] >> 24) == 0xFF;
                    }
                }
                e.texture = makeTexture(r, one, sp->path, opaque);
                e.opaque = opaque;
                SDL_FreeSurface(one);
            }
            SDL_FreeSurface(strip);
        }
    }
    return e.texture ? &e : nullptr;
}

// The streaks go with the pictures, so each size has to be asked for three frames in a row again.
void SpriteBank::forgetStretched() {
    for (auto& [key, e] : stretched_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    stretched_.clear();
}

void SpriteBank::setOpaqueFormat(Uint32 format) {
    if (format == opaqueFormat_) return;
    opaqueFormat_ = format;
    releaseTextures();
}

void SpriteBank::setScale(double scale) {
    // Setting the same value again must cost nothing, as everything past this line forces a new
    // rasterising.
    if (scale == scale_) return;
    scale_ = scale;
    releaseTextures();
}

// Clearing the pointers makes the next request rebuild and a second release harmless. Sizes and
// ids stay, but texture pointers handed out earlier are dead.
void SpriteBank::releaseTextures() {
    forgetStretched();
    for (Sprite& sp : sprites_) {
        if (sp.texture) SDL_DestroyTexture(sp.texture);
        if (sp.turned) SDL_DestroyTexture(sp.turned);
        sp.texture = sp.turned = nullptr;
    }
}

}  // namespace rt
