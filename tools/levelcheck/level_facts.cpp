/*
 * Turns JSON fact files into typed rows and checks that those rows agree with each other. Each
 * file's episode sets are parsed before its level rows, because a set decides which rules its
 * levels follow. The rows of all files are then merged in order of group and level, and the
 * consistency checks run over the merged whole. Faults of form are thrown inside the parsing
 * helpers and caught per row, while contradictions between well-formed facts are appended to the
 * shared problem list.
 */
#include "level_facts.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "board/cell_codes.h"
#include "board/level_data.h"
#include "board/level_loader.h"
#include "tools/common/text_file.h"

namespace levelcheck {
namespace {

using nlohmann::json;

// Thrown on a fault of form; caught once per row so one bad row does not hide the others.
struct FormError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Most keys are optional and fall back to a default, so a misspelt one would otherwise pass
// unnoticed as an absent fact. A new key must be added to its reader's list here as well as read.
void onlyKeys(const json& j, const std::string& where, std::initializer_list<const char*> keys) {
    if (!j.is_object()) throw FormError(where + ": not an object");
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; }))
            throw FormError(where + ": unknown key \"" + it.key() + "\"");
    }
}

// The presence test has to come first, because operator[] on a const json must not be given a
// missing key. A value written as 3.0 is refused, since the parser stores it as a floating-point
// number.
int integer(const json& j, const char* key, const std::string& where) {
    if (!j.contains(key)) throw FormError(where + ": missing \"" + key + "\"");
    if (!j[key].is_number_integer()) throw FormError(where + ": \"" + key + "\" is not a whole number");
    return j[key].get<int>();
}

// The fallback covers only an absent key; a key with a wrong type still throws.
int integerOr(const json& j, const char* key, int fallback, const std::string& where) {
    return j.contains(key) ? integer(j, key, where) : fallback;
}

std::string text(const json& j, const char* key, const std::string& where) {
    if (!j.contains(key) || !j[key].is_string()) throw FormError(where + ": \"" + key + "\" must be a text");
    return j[key].get<std::string>();
}

// Checks the shape only, not that the first number is the smaller. It also reads placement, where
// the two numbers are a pair and not bounds; setFacts tests the order for levels itself.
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

// A negative result from the name lookup marks an unknown name. Stopping it here matters because
// directions are later used as array indices in levelTotals.
int direction(const std::string& s, const std::string& where) {
    const int d = board::directionFromName(s);
    if (d < 0) throw FormError(where + ": direction \"" + s + "\" unknown");
    return d;
}

// Keeps the order and any repeats, since the entries are matched by position or counted one by
// one.
std::vector<int> directions(const json& j, const std::string& where) {
    if (!j.is_array()) throw FormError(where + ": a list of direction names wanted");
    std::vector<int> out;
    for (const auto& d : j) {
        if (!d.is_string()) throw FormError(where + ": a list of direction names wanted");
        out.push_back(direction(d.get<std::string>(), where));
    }
    return out;
}

// The caller must have made sure that the key is present, as applyChoices and codeSet do; only the
// type of the value and of its entries is tested here.
std::vector<int> integers(const json& j, const char* key, const std::string& where) {
    if (!j[key].is_array()) throw FormError(where + ": \"" + key + "\" must be a list of whole numbers");
    std::vector<int> out;
    for (const auto& v : j[key]) {
        if (!v.is_number_integer()) throw FormError(where + ": \"" + key + "\" must be a list of whole numbers");
        out.push_back(v.get<int>());
    }
    return out;
}

// A set that names no rules follows the early ones.
RuleSet ruleSet(const json& j, const std::string& where) {
    const std::string r = j.contains("rules") ? text(j, "rules", where) : "early";
    if (r == "early") return RuleSet::early;
    if (r == "later") return RuleSet::later;
    if (r == "own") return RuleSet::own;
    throw FormError(where + ": rules must be early, later or own");
}

LaserPairFact laserPair(const json& j, const std::string& where) {
    onlyKeys(j, where, {"orientation", "listedHead", "beamCells", "paired"});
    LaserPairFact p;
    p.vertical = orientation(text(j, "orientation", where), where);
    if (j.contains("listedHead")) {
        p.listedHeadAngle = direction(text(j, "listedHead", where), where);
        // Directions are numbered up 0, right 1, down 2, left 3, so an even number is vertical. A
        // listed head "right" gives 1 and is therefore refused for a vertical pair.
        if ((*p.listedHeadAngle % 2 == 0) != p.vertical) throw FormError(where + ": listed head does not fit the orientation");
    }
    if (j.contains("beamCells")) p.beamCells = integer(j, "beamCells", where);
    // Absent means paired. A value that is not a boolean makes the library throw its own
    // exception, which the per-row catch also handles.
    p.paired = j.value("paired", true);
    return p;
}

