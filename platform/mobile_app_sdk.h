#pragma once
#include "runtime/world.h"

namespace platform {

// The mobile application SDK, which the game only initialises at start-up.
class MobileAppSdk {
public:
    virtual ~MobileAppSdk() = default;
    virtual void init() = 0;
};

// On the desktop there is nothing behind it; the call is recorded (trace kind "sdk").
class DesktopMobileAppSdk : public MobileAppSdk {
public:
    explicit DesktopMobileAppSdk(rt::World& world) : world_(world) {}
    void init() override;
    bool initialised() const { return initialised_; }

private:
    rt::World& world_;
    bool initialised_ = false;
};

}  // namespace platform
