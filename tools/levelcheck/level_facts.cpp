#include "level_facts.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "board/cell_codes.h"

namespace levelcheck {
namespace {

using nlohmann::json;

// Thrown on a fault of form; caught once per row so one bad row does not hide the others.
struct FormError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void onlyKeys(const json& j, const std::string& where, std::initializer_list<const char*> keys) {
    if (!j.is_object()) throw FormError(where + ": not an object");
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; }))
            throw FormError(where + ": unknown key \"" + it.key() + "\"");
    }
}

int integer(const json& j, const char* key, const std::string& where) {
    if (!j.contains(key)) throw FormError(where + ": missing \"" + key + "\"");
    if (!j[key].is_number_integer()) throw FormError(where + ": \"" + key + "\" is not a whole number");
    return j[key].get<int>();
}

int integerOr(const json& j, const char* key, int fallback, const std::string& where) {
    return j.contains(key) ? integer(j, key, where) : fallback;
}

std::string text(const json& j, const char* key, const std::string& where) {
    if (!j.contains(key) || !j[key].is_string()) throw FormError(where + ": \"" + key + "\" must be a text");
    return j[key].get<std::string>();
}

std::array<int, 2> range(const json& j, const char* key, const std::string& where) {
    if (!j.contains(key) || !j[key].is_array() || j[key].size() != 2 || !j[key][0].is_number_integer() ||
        !j[key][1].is_number_integer())
        throw FormError(where + ": \"" + key + "\" must be [low, high]");
    return {j[key][0].get<int>(), j[key][1].get<int>()};
}

bool orientation(const std::string& s, const std::string& where) {
    if (s == "vertical") return true;
    if (s == "horizontal") return false;
    throw FormError(where + ": orientation \"" + s + "\" is neither vertical nor horizontal");
}

int direction(const std::string& s, const std::string& where) {
    const int d = board::directionFromName(s);
    if (d < 0) throw FormError(where + ": direction \"" + s + "\" unknown");
    return d;
}

LaserPairFact laserPair(const json& j, const std::string& where) {
    onlyKeys(j, where, {"orientation", "listedHead", "beamCells"});
    LaserPairFact p;
    p.vertical = orientation(text(j, "orientation", where), where);
    if (j.contains("listedHead")) {
        p.listedHeadAngle = direction(text(j, "listedHead", where), where);
        if ((*p.listedHeadAngle % 2 == 0) != p.vertical) throw FormError(where + ": listed head does not fit the orientation");
    }
    if (j.contains("beamCells")) p.beamCells = integer(j, "beamCells", where);
    return p;
}

SwitchFact switchFact(const json& j, const std::string& where) {
    onlyKeys(j, where, {"kind", "slot", "doors", "laserPairs"});
    SwitchFact s;
    const std::string kind = text(j, "kind", where);
    if (kind == "oneshot") s.type = 0;
    else if (kind == "held") s.type = 1;
    else throw FormError(where + ": switch kind \"" + kind + "\" is neither oneshot nor held");
    s.slot = integer(j, "slot", where);
    s.doors = integerOr(j, "doors", 0, where);
    if (j.contains("laserPairs")) {
        if (!j["laserPairs"].is_array()) throw FormError(where + ": laserPairs must be a list");
        for (const auto& p : j["laserPairs"]) s.laserPairs.push_back(laserPair(p, where));
    }
    if ((s.doors > 0) == !s.laserPairs.empty()) throw FormError(where + ": a switch drives doors or laser pairs");
    return s;
}

ElementFacts elements(const json& j, const std::string& where) {
    onlyKeys(j, where, {"food", "bigFood", "blocks", "breakBlocks", "reversers", "blades"});
    ElementFacts e;
    e.food = integerOr(j, "food", 0, where);
    e.bigFood = integerOr(j, "bigFood", 0, where);
    e.blocks = integerOr(j, "blocks", 0, where);
    e.reversers = integerOr(j, "reversers", 0, where);
    e.blades = integerOr(j, "blades", 0, where);
    if (j.contains("breakBlocks")) {
        const auto& b = j["breakBlocks"];
        onlyKeys(b, where + " breakBlocks", {"1", "2", "3"});
        for (int h = 1; h <= 3; ++h) e.breakBlocks[static_cast<std::size_t>(h - 1)] = integerOr(b, std::to_string(h).c_str(), 0, where);
    }
    return e;
}

