/*
 * Loads a saved picture and reads its pixels as colours that compare with a small tolerance, so
 * tests can check drawings.
 */
#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <ostream>
#include <string>

namespace rttest {

// A colour read back from a picture; equal within 8 on each channel.
struct Rgb {
    int r, g, b;
    // {250, 5, 0} still equals kRed, while {246, 0, 0} is 9 away and does not.
    bool operator==(const Rgb& o) const { return std::abs(r - o.r) <= 8 && std::abs(g - o.g) <= 8 && std::abs(b - o.b) <= 8; }
};
// GoogleTest uses this to print colours when a check fails.
inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << "," << c.g << "," << c.b << ")";
}

inline const Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0}, kWhite{255, 255, 255};

// A PNG read back for its size and pixels.
class Picture {
public:
    // Any loaded format is converted to 32 bits per pixel, which at() relies on. If loading or
    // converting fails, s_ is null and ok() is false; check that before using w(), h() or at().
    explicit Picture(const std::string& path) : s_(IMG_Load(path.c_str())) {
        if (s_) {
            SDL_Surface* c = SDL_ConvertSurfaceFormat(s_, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(s_);
            s_ = c;
        }
    }
    ~Picture() {
        if (s_) SDL_FreeSurface(s_);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    bool ok() const { return s_ != nullptr; }
    int w() const { return s_->w; }
    int h() const { return s_->h; }
    Rgb at(int x, int y) const {
        // The pitch is in bytes and may include padding, so a row is stepped by pitch / 4 pixels,
        // not by the width. The position must lie inside the picture.
        const Uint32 p = static_cast<const Uint32*>(s_->pixels)[y * (s_->pitch / 4) + x];
        return {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255)};
    }

private:
    SDL_Surface* s_;
};

}  // namespace rttest
