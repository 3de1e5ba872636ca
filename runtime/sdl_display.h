#pragma once
#include <SDL.h>

#include "runtime/display_base.h"
#include "runtime/window_manager.h"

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
    bool fullscreen() const override {
        return covering_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    }
    // Full screen on the window's display; leaving it gives the window its size and place back.
    // Without a window manager, a borderless window over the whole display stands in for it.
    void setFullscreen(bool on) override {
        if (on == fullscreen()) return;
        if (on) {
            SDL_GetWindowSize(window_, &windowedW_, &windowedH_);
            SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
            SDL_Rect bounds{};
            if (!windowManaged(window_) && SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &bounds) == 0) {
                covering_ = true;
                SDL_SetWindowBordered(window_, SDL_FALSE);
                SDL_SetWindowPosition(window_, bounds.x, bounds.y);
                SDL_SetWindowSize(window_, bounds.w, bounds.h);
            } else {
                SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
            }
            return;
        }
        if (covering_) {
            covering_ = false;
            SDL_SetWindowBordered(window_, SDL_TRUE);
            SDL_SetWindowPosition(window_, windowedX_, windowedY_);
        } else {
            SDL_SetWindowFullscreen(window_, 0);
        }
        // not every video system puts the size back by itself
        if (windowedW_ > 0 && windowedH_ > 0) SDL_SetWindowSize(window_, windowedW_, windowedH_);
    }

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
    bool covering_ = false;   // full screen as a borderless window over the display
    int windowedW_ = 0, windowedH_ = 0, windowedX_ = 0, windowedY_ = 0;
};

}  // namespace rt
