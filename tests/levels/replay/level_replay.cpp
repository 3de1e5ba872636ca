// The stored solutions played through the whole game: the built quillop runs headless on
// `--level G L` with a script that swipes each letter as a pointer drag, and what the game
// recorded (the board after every move, the save after the finish) is held against the
// board rules' own replay of the same letters.
//
// Between swipes the script waits exactly as long as the rules say the slide takes, plus a
// small margin; a game loop that slides slower or differently than the rules shows up in
// the board dumped after that move.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/board_frame.h"
#include "board/level_library.h"
#include "board/level_loader.h"
#include "board/level_name.h"
#include "tools/common/text_file.h"
#include "tools/solver/solution_trace.h"
#include "tools/solver/solver.h"

// POSIX leaves this declaration to the program. runGame passes it on so that the game starts with
// this process's environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using tools::readTextFile;

// Levels of this group are loaded with the bonus flag set, and their finish is held to other
// checks than the scored levels.
constexpr int bonusGroup = 100;
// Frames the script adds to every wait the rules give: the game may take the swipe a frame
// later than the rules assume without the next swipe being lost.
constexpr int waitMargin = 2;
// The script's swipe: press, one frame, four moves each followed by a frame (the move that
// passes the threshold starts the slide), release, one frame. Frames of the slide that have
// already run when the command ends:
constexpr int slideFramesInSwipe = 3;

// An empty shots path means that no pictures are taken. The other paths and at least one name are
// required by main.
struct Options {
    fs::path game, solutions, work, shots;
    unsigned jobs = 1;
    std::vector<std::string> names;
};

// The board after one move, as the rules play it.
struct Snapshot {
    int slideFrames = 0;   // from the swipe frame to the frame the snake stands or finishes
    // After a move that takes the whole snake off the board, the head position stays 0, 0; replay
    // does not compare the head for the final move.
    int headCol = 0, headRow = 0, direction = 0, length = 0, moves = 0;
};

// There is one snapshot per completed move, so the list is shorter than the letters when the rules
// stopped early. A finish counts only when it comes on the last letter.
struct RulePlay {
    std::vector<Snapshot> moves;
    bool finished = false;
    std::string stop;               // why the rules stopped early
    std::vector<int> eggNumbers;    // taken, in order
};

// One run of the game. A level gives two of these, or a single one when both stored solutions are
// the same letters.
struct Task {
    std::string name;   // group<G>level<L>
    int group = 0, level = 0;
    std::string kind;   // "shortest", "alleggs", or both when the two are the same letters
    bool allEggs = false;
    std::string letters;
};

// The summary stays empty when the replay breaks off early, and main then prints no line for it.
struct Outcome {
    std::vector<std::string> failures;
    std::string summary;
};

// The index is a direction number as letterDirection returns it, so the order of the words must
// follow that numbering; otherwise the script would swipe the wrong way.
const char* directionWord(int d) {
    static const char* const words[] = {"up", "right", "down", "left"};
    return d >= 0 && d < 4 ? words[d] : "?";
}