PhaseCounts counts(const json& j, const std::string& where) {
    onlyKeys(j, where, {"switches", "exit", "regularDoors", "laserHeads", "movingDoors", "oneWays", "holes"});
    PhaseCounts c;
    c.switches = integer(j, "switches", where);
    c.exits = integer(j, "exit", where);
    c.regularDoors = integer(j, "regularDoors", where);
    c.laserHeads = integer(j, "laserHeads", where);
    c.movingDoors = integer(j, "movingDoors", where);
    c.oneWays = integer(j, "oneWays", where);
    if (!j.contains("holes")) throw FormError(where + ": missing \"holes\" (null when not answered)");
    if (!j["holes"].is_null()) c.holes = integer(j, "holes", where);
    return c;
}

LevelFacts levelFacts(const json& j) {
    LevelFacts f;
    f.group = integer(j, "group", "level row");
    f.level = integer(j, "level", "level row");
    const std::string where = levelPlace(f.group, f.level);
    onlyKeys(j, where, {"group", "level", "columns", "rows", "movesGoal", "eggs", "snake", "exit", "elements", "switches",
                        "alwaysOnPairs", "movingDoor", "oneWays", "holePairs", "counts", "lastPhase", "exitSwitchIndex",
                        "ringLaserHeads", "ringWallsBesideLaserRounded", "new"});
    f.columns = integer(j, "columns", where);
    f.rows = integer(j, "rows", where);
    f.movesGoal = integer(j, "movesGoal", where);
    f.eggs = integer(j, "eggs", where);
    const auto& s = j.at("snake");
    onlyKeys(s, where + " snake", {"length", "heading", "bent"});
    f.snakeLength = integer(s, "length", where);
    f.heading = direction(text(s, "heading", where), where);
    f.bent = s.value("bent", false);
    const std::string exit = text(j, "exit", where);
    if (exit != "ring" && exit != "inside") throw FormError(where + ": exit must be ring or inside");
    f.exitInside = exit == "inside";
    f.elements = elements(j.value("elements", json::object()), where + " elements");
    for (const auto& sw : j.value("switches", json::array())) f.switches.push_back(switchFact(sw, where + " switch"));
    for (const auto& p : j.value("alwaysOnPairs", json::array())) {
        onlyKeys(p, where + " alwaysOnPairs", {"orientation"});
        f.alwaysOnPairs.push_back(orientation(text(p, "orientation", where), where));
    }
    if (j.contains("movingDoor") && !j["movingDoor"].is_null()) {
        const std::string m = text(j, "movingDoor", where);
        if (m != "open" && m != "closed") throw FormError(where + ": movingDoor must be open or closed");
        f.movingDoorState = m == "closed" ? 1 : 0;
    }
    for (const auto& d : j.value("oneWays", json::array())) {
        if (!d.is_string()) throw FormError(where + ": oneWays holds direction names");
        f.oneWays.push_back(direction(d.get<std::string>(), where));
    }
    f.holePairs = integerOr(j, "holePairs", 0, where);
    f.counts = counts(j.at("counts"), where + " counts");
    f.lastPhase = integer(j, "lastPhase", where);
    if (j.contains("exitSwitchIndex")) f.exitSwitchIndex = integer(j, "exitSwitchIndex", where);
    f.ringLaserHeads = integerOr(j, "ringLaserHeads", 0, where);
    f.ringWallsBesideLaserRounded = j.value("ringWallsBesideLaserRounded", false);
    for (const auto& k : j.value("new", json::array())) f.newKinds.push_back(k.get<std::string>());
    return f;
}

EpisodeFacts episodeFacts(const json& j) {
    EpisodeFacts e;
    e.episode = integer(j, "episode", "episode row");
    const std::string where = "episode " + std::to_string(e.episode);
    onlyKeys(j, where, {"episode", "eggsTotal", "columns", "rows", "movesGoal", "snakeLength", "drivingSwitches",
                        "oneShotSwitches", "heldSwitches", "regularDoors", "laserHeads", "movingDoors", "oneWays", "holes",
                        "noHoleCountPhase", "exitInside"});
    e.eggsTotal = integer(j, "eggsTotal", where);
    e.columns = range(j, "columns", where);
    e.rows = range(j, "rows", where);
    e.movesGoal = range(j, "movesGoal", where);
    e.snakeLength = range(j, "snakeLength", where);
    e.drivingSwitches = integer(j, "drivingSwitches", where);
    if (j.contains("oneShotSwitches")) e.oneShotSwitches = integer(j, "oneShotSwitches", where);
    if (j.contains("heldSwitches")) e.heldSwitches = integer(j, "heldSwitches", where);
    e.regularDoors = integer(j, "regularDoors", where);
    e.laserHeads = integer(j, "laserHeads", where);
    e.movingDoors = integer(j, "movingDoors", where);
    e.oneWays = integer(j, "oneWays", where);
    e.holes = integer(j, "holes", where);
    e.noHoleCountPhase = integer(j, "noHoleCountPhase", where);
    e.exitInside = integer(j, "exitInside", where);
    return e;
}