// The type numbers set here, 0 for oneshot and 1 for held, are what kindsOf and levelTotals test
// to tell the two apart.
SwitchFact switchFact(const json& j, const std::string& where) {
    onlyKeys(j, where, {"kind", "slot", "doors", "laserPairs"});
    SwitchFact s;
    const std::string kind = text(j, "kind", where);
    if (kind == "oneshot") s.type = 0;
    else if (kind == "held") s.type = 1;
    else throw FormError(where + ": switch kind \"" + kind + "\" is neither oneshot nor held");
    // Without the key the slot stays open: applyChoices may still fill it, and checkRow skips its
    // gap test while any slot of the level is open.
    if (j.contains("slot")) s.slot = integer(j, "slot", where);
    s.doors = integerOr(j, "doors", 0, where);
    if (j.contains("laserPairs")) {
        if (!j["laserPairs"].is_array()) throw FormError(where + ": laserPairs must be a list");
        for (const auto& p : j["laserPairs"]) s.laserPairs.push_back(laserPair(p, where));
    }
    // Holds the rule that the list contains only switches that drive something, on which the
    // switch count in checkRow rests.
    if (s.doors == 0 && s.laserPairs.empty()) throw FormError(where + ": a switch drives doors or laser pairs");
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
        // Key "1" goes to index 0 and "3" to index 2, so {"2": 4} gives breakBlocks[1] = 4 and
        // leaves the other two at 0.
        for (int h = 1; h <= 3; ++h) e.breakBlocks[static_cast<std::size_t>(h - 1)] = integerOr(b, std::to_string(h).c_str(), 0, where);
    }
    return e;
}

DecorationFacts decorations(const json& j, const std::string& where) {
    onlyKeys(j, where, {"total", "inWalls", "inTopRingRow", "onItems"});
    DecorationFacts d;
    // Each number is set only when its key is there, so an unstated count is not mistaken for a
    // stated zero.
    if (j.contains("total")) d.total = integer(j, "total", where);
    if (j.contains("inWalls")) d.inWalls = integer(j, "inWalls", where);
    if (j.contains("inTopRingRow")) d.inTopRingRow = integer(j, "inTopRingRow", where);
    if (j.contains("onItems")) d.onItems = integer(j, "onItems", where);
    return d;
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
    // The key is required even when there is nothing to count, because null and 0 differ: null
    // says the hole-count phase is not answered, 0 says it is answered with none. The last phase
    // number depends on which it is.
    if (!j.contains("holes")) throw FormError(where + ": missing \"holes\" (null when not answered)");
    if (!j["holes"].is_null()) c.holes = integer(j, "holes", where);
    return c;
}