// Mirrors the rules' replay frame by frame to learn how long each slide runs.
RulePlay playOnRules(const board::Board& start, const std::string& letters) {
    board::Board b = start;
    b.keepEvents = false;
    b.events.clear();
    RulePlay play;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const int d = solver::letterDirection(letters[i]);
        const std::string at = "move " + std::to_string(i + 1) + " (" + letters[i] + ")";
        if (d < 0 || !board::standing(b)) {
            play.stop = at + " comes while the snake cannot move";
            return play;
        }
        // A refused swipe is recognised by the move counter staying the same. This has to be
        // looked at before the slide is stepped, because a refused move has no slide to measure.
        const int before = b.moves;
        board::stepFrame(b, d);
        if (b.moves == before) {
            play.stop = at + " is refused";
            return play;
        }
        Snapshot s;
        // The frame that took the swipe is already the first frame of the slide.
        s.slideFrames = 1;
        // Keeps a snake that never comes to rest from hanging the run; reaching the limit is
        // reported as a failure.
        constexpr int limit = 100'000;
        while (!b.finished && b.length > 0 && b.mySpeed != 0 && s.slideFrames < limit) {
            board::stepFrame(b);
            ++s.slideFrames;
        }
        // A length of 0 is a death only when the level is not finished: at a finish the snake has
        // left through the exit and has no length either.
        if (b.length <= 0 && !b.finished) {
            play.stop = at + " kills the snake";
            return play;
        }
        if (s.slideFrames >= limit) {
            play.stop = at + " never ends";
            return play;
        }
        if (!b.finished) board::stepFrame(b);   // the idle frame once the snake stands
        s.moves = b.moves;
        s.direction = b.myDirection;
        s.length = b.length;
        if (b.length > 0) {
            s.headCol = b.headCol();
            s.headRow = b.headRow();
        }
        play.moves.push_back(s);
        if (b.finished) {
            // Finishing on an earlier letter is a failure, since the letters left over could not
            // be played and the stored solution would be longer than its run.
            play.finished = i + 1 == letters.size();
            if (!play.finished) play.stop = at + " finishes before the sequence ends";
            break;
        }
    }
    if (!play.finished && play.stop.empty()) play.stop = "the sequence ends without a finish";
    play.eggNumbers = b.eggsTotal;
    return play;
}

// 3 stars at or under the goal, 2 up to one and a half times it (halves round up), else 1.
int expectedStars(int moves, int goal) {
    if (moves <= goal) return 3;
    // For a goal of 7, 1.5 * 7 = 10.5 is rounded to 11: 8 to 11 moves earn two stars and 12 earn
    // one.
    if (moves <= std::lround(1.5 * goal)) return 2;
    return 1;
}

// The frame numbers only serve the failure messages, where they tell at which point of the run a
// dump was taken.
struct Script {
    std::string text;
    std::vector<long long> dumpFrame;   // per move, the frame after which its board is dumped
    long long finishFrame = 0;          // the save is dumped after this frame
};

// The game runs in the sequence's own folder; the script names its dumps from there.
std::string moveDumpName(std::size_t i) { return "move" + std::to_string(i + 1) + ".json"; }
fs::path moveDump(const fs::path& dir, std::size_t i) { return dir / moveDumpName(i); }

// The local frame counter follows the frames that the script's commands use up. Any new command
// that lets the game run must add its frames there, or the reported numbers drift away from the
// script.
Script writeScript(const RulePlay& play, const std::string& letters, const fs::path& shots,
                   const std::string& shotName) {
    Script s;
    std::ostringstream out;
    long long frame = 0;
    // A count of zero or less writes no command and leaves the counter alone, which happens after
    // very short slides.
    auto wait = [&](long long n) {
        if (n <= 0) return;
        out << "wait " << n << "\n";
        frame += n;
    };
    // Does nothing without a shots folder, so the callers need no test of their own.
    auto shot = [&](const std::string& what) {
        if (!shots.empty()) out << "shot " << (shots / (shotName + "-" + what + ".png")).string() << "\n";
    };
    wait(1);
    shot("start");
    for (std::size_t i = 0; i < play.moves.size(); ++i) {
        const Snapshot& m = play.moves[i];
        out << "swipe " << directionWord(solver::letterDirection(letters[i])) << "\n";
        // One frame after the press, four with the moves and one after the release: 1 + 4 + 1 = 6.
        frame += 6;
        // The last move waits one frame longer. A slide of 12 frames waits 12 - 3 + 2 = 11 frames
        // after a middle move and 12 after the last; a slide of a single frame waits 1 - 3 + 2 = 0
        // after a middle move.
        const bool last = i + 1 == play.moves.size();
        // the finish is scored in the frame after the snake has left
        const long long settle = m.slideFrames - slideFramesInSwipe + (last ? 1 : 0) + waitMargin;
        // The middle of the slide, counted from the end of the swipe: 12 frames give 12 / 2 - 3 =
        // 3. The wait is then split into 3 and the remainder, so the picture does not change when
        // the board is dumped. With 0 or less the middle has already passed and no picture is
        // taken.
        const long long half = m.slideFrames / 2 - slideFramesInSwipe;
        if (!shots.empty() && i == play.moves.size() / 2 && half > 0) {
            wait(half);
            shot("slide");
            wait(settle - half);
        } else {
            wait(settle);
        }
        // Recorded after the wait and just before the dump, so the number is that of the last
        // frame the dumped board has seen.
        s.dumpFrame.push_back(frame);
        out << "dump board " << moveDumpName(i) << "\n";
        // Taken while the snake stands. With 5 moves, 5 / 2 = 2 puts this picture after the second
        // move and the sliding one in the third.
        if (!shots.empty() && i + 1 == play.moves.size() / 2) shot("mid");
    }
    // Equal to the last entry of dumpFrame: the final board and the save are dumped with no frame
    // between them.
    s.finishFrame = frame;
    out << "dump save save.json\n";
    shot("finish");
    if (!shots.empty()) {
        // These waits exist only for the pictures after the finish, at 40 and 40 + 200 = 240
        // frames. They come after both final dumps and cannot affect what is checked.
        wait(40);
        shot("over40");
        wait(200);
        shot("over240");
    }
    out << "quit\n";
    s.text = out.str();
    return s;
}

