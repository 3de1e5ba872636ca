#pragma once
#include <string>

#include "platform/desktop_mode.h"
#include "runtime/world.h"

namespace platform {

// Opens web links in the desktop's browser.
class Links {
public:
    virtual ~Links() = default;
    // true when the address was handed to the browser (or, headless, would have been)
    virtual bool open(const std::string& url) = 0;
};

// Only http:// and https:// addresses are opened; anything else is refused and logged.
// Every call is recorded in the trace as kind "link".
class DesktopLinks : public Links {
public:
    DesktopLinks(rt::World& world, DesktopMode mode) : world_(world), mode_(mode) {}
    bool open(const std::string& url) override;

private:
    rt::World& world_;
    DesktopMode mode_;
};

}  // namespace platform
