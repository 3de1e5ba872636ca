#pragma once
#include "board/entities/device.h"

namespace board::entities {

// `DoorMove`: the door that opens and closes on every accepted swipe; the rules play its
// ten frames.
class DoorMove final : public Device {
public:
    DoorMove(int identity, rt::InstanceId owner) : Device(DeviceKind::DoorMove, identity, owner) {}
    const char* typeName() const override { return "DoorMove"; }

protected:
    void show(Board& b, int index) override;
};

}  // namespace board::entities
