/*
 * Moves a group of eggs from a start towards a target in kSteps steps each, with a random drift
 * that turns back in the second half. launch sets the shared step and each egg's drift; pass,
 * behind both advance and drawFrame, moves the launched eggs and then releases more. Given a
 * world, it also draws them and reports each arrival to the AlwaysOn it finds.
 */
#include "shell/egg_flight.h"

#include <algorithm>
#include <cmath>

#include "runtime/world.h"
#include "shell/always_on.h"

namespace game {

void EggFlight::launch(int count, ViewPoint start, ViewPoint target, int firstLaunch, int rate,
                       FlightVariant variant, rt::Random& random) {
    launch(count, start, start, target, firstLaunch, rate, variant, random);
}

void EggFlight::launch(int count, ViewPoint start, ViewPoint stepFrom, ViewPoint target, int firstLaunch, int rate,
                       FlightVariant variant, rt::Random& random) {
    count = std::max(0, count);
    // The step is measured from stepFrom, not start: with start x 100, stepFrom x 120 and target x
    // 520, an egg travels 400 and ends at 500 before drift.
    const double dx = target.x - stepFrom.x, dy = target.y - stepFrom.y;
    const double length = std::hypot(dx, dy);
    // a flight onto its own start has no direction to drift along
    const double ux = length > 0 ? dx / length : 0, uy = length > 0 ? dy / length : 0;
    stepX_ = dx / kSteps;
    stepY_ = dy / kSteps;
    eggs_.assign(static_cast<std::size_t>(count), FlyingEgg{});
    for (FlyingEgg& e : eggs_) {
        e.eggX = start.x;
        e.eggY = start.y;
        const int r1 = random.irandomRange(-10, 10);
        const int r2 = random.irandomRange(-10, 10);
        e.eggExtraX = r1 * ux;
        e.eggExtraY = r2 * uy;
    }
    launched_ = std::clamp(firstLaunch, 0, count);
    rate_ = rate;
    arrived_ = 0;
    extraStepY_ = 0;
    variant_ = variant;
    active_ = true;
}

void EggFlight::clear() {
    eggs_.clear();
    launched_ = 0;
    arrived_ = 0;
    active_ = false;
}

// Kept within the eggs that exist, because flying and pass index eggs_ up to launched_.
void EggFlight::setLaunchedCount(int n) { launched_ = std::clamp(n, 0, count()); }

bool EggFlight::flying() const {
    for (int k = 0; k < launched_; ++k)
        if (eggs_[static_cast<std::size_t>(k)].eggSteps < kSteps) return true;
    return false;
}

namespace {

// one step of one egg; true when it arrives with this step
bool stepEgg(FlyingEgg& e, double stepX, double stepY, FlightVariant variant) {
    e.eggX += stepX;
    e.eggY += stepY;
    if (variant == FlightVariant::TenTen) ++e.eggSteps;
    // For an even kSteps, TenTen counts before this test and its drifts cancel out; ElevenNine
    // counts after it, so two outward drifts remain at the end.
    const double sign = e.eggSteps <= EggFlight::kSteps / 2 ? 1 : -1;
    e.eggX += sign * e.eggExtraX;
    e.eggY += sign * e.eggExtraY;
    if (variant == FlightVariant::ElevenNine) ++e.eggSteps;
    return e.eggSteps == EggFlight::kSteps;
}

}  // namespace

int EggFlight::advance() { return pass(nullptr, 0); }

int EggFlight::drawFrame(rt::World& world, double drawShiftY) { return pass(&world, drawShiftY); }

int EggFlight::pass(rt::World* world, double drawShiftY) {
    if (!active_) return 0;
    rt::Graphics* g = world ? &world->graphics() : nullptr;
    const rt::SpriteId egg = g ? g->sprite("spr_comp6") : rt::kNoSprite;
    AlwaysOn* counter = world ? AlwaysOn::find(*world) : nullptr;
    int arrived = 0;
    for (int k = 0; k < launched_; ++k) {
        FlyingEgg& e = eggs_[static_cast<std::size_t>(k)];
        // Finished eggs are skipped, so an arrival is counted once.
        if (e.eggSteps >= kSteps) continue;
        if (egg != rt::kNoSprite) g->drawSprite(egg, 0, e.eggX, e.eggY + drawShiftY);
        if (stepEgg(e, stepX_, stepY_ + extraStepY_, variant_)) {
            ++arrived;
            if (counter) counter->eggArrived();
        }
    }
    arrived_ += arrived;
    // Released after the loop, so new eggs take their first step in the next pass; a negative rate
    // releases none.
    launched_ = std::min(launched_ + std::max(0, rate_), count());
    return arrived;
}

}  // namespace game
