/*
 * Feeds random input to a ScriptHost for a budget of frames and checks at intervals that the game
 * can be led back to its home screen. Monkey::run alternates act, which makes one random action,
 * with wayHome, which probes and presses until home is reached or the tries run out. Both run
 * frames on the same host, but only those of the random part count towards the budget. After a
 * frame, frame() and settle() call settleQuit, which withdraws a quit if the host lets it and
 * otherwise ends the run.
 */
#include "runtime/monkey.h"

#include <algorithm>
#include <array>

#include "runtime/random.h"
#include "runtime/script_driver.h"

namespace rt {

namespace {

// frames between two presses of the way home: long enough for a screen to open or close
constexpr int kSettleFrames = 30;
// Every draw call runs, on a frame target a quarter of the view's size each way: the pixels
// are not what a soak looks at, and filling them takes most of a frame's time.
constexpr double kDrawFraction = 0.25;

// Keeps references to the host, the probe and the report, so it must not outlive them; runMonkey
// uses it as a temporary within one call.
class Monkey {
public:
    Monkey(ScriptHost& host, long long budget, std::uint64_t seed, const std::function<HomeProbe()>& probe,
           MonkeyReport& report)
        : host_(host), in_(host.scriptInput()), budget_(budget), random_(seed), probe_(probe), r_(report) {}

    bool run(std::string* error) {
        long long nextCheck = kMonkeyCheckEvery;
        while (r_.frames < budget_ && !ended_) {
            act();
            // Checks fall between actions, so one can come some frames late. One due when the
            // budget is spent is left to the final check below.
            if (r_.frames >= nextCheck && r_.frames < budget_ && !ended_) {
                if (!wayHome(error)) return false;
                // Counted from the planned frame, not the actual one, so lateness does not add up:
                // a check made at 10012 leaves the next due at 20000.
                nextCheck += kMonkeyCheckEvery;
            }
        }
        // an action cut short by the budget leaves no button down
        if (in_.pointerDown()) in_.pointerRelease(in_.pointerX(), in_.pointerY());
        return ended_ || wayHome(error);
    }

private:
    // one frame of the random part; false once the budget is spent or the run has ended
    bool frame() {
        // Tested before the frame runs, so the budget is never exceeded. Callers return at once on
        // false, perhaps with the button still down; run() releases it.
        if (r_.frames >= budget_ || ended_) return false;
        host_.runFrame();
        ++r_.frames;
        settleQuit();
        return !ended_;
    }

    void settleQuit() {
        if (!host_.runEnded()) return;
        if (host_.withdrawQuit())
            ++r_.quits;
        else
            ended_ = true;
    }

    std::pair<double, double> anywhere() {
        // The bounds are asked for anew for each point, so points follow a view that changes
        // during the run.
        const auto [x, y, w, h] = host_.viewBounds();
        return {x + random_.randomRange(0, w), y + random_.randomRange(0, h)};
    }

    // pressed at `from`, moved in `steps` even steps to `to`, a frame after each; released
    void drag(std::pair<double, double> from, std::pair<double, double> to, int steps) {
        // Takes steps + 2 frames when not cut short: one for the press, one for each step and one
        // for the release.
        in_.pointerPress(from.first, from.second);
        if (!frame()) return;
        for (int s = 1; s <= steps; ++s) {
            const double t = double(s) / steps;
            in_.pointerMove(from.first + (to.first - from.first) * t, from.second + (to.second - from.second) * t);
            if (!frame()) return;
        }
        in_.pointerRelease(to.first, to.second);
        frame();
    }

