#pragma once
#include <functional>
#include <utility>

#include "runtime/instance.h"

namespace game {

// Opens the run's first screen in place of the main menu (a level the command line names);
// false when it could not, and the main menu opens after all.
using FirstScreen = std::function<bool(rt::World&)>;

// The start-up entity: the first instance of the run. Its creation brings every service of
// the game up in a fixed order, opens the main menu and destroys the entity again.
class FirstLoad final : public rt::Instance {
public:
    // `seedGiven`: the run was given its random seed (--seed) and keeps it
    explicit FirstLoad(bool seedGiven, FirstScreen firstScreen = nullptr)
        : seedGiven_(seedGiven), firstScreen_(std::move(firstScreen)) {}
    const char* typeName() const override { return "FirstLoad"; }
    void onCreate() override;
    void onDraw() override {}

    long long launched = 0;   // this launch's number, 1 at the first

private:
    bool seedGiven_;
    FirstScreen firstScreen_;
};

}  // namespace game
