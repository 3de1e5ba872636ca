/*
 * Runs rt::parseScript and rt::ScriptDriver against hosts that have no game behind them. A script
 * is parsed whole, then the driver changes the host's rt::Input and calls runFrame when a command
 * needs a frame; the host notes what that frame saw, and the tests compare the notes with exact
 * frame numbers. FakeHost serves the plain commands. MonkeyHost adds quits, a view off the origin
 * and a home probe for the random soak, whose frame totals are checked to the frame. Most checks
 * also look at run's status, 0 or 1, and the text it leaves in the error stream.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "runtime/script_driver.h"
#include "test_files.h"

namespace {

// Records what each frame saw of the input.
struct FakeHost : rt::ScriptHost {
    // One entry per frame. pressed, released and back hold for a single frame, while down stays
    // true from the press until the release.
    struct Seen {
        bool pressed, released, down, back;
        double x, y;
    };
    rt::Input in;
    std::vector<Seen> frames;
    // At 1280 designToView changes nothing, so tests that leave this alone can compare script
    // coordinates directly.
    double viewWidth = 1280;
    // A negative value means the run never ends by itself; 3 ends it once three frames are
    // recorded.
    int endAfter = -1;
    std::vector<std::string> shots;

    // The snapshot must come before beginFrame, which moves the input on to the next frame: after
    // it the press and release of this frame could no longer be read.
    void runFrame() override {
        frames.push_back({in.pointerPressed(), in.pointerReleased(), in.pointerDown(), in.backPressed(),
                          in.pointerX(), in.pointerY()});
        in.beginFrame();
    }
    bool runEnded() const override { return endAfter >= 0 && static_cast<int>(frames.size()) >= endAfter; }
    rt::Input& scriptInput() override { return in; }
    // Centres a layout 1280 wide by adding half the surplus width to x; y stays. With viewWidth
    // 1408 the shift is 64, so x = -10 lands on 54.
    std::pair<double, double> designToView(double x, double y) const override {
        return {x + (viewWidth - 1280) / 2, y};
    }
    // Notes the path and reports success without writing a file, so a test can tell whether a shot
    // was reached.
    bool savePng(const std::string& path, std::string* error) override {
        shots.push_back(path);
        return true;
    }
    std::string logJson() const override { return "[]"; }
    // The three window calls share one list, so a single comparison checks both their arguments
    // and their order.
    std::vector<std::string> window;   // what the script did to the window, in order
    void toggleFullscreen() override { window.push_back("fullscreen"); }
    void showWindow(bool shown) override { window.push_back(shown ? "show" : "hide"); }
    void resizeWindow(int w, int h) override { window.push_back(std::to_string(w) + "x" + std::to_string(h)); }
};

// Each text has one mistake, and the whole message is compared. Lines count from 1 and include
// blank and comment lines: in the second case the comment is 1, the blank 2, the wait 3, and bogus
// is reported on 4. The ten digits of 1234567890 are one over the limit for answer.
TEST(ScriptParse, ErrorsNameTheLine) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"wait 1\nfly 3\n", "script:2: unknown command 'fly'"},
        {"# comment\n\n  wait 2  # trailing\nbogus\n", "script:4: unknown command 'bogus'"},
        {"wait x", "script:1: wait needs a whole number of frames, not 'x'"},
        {"wait -3", "script:1: wait needs a whole number of frames, not '-3'"},
        {"wait", "script:1: wait takes a frame count"},
        {"press 1", "script:1: press takes X Y [right]"},
        {"tap 1 2 3", "script:1: tap takes X Y and optionally right, not '3'"},
        {"move 1 2 right", "script:1: move takes X Y"},
        {"hold meta", "script:1: hold takes ctrl, shift, alt or tab, not 'meta'"},
        {"letgo", "script:1: letgo takes ctrl, shift, alt or tab"},
        {"answer yes", "script:1: answer takes a whole number (at most 9 digits) or cancel, not 'yes'"},
        {"answer 1234567890", "script:1: answer takes a whole number (at most 9 digits) or cancel, not '1234567890'"},
        {"answer -", "script:1: answer takes a whole number (at most 9 digits) or cancel, not '-'"},
        {"move a b", "script:1: move needs two numbers X Y, not 'a b'"},
        {"swipe diagonal", "script:1: swipe goes up, right, down or left, not 'diagonal'"},
        {"key Hyper", "script:1: unknown key 'Hyper'"},
        {"key", "script:1: key needs a key name (back, Escape, Left, A, F11, ...)"},
        {"shot", "script:1: shot takes a file name FILE.png"},
        {"dump save", "script:1: dump takes a kind and a file name, e.g. dump save FILE.json"},
        {"dump board b.json", "script:1: unknown dump kind 'board' (known: log, save)"},
        {"quit now", "script:1: quit takes nothing"},
        {"window", "script:1: window takes hide, show or a size WxH"},
        {"window close", "script:1: window takes hide, show or a size WxH such as 1600x900, not 'close'"},
        {"window 0x900", "script:1: window takes hide, show or a size WxH such as 1600x900, not '0x900'"},
        {"Wait 1", "script:1: unknown command 'Wait'"},
        {"monkey 10", "script:1: monkey takes a frame count and a seed"},
        {"monkey 0 1", "script:1: monkey takes a frame count above 0 and a whole-number seed, not '0 1'"},
        {"monkey 10 -1", "script:1: monkey takes a frame count above 0 and a whole-number seed, not '10 -1'"},
    };
    for (const auto& c : cases) {
        std::string error;
        // The caller supplies the dump kinds, and they come back in the message for an unknown
        // kind, in this order.
        EXPECT_FALSE(rt::parseScript(c.text, {"log", "save"}, &error).has_value()) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(ScriptParse, EveryCommand) {
    std::string error;
    auto cmds = rt::parseScript(
        "wait 3\npress 1 2\nmove 3.5 -4\nrelease 5 6\ntap 7 8\nswipe left\nkey back\nkey Left Ctrl\n"
        "shot a.png\ndump log l.json\nquit\n",
        {"log"}, &error);
    // The checks below dereference the result, so the test has to stop here if parsing failed.
    ASSERT_TRUE(cmds.has_value()) << error;
    ASSERT_EQ(cmds->size(), 11u);
    using Op = rt::ScriptCommand::Op;
    EXPECT_EQ((*cmds)[0].frames, 3);
    EXPECT_EQ((*cmds)[2].op, Op::Move);
    EXPECT_EQ((*cmds)[2].y, -4);
    // Directions count from 0 in the order up, right, down, left, so left is 3.
    EXPECT_EQ((*cmds)[5].direction, 3);
    EXPECT_EQ((*cmds)[6].key, rt::Key::Back);
    // A key name may contain a space: everything after the command word is the name.
    EXPECT_EQ((*cmds)[7].key, rt::Key::LCtrl);
    EXPECT_EQ((*cmds)[9].kind, "log");
    EXPECT_EQ((*cmds)[10].line, 11);
}

TEST(ScriptRun, WindowCommandsAndF11ReachTheWindow) {
    FakeHost host;
    rt::ScriptDriver d;
    std::ostringstream err;
    // The single wait supplies the third frame counted below. F11 shows up in the window list
    // because the driver passes it to toggleFullscreen as well as giving it a frame.
    ASSERT_EQ(d.run("window 1600x900\nkey F11\nwindow hide\nwait 1\nwindow show\nkey A\n", host, err), 0) << err.str();
    EXPECT_EQ(host.window, (std::vector<std::string>{"1600x900", "fullscreen", "hide", "show"}));
    // the window's commands take no frame; F11 and A each take one
    EXPECT_EQ(host.frames.size(), 3u);
}

TEST(ScriptRun, TapIsPressFrameReleaseFrameAtTheCentredLayout) {
    FakeHost host;
    host.viewWidth = 1560;   // a wide screen: the layout sits 140 px in
    rt::ScriptDriver d;
    std::ostringstream err;
    // A tap runs its own two frames, with no wait in the script. The press is put through
    // designToView, so x = 100 is seen as 240.
    ASSERT_EQ(d.run("tap 100 200\n", host, err), 0) << err.str();
    ASSERT_EQ(host.frames.size(), 2u);
    EXPECT_TRUE(host.frames[0].pressed);
    EXPECT_TRUE(host.frames[0].down);
    EXPECT_FALSE(host.frames[0].released);
    EXPECT_EQ(host.frames[0].x, 240);
    EXPECT_EQ(host.frames[0].y, 200);
    EXPECT_TRUE(host.frames[1].released);
    EXPECT_FALSE(host.frames[1].pressed);
    // On the frame that sees the release the pointer already counts as up, so down and released
    // are not true together.
    EXPECT_FALSE(host.frames[1].down);
}

TEST(ScriptRun, SwipeDragsHundredPixelsOverFourFrames) {
    FakeHost host;
    rt::ScriptDriver d;
    // A swipe starts from this point. Its six frames are one for the press, four for the drag and
    // one for the release.
    d.setBoardPoint([] { return std::pair<double, double>{300, 350}; });
    std::ostringstream err;
    ASSERT_EQ(d.run("swipe up\n", host, err), 0);
    ASSERT_EQ(host.frames.size(), 6u);
    EXPECT_TRUE(host.frames[0].pressed);
    EXPECT_EQ(host.frames[0].y, 350);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(host.frames[static_cast<std::size_t>(i)].down);
        // Up means a smaller y: 325, 300, 275, then 250 on the fourth drag frame. The release
        // comes at that same 250 without moving further.
        EXPECT_EQ(host.frames[static_cast<std::size_t>(i)].y, 350 - 25 * i);
        EXPECT_EQ(host.frames[static_cast<std::size_t>(i)].x, 300);
    }
    EXPECT_TRUE(host.frames[5].released);
    EXPECT_EQ(host.frames[5].y, 250);

    FakeHost other;
    rt::ScriptDriver plain;   // default board point: the view centre
    ASSERT_EQ(plain.run("swipe right\n", other, err), 0);
    EXPECT_EQ(other.frames[0].x, 640);
    EXPECT_EQ(other.frames[0].y, 400);
    // 640 plus the full 100 pixels; the direction changes x here and leaves the length of the drag
    // as it was.
    EXPECT_EQ(other.frames[5].x, 740);
}

TEST(ScriptRun, PressWaitsForTheNextFrameAndKeyBackTakesOne) {
    FakeHost host;
    rt::ScriptDriver d;
    std::ostringstream err;
    // press, move and release only change the input and run no frame. The first frame of the wait
    // therefore sees the press at the moved position, x = 5, and the frames add up to two for the
    // wait and one for the key.
    ASSERT_EQ(d.run("press 1 1\nmove 5 5\nwait 2\nrelease 9 9\nkey back\n", host, err), 0);
    ASSERT_EQ(host.frames.size(), 3u);
    EXPECT_TRUE(host.frames[0].pressed);
    EXPECT_EQ(host.frames[0].x, 5);
    EXPECT_TRUE(host.frames[1].down);
    EXPECT_FALSE(host.frames[1].pressed);
    EXPECT_TRUE(host.frames[2].released);   // the release rides on the key's frame
    EXPECT_TRUE(host.frames[2].back);
}

TEST(ScriptRun, QuitAndTheGameEndingStopTheScript) {
    FakeHost host;
    rt::ScriptDriver d;
    std::ostringstream err;
    // The bad fourth line fails the script before its first command runs, which is why no frame is
    // recorded although two valid commands precede it.
    EXPECT_EQ(d.run("wait 2\nquit\nwait 5\nbogus-never-reached 1\n", host, err), 1);   // parsed first
    EXPECT_TRUE(host.frames.empty());
    // The same host can be used again because the failed run left its frame list empty.
    EXPECT_EQ(d.run("wait 2\nquit\nwait 5\n", host, err), 0);
    EXPECT_EQ(host.frames.size(), 2u);
    FakeHost ending;
    ending.endAfter = 3;
    // The host ends the run during the wait, after 3 of 10 frames. The remaining commands are
    // dropped, yet the status is 0: a game that ends is not a script error.
    EXPECT_EQ(d.run("wait 10\nshot a.png\n", ending, err), 0);
    EXPECT_EQ(ending.frames.size(), 3u);
    EXPECT_TRUE(ending.shots.empty());
}

TEST(ScriptRun, DumpsWriteJsonAndUnwritableFilesStopTheRun) {
    rttest::TempDir dir;
    FakeHost host;
    rt::ScriptDriver d;
    // The callback returns bare JSON; the newline expected in the file is added by the driver. The
    // log kind needs no registration here.
    d.registerDump("save", [] { return std::string("{\"eggs\":3}"); });
    std::ostringstream err;
    const std::string ok = "dump save " + (dir / "s.json") + "\ndump log " + (dir / "l.json") + "\n";
    ASSERT_EQ(d.run(ok, host, err), 0) << err.str();
    std::ifstream s(dir / "s.json");
    // The extra parentheses round the first iterator matter: without them the line would declare a
    // function instead of reading the file.
    std::string text((std::istreambuf_iterator<char>(s)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "{\"eggs\":3}\n");
    EXPECT_TRUE(std::filesystem::exists(dir / "l.json"));

    std::ostringstream err2;
    // A dump does not create missing folders, so this path cannot be opened.
    const std::string bad = "wait 1\ndump save " + (dir / "no/such/dir/s.json") + "\nwait 5\n";
    EXPECT_EQ(d.run(bad, host, err2), 1);
    // rfind with position 0 can match only at the very start, so this tests the prefix and leaves
    // the path that follows open.
    EXPECT_EQ(err2.str().rfind("script:2: cannot write ", 0), 0u) << err2.str();
}

// The second button, keys held across presses, and the modifiers a press saw.
TEST(ScriptRun, RightButtonAndHeldModifiersReachThePress) {
    // Writes each press as L or R plus a letter per modifier, in the order c, s, a, t, and each
    // release as l or r. It has to look before FakeHost::runFrame, which moves the input on.
    struct ModHost : FakeHost {
        std::vector<std::string> seen;
        void runFrame() override {
            for (int b = 0; b < 2; ++b) {
                if (in.buttonPressed(b)) {
                    const rt::Modifiers m = in.pressModifiers(b);
                    seen.push_back(std::string(b ? "R" : "L") + (m.ctrl ? "c" : "") + (m.shift ? "s" : "") +
                                   (m.alt ? "a" : "") + (m.tab ? "t" : ""));
                }
                if (in.buttonReleased(b)) seen.push_back(b ? "r" : "l");
            }
            FakeHost::runFrame();
        }
    } host;
    rt::ScriptDriver d;
    std::ostringstream err;
    ASSERT_EQ(d.run("hold ctrl\nhold alt\ntap 1 1 right\nletgo ctrl\nhold shift\nhold tab\npress 2 2\nwait 1\n"
                    "letgo shift\nletgo alt\nletgo tab\nrelease 2 2\nwait 1\n",
                    host, err),
              0)
        << err.str();
    // The right tap sees ctrl and alt, giving Rca. By the left press ctrl has been let go and
    // shift and tab added while alt is still held, giving Lsat.
    EXPECT_EQ(host.seen, (std::vector<std::string>{"Rca", "r", "Lsat", "l"}));
    EXPECT_FALSE(host.in.ctrlHeld());
    EXPECT_FALSE(host.in.keyHeld(rt::Key::Tab));
}

TEST(ScriptRun, AnswersGoToTheSinkInOrderAndNeedOne) {
    FakeHost host;
    rt::ScriptDriver d;
    std::ostringstream err;
    // Without a sink an answer is an error that stops the run, not a command that is skipped.
    EXPECT_EQ(d.run("answer 3\n", host, err), 1);
    EXPECT_EQ(err.str(), "script:1: answer: this run has no prompts to answer\n");
    std::vector<std::optional<long long>> got;
    d.setAnswerSink([&got](std::optional<long long> a) { got.push_back(a); });
    // cancel reaches the sink as an empty optional, which keeps it apart from every number,
    // negative ones included.
    ASSERT_EQ(d.run("answer 34\nanswer cancel\nanswer -2\n", host, err), 0);
    EXPECT_EQ(got, (std::vector<std::optional<long long>>{34, std::nullopt, -2}));
}

TEST(ScriptRun, APointMapTakesOverThePointerCommandsOnly) {
    FakeHost host;
    host.viewWidth = 1408;
    rt::ScriptDriver d;
    // What the map returns is taken as view coordinates, with no centring: 36 stays 36, where the
    // layout would give 100. An empty result falls back to designToView.
    d.setPointMap([](double x, double y) -> std::optional<std::pair<double, double>> {
        if (x < 0) return std::nullopt;   // the map can decline
        return std::pair<double, double>{x, y};
    });
    std::ostringstream err;
    ASSERT_EQ(d.run("tap 36 72\nmove -10 5\nwait 1\n", host, err), 0) << err.str();
    EXPECT_EQ(host.frames[0].x, 36);    // the view itself, not the centred layout
    EXPECT_EQ(host.frames[0].y, 72);
    // The tap used frames 0 and 1, so the move is first seen in frame 2.
    EXPECT_EQ(host.frames[2].x, 54);    // declined: the layout's mapping
}

TEST(ScriptRun, UnreadableScriptFile) {
    FakeHost host;
    rt::ScriptDriver d;
    std::ostringstream err;
    EXPECT_EQ(d.runFile("/nonexistent/quillop.script", host, err), 1);
    EXPECT_NE(err.str().find("cannot read /nonexistent/quillop.script"), std::string::npos);
}

// The soak's host: a view off the origin, a game that quits on chosen frames and comes home
// after a number of back keys.
struct MonkeyHost : FakeHost {
    std::set<std::size_t> quitOn;   // frame numbers (from 1) on which the game asks to quit
    // This is the whole of runEnded here, so endAfter has no effect on this host. It stays set
    // until withdrawQuit clears it.
    bool quitAsked = false;
    int withdrawn = 0;
    int backsToHome = 0;            // back keys from anywhere to the main menu; -1 never
    // Counts back keys from the random frames too. The host never resets it, so a test that wants
    // one check's keys must clear it or take a difference.
    int backsSinceCheck = 0;
    std::vector<std::pair<double, double>> pressesAt;

    // Presses and back keys are read before the base call moves the input on. The quit test comes
    // after it, when frames.size() is already this frame's number counted from 1.
    void runFrame() override {
        if (in.pointerPressed()) pressesAt.emplace_back(in.pointerX(), in.pointerY());
        if (in.backPressed()) ++backsSinceCheck;
        FakeHost::runFrame();
        if (quitOn.count(frames.size())) quitAsked = true;
    }
    bool runEnded() const override { return quitAsked; }
    bool withdrawQuit() override {
        quitAsked = false;
        ++withdrawn;
        return true;
    }
    // Left, top, width and height: the view runs from 100 to 1508 across and from 50 to 842 down.
    std::array<double, 4> viewBounds() const override { return {100, 50, 1408, 792}; }
    std::vector<double> fractions;
    void drawAtFraction(double f) override { fractions.push_back(f); }
    rt::HomeProbe probe() {
        rt::HomeProbe p;
        // With the default of 0 the game counts as home at the first look, so a check costs no
        // frames.
        p.home = backsToHome >= 0 && backsSinceCheck >= backsToHome;
        p.where = "level select";
        return p;
    }
};

// Each call collects its output in a new stream, so err holds that run's text alone. A successful
// soak writes its summary there too, so err is not empty on success.
int run(rt::ScriptDriver& d, rt::ScriptHost& host, const std::string& script, std::string& err) {
    std::ostringstream out;
    const int status = d.run(script, host, out);
    err = out.str();
    return status;
}

TEST(Monkey, SeededRandomInputAnywhereInTheViewAndAFrameCountItKeeps) {
    MonkeyHost a, b, c;
    // Hosts a and b run the same seed and must match frame by frame; c runs another and must
    // differ.
    for (MonkeyHost* h : {&a, &b, &c}) {
        rt::ScriptDriver d;
        d.setHomeProbe([h] { return h->probe(); });
        std::string err;
        ASSERT_EQ(run(d, *h, h == &c ? "monkey 3000 8\n" : "monkey 3000 7\n", err), 0) << err;
        EXPECT_EQ(err.rfind("monkey: 3000 frames (seed ", 0), 0u) << err;
        // the random frames and one settled check at the end, which finds the menu at once
        EXPECT_EQ(h->frames.size(), 3000u);
    }
    ASSERT_EQ(a.frames.size(), b.frames.size());
    for (std::size_t i = 0; i < a.frames.size(); ++i) {
        EXPECT_EQ(a.frames[i].x, b.frames[i].x);
        EXPECT_EQ(a.frames[i].pressed, b.frames[i].pressed);
    }
    EXPECT_NE(a.pressesAt, c.pressesAt);
    ASSERT_GT(a.pressesAt.size(), 100u);
    // The extremes start inside out, so the first press replaces all four.
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (auto [x, y] : a.pressesAt) {
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
    // spread over the whole view and never outside it
    EXPECT_GE(left, 100);
    // Each edge of the view must have a press within 100 units of it, so presses confined to the
    // centred layout or to the origin would fail.
    EXPECT_LT(left, 200);
    EXPECT_LE(right, 1508);
    EXPECT_GT(right, 1408);
    EXPECT_GE(top, 50);
    EXPECT_LT(top, 150);
    EXPECT_LE(bottom, 842);
    EXPECT_GT(bottom, 742);
    // The final check presses nothing here, so these back keys all come from the random input.
    EXPECT_GT(a.backsSinceCheck, 10);
    EXPECT_FALSE(a.in.pointerDown());
    // drawn small while it runs; a shot after it has the view's own size again
    EXPECT_EQ(a.fractions, (std::vector<double>{0.25, 1}));
}

TEST(Monkey, QuitsAreCountedAndTakenBack) {
    MonkeyHost h;
    // Frames 900 and 901 are neighbours, so a quit must be withdrawn before the next frame runs
    // for both to be counted.
    h.quitOn = {5, 900, 901};
    rt::ScriptDriver d;
    d.setHomeProbe([&h] { return h.probe(); });
    std::string err;
    ASSERT_EQ(run(d, h, "monkey 1000 3\nwait 2\n", err), 0) << err;
    EXPECT_EQ(h.withdrawn, 3);
    EXPECT_EQ(h.frames.size(), 1002u);   // the soak went on to its end, and the script after it
    EXPECT_NE(err.find("; 3 quits taken back;"), std::string::npos) << err;
}

TEST(Monkey, TheWayHomeIsCheckedEveryTenThousandFramesAndAtTheEnd) {
    MonkeyHost h;
    rt::ScriptDriver d;
    // each check finds the game away from home, and four back keys bring it there
    bool armed = false;
    int backsAtStart = 0, homes = 0;
    // The first look of a check notes the back count and reports not home; later looks wait for
    // four more. Starting from that count keeps back keys of the random frames out of it.
    d.setHomeProbe([&] {
        rt::HomeProbe p;
        if (!armed) {
            armed = true;
            backsAtStart = h.backsSinceCheck;
        } else if (h.backsSinceCheck - backsAtStart >= 4) {
            armed = false;
            ++homes;
            p.home = true;
        }
        return p;
    });
    std::string err;
    ASSERT_EQ(run(d, h, "monkey 25000 1\n", err), 0) << err;
    EXPECT_EQ(homes, 3);
    // Checks fall after random frames 10000, 20000 and 25000. Each needs four presses of 31
    // frames, the key's own and 30 to settle, so 4 x 31 = 124, and three checks make 372.
    EXPECT_NE(err.find("3 way-home checks in 372 frames, the longest 4 presses"), std::string::npos) << err;
    // The frames spent on checks come on top of the requested count and do not use it up.
    EXPECT_EQ(h.frames.size(), 25000u + 372u);
}

TEST(Monkey, AWayHomeLongerThanTwentyPressesFailsNamingWhereItStands) {
    MonkeyHost h;
    h.backsToHome = -1;
    rt::ScriptDriver d;
    d.setHomeProbe([&h] { return h.probe(); });
    std::string err;
    EXPECT_EQ(run(d, h, "monkey 500 2\nwait 7\n", err), 1);
    EXPECT_NE(err.find("script:1: monkey: after frame 500 20 presses did not reach the main menu; open: level select"),
              std::string::npos)
        << err;
    // twenty back keys, each followed by its settling frames; the rest of the script never runs
    ASSERT_EQ(h.frames.size(), 500u + 20u * 31u);
    int backs = 0;
    // Starts at 500 to leave out back keys among the random frames; each bool adds 0 or 1.
    for (std::size_t i = 500; i < h.frames.size(); ++i) backs += h.frames[i].back;
    EXPECT_EQ(backs, 20);
}

TEST(Monkey, ThePressTheProbeNamesIsMadeInsteadOfTheBackKey) {
    MonkeyHost h;
    rt::ScriptDriver d;
    int looks = 0;
    std::size_t framesBefore = 0;
    d.setHomeProbe([&] {
        rt::HomeProbe p;
        // 50 frames are too few for a check on the way, so the first look comes after the last
        // random frame. Clearing the records there leaves just the input of the check.
        if (looks++ == 0) {
            framesBefore = h.frames.size();
            h.pressesAt.clear();
            h.backsSinceCheck = 0;
            p.press = std::pair<double, double>{321, 123};   // a pause menu's way out
        } else {
            p.home = true;
        }
        return p;
    });
    std::string err;
    ASSERT_EQ(run(d, h, "monkey 50 4\n", err), 0) << err;
    ASSERT_EQ(h.pressesAt.size(), 1u);
    EXPECT_EQ(h.pressesAt[0], (std::pair<double, double>{321, 123}));
    EXPECT_EQ(h.backsSinceCheck, 0);
    // framesBefore is the index of the check's first frame, which holds the press; the release
    // follows one frame later.
    EXPECT_TRUE(h.frames[framesBefore + 1].released);
    EXPECT_NE(err.find("the longest 1 presses"), std::string::npos) << err;
}

TEST(Monkey, NeedsAWayHomeCheckAndAHeadlessRun) {
    MonkeyHost h;
    rt::ScriptDriver d;
    std::string err;
    EXPECT_EQ(run(d, h, "monkey 10 1\n", err), 1);
    EXPECT_EQ(err, "script:1: monkey: this run has no way-home check\n");
    struct Windowed : MonkeyHost {
        bool windowed() const override { return true; }
    } w;
    // With a probe that is already home, the windowed host is the one reason left for the refusal,
    // which must come before any frame runs.
    d.setHomeProbe([] { return rt::HomeProbe{true, {}, ""}; });
    EXPECT_EQ(run(d, w, "monkey 10 1\n", err), 1);
    EXPECT_NE(err.find("headless only"), std::string::npos) << err;
    EXPECT_TRUE(w.frames.empty());
}

}  // namespace
