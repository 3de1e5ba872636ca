#pragma once

namespace rt {

// The window and the view, as display scaling sees them. Sizes are in pixels;
// the view is the design-space rectangle that is shown.
class Display {
public:
    virtual ~Display() = default;
    // the physical screen (what --size sets in headless runs)
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    virtual double pixelDensity() const = 0;   // dots per inch as measured
    // the window
    virtual int windowWidth() const = 0;
    virtual int windowHeight() const = 0;
    virtual void setWindowSize(int w, int h) = 0;
    virtual bool fullscreen() const = 0;
    virtual void setFullscreen(bool on) = 0;
    // the view (design space), its port on the window, the drawing surface and the screen-space layer
    virtual double viewX() const = 0;
    virtual double viewY() const = 0;
    virtual void setViewPosition(double x, double y) = 0;   // used for screen shake
    virtual double viewWidth() const = 0;
    virtual double viewHeight() const = 0;
    virtual void setViewSize(double w, double h) = 0;
    virtual int portWidth() const = 0;
    virtual int portHeight() const = 0;
    virtual void setPortSize(int w, int h) = 0;
    virtual int surfaceWidth() const = 0;
    virtual int surfaceHeight() const = 0;
    virtual void resizeSurface(int w, int h) = 0;
    virtual double guiWidth() const = 0;
    virtual double guiHeight() const = 0;
    virtual void setGuiSize(double w, double h) = 0;
};

}  // namespace rt
