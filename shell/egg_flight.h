#pragma once
#include <vector>

namespace rt {
class Graphics;
class Random;
class World;
}  // namespace rt

namespace game {

struct ViewPoint {
    double x = 0, y = 0;
};

// Where an egg's drift is added and taken back: on the steps counted 1 to 10 and 11 to 20
// (it lands on the target), or on 0 to 10 and 11 to 19 (it ends twice its drift off target;
// the achievement pop-ups and the daily wheel fly this way).
enum class FlightVariant { TenTen, ElevenNine };

struct FlyingEgg {
    double eggX = 0, eggY = 0;           // position
    int eggSteps = 0;                    // steps done, 20 on arrival
    double eggExtraX = 0, eggExtraY = 0; // drift vector
};

// One payout of eggs shown as eggs flying from a start point to an egg counter in 20 equal
// steps. The owner runs drawFrame() from its draw handler once a frame; each egg that arrives
// adds one to the persistent controller's shown count and plays the egg sound.
//
//   flight.launch(200, {62, 295}, {W - 240, Y0 + 70}, 4, 4, FlightVariant::TenTen, world.random());
//   ... in onDraw: flight.drawFrame(world());  ... if (flight.over()) ...
class EggFlight {
public:
    static constexpr int kSteps = 20;

    // Sets up `count` eggs at `start` bound for `target`. `firstLaunch` eggs fly from the first
    // drawn frame and `rate` more join after each frame. The step vector and the drift direction
    // come from `stepFrom` to `target` (normally the start itself).
    void launch(int count, ViewPoint start, ViewPoint target, int firstLaunch, int rate, FlightVariant variant,
                rt::Random& random);
    void launch(int count, ViewPoint start, ViewPoint stepFrom, ViewPoint target, int firstLaunch, int rate,
                FlightVariant variant, rt::Random& random);

    // One drawn frame: every launched egg still in flight is drawn (shifted by drawShiftY),
    // moves one step and, on arrival, is credited; then the launched count grows by the rate.
    // Returns the eggs that arrived in this frame.
    int drawFrame(rt::World& world, double drawShiftY = 0);
    // The same pass without drawing or crediting.
    int advance();

    // The level-over flights follow the count-up's changing rate.
    void setRate(int rate) { rate_ = rate; }
    // Every egg moves this much further down per step (the raised pop-up slots).
    void setExtraStepY(double dy) { extraStepY_ = dy; }
    // Stops the flight: eggs not arrived never arrive.
    void clear();

    int count() const { return static_cast<int>(eggs_.size()); }
    int launchedCount() const { return launched_; }
    void setLaunchedCount(int n);
    int rate() const { return rate_; }
    int arrivedCount() const { return arrived_; }
    // A launched egg has not arrived yet.
    bool flying() const;
    // Every egg has been launched and none is still flying (the owners' usual end test).
    bool over() const { return active_ && launched_ >= count() && !flying(); }
    // Launched and not yet over, or still to launch.
    bool active() const { return active_; }
    double stepX() const { return stepX_; }
    double stepY() const { return stepY_; }
    FlightVariant variant() const { return variant_; }
    const std::vector<FlyingEgg>& eggs() const { return eggs_; }

private:
    // one frame's pass; draws and credits only with a world
    int pass(rt::World* world, double drawShiftY);

    std::vector<FlyingEgg> eggs_;
    double stepX_ = 0, stepY_ = 0;
    double extraStepY_ = 0;
    int launched_ = 0;
    int rate_ = 0;
    int arrived_ = 0;
    bool active_ = false;
    FlightVariant variant_ = FlightVariant::TenTen;
};

}  // namespace game
