#pragma once
#include "board/entities/device.h"

namespace board::entities {

// `Hole`: one hole of a pair, in the pair's colour (the plain one unpaired or from the
// fourth pair on).
class Hole final : public Device {
public:
    Hole(int identity, rt::InstanceId owner) : Device(DeviceKind::Hole, identity, owner) {}
    const char* typeName() const override { return "Hole"; }

protected:
    void show(Board& b, int index) override;
};

}  // namespace board::entities