// What the designers chose where the tables leave a choice open; the level is held to it
// as to a fact.
void applyChoices(const json& j, LevelFacts& f, const std::string& where) {
    onlyKeys(j, where, {"oneWays", "slots", "beamCells", "listedHeads", "alwaysOnSwitchField"});
    // A choice may only fill what the tables leave open, so directions already read from the row
    // make this an error even if both lists agree. The choices for slots, beams and listed heads
    // are milder and accept an equal value.
    if (j.contains("oneWays")) {
        if (f.oneWays) throw FormError(where + ": the tables give the arrows' directions");
        f.oneWays = directions(j["oneWays"], where);
    }
    // The lists run over the driving switches in row order, then over their laser pairs.
    std::vector<LaserPairFact*> pairs;
    // These pointers reach into the vectors of the level's switches, so nothing may be added to
    // those vectors while the list is in use. Writing through a pointer changes the level's own
    // facts.
    for (auto& s : f.switches)
        for (auto& p : s.laserPairs) pairs.push_back(&p);
    if (j.contains("slots")) {
        const auto slots = integers(j, "slots", where);
        // The list is matched by position, so it must cover each switch, including those whose
        // slot the tables already give; such an entry has to repeat the given slot.
        if (slots.size() != f.switches.size()) throw FormError(where + ": one slot for each driving switch");
        for (std::size_t k = 0; k < slots.size(); ++k) {
            if (f.switches[k].slot && *f.switches[k].slot != slots[k]) throw FormError(where + ": the tables give slot " + std::to_string(*f.switches[k].slot));
            f.switches[k].slot = slots[k];
        }
    }
    if (j.contains("beamCells")) {
        const auto cells = integers(j, "beamCells", where);
        // The switched pairs come first and the always-on pairs follow. With 2 switched pairs and
        // 1 always-on pair the list needs 3 lengths, and k = 2 falls to alwaysOnPairs[0].
        if (cells.size() != pairs.size() + f.alwaysOnPairs.size()) throw FormError(where + ": one beam length for each laser pair");
        for (std::size_t k = 0; k < cells.size(); ++k) {
            auto& beam = k < pairs.size() ? pairs[k]->beamCells : f.alwaysOnPairs[k - pairs.size()].beamCells;
            if (beam && *beam != cells[k]) throw FormError(where + ": the tables give " + std::to_string(*beam) + " beam cells");
            beam = cells[k];
        }
    }
    if (j.contains("listedHeads")) {
        const auto heads = directions(j["listedHeads"], where);
        // Unlike the beam lengths, this list leaves out the always-on pairs, as only a switched
        // pair carries a listed head.
        if (heads.size() != pairs.size()) throw FormError(where + ": one listed head for each switched laser pair");
        for (std::size_t k = 0; k < heads.size(); ++k) {
            if (pairs[k]->listedHeadAngle && *pairs[k]->listedHeadAngle != heads[k]) throw FormError(where + ": the tables name the listed head");
            // The same even-is-vertical test as in laserPair, needed again because this direction
            // did not pass through it.
            if ((heads[k] % 2 == 0) != pairs[k]->vertical) throw FormError(where + ": listed head does not fit the orientation");
            pairs[k]->listedHeadAngle = heads[k];
        }
    }
    if (j.contains("alwaysOnSwitchField")) {
        if (f.alwaysOnSwitchField) throw FormError(where + ": the tables give the always-on heads' switch field");
        f.alwaysOnSwitchField = integer(j, "alwaysOnSwitchField", where);
    }
}

