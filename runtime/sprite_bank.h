#pragma once
#include <SDL.h>

#include <map>
#include <string>
#include <tuple>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/graphics.h"

namespace rt {

// Every assets/sprites/*.svg, known by name from the start; each is rasterised at the
// current scale the first time it is drawn (so start-up only reads the files' sizes).
//
// A sprite's frames are rasterised on whole pixels (each frame exactly cellW x cellH) and laid
// side by side in one texture with a one-pixel gutter round each frame that repeats the
// frame's edge, so a filtered draw never reads a neighbouring frame or fades at the edge.
class SpriteBank {
public:
    struct Sprite {
        std::string name, path;
        int frames = 1;
        int frameW = 0, frameH = 0;   // one frame, design pixels
        bool sized = false;           // frameW/frameH known
        bool failed = false;          // could not be rasterised; drawn as nothing
        SDL_Texture* texture = nullptr;
        SDL_Texture* turned = nullptr;   // the texture turned a quarter clockwise, made when first asked for
        int cellW = 0, cellH = 0;        // one frame in texture pixels
        bool opaque = false;             // every pixel of every frame fully opaque
    };

    SpriteBank() = default;
    ~SpriteBank();
    SpriteBank(const SpriteBank&) = delete;
    SpriteBank& operator=(const SpriteBank&) = delete;

    void scan(const std::string& dir);
    SpriteId find(std::string_view name) const;
    const Sprite* get(SpriteId s) const;
    Sprite* getSized(SpriteId s);   // sizes known (rasterising when the file did not declare them)
    // the texture at the raster scale; nullptr when it cannot be made
    SDL_Texture* texture(SDL_Renderer* r, SpriteId s);
    SDL_Texture* turnedTexture(SDL_Renderer* r, SpriteId s);
    // where frame `frame` (already wrapped) lies in the texture, or in the turned one
    static SDL_Rect frameRect(const Sprite& sp, int frame, bool turned);

    // A frame rasterised at exactly w x h pixels, for a sprite that the game draws stretched to
    // that size frame after frame (a swatch stretched over a bar): nullptr until it has been
    // asked for in a few frames in a row, so an animation's changing sizes never make one.
    struct Stretched {
        SDL_Texture* texture = nullptr;
        bool opaque = false;
        long long lastAsked = -1;
        int streak = 0;
    };
    const Stretched* stretched(SDL_Renderer* r, SpriteId s, int frame, int w, int h, long long frameNo);

    void setScale(double scale);   // frees textures made at another scale
    // The pixel format opaque pictures are kept in: the frame's, so that drawing one is a plain
    // copy (converting costs as much again in software). Frees textures made in another.
    void setOpaqueFormat(Uint32 format);
    double scale() const { return scale_; }
    void releaseTextures();

private:
    SDL_Surface* rasterise(Sprite& sp, double scale);
    SDL_Surface* rasteriseTo(Sprite& sp, int cellW, int cellH);
    SDL_Surface* atlas(Sprite& sp);
    SDL_Texture* makeTexture(SDL_Renderer* r, SDL_Surface* s, const std::string& path, bool opaque) const;
    void forgetStretched();
    std::vector<Sprite> sprites_;
    std::unordered_map<std::string, SpriteId> byName_;
    std::map<std::tuple<SpriteId, int, int, int>, Stretched> stretched_;
    long long lastSweep_ = 0;
    double scale_ = 1;
    Uint32 opaqueFormat_ = SDL_PIXELFORMAT_ARGB8888;
};

}  // namespace rt
