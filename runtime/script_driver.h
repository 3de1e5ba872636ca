#pragma once
#include <array>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/input.h"
#include "runtime/monkey.h"

namespace rt {

// One line of a driver script. The language, one command a line, '#' starts a comment:
//   wait N                 run N frames
//   press X Y [right]      pointer down   } in design coordinates of the 1280-wide layout
//   move X Y               pointer moves  } (or the game's own point map, when it has one);
//   release X Y [right]    pointer up     } they take effect in the next frame that runs
//   tap X Y [right]        press, one frame, release, one frame (2 frames); "right" is the
//                          second button
//   hold ctrl|shift|alt|tab   the key goes down and stays held for what follows
//   letgo ctrl|shift|alt|tab  the held key comes up
//   answer N|cancel        queues an answer for the next prompt that opens
//   swipe up|right|down|left
//                          press at the board point, one frame, then 4 moves of 25 px each
//                          followed by a frame, release, one frame (6 frames)
//   key back               the device's back key, one frame, released
//   key NAME               a key by its SDL name ("Escape", "Left Ctrl", "F11"), one frame, released;
//                          F11 also toggles full screen, as with a window
//   window hide|show       hides or shows the window (hidden, the game is in the background)
//   window WxH             resizes the window, as a drag on its edge would
//   shot FILE.png          the current frame as PNG
//   dump KIND FILE.json    a dump the game registered (save, board) or the built-in log
//   monkey N SEED          N frames of random input (runtime/monkey.h), headless only
//   quit                   end the run
struct ScriptCommand {
    enum class Op { Wait, Press, Move, Release, Tap, Swipe, Key, Hold, LetGo, Answer, Window, Shot, Dump, Monkey, Quit };
    Op op = Op::Wait;
    int line = 0;
    long long frames = 0;     // wait, monkey
    unsigned long long seed = 0;   // monkey
    double x = 0, y = 0;      // press, move, release, tap
    int button = 0;           // press, release, tap: 0 left, 1 right
    int direction = 0;        // swipe: 0 up, 1 right, 2 down, 3 left
    Key key = Key::Unknown;   // key, hold, letgo
    std::optional<long long> answer;   // answer: the number, or none for a cancel
    bool shown = true;        // window hide / show
    int width = 0, height = 0;   // window WxH
    std::string kind;         // dump
    std::string file;         // shot, dump
};

// The commands of a script, or nothing with "script:LINE: reason" in *error.
// `dumpKinds` are the kinds `dump` accepts.
std::optional<std::vector<ScriptCommand>> parseScript(std::string_view text, const std::set<std::string>& dumpKinds,
                                                      std::string* error);

// What a script drives; the application implements it.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    virtual void runFrame() = 0;        // one whole frame: handlers, drawing, sound
    virtual bool runEnded() const = 0;  // the game ended the application
    virtual Input& scriptInput() = 0;
    // a point of the 1280 x 720 design layout in view coordinates
    virtual std::pair<double, double> designToView(double x, double y) const = 0;
    virtual bool savePng(const std::string& path, std::string* error) = 0;
    virtual std::string logJson() const = 0;   // what `dump log` writes
    // the window: full screen on or off, hidden or shown, resized (nothing when there is none)
    virtual void toggleFullscreen() {}
    virtual void showWindow(bool shown) { (void)shown; }
    virtual void resizeWindow(int w, int h) {
        (void)w;
        (void)h;
    }
    // the view in view coordinates: x, y, width, height
    virtual std::array<double, 4> viewBounds() const { return {0, 0, 1280, 720}; }
    // a window is open: random input could reach the desktop (links open in the browser)
    virtual bool windowed() const { return false; }
    // headless: draws the frames at a fraction of the view's size on each side (1 the view's own)
    virtual void drawAtFraction(double fraction) { (void)fraction; }
    // The game asked to end the run: takes the request back so that a soak goes on; false
    // when it cannot be taken back.
    virtual bool withdrawQuit() { return false; }
};

class ScriptDriver {
public:
    // JSON text written by `dump KIND FILE`; "log" is built in
    using Dump = std::function<std::string()>;
    void registerDump(const std::string& kind, Dump dump);
    std::set<std::string> dumpKinds() const;

    // where swipes start, in design coordinates; by default the view centre (640, 400)
    void setBoardPoint(std::function<std::pair<double, double>()> point) { boardPoint_ = std::move(point); }

    // A screen with a view of its own maps the pointer commands' X Y into the view itself;
    // nothing means the design layout's mapping.
    using PointMap = std::function<std::optional<std::pair<double, double>>(double x, double y)>;
    void setPointMap(PointMap map) { pointMap_ = std::move(map); }

    // Where `answer` hands its answers (none for a cancel); without one `answer` is an error.
    using AnswerSink = std::function<void(std::optional<long long>)>;
    void setAnswerSink(AnswerSink sink) { answerSink_ = std::move(sink); }

    // Where the game stands, for `monkey`'s way-home check; without one `monkey` is an error.
    void setHomeProbe(std::function<HomeProbe()> probe) { homeProbe_ = std::move(probe); }

    // 0 when the script ran to its end or to quit (or the game ended the run); 1 after an
    // error, reported on `err` as "script:LINE: reason"
    int run(std::string_view text, ScriptHost& host, std::ostream& err) const;
    int runFile(const std::string& path, ScriptHost& host, std::ostream& err) const;

private:
    bool execute(const ScriptCommand& c, ScriptHost& host, std::ostream& err, std::string* error) const;
    std::map<std::string, Dump> dumps_;
    std::function<std::pair<double, double>()> boardPoint_;
    PointMap pointMap_;
    AnswerSink answerSink_;
    std::function<HomeProbe()> homeProbe_;
};

}  // namespace rt