// Builds one level from its row under the rules its set prescribes. Group and level are read
// before anything else so that later errors can name the level; a fault in those two is reported
// under the plain name "level row".
LevelFacts levelFacts(const json& j, RuleSet rules) {
    LevelFacts f;
    f.group = integer(j, "group", "level row");
    f.level = integer(j, "level", "level row");
    f.rules = rules;
    const std::string where = levelPlace(f.group, f.level);
    onlyKeys(j, where, {"group", "level", "columns", "rows", "movesGoal", "eggs", "snake", "exit", "exitSide", "elements",
                        "switches", "alwaysOnPairs", "alwaysOnSwitchField", "staleLaserFields", "movingDoors", "oneWays",
                        "holePairs", "counts", "lastPhase", "exitSwitchIndex", "ringLaserHeads",
                        "ringWallsBesideLaserRounded", "placement", "innerWalls", "exitId", "exitSwitchId", "decorations",
                        "new", "chosen", "fewestMoves", "reachablePositions"});
    f.columns = integer(j, "columns", where);
    f.rows = integer(j, "rows", where);
    f.movesGoal = integer(j, "movesGoal", where);
    f.eggs = integer(j, "eggs", where);
    // A missing snake, like missing counts further down, throws the library's own exception from
    // at(), which ends this row just as a FormError does.
    const auto& s = j.at("snake");
    onlyKeys(s, where + " snake", {"length", "heading", "bent"});
    f.snakeLength = integer(s, "length", where);
    f.heading = direction(text(s, "heading", where), where);
    f.bent = s.value("bent", false);
    // Compared with the two allowed words before use, so that a misspelt "inside" is not taken for
    // an exit in the ring.
    const std::string exit = text(j, "exit", where);
    if (exit != "ring" && exit != "inside") throw FormError(where + ": exit must be ring or inside");
    f.exitInside = exit == "inside";
    if (j.contains("exitSide")) {
        if (f.exitInside) throw FormError(where + ": an exit inside has no ring side");
        f.exitSide = direction(text(j, "exitSide", where), where);
    }
    // An absent object is read as an empty one, which gives zero for each element.
    f.elements = elements(j.value("elements", json::object()), where + " elements");
    for (const auto& sw : j.value("switches", json::array())) f.switches.push_back(switchFact(sw, where + " switch"));
    for (const auto& p : j.value("alwaysOnPairs", json::array())) {
        onlyKeys(p, where + " alwaysOnPairs", {"orientation", "beamCells"});
        AlwaysOnPairFact pair;
        pair.vertical = orientation(text(p, "orientation", where), where);
        if (p.contains("beamCells")) pair.beamCells = integer(p, "beamCells", where);
        f.alwaysOnPairs.push_back(pair);
    }
    // Without the key, a row under early or own rules gets noId, while under later rules the field
    // stays open. This has to be settled before the choices are applied, since they refuse a field
    // that is already given.
    if (j.contains("alwaysOnSwitchField")) f.alwaysOnSwitchField = integer(j, "alwaysOnSwitchField", where);
    else if (rules != RuleSet::later) f.alwaysOnSwitchField = board::noId;
    f.staleLaserFields = j.value("staleLaserFields", false);
    for (const auto& m : j.value("movingDoors", json::array())) {
        // An entry that is not a text becomes an empty one and so fails the test for the two words
        // below.
        const std::string state = m.is_string() ? m.get<std::string>() : "";
        if (state != "open" && state != "closed") throw FormError(where + ": movingDoors lists open or closed");
        f.movingDoorStates.push_back(state == "closed" ? 1 : 0);
    }
    if (j.contains("oneWays")) f.oneWays = directions(j["oneWays"], where);
    f.holePairs = integerOr(j, "holePairs", 0, where);
    f.counts = counts(j.at("counts"), where + " counts");
    f.lastPhase = integer(j, "lastPhase", where);
    if (j.contains("exitSwitchIndex")) f.exitSwitchIndex = integer(j, "exitSwitchIndex", where);
    f.ringLaserHeads = integerOr(j, "ringLaserHeads", 0, where);
    f.ringWallsBesideLaserRounded = j.value("ringWallsBesideLaserRounded", false);
    if (j.contains("placement")) f.placement = range(j, "placement", where);
    if (j.contains("innerWalls")) f.innerWalls = integer(j, "innerWalls", where);
    if (j.contains("exitId")) f.exitId = integer(j, "exitId", where);
    if (j.contains("exitSwitchId")) f.exitSwitchId = integer(j, "exitSwitchId", where);
    if (j.contains("fewestMoves")) f.fewestMoves = integer(j, "fewestMoves", where);
    if (j.contains("reachablePositions")) f.reachablePositions = integer(j, "reachablePositions", where);
    if (j.contains("decorations")) f.decorations = decorations(j["decorations"], where + " decorations");
    // Only the type is enforced here; checkLevelFacts tests the names against the known kinds.
    for (const auto& k : j.value("new", json::array())) f.newKinds.push_back(k.get<std::string>());
    // Rows without the column New (the later episodes) bring nothing new.
    if (j.contains("chosen")) applyChoices(j["chosen"], f, where + " chosen");
    // Has to follow the choices, which may supply the directions. Only rows under later rules may
    // count arrows without saying where they point.
    if (rules != RuleSet::later && !f.oneWays && f.counts.oneWays) throw FormError(where + ": oneWays must give the directions");
    return f;
}

// Serves as the list of allowed keys in setFacts and as the set of counters that levelTotals
// starts from. A new total needs an entry here and a count there: without the entry its key is
// refused, without the count its sum stays zero.
const std::vector<std::string>& totalNames() {
    static const std::vector<std::string> names{
        "levels", "eggs", "drivingSwitches", "oneShotSwitches", "heldSwitches", "regularDoors", "laserHeads",
        "pairedHeads", "singleHeads", "movingDoors", "movingDoorsOpen", "movingDoorsClosed", "oneWays", "oneWaysUp",
        "oneWaysRight", "oneWaysDown", "oneWaysLeft", "holes", "food", "bigFood", "blades", "blocks", "breakBlocks",
        "reversers", "noHoleCountPhase", "exitInside", "exitTop", "exitRight", "exitBottom", "exitLeft"};
    return names;
}

// An absent key gives no set at all, which differs from an empty list, where the set exists and
// holds nothing. Repeated codes merge into one.
std::optional<std::set<int>> codeSet(const json& j, const char* key, const std::string& where) {
    if (!j.contains(key)) return std::nullopt;
    const auto list = integers(j, key, where);
    return std::set<int>(list.begin(), list.end());
}

