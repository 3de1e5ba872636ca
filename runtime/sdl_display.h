#pragma once
#include <SDL.h>

#include "runtime/display_base.h"

namespace rt {

// The display of the desktop window.
class SdlDisplay final : public DisplayBase {
public:
    SdlDisplay(SDL_Window* window, double viewW, double viewH) : DisplayBase(viewW, viewH), window_(window) {}

    int screenWidth() const override { return mode().w; }
    int screenHeight() const override { return mode().h; }
    double pixelDensity() const override {
        float hdpi = 0;
        if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), nullptr, &hdpi, nullptr) != 0 || hdpi <= 0)
            return 96;   // what desktops assume when the monitor does not say
        return hdpi;
    }
    int windowWidth() const override {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        return w;
    }
    int windowHeight() const override {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        return h;
    }
    void setWindowSize(int w, int h) override {
        if (w < 1 || h < 1 || fullscreen()) return;
        SDL_SetWindowSize(window_, w, h);
    }
    bool fullscreen() const override { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }
    void setFullscreen(bool on) override { SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0); }

private:
    SDL_DisplayMode mode() const {
        SDL_DisplayMode m{};
        if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_), &m) != 0) {
            m.w = windowWidth();
            m.h = windowHeight();
        }
        return m;
    }
    SDL_Window* window_;
};

}  // namespace rt