// Runs the game in `dir` to its end, its output into `log` there; its exit status, -1 when it
// could not start.
int runGame(const fs::path& game, const std::vector<std::string>& args, const fs::path& dir, const char* log) {
    std::vector<std::string> all{game.string()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers refer to the strings held in all, so that vector must not change between here
    // and the spawn. The list has to end with a null pointer.
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The actions run in the child in the order they are added. Changing the folder first is what
    // places the log in dir, and it also means that a relative game path would be looked up from
    // there.
    posix_spawn_file_actions_addchdir_np(&files, dir.c_str());
    posix_spawn_file_actions_addopen(&files, 1, log, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Has to follow the open: it makes the error output share the file that standard output has
    // just been given.
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, all[0].c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (started != 0) return -1;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        // A wait interrupted by a signal has not collected the child yet, so it is tried again;
        // any other error gives up.
        if (errno != EINTR) return -1;
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // A game ended by a signal gets 128 plus the signal's number, as shells report it: signal 9
    // gives 137. The result is not 0, so the caller treats it as a failure.
    return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

// A missing file, text that is not JSON and JSON that is not an object all give nullopt. The
// parser is told not to throw and marks bad input as discarded. An empty object is a valid result,
// which the bonus check depends on.
std::optional<json> readJson(const fs::path& p) {
    const auto text = readTextFile(p);
    if (!text) return std::nullopt;
    json j = json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    return j;
}

// A number of a dump; nullopt when absent or not a number.
std::optional<double> numberOf(const json& j, const std::string& key) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return std::nullopt;
    return it->get<double>();
}

// A value that is absent reads as "nothing" in the failure messages.
std::string shown(const std::optional<double>& v) {
    if (!v) return "nothing";
    std::ostringstream s;
    s << *v;
    return s.str();
}

std::string cellText(int col, int row) { return "column " + std::to_string(col) + ", row " + std::to_string(row); }

// The first way the dumped board differs from the rules' board after a move, or "".
std::string boardDifference(const json& d, const Snapshot& want) {
    auto num = [&](const char* k) { return numberOf(d, k); };
    auto expectFound = [](const std::string& what, const std::string& x, const std::string& y) {
        return what + ": expected " + x + ", found " + y;
    };
    // Optionals are compared as a whole, so a field missing from the dump is unequal to any
    // expected number and counts as a difference.
    if (num("moves") != std::optional<double>(want.moves))
        return expectFound("moves", std::to_string(want.moves), shown(num("moves")));
    // The rules' snapshot is of a standing snake. A speed other than 0 means that the game is
    // still sliding after the time the rules allow.
    if (num("mySpeed") != std::optional<double>(0)) return expectFound("speed", "0 (standing)", shown(num("mySpeed")));
    if (num("length") != std::optional<double>(want.length))
        return expectFound("length", std::to_string(want.length), shown(num("length")));
    const auto xs = d.find("myX"), ys = d.find("myY");
    std::string found = "no head";
    // The head is the first entry of the two coordinate lists. The text starts as "no head" and
    // stays so when a list is missing, empty or not numeric; it is cleared only on a match.
    if (xs != d.end() && ys != d.end() && xs->is_array() && ys->is_array() && !xs->empty() && !ys->empty() &&
        (*xs)[0].is_number() && (*ys)[0].is_number()) {
        const int col = (*xs)[0].get<int>(), row = (*ys)[0].get<int>();
        if (col == want.headCol && row == want.headRow) found.clear();
        else found = cellText(col, row);
    }
    if (!found.empty()) return expectFound("head", cellText(want.headCol, want.headRow), found);
    if (num("myDirection") != std::optional<double>(want.direction))
        return expectFound("heading", directionWord(want.direction),
                           num("myDirection") ? directionWord(static_cast<int>(*num("myDirection"))) : "nothing");
    return "";
}

// The prefix "stars" with group 0 and level 3 gives "starsGroup0Level3".
std::string levelKey(const char* prefix, int group, int level) {
    return std::string(prefix) + "Group" + std::to_string(group) + "Level" + std::to_string(level);
}

// Plays the letters on the rules first, then checks them against the solver's trace, and only then
// starts the game. Each stage relies on the one before, so a failure there returns at once.
// Several of these run in parallel, which is why everything a run writes goes under a name of its
// own.
Outcome replay(const Task& t, const Options& opt) {
    Outcome o;
    const std::string who = "group " + std::to_string(t.group) + " level " + std::to_string(t.level) + " (" + t.kind +
                            ")";
    auto fail = [&](const std::string& what) { o.failures.push_back(who + ": " + what); };
    auto expectFound = [&](const std::string& what, const std::string& x, const std::string& y) {
        fail(what + ": expected " + x + ", found " + y);
    };

    board::DefinitionError error;
    // The library hands out a pointer that is null when there is no such level; it is tested below
    // before it is used.
    const board::LevelDefinition* def = board::LevelLibrary::shipped().find(t.group, t.level, &error);
    board::Board start;
    board::LoadContext ctx;
    ctx.group = t.group;
    ctx.level = t.level;
    ctx.bonus = t.group == bonusGroup;
    if (!def || !board::loadLevel(start, *def, ctx, &error)) {
        fail("the definition does not load: " + error.message());
        return o;
    }
    const bool bonus = t.group == bonusGroup;
    const int goal = start.movesGoal;
    const int eggs = static_cast<int>(std::count(start.gameGrid.cells().begin(), start.gameGrid.cells().end(),
                                                 board::cellEgg));
    const int n = static_cast<int>(t.letters.size());

    const RulePlay rules = playOnRules(start, t.letters);
    if (!rules.finished) {
        fail("does not finish on the rules: " + rules.stop);
        return o;
    }
    // the rules' own replay agrees on what the letters take
    const solver::SolutionTrace trace = solver::traceSolution(start, t.letters);
    // The trace is a second reading of the same rules. If the two disagree on the finish or the
    // number of eggs, there is no sound expectation to hold the game to.
    if (!trace.finished || trace.eggsTaken != static_cast<int>(rules.eggNumbers.size())) {
        expectFound("the solver's trace of the same letters", "a finish with " +
                        std::to_string(rules.eggNumbers.size()) + " eggs",
                    std::string(trace.finished ? "a finish" : "no finish") + " with " +
                        std::to_string(trace.eggsTaken) + " eggs");
        return o;
    }
    const int wantEggs = static_cast<int>(rules.eggNumbers.size());
    // Recorded without returning: the game can still be compared with what the rules really took.
    if (t.allEggs && !bonus && wantEggs != eggs)
        expectFound("eggs taken on the rules", std::to_string(eggs), std::to_string(wantEggs));

    // A task that covers both solutions goes under "alleggs". The two separate tasks of a level
    // get different names, so they can run at the same time without touching each other's files.
    const std::string runName = t.name + "-" + (t.kind == "shortest" ? "shortest" : "alleggs");
    const fs::path dir = opt.work / runName;
    std::error_code ec;
    // Dumps left by an earlier run could otherwise be taken for this run's. The error tested below
    // is that of making the folders, which overwrites the one set here.
    fs::remove_all(dir, ec);
    fs::create_directories(dir / "data", ec);
    if (ec) {
        fail("cannot make " + dir.string() + ": " + ec.message());
        return o;
    }
    if (!opt.shots.empty()) fs::create_directories(opt.shots, ec);
    const Script script = writeScript(rules, t.letters, opt.shots, runName);
    {
        // The block closes the stream before the game starts, so the whole script is on disk when
        // it is read.
        std::ofstream out(dir / "script.txt", std::ios::binary);
        out << script.text;
        if (!out) {
            fail("cannot write " + (dir / "script.txt").string());
            return o;
        }
    }
    const auto t0 = std::chrono::steady_clock::now();
    // All the names are relative because the game runs in dir. The data folder inside it keeps
    // each run's save apart from those of other runs.
    const int status = runGame(opt.game,
                               {"--headless", "--seed", "1", "--data-dir", "data", "--level", std::to_string(t.group),
                                std::to_string(t.level), "--script", "script.txt"},
                               dir, "game.log");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (status != 0) {
        std::string log = readTextFile(dir / "game.log").value_or("");
        // Only the last 2000 characters are quoted, since the end of the output is the part
        // nearest to the failure.
        if (log.size() > 2000) log = "..." + log.substr(log.size() - 2000);
        expectFound("the game's exit status", "0", std::to_string(status) + (log.empty() ? "" : "; its output:\n" + log));
        return o;
    }

    // every move against the rules; the first difference is where they part
    for (std::size_t i = 0; i + 1 < rules.moves.size(); ++i) {
        const auto d = readJson(moveDump(dir, i));
        const std::string at = "after move " + std::to_string(i + 1) + " of " + std::to_string(n) + " (" +
                               t.letters[i] + ", frame " + std::to_string(script.dumpFrame[i]) + ")";
        if (!d) {
            fail(at + ": no board dump " + moveDump(dir, i).string());
            return o;
        }
        const std::string diff = boardDifference(*d, rules.moves[i]);
        if (!diff.empty()) {
            fail(at + ": " + diff);
            return o;
        }
    }

    const auto save = readJson(dir / "save.json");
    // There is at least one move here, because the rules reported a finish and a finish always
    // comes with a snapshot.
    const auto last = readJson(moveDump(dir, rules.moves.size() - 1));
    // The pairs carry pointers to the optionals, so the JSON is not copied, and the test below
    // asks whether the optional behind the pointer holds anything.
    for (const auto& [dump, path] : {std::pair{&save, dir / "save.json"},
                                     std::pair{&last, moveDump(dir, rules.moves.size() - 1)}}) {
        if (!*dump) {
            fail("the dump " + path.string() + " after the finish is missing or not a JSON object");
            return o;
        }
    }
    const std::string atFinish = " at frame " + std::to_string(script.finishFrame);
    // Neither branch returns at a difference, so all that is wrong with the finish is listed
    // together.
    if (bonus) {
        // the bonus level is not scored: its finish opens the menu and counts the moves
        if (!last->empty()) expectFound("a running level after the finish" + atFinish, "none", "one");
        if (numberOf(*save, "stMoves") != std::optional<double>(n))
            expectFound("stMoves", std::to_string(n), shown(numberOf(*save, "stMoves")));
    } else {
        if (numberOf(*last, "moves") != std::optional<double>(n))
            expectFound("moves on the board" + atFinish, std::to_string(n), shown(numberOf(*last, "moves")));
        if (numberOf(*last, "length") != std::optional<double>(0))
            expectFound("snake length" + atFinish + " (all of it through the exit)", "0",
                        shown(numberOf(*last, "length")));
        const auto stars = numberOf(*save, levelKey("stars", t.group, t.level));
        // A three-star finish, for instance, needs n at or under the goal; the game's own scoring
        // must arrive at the same number.
        if (stars != std::optional<double>(expectedStars(n, goal)))
            expectFound(levelKey("stars", t.group, t.level) + " (" + std::to_string(n) + " moves, goal " +
                            std::to_string(goal) + ")",
                        std::to_string(expectedStars(n, goal)), shown(stars));
        const auto moves = numberOf(*save, levelKey("moves", t.group, t.level));
        if (moves != std::optional<double>(n))
            expectFound(levelKey("moves", t.group, t.level), std::to_string(n), shown(moves));
        // For group 0 and level 3 this key is "collectGroup0Level3" and holds the count; the
        // single eggs are under the same key followed by "Egg0", "Egg1" and so on.
        const std::string countKey = levelKey("collect", t.group, t.level);
        const auto count = numberOf(*save, countKey);
        if (count != std::optional<double>(wantEggs)) {
            expectFound(countKey + " (eggs delivered)", std::to_string(wantEggs), shown(count));
        } else {
            // the delivered eggs are the ones the rules took, in the order taken
            for (int k = 0; k < wantEggs; ++k) {
                const std::string key = countKey + "Egg" + std::to_string(k);
                const auto egg = numberOf(*save, key);
                if (egg != std::optional<double>(rules.eggNumbers[static_cast<std::size_t>(k)]))
                    expectFound(key, std::to_string(rules.eggNumbers[static_cast<std::size_t>(k)]), shown(egg));
            }
        }
        if (t.allEggs) {
            // The set drops repeats, so having as many entries as there are eggs, with 0 as the
            // smallest and the number of eggs less one as the largest, means every egg once. With
            // 3 eggs, {0, 2} fails on its size and {0, 1, 3} on its largest entry. Without eggs
            // the set is empty and its ends are not read.
            std::set<int> delivered;
            for (int k = 0; k < eggs; ++k)
                if (const auto egg = numberOf(*save, countKey + "Egg" + std::to_string(k))) delivered.insert(int(*egg));
            if (static_cast<int>(delivered.size()) != eggs || (eggs > 0 && (*delivered.begin() != 0 ||
                                                                            *delivered.rbegin() != eggs - 1)))
                expectFound("distinct eggs delivered", "every one of " + std::to_string(eggs),
                            std::to_string(delivered.size()));
        }
    }
    char line[200];
    std::snprintf(line, sizeof line, "%s %s: %d moves, %d eggs, %lld frames, %.2f s", t.name.c_str(), t.kind.c_str(),
                  n, wantEggs, script.finishFrame, seconds);
    o.summary = line;
    // The folder of a failed run stays behind, with its script, log and dumps, for a look at what
    // happened.
    if (o.failures.empty()) fs::remove_all(dir, ec);
    return o;
}

// "shortest <letters>" and "alleggs <letters>"; problems go to `failures`.
std::vector<Task> readTasks(const std::string& name, const Options& opt, std::vector<std::string>& failures) {
    std::vector<Task> tasks;
    Task base;
    base.name = name;
    const auto parsed = board::parseRoutineName(name);
    if (!parsed) {
        failures.push_back(name + ": not a level name group<G>level<L>");
        return tasks;
    }
    base.group = parsed->group;
    base.level = parsed->level;
    const fs::path file = opt.solutions / (name + ".txt");
    const auto text = readTextFile(file);
    if (!text) {
        failures.push_back(name + ": cannot read " + file.string());
        return tasks;
    }
    std::istringstream in(*text);
    std::string lineText;
    std::optional<std::string> shortest, allEggs;
    while (std::getline(in, lineText)) {
        if (!lineText.empty() && lineText.back() == '\r') lineText.pop_back();
        std::istringstream words(lineText);
        std::string key, letters, extra;
        words >> key >> letters >> extra;
        if (key.empty()) continue;
        // A line with a single word leaves letters empty and a line with three fills extra; both
        // are rejected. When a key is repeated, the last good line counts.
        if ((key != "shortest" && key != "alleggs") || letters.empty() || !extra.empty() ||
            letters.find_first_not_of("URDL") != std::string::npos) {
            failures.push_back(file.string() + ": line \"" + lineText + "\" is not \"shortest|alleggs <URDL letters>\"");
            continue;
        }
        (key == "shortest" ? shortest : allEggs) = letters;
    }
    if (!shortest) failures.push_back(file.string() + ": no \"shortest\" line");
    if (!allEggs) failures.push_back(file.string() + ": no \"alleggs\" line");
    // the same letters play the same run: once, held to both sets of checks
    if (shortest && allEggs && *shortest == *allEggs) {
        Task t = base;
        t.kind = "shortest and alleggs";
        // Turns on the check for every egg, which holds for this run because its letters are also
        // the all-eggs solution.
        t.allEggs = true;
        t.letters = *shortest;
        tasks.push_back(t);
        return tasks;
    }
    if (shortest) {
        Task t = base;
        t.kind = "shortest";
        t.letters = *shortest;
        tasks.push_back(t);
    }
    if (allEggs) {
        Task t = base;
        t.kind = "alleggs";
        t.allEggs = true;
        t.letters = *allEggs;
        tasks.push_back(t);
    }
    return tasks;
}

// Accepts whole decimal numbers from 1 to 256. With "0", "4x" or "300" the option is not
// recognised and main prints the usage text.
std::optional<unsigned> number(const char* text) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (!end || *end != '\0' || end == text || v < 1 || v > 256) return std::nullopt;
    return static_cast<unsigned>(v);
}

void usage() {
    std::fprintf(stderr,
                 "usage: quillop_level_replay --game QUILLOP --solutions DIR --work DIR [--jobs N] [--shots DIR]\n"
                 "                            group<G>level<L>...\n");
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--game" && hasValue) opt.game = argv[++i];
        else if (a == "--solutions" && hasValue) opt.solutions = argv[++i];
        else if (a == "--work" && hasValue) opt.work = argv[++i];
        else if (a == "--shots" && hasValue) opt.shots = fs::absolute(argv[++i]);
        else if (a == "--jobs" && hasValue && number(argv[i + 1])) opt.jobs = *number(argv[++i]);
        else if (!a.empty() && a[0] != '-') opt.names.push_back(a);
        else {
            usage();
            return 2;
        }
    }
    if (opt.game.empty() || opt.solutions.empty() || opt.work.empty() || opt.names.empty()) {
        usage();
        return 2;
    }
    // The game is started from another folder, so paths relative to this process's folder would no
    // longer lead to the right place.
    opt.work = fs::absolute(opt.work);
    opt.game = fs::absolute(opt.game);
    // the script's words are split at blanks
    if (opt.shots.string().find_first_of(" \t") != std::string::npos) {
        std::fprintf(stderr, "quillop_level_replay: --shots takes a folder without blanks in its path\n");
        return 2;
    }

    std::vector<std::string> failures;
    std::vector<Task> tasks;
    for (const std::string& name : opt.names) {
        // Reading is done before any thread starts, so the shared failure list needs no lock.
        std::vector<Task> more = readTasks(name, opt, failures);
        tasks.insert(tasks.end(), more.begin(), more.end());
    }

    // One slot per task, sized in advance, so that each worker writes only to the slots it has
    // claimed.
    std::vector<Outcome> outcomes(tasks.size());
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t i = next++; i < tasks.size(); i = next++) outcomes[i] = replay(tasks[i], opt);
    };
    std::vector<std::thread> pool;
    // No more threads than tasks, but at least one. With no tasks that one worker finds nothing to
    // claim and ends.
    const unsigned jobs = std::max(1u, std::min<unsigned>(opt.jobs, static_cast<unsigned>(tasks.size())));
    for (unsigned k = 0; k < jobs; ++k) pool.emplace_back(worker);
    for (std::thread& th : pool) th.join();

    for (const Outcome& o : outcomes) {
        if (!o.summary.empty()) std::printf("%s\n", o.summary.c_str());
        // Collected after the threads have been joined and in task order, so the output does not
        // depend on which run ended first.
        failures.insert(failures.end(), o.failures.begin(), o.failures.end());
    }
    for (const std::string& f : failures) std::printf("FAIL %s\n", f.c_str());
    std::printf("%zu sequences, %zu failures\n", tasks.size(), failures.size());
    // Problems with the solution files count here too, even when every sequence that could be
    // played passed.
    return failures.empty() ? 0 : 1;
}
