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

SpriteBank::~SpriteBank() { releaseTextures(); }

void SpriteBank::scan(const std::string& dir) {
    std::error_code ec;
    std::vector<fs::path> files;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path());
    if (ec) std::cerr << "graphics: cannot read sprite folder " << dir << ": " << ec.message() << "\n";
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
        head.resize(static_cast<std::size_t>(in.gcount()));
        if (auto size = readSvgSize(head)) {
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

SDL_Surface* SpriteBank::rasterise(Sprite& sp, double scale) {
    SDL_RWops* rw = SDL_RWFromFile(sp.path.c_str(), "rb");
    if (!rw) {
        std::cerr << "graphics: cannot open sprite " << sp.path << ": " << SDL_GetError() << "\n";
        return nullptr;
    }
    int w = 0, h = 0;
    if (scale > 0) {
        w = std::max(1, static_cast<int>(std::lround(sp.frameW * sp.frames * scale)));
        h = std::max(1, static_cast<int>(std::lround(sp.frameH * scale)));
    }
    SDL_Surface* surf = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    if (!surf) std::cerr << "graphics: cannot read sprite " << sp.path << ": " << IMG_GetError() << "\n";
    return surf;
}

SDL_Texture* SpriteBank::texture(SDL_Renderer* r, SpriteId s) {
    Sprite* sp = getSized(s);
    if (!sp || sp->failed) return nullptr;
    if (sp->texture) return sp->texture;
    SDL_Surface* surf = rasterise(*sp, scale_);
    if (!surf) {
        sp->failed = true;
        return nullptr;
    }
    sp->texture = SDL_CreateTextureFromSurface(r, surf);
    sp->texW = surf->w;
    sp->texH = surf->h;
    SDL_FreeSurface(surf);
    if (!sp->texture) {
        std::cerr << "graphics: cannot make a texture for " << sp->path << ": " << SDL_GetError() << "\n";
        sp->failed = true;
        return nullptr;
    }
    SDL_SetTextureBlendMode(sp->texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(sp->texture, linear_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return sp->texture;
}

void SpriteBank::setScale(double scale) {
    if (scale == scale_) return;
    scale_ = scale;
    releaseTextures();
}

void SpriteBank::releaseTextures() {
    for (Sprite& sp : sprites_) {
        if (sp.texture) SDL_DestroyTexture(sp.texture);
        sp.texture = nullptr;
    }
}

}  // namespace rt