LevelSetFacts setFacts(const json& j) {
    LevelSetFacts e;
    // Also stops a row that is not an object, because contains() is false for it and the key
    // counts as missing.
    e.episode = integer(j, "episode", "episode row");
    std::string where = "episode " + std::to_string(e.episode);
    if (j.contains("levels")) {
        const auto r = range(j, "levels", where);
        e.firstLevel = r[0];
        e.lastLevel = r[1];
        // An episode has fifteen levels, numbered 0 to 14, and a set may cover just a part of
        // them. The bounds are inclusive, so 3 to 3 is a set of one level.
        if (e.firstLevel < 0 || e.lastLevel > 14 || e.firstLevel > e.lastLevel) throw FormError(where + ": levels must lie in 0 to 14");
        where += " levels " + std::to_string(e.firstLevel) + " to " + std::to_string(e.lastLevel);
    }
    std::vector<const char*> keys{"episode", "levels", "rules", "columns", "rows", "movesGoal", "snakeLength", "totals",
                                  "gameCodes", "bgCodes", "everyCodeUsed", "decorations", "wallDecorationLevels", "idRange",
                                  "everyKindTwice", "largestBoards", "medianAtLeast"};
    for (auto it = j.begin(); it != j.end(); ++it)
        if (std::find_if(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; }) == keys.end())
            throw FormError(where + ": unknown key \"" + it.key() + "\"");
    e.rules = ruleSet(j, where);
    // Pairs each key with the member it fills, so the four ranges share one reader. A range
    // without a key is left unset and then limits nothing.
    for (auto [key, field] : {std::pair{"columns", &e.columns}, {"rows", &e.rows}, {"movesGoal", &e.movesGoal},
                              {"snakeLength", &e.snakeLength}})
        if (j.contains(key)) *field = range(j, key, where);
    if (j.contains("totals")) {
        const auto& t = j["totals"];
        if (!t.is_object()) throw FormError(where + ": totals must be an object");
        // An unknown name must be refused here: in checkLevelFacts a misspelt total would be
        // compared with a sum of zero that no level ever adds to.
        for (auto it = t.begin(); it != t.end(); ++it) {
            if (std::find(totalNames().begin(), totalNames().end(), it.key()) == totalNames().end())
                throw FormError(where + ": unknown total \"" + it.key() + "\"");
            e.totals[it.key()] = integer(t, it.key().c_str(), where);
        }
    }
    e.gameCodes = codeSet(j, "gameCodes", where);
    e.bgCodes = codeSet(j, "bgCodes", where);
    e.everyCodeUsed = j.value("everyCodeUsed", false);
    if (j.contains("decorations")) e.decorations = decorations(j["decorations"], where + " decorations");
    e.wallDecorationLevels = codeSet(j, "wallDecorationLevels", where);
    if (j.contains("idRange")) e.idRange = range(j, "idRange", where);
    e.everyKindTwice = j.value("everyKindTwice", false);
    e.largestBoards = integerOr(j, "largestBoards", 0, where);
    if (j.contains("medianAtLeast")) e.medianAtLeast = integer(j, "medianAtLeast", where);
    return e;
}

// The place is the same for each problem, which sets faults in the facts apart from faults in a
// level; callers name the row inside the fact text.
void problem(std::vector<Finding>& out, const std::string& fact, const std::string& expected, const std::string& found) {
    out.push_back({"data file", fact, expected, found});
}

}  // namespace

// The kinds of the column New, in the order the tables name them.
const std::vector<std::string>& kindNames() {
    // The spellings must match those kindsOf inserts, as checkLevelFacts compares the two as plain
    // texts. The exit switch, exit and egg are missing on purpose: they are accepted separately
    // there and expected only at the very first level.
    static const std::vector<std::string> names{
        "small food", "big food", "block", "break block", "reverser", "saw blade", "one-shot switch", "held switch",
        "regular door", "laser pair switched", "laser pair always on", "moving door", "one-way arrow", "hole pair"};
    return names;
}

// Answers which kinds a level holds, not how many, so a kind that several switches bring appears
// once.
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
    if (!f.movingDoorStates.empty()) k.insert("moving door");
    // Uses the count and not the list of directions, because a row under later rules may have
    // arrows whose directions are unknown.
    if (f.counts.oneWays) k.insert("one-way arrow");
    if (f.holePairs) k.insert("hole pair");
    return k;
}