    void act() {
        // irandom includes both ends, so pick is 0 to 99 and the limits read as percentages: 35
        // taps, 10 drags, 20 swipes, 10 back keys and 25 pauses.
        const int pick = random_.irandom(99);
        if (pick < 35) {
            ++r_.taps;
            const auto at = anywhere();
            in_.pointerPress(at.first, at.second);
            for (int held = random_.irandomRange(1, 6); held > 0; --held)
                if (!frame()) return;
            in_.pointerRelease(at.first, at.second);
            frame();
        } else if (pick < 45) {
            ++r_.drags;
            drag(anywhere(), anywhere(), random_.irandomRange(2, 20));
        } else if (pick < 65) {
            // a swipe as a finger makes it: 100 px in four frames
            ++r_.swipes;
            static constexpr std::array<std::pair<double, double>, 4> kWays{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
            const auto [dx, dy] = kWays[static_cast<std::size_t>(random_.irandom(3))];
            const auto from = anywhere();
            // Four steps of 25 px: an upward swipe from y = 300 passes 275, 250 and 225 and ends
            // at 200. The end is not clamped, so it can lie outside the view.
            drag(from, {from.first + dx * 100, from.second + dy * 100}, 4);
        } else if (pick < 75) {
            ++r_.backKeys;
            in_.keyDown(Key::Back);
            frame();
            // Runs whatever frame() returned, so the key is not left held when the budget ends
            // here.
            in_.keyUp(Key::Back);
        } else {
            ++r_.pauses;
            for (int n = random_.irandomRange(1, 40); n > 0; --n)
                if (!frame()) return;
        }
    }

    // Gives the game time to react before the next probe; a run that ends cuts the wait short.
    void settle() {
        for (int n = 0; n < kSettleFrames; ++n) {
            host_.runFrame();
            ++r_.checkFrames;
            settleQuit();
            if (ended_) return;
        }
    }

    // Probes first and presses only if not home, so a game already there needs 0 presses. Each
    // press costs up to 31 frames, one with it held and 30 to settle, so a failing check takes at
    // most 20 * 31 = 620.
    bool wayHome(std::string* error) {
        ++r_.checks;
        for (int presses = 0;; ++presses) {
            const HomeProbe at = probe_();
            if (at.home) {
                r_.mostPresses = std::max(r_.mostPresses, presses);
                return true;
            }
            // Tested after the probe, so reaching home on the very last press still passes.
            if (presses == kMonkeyMostPresses || ended_) {
                if (error)
                    *error = "monkey: after frame " + std::to_string(r_.frames) + " " +
                             std::to_string(kMonkeyMostPresses) + " presses did not reach the main menu; open: " +
                             (at.where.empty() ? std::string("(nothing named)") : at.where);
                return false;
            }
            if (at.press) {
                in_.pointerPress(at.press->first, at.press->second);
                host_.runFrame();
                in_.pointerRelease(at.press->first, at.press->second);
            } else {
                in_.keyDown(Key::Back);
                host_.runFrame();
                in_.keyUp(Key::Back);
            }
            ++r_.checkFrames;
            settle();
        }
    }

    ScriptHost& host_;
    Input& in_;
    long long budget_;
    Random random_;
    const std::function<HomeProbe()>& probe_;
    MonkeyReport& r_;
    bool ended_ = false;
};

}  // namespace

std::string describe(const MonkeyReport& r, std::uint64_t seed) {
    return "monkey: " + std::to_string(r.frames) + " frames (seed " + std::to_string(seed) + "): " +
           std::to_string(r.taps) + " taps, " + std::to_string(r.drags) + " drags, " + std::to_string(r.swipes) +
           " swipes, " + std::to_string(r.backKeys) + " back keys, " + std::to_string(r.pauses) + " pauses; " +
           std::to_string(r.quits) + " quits taken back; " + std::to_string(r.checks) +
           " way-home checks in " + std::to_string(r.checkFrames) + " frames, the longest " +
           std::to_string(r.mostPresses) + " presses";
}

bool runMonkey(ScriptHost& host, long long frames, std::uint64_t seed, const std::function<HomeProbe()>& probe,
               MonkeyReport& report, std::string* error) {
    // A quarter each way leaves a sixteenth of the pixels: a 960 by 640 view is drawn at 240 by
    // 160.
    host.drawAtFraction(kDrawFraction);
    const bool ok = Monkey(host, frames, seed, probe, report).run(error);
    // Full size is set again whether the run passed or failed.
    host.drawAtFraction(1);
    return ok;
}

}  // namespace rt
