#pragma once
#include "board/entities/device.h"

namespace board::entities {

// `OneWay`: the arrow tile, turned to the one direction in which it may be entered, its
// chevron climbing without end.
class OneWay final : public Device {
public:
    OneWay(int identity, rt::InstanceId owner) : Device(DeviceKind::OneWay, identity, owner) {}
    const char* typeName() const override { return "OneWay"; }

protected:
    void show(Board& b, int index) override;
};

}  // namespace board::entities
