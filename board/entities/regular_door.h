#pragma once
#include "board/entities/device.h"

namespace board::entities {

// `RegularDoor`: the door a switch opens; frame 0 closed, 1 open, in its link colour.
class RegularDoor final : public Device {
public:
    RegularDoor(int identity, rt::InstanceId owner) : Device(DeviceKind::RegularDoor, identity, owner) {}
    const char* typeName() const override { return "RegularDoor"; }

protected:
    void show(Board& b, int index) override;
};

}  // namespace board::entities
