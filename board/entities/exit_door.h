#pragma once
#include "board/entities/device.h"

namespace board::entities {

// `ExitDoor`: the exit; an exit switch plays its opening once, and it stays open.
class ExitDoor final : public Device {
public:
    ExitDoor(int identity, rt::InstanceId owner) : Device(DeviceKind::ExitDoor, identity, owner) {}
    const char* typeName() const override { return "ExitDoor"; }
    void onAnimationEnd() override;

protected:
    void show(Board& b, int index) override;
};

}  // namespace board::entities
