#pragma once
#include "board/entities/device.h"

namespace board::entities {

// `Switch`: a floor plate that one-shot, held and exit switches share. Its press animation
// runs when the rules ask for it and holds its last frame.
class Switch final : public Device {
public:
    Switch(int identity, rt::InstanceId owner) : Device(DeviceKind::Switch, identity, owner) {}
    const char* typeName() const override { return "Switch"; }
    void onAnimationEnd() override;

protected:
    void show(Board& b, int index) override;
};

}  // namespace board::entities
