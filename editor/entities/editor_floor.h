#pragma once
#include "runtime/instance.h"

namespace editor::entities {

// `BgCreator`, the editor's floor: a checker tile under every cell of the board, ring
// included, following the board's size as it changes.
class BgCreator final : public rt::Instance {
public:
    explicit BgCreator(rt::InstanceId creator) : creator_(creator) {}
    const char* typeName() const override { return "BgCreator"; }
    void onCreate() override;
    void onDraw() override;

private:
    rt::InstanceId creator_;
    rt::SpriteId floor_ = rt::kNoSprite;
};

}  // namespace editor::entities