void problem(std::vector<Finding>& out, const std::string& fact, const std::string& expected, const std::string& found) {
    out.push_back({"data file", fact, expected, found});
}

// The kinds of the column New, in the order the tables name them.
const std::vector<std::string>& kindNames() {
    static const std::vector<std::string> names{
        "small food", "big food", "block", "break block", "reverser", "saw blade", "one-shot switch", "held switch",
        "regular door", "laser pair switched", "laser pair always on", "moving door", "one-way arrow", "hole pair"};
    return names;
}

std::set<std::string> kindsOf(const LevelFacts& f) {
    std::set<std::string> k;
    const auto& e = f.elements;
    if (e.food) k.insert("small food");
    if (e.bigFood) k.insert("big food");
    if (e.blocks) k.insert("block");
    if (e.breakBlocks[0] + e.breakBlocks[1] + e.breakBlocks[2]) k.insert("break block");
    if (e.reversers) k.insert("reverser");
    if (e.blades) k.insert("saw blade");
    for (const auto& s : f.switches) {
        k.insert(s.type == 0 ? "one-shot switch" : "held switch");
        if (s.doors) k.insert("regular door");
        if (!s.laserPairs.empty()) k.insert("laser pair switched");
    }
    if (!f.alwaysOnPairs.empty()) k.insert("laser pair always on");
    if (f.movingDoorState) k.insert("moving door");
    if (!f.oneWays.empty()) k.insert("one-way arrow");
    if (f.holePairs) k.insert("hole pair");
    return k;
}

std::string joined(const std::set<std::string>& s) {
    std::string out;
    for (const auto& x : s) out += (out.empty() ? "" : ", ") + x;
    return out.empty() ? "none" : out;
}

}  // namespace

const LevelFacts* LevelFactsFile::find(int group, int level) const {
    for (const auto& l : levels)
        if (l.group == group && l.level == level) return &l;
    return nullptr;
}

const EpisodeFacts* LevelFactsFile::episode(int group) const {
    for (const auto& e : episodes)
        if (e.episode == group) return &e;
    return nullptr;
}

LevelFactsFile parseLevelFacts(const std::string& jsonText, std::vector<Finding>& problems) {
    LevelFactsFile out;
    json root;
    try {
        root = json::parse(jsonText);
    } catch (const json::exception& e) {
        problem(problems, "JSON", "valid JSON", e.what());
        return out;
    }
    if (!root.is_object() || root.value("format", "") != "quillop level facts 1") {
        problem(problems, "format", "\"quillop level facts 1\"", root.is_object() ? root.value("format", "none") : "no object");
        return out;
    }
    for (const auto& e : root.value("episodes", json::array())) {
        try {
            out.episodes.push_back(episodeFacts(e));
        } catch (const std::exception& ex) {
            problem(problems, "episode row", "a well-formed row", ex.what());
        }
    }
    for (const auto& l : root.value("levels", json::array())) {
        try {
            LevelFacts f = levelFacts(l);
            if (out.find(f.group, f.level)) problem(problems, levelPlace(f.group, f.level), "one row", "two rows");
            else out.levels.push_back(std::move(f));
        } catch (const std::exception& ex) {
            problem(problems, "level row", "a well-formed row", ex.what());
        }
    }
    std::sort(out.levels.begin(), out.levels.end(),
              [](const LevelFacts& a, const LevelFacts& b) { return a.group != b.group ? a.group < b.group : a.level < b.level; });
    return out;
}

