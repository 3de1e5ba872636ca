#pragma once
#include "board/entities/device.h"

namespace board::entities {

// `LaserHead`: one end of a beam; frame 1 while on, in its link colour, turned to fire in
// its direction.
class LaserHead final : public Device {
public:
    LaserHead(int identity, rt::InstanceId owner) : Device(DeviceKind::LaserHead, identity, owner) {}
    const char* typeName() const override { return "LaserHead"; }

protected:
    void show(Board& b, int index) override;
};

}  // namespace board::entities
