#pragma once
#include "editor/palette.h"
#include "runtime/instance.h"

namespace editor::entities {

class Creator;

// `ItemCreator`, one palette entry: a left press puts its item into the hand (or is refused),
// a right press on a snake entry toggles the skin, and any right press refreshes the snake
// entries' sprites.
class ItemCreator final : public rt::Instance {
public:
    ItemCreator(const PaletteEntry& entry, rt::InstanceId creator) : entry_(entry), creator_(creator) {}
    const char* typeName() const override { return "ItemCreator"; }
    void onCreate() override;
    void onPointerPressed(const rt::PointerEvent& e) override;
    void onDraw() override;

    int mouseItem() const { return entry_.item; }
    // Takes its picture from the editor's current sprites.
    void refresh();

private:
    Creator* creator() const;
    PaletteEntry entry_;
    rt::InstanceId creator_;
};

}  // namespace editor::entities
