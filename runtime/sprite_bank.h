#pragma once
#include <SDL.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/graphics.h"

namespace rt {

// Every assets/sprites/*.svg, known by name from the start; each is rasterised at the
// current scale the first time it is drawn (so start-up only reads the files' sizes).
class SpriteBank {
public:
    struct Sprite {
        std::string name, path;
        int frames = 1;
        int frameW = 0, frameH = 0;   // one frame, design pixels
        bool sized = false;           // frameW/frameH known
        bool failed = false;          // could not be rasterised; drawn as nothing
        SDL_Texture* texture = nullptr;
        int texW = 0, texH = 0;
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

    void setScale(double scale);   // frees textures made at another scale
    double scale() const { return scale_; }
    void releaseTextures();
    void setLinearFilter(bool on) { linear_ = on; }

private:
    SDL_Surface* rasterise(Sprite& sp, double scale);
    std::vector<Sprite> sprites_;
    std::unordered_map<std::string, SpriteId> byName_;
    double scale_ = 1;
    bool linear_ = true;
};

}  // namespace rt