namespace {

// The set is ordered, so the same kinds give the same text each time.
std::string joined(const std::set<std::string>& s) {
    std::string out;
    for (const auto& x : s) out += (out.empty() ? "" : ", ") + x;
    return out.empty() ? "none" : out;
}

void checkRow(const LevelFacts& f, std::vector<Finding>& problems) {
    // The counts table follows from the devices, the last phase from the counts.
    const std::string where = levelPlace(f.group, f.level);
    // A laser pair has two heads, so 1 always-on pair and a switch with 2 pairs make 2 + 4 = 6
    // heads.
    long long doors = 0, heads = 2 * static_cast<long long>(f.alwaysOnPairs.size());
    for (const auto& s : f.switches) {
        doors += s.doors;
        heads += 2 * static_cast<long long>(s.laserPairs.size());
    }
    const auto& c = f.counts;
    // The devices count as the expected side and the counts table as the found one.
    auto same = [&](const std::string& what, long long table, long long devices) {
        if (table != devices)
            problem(problems, where + " " + what, std::to_string(devices) + " (from the devices)", std::to_string(table));
    };
    // The list holds only driving switches, and a level has one switch beyond those: two driving
    // switches call for a count of 3.
    same("switch count", c.switches, 1 + static_cast<long long>(f.switches.size()));
    same("exit count", c.exits, 1);
    same("regular door count", c.regularDoors, doors);
    same("laser head count", c.laserHeads, heads);
    same("moving door count", c.movingDoors, static_cast<long long>(f.movingDoorStates.size()));
    if (f.oneWays) same("one-way count", c.oneWays, static_cast<long long>(f.oneWays->size()));
    // An unanswered hole phase counts as 0 holes here, so a row that lists hole pairs with null
    // holes is reported.
    same("hole count", c.holes.value_or(0), 2LL * f.holePairs);
    // With 3 switches, 2 doors, 4 laser heads, 1 moving door and no arrows this gives 8 + 10 = 18
    // when holes is null. With holes 0 the count phase itself adds one, making 19, and with holes
    // 2 it is 21.
    const long long last = 8 + c.switches + c.regularDoors + c.laserHeads + c.movingDoors + c.oneWays +
                           (c.holes ? 1 + *c.holes : 0);
    same("last phase", f.lastPhase, last);
    // Collected in a set, so two switches on the same slot show up as a gap: slots 0 and 0 leave 1
    // missing. The test waits until each switch has a slot, as an open one could be the one that
    // fills the gap.
    std::set<int> slots;
    for (const auto& s : f.switches)
        if (s.slot) slots.insert(*s.slot);
    const bool allSlots = std::all_of(f.switches.begin(), f.switches.end(), [](const SwitchFact& s) { return s.slot.has_value(); });
    if (allSlots)
        for (int k = 0; k < static_cast<int>(f.switches.size()); ++k)
            if (!slots.count(k)) problem(problems, where + " colour slots", "0 to " + std::to_string(f.switches.size() - 1), "a gap at " + std::to_string(k));
    if (f.placement) {
        // The expected pair follows from columns and rows alone, so a stated placement is a second
        // record of the board size and must agree with it.
        const std::array<int, 2> want{static_cast<int>(board::boardWidthPlus(f.columns, 0)), static_cast<int>(board::boardHeightPlus(f.rows, 0))};
        if (*f.placement != want)
            problem(problems, where + " placement", std::to_string(want[0]) + ", " + std::to_string(want[1]) + " (from the size)",
                    std::to_string((*f.placement)[0]) + ", " + std::to_string((*f.placement)[1]));
    }
}

}  // namespace

