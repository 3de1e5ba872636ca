#pragma once
#include "runtime/instance.h"

namespace game {

// A plain screen that the start-up opens while the game has no main menu of its own yet:
// the title, the shown egg count and the version line.
class MenuStandIn final : public rt::Instance {
public:
    const char* typeName() const override { return "MenuStandIn"; }
    void onDraw() override;
};

}  // namespace game
