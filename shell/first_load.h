#pragma once
#include "runtime/instance.h"

namespace game {

// The start-up entity: the first instance of the run. Its creation brings every service of
// the game up in a fixed order, opens the main menu and destroys the entity again.
class FirstLoad final : public rt::Instance {
public:
    // `seedGiven`: the run was given its random seed (--seed) and keeps it
    explicit FirstLoad(bool seedGiven) : seedGiven_(seedGiven) {}
    const char* typeName() const override { return "FirstLoad"; }
    void onCreate() override;
    void onDraw() override {}

    long long launched = 0;   // this launch's number, 1 at the first

private:
    bool seedGiven_;
};

}  // namespace game