// Gives what one level adds to the totals of its set. A name left out of the result means "not
// known", which checkLevelFacts treats differently from zero.
std::map<std::string, int> levelTotals(const LevelFacts& f) {
    std::map<std::string, int> t;
    // Starting each name at zero makes absence a deliberate sign, produced only by the erase
    // further down.
    for (const auto& name : totalNames()) t[name] = 0;
    t["levels"] = 1;
    t["eggs"] = f.eggs;
    for (const auto& s : f.switches) {
        ++t["drivingSwitches"];
        ++t[s.type == 0 ? "oneShotSwitches" : "heldSwitches"];
        // Both heads of a pair fall on the same side, so one pair adds 2 to either pairedHeads or
        // singleHeads.
        for (const auto& p : s.laserPairs) t[p.paired ? "pairedHeads" : "singleHeads"] += 2;
    }
    // Always-on pairs are named by neither head in the later episodes, by one head at most in the first.
    t["singleHeads"] += 2 * static_cast<int>(f.alwaysOnPairs.size());
    t["regularDoors"] = static_cast<int>(f.counts.regularDoors);
    t["laserHeads"] = static_cast<int>(f.counts.laserHeads);
    t["movingDoors"] = static_cast<int>(f.movingDoorStates.size());
    for (int state : f.movingDoorStates) ++t[state ? "movingDoorsClosed" : "movingDoorsOpen"];
    t["oneWays"] = static_cast<int>(f.counts.oneWays);
    static const char* byDirection[] = {"oneWaysUp", "oneWaysRight", "oneWaysDown", "oneWaysLeft"};
    // Three arrows without directions keep oneWays at 3 but drop the four direction totals, since
    // zeros there would claim something the row does not say.
    if (f.oneWays)
        for (int d : *f.oneWays) ++t[byDirection[d]];
    else if (f.counts.oneWays)
        for (const char* name : byDirection) t.erase(name);
    t["holes"] = static_cast<int>(f.counts.holes.value_or(0));
    t["food"] = f.elements.food;
    t["bigFood"] = f.elements.bigFood;
    t["blades"] = f.elements.blades;
    t["blocks"] = f.elements.blocks;
    t["breakBlocks"] = f.elements.breakBlocks[0] + f.elements.breakBlocks[1] + f.elements.breakBlocks[2];
    t["reversers"] = f.elements.reversers;
    t["noHoleCountPhase"] = f.counts.holes ? 0 : 1;
    t["exitInside"] = f.exitInside ? 1 : 0;
    static const char* bySide[] = {"exitTop", "exitRight", "exitBottom", "exitLeft"};
    // The names stand in the order of the direction numbers, so "right" gives 1 and counts for
    // exitRight. An inside exit or an unstated side adds to none of the four.
    if (f.exitSide) ++t[bySide[*f.exitSide]];
    return t;
}

// The binary search needs the levels sorted by group and then level, an order add keeps. The
// result points into the vector, so adding more levels can make it invalid; it is null when there
// is no such row.
const LevelFacts* LevelFactsFile::find(int group, int level) const {
    const auto it = std::lower_bound(levels.begin(), levels.end(), std::pair{group, level}, [](const LevelFacts& l, const std::pair<int, int>& k) {
        return std::pair{l.group, l.level} < k;
    });
    return it != levels.end() && it->group == group && it->level == level ? &*it : nullptr;
}

// Merges another set of facts into this one. On a duplicate level the row already held stays and
// the new one is reported and dropped, so no level is counted twice in the totals.
void LevelFactsFile::add(LevelFactsFile other, std::vector<Finding>& problems) {
    for (auto& l : other.levels) {
        if (find(l.group, l.level)) {
            problem(problems, levelPlace(l.group, l.level), "one row", "rows in two files");
            continue;
        }
        // Inserting at the sorted place, not at the end, keeps find working and lets
        // checkLevelFacts walk the levels in playing order whatever the order of the files.
        levels.insert(std::upper_bound(levels.begin(), levels.end(), l, [](const LevelFacts& a, const LevelFacts& b) {
                          return std::pair{a.group, a.level} < std::pair{b.group, b.level};
                      }),
                      std::move(l));
    }
    for (auto& s : other.sets) sets.push_back(std::move(s));
}

// Text that is not valid JSON, or that carries another format name, yields empty facts and one
// problem. After that a bad row costs only itself.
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
    // The sets must be complete before the first level row is read, because each row takes its
    // rules from them. A set that fails to parse is missing from that search.
    for (const auto& e : root.value("episodes", json::array())) {
        try {
            out.sets.push_back(setFacts(e));
        } catch (const std::exception& ex) {
            problem(problems, "episode row", "a well-formed row", ex.what());
        }
    }
    for (const auto& l : root.value("levels", json::array())) {
        try {
            // A row follows the rules of the sets that cover it.
            const int group = l.is_object() && l.contains("group") && l["group"].is_number_integer() ? l["group"].get<int>() : -1;
            // The value -1 only stands in while the covering set is looked up; levelFacts reads
            // the key again and reports the fault properly.
            const int level = l.is_object() && l.contains("level") && l["level"].is_number_integer() ? l["level"].get<int>() : -1;
            // Early rules hold for a level that no set in the same file covers. If several sets
            // cover it, the last one listed decides.
            RuleSet rules = RuleSet::early;
            for (const auto& s : out.sets)
                if (s.covers(group, level)) rules = s.rules;
            LevelFactsFile one;
            // The row travels as a small file of its own so that add can apply its ordering and
            // its duplicate test to it.
            one.levels.push_back(levelFacts(l, rules));
            out.add(std::move(one), problems);
        } catch (const std::exception& ex) {
            problem(problems, "level row", "a well-formed row", ex.what());
        }
    }
    return out;
}

