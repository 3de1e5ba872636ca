#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace rt {

class ScriptHost;

// Where the game stands, as the soak's way-home check sees it; the game provides it.
struct HomeProbe {
    bool home = false;   // the bare main menu, which every screen leads back to
    // a screen the back key cannot leave by the game's own rules: where the player presses
    // instead (view coordinates)
    std::optional<std::pair<double, double>> press;
    std::string where;   // what stands open, for the report when the way home fails
};

struct MonkeyReport {
    long long frames = 0;   // the random frames, the checks' own not counted
    long long taps = 0, drags = 0, swipes = 0, backKeys = 0, pauses = 0;
    long long quits = 0;    // the game's quits, taken back so that the soak goes on
    long long checks = 0, checkFrames = 0;
    int mostPresses = 0;    // the longest way home a check needed
};

// One line of figures, for the run's report.
std::string describe(const MonkeyReport& r, std::uint64_t seed);

constexpr long long kMonkeyCheckEvery = 10000;
constexpr int kMonkeyMostPresses = 20;

// `frames` frames of random taps, drags, swipes, back keys and pauses anywhere in the view,
// drawn from a generator of its own seeded with `seed`. Every kMonkeyCheckEvery frames and at
// the end the way home is checked: back keys (and, where the probe names one, the press the
// screen needs) must reach the main menu within kMonkeyMostPresses presses. A quit of the game
// is counted and taken back. false, with the frame and what stands open, when the way home
// fails or the host ended the run.
bool runMonkey(ScriptHost& host, long long frames, std::uint64_t seed, const std::function<HomeProbe()>& probe,
               MonkeyReport& report, std::string* error);

}  // namespace rt
