/*
 * Turns a text script into commands and plays them against a ScriptHost. The whole text is parsed
 * first, so a mistake on the last line stops the run before the first frame. The commands then go
 * one by one through a single switch that feeds the host's Input and runs frames. Input calls run
 * no frame by themselves, so press, move, release, hold and letgo need a later command that does.
 * Dump kinds, the answer sink and the home probe must be set before the run that uses them.
 */
#include "runtime/script_driver.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "runtime/command_line.h"

namespace rt {

namespace {

// Splits on any whitespace, so the '\r' of a Windows line ending disappears and a blank line gives
// an empty list.
std::vector<std::string> words(std::string_view line) {
    std::vector<std::string> out;
    std::istringstream in{std::string(line)};
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

// The number must fill the whole word: "12px" stops strtod at 'p' and is refused. The finite test
// turns away "inf", "nan" and overflows such as "1e999". v may be overwritten even when the result
// is false.
bool number(const std::string& s, double& v) {
    if (s.empty()) return false;
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size() && std::isfinite(v);
}

// from_chars skips no blanks and takes no '+', "1.5" stops at the dot, and a value too big for
// long long comes back as an error. Zero passes, so a caller that needs at least one frame has to
// test for it.
bool frameCount(const std::string& s, long long& v) {
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return !s.empty() && ec == std::errc() && ptr == s.data() + s.size() && v >= 0;
}

// Strips the ends only; blanks inside stay, as in "Left Ctrl".
std::string trim(std::string_view s) {
    const std::size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string_view::npos) return {};
    const std::size_t b = s.find_last_not_of(" \t\r");
    return std::string(s.substr(a, b - a + 1));
}

}  // namespace

std::optional<std::vector<ScriptCommand>> parseScript(std::string_view text, const std::set<std::string>& dumpKinds,
                                                      std::string* error) {
    std::vector<ScriptCommand> out;
    int lineNo = 0;
    std::size_t pos = 0;
    // pos may equal the text size, so a final newline yields one more, empty line that is skipped.
    // The last line sets pos past the size, which ends the loop. An empty text gives an empty
    // list, which is a valid script and not an error.
    while (pos <= text.size()) {
        const std::size_t nl = text.find('\n', pos);
        std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNo;
        // The cut comes before the split into words, so no argument, file names included, can
        // contain '#'.
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        const std::vector<std::string> w = words(line);
        if (w.empty()) continue;
        auto fail = [&](const std::string& why) {
            if (error) *error = "script:" + std::to_string(lineNo) + ": " + why;
            return std::nullopt;
        };
        ScriptCommand c;
        c.line = lineNo;
        const std::string& cmd = w[0];
        // n counts the words after the command itself: "dump save a.json" has three words and
        // matches n = 2. The message is already set on false, so callers return without calling
        // fail.
        auto expectArgs = [&](std::size_t n, const char* shape) -> bool {
            if (w.size() == n + 1) return true;
            if (error) *error = "script:" + std::to_string(lineNo) + ": " + cmd + " takes " + shape;
            return false;
        };
        if (cmd == "wait") {
            c.op = ScriptCommand::Op::Wait;
            if (!expectArgs(1, "a frame count")) return std::nullopt;
            if (!frameCount(w[1], c.frames)) return fail("wait needs a whole number of frames, not '" + w[1] + "'");
        } else if (cmd == "press" || cmd == "move" || cmd == "release" || cmd == "tap") {
            c.op = cmd == "press"   ? ScriptCommand::Op::Press
                   : cmd == "move"  ? ScriptCommand::Op::Move
                   : cmd == "tap"   ? ScriptCommand::Op::Tap
                                    : ScriptCommand::Op::Release;
            const bool buttonAllowed = c.op != ScriptCommand::Op::Move;
            // A fourth word is accepted only where a button makes sense. "move 1 2 right" falls
            // through to expectArgs, which wants three words and refuses it.
            if (buttonAllowed && w.size() == 4) {
                if (w[3] != "right") return fail(cmd + " takes X Y and optionally right, not '" + w[3] + "'");
                c.button = 1;
            } else if (!expectArgs(2, buttonAllowed ? "X Y [right]" : "X Y")) {
                return std::nullopt;
            }
            if (!number(w[1], c.x) || !number(w[2], c.y))
                return fail(cmd + " needs two numbers X Y, not '" + w[1] + " " + w[2] + "'");
        } else if (cmd == "hold" || cmd == "letgo") {
            c.op = cmd == "hold" ? ScriptCommand::Op::Hold : ScriptCommand::Op::LetGo;
            if (!expectArgs(1, "ctrl, shift, alt or tab")) return std::nullopt;
            static const std::pair<const char*, Key> held[] = {
                {"ctrl", Key::LCtrl}, {"shift", Key::LShift}, {"alt", Key::LAlt}, {"tab", Key::Tab}};
            for (const auto& [name, key] : held)
                if (w[1] == name) c.key = key;
            if (c.key == Key::Unknown) return fail(cmd + " takes ctrl, shift, alt or tab, not '" + w[1] + "'");
        } else if (cmd == "answer") {
            c.op = ScriptCommand::Op::Answer;
            if (!expectArgs(1, "a whole number or cancel")) return std::nullopt;
            // For cancel, c.answer stays empty, and execute hands that empty value to the sink.
            if (w[1] != "cancel") {
                long long v = 0;
                const std::string& t = w[1];
                // "-12" is read as 12 from its second character and negated below. A lone '-'
                // leaves nothing to read and is refused.
                const char* first = t.data() + (t[0] == '-' ? 1 : 0);
                auto [ptr, ec] = std::from_chars(first, t.data() + t.size(), v);
                if (first == t.data() + t.size() || ec != std::errc() || ptr != t.data() + t.size() || v > 999999999)
                    return fail("answer takes a whole number (at most 9 digits) or cancel, not '" + t + "'");
                c.answer = t[0] == '-' ? -v : v;
            }
        } else if (cmd == "swipe") {
            c.op = ScriptCommand::Op::Swipe;
            if (!expectArgs(1, "up, right, down or left")) return std::nullopt;
            static const char* dirs[] = {"up", "right", "down", "left"};
            // 0 means up, so -1 marks a word that matched nothing. The order of dirs must match
            // the dx and dy tables in execute, which this index selects from.
            c.direction = -1;
            for (int d = 0; d < 4; ++d)
                if (w[1] == dirs[d]) c.direction = d;
            if (c.direction < 0) return fail("swipe goes up, right, down or left, not '" + w[1] + "'");
        } else if (cmd == "key") {
            c.op = ScriptCommand::Op::Key;
            if (w.size() < 2) return fail("key needs a key name (back, Escape, Left, A, F11, ...)");
            // names may hold spaces ("Left Ctrl")
            const std::string name = trim(line.substr(line.find("key") + 3));
            // The command is the first word, so the first "key" found is the command itself, even
            // if the name contains it too. Taking the rest of the line instead of w[1] turns "key
            // Left Ctrl # x" into "Left Ctrl".
            c.key = keyFromName(name);
            if (c.key == Key::Unknown) return fail("unknown key '" + name + "'");
        } else if (cmd == "window") {
            c.op = ScriptCommand::Op::Window;
            if (!expectArgs(1, "hide, show or a size WxH")) return std::nullopt;
            // hide and show leave the width at 0; execute recognises a resize by a width above 0.
            if (w[1] == "hide" || w[1] == "show")
                c.shown = w[1] == "show";
            else if (!parseSize(w[1], c.width, c.height))
                return fail("window takes hide, show or a size WxH such as 1600x900, not '" + w[1] + "'");
        } else if (cmd == "shot") {
            c.op = ScriptCommand::Op::Shot;
            if (!expectArgs(1, "a file name FILE.png")) return std::nullopt;
            c.file = w[1];
        } else if (cmd == "dump") {
            c.op = ScriptCommand::Op::Dump;
            if (!expectArgs(2, "a kind and a file name, e.g. dump save FILE.json")) return std::nullopt;
            c.kind = w[1];
            c.file = w[2];
            // Checked while parsing, so a misspelt kind is reported before any frame runs.
            if (!dumpKinds.count(c.kind)) {
                std::string known;
                for (const auto& k : dumpKinds) known += (known.empty() ? "" : ", ") + k;
                return fail("unknown dump kind '" + c.kind + "' (known: " + known + ")");
            }
        } else if (cmd == "monkey") {
            c.op = ScriptCommand::Op::Monkey;
            if (!expectArgs(2, "a frame count and a seed")) return std::nullopt;
            long long seed = 0;
            // frameCount lets 0 through: refused here for the frames, accepted for the seed. The
            // seed is never negative, so the cast below keeps its value.
            if (!frameCount(w[1], c.frames) || c.frames == 0 || !frameCount(w[2], seed))
                return fail("monkey takes a frame count above 0 and a whole-number seed, not '" + w[1] + " " + w[2] + "'");
            c.seed = static_cast<unsigned long long>(seed);
        } else if (cmd == "quit") {
            c.op = ScriptCommand::Op::Quit;
            if (!expectArgs(0, "nothing")) return std::nullopt;
        } else {
            return fail("unknown command '" + cmd + "'");
        }
        out.push_back(std::move(c));
    }
    return out;
}

// Registering a kind again replaces the earlier dump. A dump named "log" would not be called, as
// execute handles that name first.
void ScriptDriver::registerDump(const std::string& kind, Dump dump) { dumps_[kind] = std::move(dump); }

std::set<std::string> ScriptDriver::dumpKinds() const {
    std::set<std::string> k{"log"};
    for (const auto& [name, fn] : dumps_) k.insert(name);
    return k;
}

namespace {

// Replaces an existing file. The stream is closed before the last test because buffered text may
// fail to reach the disk only then.
bool writeFile(const std::string& path, const std::string& text, std::string* error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out << text;
    if (out) out.close();
    if (!out) {
        if (error) *error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace

// Returns false with a reason that carries no line number; run puts that in front.
bool ScriptDriver::execute(const ScriptCommand& c, ScriptHost& host, std::ostream& err, std::string* error) const {
    Input& in = host.scriptInput();
    // Stops early once the game ends the run, so a long wait doesn't keep calling a finished host.
    // The rest of the current command still executes, such as the release of a tap.
    auto frames = [&](long long n) {
        for (long long i = 0; i < n && !host.runEnded(); ++i) host.runFrame();
    };
    using Op = ScriptCommand::Op;
    switch (c.op) {
        case Op::Wait: frames(c.frames); return true;
        case Op::Press:
        case Op::Move:
        case Op::Release:
        case Op::Tap: {
            std::optional<std::pair<double, double>> mapped;
            // An unset map and a map that returns nothing both lead to the design layout's
            // mapping.
            if (pointMap_) mapped = pointMap_(c.x, c.y);
            auto [x, y] = mapped ? *mapped : host.designToView(c.x, c.y);
            if (c.op == Op::Move) {
                in.pointerMove(x, y);
            } else if (c.op == Op::Release) {
                in.pointerRelease(x, y, c.button);
            } else {
                in.pointerPress(x, y, c.button);
                if (c.op == Op::Tap) {
                    // The frame between press and release lets the game see the pointer down; the
                    // one after lets it handle the release before the next command.
                    frames(1);
                    in.pointerRelease(x, y, c.button);
                    frames(1);
                }
            }
            return true;
        }
        case Op::Hold: in.keyDown(c.key); return true;
        case Op::LetGo: in.keyUp(c.key); return true;
        case Op::Answer:
            if (!answerSink_) {
                if (error) *error = "answer: this run has no prompts to answer";
                return false;
            }
            answerSink_(c.answer);
            return true;
        case Op::Swipe: {
            // Indexed by direction, with y growing downwards: up (0) is (0, -1) and right (1) is
            // (1, 0).
            static const int dx[] = {0, 1, 0, -1}, dy[] = {-1, 0, 1, 0};
            auto [bx, by] = boardPoint_ ? boardPoint_() : std::pair<double, double>{640, 400};
            // The board point goes through designToView even when a point map is set. The steps
            // are added after the mapping, so they are in view units: a right swipe from x = 640
            // moves to 665, 690, 715 and 740, and releases at 740.
            auto [x, y] = host.designToView(bx, by);
            in.pointerPress(x, y);
            frames(1);
            for (int step = 1; step <= 4; ++step) {
                in.pointerMove(x + dx[c.direction] * 25.0 * step, y + dy[c.direction] * 25.0 * step);
                frames(1);
            }
            in.pointerRelease(x + dx[c.direction] * 100.0, y + dy[c.direction] * 100.0);
            frames(1);
            return true;
        }
        case Op::Key: {
            // An Alt held by an earlier "hold alt" counts here, so a script can send Alt
            // combinations. The frame below runs even if the key is kept from the game.
            const WindowKeyEffect effect = windowKeyEffect(c.key, in.keyHeld(Key::LAlt) || in.keyHeld(Key::RAlt));
            if (effect.toggleFullscreen) host.toggleFullscreen();
            if (effect.toGame) in.keyDown(c.key);
            frames(1);
            if (effect.toGame) in.keyUp(c.key);
            return true;
        }
        case Op::Window:
            if (c.width > 0)
                host.resizeWindow(c.width, c.height);
            else
                host.showWindow(c.shown);
            return true;
        case Op::Shot: return host.savePng(c.file, error);
        case Op::Dump: {
            std::string text;
            if (c.kind == "log") {
                text = host.logJson();
            } else {
                auto it = dumps_.find(c.kind);
                if (it == dumps_.end()) {
                    if (error) *error = "unknown dump kind '" + c.kind + "'";
                    return false;
                }
                text = it->second();
            }
            // The file ends with a newline in any case; an empty dump becomes a single newline.
            if (text.empty() || text.back() != '\n') text += '\n';
            return writeFile(c.file, text, error);
        }
        case Op::Monkey: {
            if (!homeProbe_) {
                if (error) *error = "monkey: this run has no way-home check";
                return false;
            }
            if (host.windowed()) {
                if (error) *error = "monkey runs headless only: with a window its taps would reach the desktop";
                return false;
            }
            MonkeyReport report;
            const bool ok = runMonkey(host, c.frames, c.seed, homeProbe_, report, error);
            // The report is printed whether the monkey passed or failed, and includes the seed
            // needed to repeat it.
            err << describe(report, c.seed) << "\n";
            return ok;
        }
        // run leaves its loop at quit before calling execute.
        case Op::Quit: return true;
    }
    return true;
}

int ScriptDriver::run(std::string_view text, ScriptHost& host, std::ostream& err) const {
    std::string error;
    auto commands = parseScript(text, dumpKinds(), &error);
    if (!commands) {
        err << error << "\n";
        return 1;
    }
    for (const ScriptCommand& c : *commands) {
        // Tested before each command: once the game has ended the run, the remaining commands are
        // dropped and the result is still 0.
        if (host.runEnded() || c.op == ScriptCommand::Op::Quit) break;
        if (!execute(c, host, err, &error)) {
            // Parse errors already carry their line, so only execution errors get the prefix here.
            err << "script:" << c.line << ": " << error << "\n";
            return 1;
        }
    }
    return 0;
}

// Binary mode leaves '\r' in the text, which the parser tolerates. An empty file is a script
// without commands and returns 0.
int ScriptDriver::runFile(const std::string& path, ScriptHost& host, std::ostream& err) const {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        err << "script: cannot read " << path << ": " << std::strerror(errno) << "\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return run(text.str(), host, err);
}

}  // namespace rt
