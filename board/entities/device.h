#pragma once
#include <string>

#include "board/board.h"
#include "board/entities/board_owner.h"
#include "runtime/instance.h"

namespace board::entities {

// A board device as an entity: the picture of one device record of its board owner and the
// target of the editor's presses on it. The record (its state, links and cell) is rule state
// and lives in the owner's Board, where the rules change it within the owner's step; the
// entity finds it by the device's identity, shows it in its own step and hands the editor's
// presses (only while the global `creator` is 1) to the editing rules.
class Device : public rt::Instance {
public:
    Device(DeviceKind kind, int identity, rt::InstanceId owner);

    void onCreate() override;
    void onStep() override;
    void onPointerPressed(const rt::PointerEvent& e) override;

    DeviceKind kind() const { return kind_; }
    // The device's identity on its board (`myID`).
    int identity() const { return identity_; }
    // The board owner (`myCheck`).
    rt::InstanceId myCheck = rt::kNoInstance;

    BoardOwner* owner() const;
    // The place of the record in its kind's list, or -1 once it is gone.
    int recordIndex() const;

protected:
    // Shows the record at `index` of the owner's board.
    virtual void show(Board& b, int index) = 0;
    // The sprite by name, looked up only when the name changes.
    void showSprite(const std::string& name);

private:
    void place(const Board& b, int index);

    DeviceKind kind_;
    int identity_;
    std::string spriteName_;
};

// One entity for every device record of the owner's board, in creation order.
void createDeviceEntities(BoardOwner& owner);
// The entity for one record (a device placed on the board).
void createDeviceEntity(BoardOwner& owner, DeviceRef ref);

}  // namespace board::entities