LevelFactsFile readLevelFacts(const std::vector<std::filesystem::path>& files, std::vector<Finding>& problems) {
    LevelFactsFile all;
    for (const auto& path : files) {
        const auto text = tools::readTextFile(path);
        if (!text) {
            // The remaining files are still read, so one missing file does not hide problems in
            // the others.
            problem(problems, path.string(), "readable", "cannot be read");
            continue;
        }
        all.add(parseLevelFacts(*text, problems), problems);
    }
    // Runs once, after the last file is merged, because totals and first appearances can depend on
    // rows from several files.
    checkLevelFacts(all, problems);
    return all;
}

// Checks each row alone, then each set against the rows it covers, then the new kinds along the
// whole sequence of levels. The last step relies on the levels being sorted.
void checkLevelFacts(const LevelFactsFile& facts, std::vector<Finding>& problems) {
    for (const auto& f : facts.levels) checkRow(f, problems);
    // The totals and ranges of each set against its rows.
    for (const auto& e : facts.sets) {
        std::map<std::string, int> sum;
        std::set<std::string> open;   // totals some row leaves open
        for (const auto& f : facts.levels) {
            if (!e.covers(f.group, f.level)) continue;
            const auto totals = levelTotals(f);
            // One covered level with unknown directions is enough to make that total open for the
            // whole set, since the sum would then come out too low.
            for (const auto& name : totalNames())
                if (!totals.count(name)) open.insert(name);
            for (const auto& [name, v] : totals) sum[name] += v;
            const std::string where = levelPlace(f.group, f.level);
            // Both bounds are allowed values, so 8 to 12 accepts 8 and 12 but not 13. A range that
            // the set does not state accepts anything.
            auto within = [&](const std::string& what, int v, const std::optional<std::array<int, 2>>& r) {
                if (r && (v < (*r)[0] || v > (*r)[1]))
                    problem(problems, where + " " + what,
                            std::to_string((*r)[0]) + " to " + std::to_string((*r)[1]) + " (episode range)", std::to_string(v));
            };
            within("columns", f.columns, e.columns);
            within("rows", f.rows, e.rows);
            within("moves goal", f.movesGoal, e.movesGoal);
            within("snake length", f.snakeLength, e.snakeLength);
        }
        std::string where = "episode " + std::to_string(e.episode);
        if (e.firstLevel != 0 || e.lastLevel != 14)
            where += " levels " + std::to_string(e.firstLevel) + " to " + std::to_string(e.lastLevel);
        // Our own sets fill up as their levels are designed: their totals bind once complete.
        if (e.rules == RuleSet::own && sum["levels"] < e.levelCount()) continue;
        // Indexing the map creates a zero for a missing name, so a set without any rows is
        // reported as having 0 levels.
        if (sum["levels"] != e.levelCount())
            problem(problems, where + " levels", std::to_string(e.levelCount()) + " (episode table)", std::to_string(sum["levels"]) + " (level rows)");
        for (const auto& [name, table] : e.totals)
            if (!open.count(name) && table != sum[name]) problem(problems, where + " " + name, std::to_string(table) + " (episode table)", std::to_string(sum[name]) + " (level rows)");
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
        // Replaced only after the level's real kinds went into seen. They therefore count as known
        // from here on, and no later level may list them as new, while this first row has to list
        // just these three.
        if (f.group == 0 && f.level == 0) fresh = {"exit switch", "exit", "egg"};
        for (const auto& k : listed)
            if (k != "exit switch" && k != "exit" && k != "egg" &&
                std::find(kindNames().begin(), kindNames().end(), k) == kindNames().end())
                problem(problems, where + " new kind", "a kind of the list", "\"" + k + "\"");
        // Compared as sets, so order and repeats in the row do not matter; a kind listed too late
        // is reported as well as one left out.
        if (fresh != listed) problem(problems, where + " new kinds", joined(fresh) + " (first appearances)", joined(listed));
    }
}

}  // namespace levelcheck