void checkLevelFacts(const LevelFactsFile& facts, std::vector<Finding>& problems) {
    // Each row against itself: the counts table follows from the devices, the last
    // phase from the counts.
    for (const auto& f : facts.levels) {
        const std::string where = levelPlace(f.group, f.level);
        long long doors = 0, heads = 2 * static_cast<long long>(f.alwaysOnPairs.size());
        for (const auto& s : f.switches) {
            doors += s.doors;
            heads += 2 * static_cast<long long>(s.laserPairs.size());
        }
        const auto& c = f.counts;
        auto same = [&](const std::string& what, long long table, long long devices) {
            if (table != devices)
                problem(problems, where + " " + what, std::to_string(devices) + " (from the devices)", std::to_string(table));
        };
        same("switch count", c.switches, 1 + static_cast<long long>(f.switches.size()));
        same("exit count", c.exits, 1);
        same("regular door count", c.regularDoors, doors);
        same("laser head count", c.laserHeads, heads);
        same("moving door count", c.movingDoors, f.movingDoorState ? 1 : 0);
        same("one-way count", c.oneWays, static_cast<long long>(f.oneWays.size()));
        same("hole count", c.holes.value_or(0), 2LL * f.holePairs);
        const long long last = 8 + c.switches + c.regularDoors + c.laserHeads + c.movingDoors + c.oneWays +
                               (c.holes ? 1 + *c.holes : 0);
        same("last phase", f.lastPhase, last);
        std::set<int> slots;
        for (const auto& s : f.switches) slots.insert(s.slot);
        for (int k = 0; k < static_cast<int>(f.switches.size()); ++k)
            if (!slots.count(k)) problem(problems, where + " colour slots", "0 to " + std::to_string(f.switches.size() - 1), "a gap at " + std::to_string(k));
    }
    // The episode totals.
    for (const auto& e : facts.episodes) {
        int levels = 0, eggs = 0, driving = 0, oneShot = 0, held = 0, doors = 0, heads = 0, moving = 0, oneWays = 0,
            holes = 0, noHolePhase = 0, inside = 0;
        for (const auto& f : facts.levels) {
            if (f.group != e.episode) continue;
            ++levels;
            eggs += f.eggs;
            driving += static_cast<int>(f.switches.size());
            for (const auto& s : f.switches) (s.type == 0 ? oneShot : held) += 1;
            doors += static_cast<int>(f.counts.regularDoors);
            heads += static_cast<int>(f.counts.laserHeads);
            moving += static_cast<int>(f.counts.movingDoors);
            oneWays += static_cast<int>(f.counts.oneWays);
            holes += static_cast<int>(f.counts.holes.value_or(0));
            noHolePhase += f.counts.holes ? 0 : 1;
            inside += f.exitInside ? 1 : 0;
            const std::string where = levelPlace(f.group, f.level);
            auto within = [&](const std::string& what, int v, const std::array<int, 2>& r) {
                if (v < r[0] || v > r[1])
                    problem(problems, where + " " + what,
                            std::to_string(r[0]) + " to " + std::to_string(r[1]) + " (episode range)", std::to_string(v));
            };
            within("columns", f.columns, e.columns);
            within("rows", f.rows, e.rows);
            within("moves goal", f.movesGoal, e.movesGoal);
            within("snake length", f.snakeLength, e.snakeLength);
        }
        const std::string where = "episode " + std::to_string(e.episode);
        auto total = [&](const std::string& what, int table, int rows) {
            if (table != rows) problem(problems, where + " " + what, std::to_string(table) + " (episode table)", std::to_string(rows) + " (level rows)");
        };
        total("levels", 15, levels);
        total("eggs", e.eggsTotal, eggs);
        total("driving switches", e.drivingSwitches, driving);
        if (e.oneShotSwitches) total("one-shot switches", *e.oneShotSwitches, oneShot);
        if (e.heldSwitches) total("held switches", *e.heldSwitches, held);
        total("regular doors", e.regularDoors, doors);
        total("laser heads", e.laserHeads, heads);
        total("moving doors", e.movingDoors, moving);
        total("one-way arrows", e.oneWays, oneWays);
        total("holes", e.holes, holes);
        total("levels without a hole-count phase", e.noHoleCountPhase, noHolePhase);
        total("levels with the exit inside", e.exitInside, inside);
    }
    // The column New follows from the order of first appearance.
    std::set<std::string> seen;
    for (const auto& f : facts.levels) {
        const std::string where = levelPlace(f.group, f.level);
        std::set<std::string> fresh;
        for (const auto& k : kindsOf(f))
            if (!seen.count(k)) fresh.insert(k);
        seen.insert(fresh.begin(), fresh.end());
        std::set<std::string> listed(f.newKinds.begin(), f.newKinds.end());
        if (f.group == 0 && f.level == 0) fresh = {"exit switch", "exit", "egg"};
        for (const auto& k : listed)
            if (k != "exit switch" && k != "exit" && k != "egg" &&
                std::find(kindNames().begin(), kindNames().end(), k) == kindNames().end())
                problem(problems, where + " new kind", "a kind of the list", "\"" + k + "\"");
        if (fresh != listed) problem(problems, where + " new kinds", joined(fresh) + " (first appearances)", joined(listed));
    }
}

}  // namespace levelcheck
