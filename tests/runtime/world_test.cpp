/*
 * Runs a world without graphics frame by frame and checks when its instances are called, found and
 * freed. Most frame tests put Recorders into a Bare world, arm timers or post input, clear the
 * shared Log so the creation lines drop out, then compare the log with the lines expected from the
 * frames run. Other subclasses act from inside a handler, to show what the running phase still
 * sees of a change made during it. The rest cover identities, lookup by type, group and name, and
 * posting from other threads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "runtime/world.h"

namespace {

using rt::Instance;
using rt::World;

// A world without graphics: every phase but drawing runs.
struct Bare {
    // The world is handed the addresses of these three, so they stand before it: members are built
    // in this order and destroyed in reverse, which keeps them alive for as long as the world is.
    rt::Input input;
    rt::Random random;
    rt::Trace trace;
    World world{rt::Services{nullptr, nullptr, nullptr, nullptr, &input, &random, &trace}};
};

// Instances hold a pointer to one Log, so the lines of several of them interleave in the order the
// calls really happened.
struct Log {
    std::vector<std::string> lines;
};

class Recorder : public Instance {
public:
    explicit Recorder(Log* log, std::string name = "r") : log_(log), name_(std::move(name)) {}
    void onCreate() override { add("create"); }
    void onDestroy() override { add("destroy"); }
    void onStep() override { add("step"); }
    void onTimer(int i) override { add("timer" + std::to_string(i)); }
    void onAsync(const rt::AsyncEvent& e) override { add("async:" + e.kind); }
    void onKeyPressed(rt::Key k) override { add(std::string("key:") + rt::keyName(k)); }
    void onGlobalPointerPressed(const rt::PointerEvent&) override { add("gpress"); }
    void onGlobalPointerReleased(const rt::PointerEvent&) override { add("grelease"); }
    void onPointerPressed(const rt::PointerEvent&) override { add("press"); }
    // Every handler ends here, giving lines such as "r:timer3" or "killer:step".
    void add(const std::string& what) { log_->lines.push_back(name_ + ":" + what); }

protected:
    Log* log_;
    std::string name_;
};

TEST(World, PhasesRunInFrameOrder) {
    Bare b;
    Log log;
    auto* r = b.world.create<Recorder>(&log);
    r->maskW = r->maskH = 10;   // a box at (0, 0) so a press there is "on" the instance
    // A timer of 1 fires in the very next frame, so one runFrame shows every phase.
    r->timer[3] = 1;
    b.world.postAsync({"social", {}});
    b.input.keyDown(rt::Key::A);
    b.input.pointerPress(0, 0);
    b.input.pointerRelease(0, 0);
    log.lines.clear();
    b.world.runFrame();
    // The whole vector is compared, so an extra, missing or swapped call fails. The instance's own
    // press comes before the global one, although both stem from the same press.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"r:timer3", "r:async:social", "r:key:A", "r:press", "r:gpress",
                                                   "r:grelease", "r:step"}));
}

TEST(World, TimerFiresAfterItsFramesThenIsOff) {
    Bare b;
    Log log;
    auto* r = b.world.create<Recorder>(&log);
    r->timer[0] = 3;
    r->timer[11] = 1;
    std::vector<long long> fired0, fired11;
    // Five frames are two more than the longer timer needs, so a second firing would show up in
    // the lists.
    for (int f = 1; f <= 5; ++f) {
        log.lines.clear();
        b.world.runFrame();
        for (const auto& l : log.lines) {
            if (l == "r:timer0") fired0.push_back(b.world.frameCount());
            if (l == "r:timer11") fired11.push_back(b.world.frameCount());
        }
    }
    // Armed with 3 before frame 1, the timer fires in frame 3; -1 is how a timer that is off reads
    // afterwards.
    EXPECT_EQ(fired0, std::vector<long long>{3});
    EXPECT_EQ(fired11, std::vector<long long>{1});
    EXPECT_EQ(r->timer[0], -1);
    EXPECT_EQ(r->timer[11], -1);
}

// A timer armed from inside a timer handler runs n frames later, not in the running phase,
// even when its index comes after the one being handled.
class Rearming : public Instance {
public:
    std::vector<std::pair<int, long long>> fired;
    void onTimer(int i) override {
        fired.emplace_back(i, world().frameCount());
        // The firing is already recorded here, so the fifth one no longer rearms and the sixth
        // frame stays silent.
        if (i == 1 && fired.size() < 5) {
            timer[1] = 2;
            timer[2] = 1;
        }
    }
};

TEST(World, TimerSetInHandlerCountsFromNextFrame) {
    Bare b;
    auto* r = b.world.create<Rearming>();
    r->timer[1] = 1;
    for (int f = 0; f < 6; ++f) b.world.runFrame();
    // Frame 1 arms timer 1 with 2 and timer 2 with 1, which gives frames 3 and 2. Had timer 2 been
    // counted down in the running phase, {2, 1} would appear in the list.
    const std::vector<std::pair<int, long long>> want{{1, 1}, {2, 2}, {1, 3}, {2, 4}, {1, 5}};
    EXPECT_EQ(r->fired, want);
}

TEST(World, TimerWithoutHandlerIsHarmless) {
    Bare b;
    auto* plain = b.world.create<Instance>();
    plain->timer[7] = 2;
    b.world.runFrame();
    b.world.runFrame();
    b.world.runFrame();
    EXPECT_EQ(plain->timer[7], -1);
}

// Destroys its victim and creates a newcomer during its step.
class Killer : public Recorder {
public:
    Killer(Log* log, rt::InstanceId victim) : Recorder(log, "killer"), victim_(victim) {}
    rt::InstanceId created = rt::kNoInstance;
    void onStep() override {
        Recorder::onStep();
        // Looking the victim up by identity makes this happen once: in later frames find returns
        // null.
        if (world().find(victim_)) {
            world().destroy(victim_);
            world().destroy(victim_);   // a second destroy does nothing
            created = world().create<Recorder>(log_, "new")->id();
        }
    }

private:
    rt::InstanceId victim_;
};

TEST(World, DestroyAndCreateDuringStep) {
    Bare b;
    Log log;
    // the victim comes after the killer, so it would step later in the same phase
    auto* placeholder = b.world.create<Recorder>(&log, "first");
    // The killer needs the victim's identity before the victim exists. Identities are handed out
    // one after another here, and the assert below stops the test if that no longer holds.
    auto* killer = b.world.create<Killer>(&log, placeholder->id() + 2);
    auto* victim = b.world.create<Recorder>(&log, "victim");
    ASSERT_EQ(victim->id(), placeholder->id() + 2);
    // Kept apart because the victim itself must not be touched once a frame has run after its
    // destruction.
    const rt::InstanceId victimId = victim->id();
    victim->timer[0] = 2;
    log.lines.clear();
    b.world.runFrame();
    // onDestroy and onCreate run at once, within the killer's step, and onDestroy only once for
    // two calls. Neither the victim nor the newcomer steps in this phase.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"first:step", "killer:step", "victim:destroy", "new:create"}));
    EXPECT_EQ(b.world.find(victimId), nullptr);
    ASSERT_NE(b.world.find(killer->created), nullptr);
    log.lines.clear();
    b.world.runFrame();
    b.world.runFrame();   // the victim's timer would have fired here
    EXPECT_EQ(log.lines, (std::vector<std::string>{"first:step", "killer:step", "new:step", "first:step",
                                                   "killer:step", "new:step"}));
    EXPECT_EQ(b.world.instanceCount(), 3);
}

TEST(World, IdentitiesAreUniqueAndNeverZeroOrNone) {
    Bare b;
    std::set<rt::InstanceId> seen;
    // 50 rounds of 20 put 1000 identities into one set; insert reports false for one that was
    // there before.
    for (int round = 0; round < 50; ++round) {
        std::vector<Instance*> made;
        for (int i = 0; i < 20; ++i) made.push_back(b.world.create<Instance>());
        for (Instance* i : made) {
            EXPECT_NE(i->id(), 0);
            EXPECT_NE(i->id(), rt::kNoInstance);
            EXPECT_TRUE(seen.insert(i->id()).second) << "identity reused: " << i->id();
        }
        for (Instance* i : made) b.world.destroy(i);
        b.world.runFrame();   // frees them; their identities must still not come back
    }
    EXPECT_EQ(b.world.instanceCount(), 0);
}

class Piece : public Instance {
public:
    // Membership is set at construction, so destroyGroup reaches each Piece without further setup.
    Piece() { groups = rt::kGroupLevelPiece; }
};
class Other : public Instance {};

TEST(World, IterationByTypeAndGroupInCreationOrder) {
    Bare b;
    auto* p1 = b.world.create<Piece>();
    auto* o = b.world.create<Other>();
    auto* p2 = b.world.create<Piece>();
    std::vector<rt::InstanceId> ids;
    b.world.forEach<Piece>([&](Piece& p) {
        ids.push_back(p.id());
        b.world.create<Piece>();   // not visited in this pass
    });
    EXPECT_EQ(ids, (std::vector<rt::InstanceId>{p1->id(), p2->id()}));
    // Two pieces were visited and each visit added one: 2 + 2 = 4.
    EXPECT_EQ(b.world.count<Piece>(), 4);
    b.world.destroyGroup(rt::kGroupLevelPiece);
    // No frame has run since destroyGroup, so destroyed instances drop out of the count
    // immediately.
    EXPECT_EQ(b.world.count<Piece>(), 0);
    EXPECT_EQ(b.world.first<Other>(), o);
    // The identity exists but belongs to another type, which reads as not found.
    EXPECT_EQ(b.world.find<Piece>(o->id()), nullptr);
}

TEST(World, RoutineLookupByName) {
    Bare b;
    b.world.registerRoutine("group0level0", [](Instance*, const std::vector<rt::Value>& args) {
        return rt::Value(args.empty() ? -1.0 : args[0].number() * 2);
    });
    const auto* r = b.world.routine("group0level0");
    ASSERT_NE(r, nullptr);
    // The routine ignores its instance, so null will do here; 21 comes back doubled.
    EXPECT_EQ((*r)(nullptr, {rt::Value(21)}).number(), 42);
    EXPECT_EQ(b.world.routine("group0level1"), nullptr);
}

TEST(World, AsyncEventsFromOtherThreadsArriveInNextFrame) {
    Bare b;
    Log log;
    b.world.create<Recorder>(&log);
    std::vector<std::thread> posters;
    for (int t = 0; t < 4; ++t)
        posters.emplace_back([&] {
            for (int i = 0; i < 100; ++i) b.world.postAsync({"http", {}});
        });
    // Joining first guarantees that all 4 x 100 posts are made before the frame starts, which
    // makes the exact count of 400 valid.
    for (auto& t : posters) t.join();
    log.lines.clear();
    b.world.runFrame();
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "r:async:http"), 400);
    log.lines.clear();
    b.world.runFrame();
    // An event is delivered in one frame only; the second finds none left.
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "r:async:http"), 0);
}

}  // namespace
