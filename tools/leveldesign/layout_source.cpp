/*
 * Reads layout text line by line into a LayoutSource, switching between two modes: keyword lines,
 * which are split into words, and raw board rows between "board" and "end". Each declaration keeps
 * its line number so that later stages can report errors against the text. Parsing stops at the
 * first malformed line. What needs the whole layout, such as whether a door's switch exists or a
 * board letter is declared, is left to the level builder.
 */
#include "layout_source.h"

#include <sstream>
#include <string_view>

#include "board/cell_codes.h"

namespace leveldesign {
namespace {

// Splits on whitespace, so runs of blanks and indentation do not matter and a blank line gives an
// empty list.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Accepts decimal digits with an optional leading minus. The limit of nine characters, sign
// included, keeps the largest value at 999999999, so std::stoi cannot overflow a 32-bit int and
// throw. The output is unchanged on failure.
bool toInt(const std::string& s, int& out) {
    if (s.empty() || s.size() > 9) return false;
    std::size_t i = s[0] == '-' ? 1 : 0;
    if (i == s.size()) return false;
    for (std::size_t k = i; k < s.size(); ++k)
        if (s[k] < '0' || s[k] > '9') return false;
    out = std::stoi(s);
    return true;
}


}  // namespace

// The view leaves out the literal's terminating zero, so a zero character does not count as fixed.
bool isFixedSymbol(char c) { return std::string_view("#.@oeESfFB123RX^>v<Mm").find(c) != std::string_view::npos; }

std::optional<LayoutSource> parseLayoutSource(const std::string& text, LayoutError& error) {
    LayoutSource src;
    std::istringstream in(text);
    std::string line;
    int n = 0;
    bool inBoard = false;
    std::vector<char> declared;
    // Reports the line being read. After the loop n is the last line, so errors about something
    // absent point to the end of the text.
    auto fail = [&](const std::string& why) {
        error = {n, why};
        return std::nullopt;
    };
    // Claims a one-character symbol for a device. Switches, doors, lasers and holes share the one
    // list, so a board letter cannot stand for two declarations.
    auto symbol = [&](const std::string& w, char& out) {
        if (w.size() != 1 || isFixedSymbol(w[0])) return false;
        for (char d : declared)
            if (d == w[0]) return false;
        out = w[0];
        declared.push_back(out);
        return true;
    };
    while (std::getline(in, line)) {
        ++n;
        // std::getline leaves the carriage return of a CRLF ending in place; in a board row it
        // would count as an extra cell.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Board rows are taken as they are, without comments or skipped blank lines. A line of
        // exactly "end" closes the board, so it cannot serve as a row.
        if (inBoard) {
            if (line == "end") {
                inBoard = false;
                continue;
            }
            // The first row sets the width. Later code indexes rows by that width, so uneven rows
            // must not get through.
            if (!src.rows.empty() && line.size() != src.rows[0].size())
                return fail("board row of " + std::to_string(line.size()) + " cells; the first row has " +
                            std::to_string(src.rows[0].size()));
            if (line.empty()) return fail("empty board row");
            src.rows.push_back(line);
            continue;
        }
        const auto w = words(line);
        if (w.empty() || w[0].rfind("//", 0) == 0) continue;
        const std::string& key = w[0];
        if (key == "level") {
            if (w.size() != 3 || !toInt(w[1], src.group) || !toInt(w[2], src.level)) return fail("level GROUP LEVEL");
        } else if (key == "goal") {
            if (w.size() != 2 || !toInt(w[1], src.movesGoal)) return fail("goal MOVES");
        } else if (key == "noholephase") {
            if (w.size() != 1) return fail("noholephase takes nothing");
            src.answerHoleCount = false;
        } else if (key == "board") {
            if (!src.rows.empty()) return fail("a second board");
            inBoard = true;
            src.boardLine = n + 1;
        } else if (key == "switch") {
            SwitchDecl s;
            s.line = n;
            // The word count is tested first, and short-circuiting keeps the later tests from
            // indexing past the end of a short line.
            if (w.size() != 4 || !symbol(w[1], s.symbol) || (w[2] != "held" && w[2] != "oneshot") || !toInt(w[3], s.slot))
                return fail("switch SYMBOL held|oneshot SLOT (a symbol of its own, not a fixed one)");
            s.type = w[2] == "held" ? 1 : 0;
            src.switches.push_back(s);
        } else if (key == "door") {
            DoorDecl d;
            d.line = n;
            if (w.size() != 3 || !symbol(w[1], d.symbol) || w[2].size() != 1) return fail("door SYMBOL SWITCHSYMBOL");
            d.switchSymbol = w[2][0];
            src.doors.push_back(d);
        } else if (key == "laser") {
            LaserDecl l;
            l.line = n;
            // The angle is assigned inside the condition, and a negative result marks an unknown
            // direction name.
            if ((w.size() != 3 && w.size() != 4) || !symbol(w[1], l.symbol) || (l.angle = board::directionFromName(w[2])) < 0 ||
                (w.size() == 4 && w[3].size() != 1))
                return fail("laser SYMBOL up|right|down|left [SWITCHSYMBOL]");
            if (w.size() == 4) l.switchSymbol = w[3][0];
            src.lasers.push_back(l);
        } else if (key == "hole") {
            HoleDecl h;
            h.line = n;
            if (w.size() != 2 || !symbol(w[1], h.symbol)) return fail("hole SYMBOL");
            src.holes.push_back(h);
        } else if (key == "order") {
            // A bare "order" stores an empty string, which is not the same as no order line: the
            // builder then refuses it because S is absent.
            std::string order;
            for (std::size_t i = 1; i < w.size(); ++i) {
                if (w[i].size() != 1) return fail("order: one symbol per word");
                order += w[i];
            }
            src.switchOrder = order;
        } else if (key == "snake") {
            SnakePath p;
            p.line = n;
            if (w.size() != 4 || !toInt(w[1], p.column) || !toInt(w[2], p.row) ||
                w[3].find_first_not_of("URDL") != std::string::npos)
                return fail("snake HEADCOLUMN HEADROW DIRECTIONS (U R D L toward the tail)");
            p.toTail = w[3];
            // A later snake line replaces an earlier one.
            src.snake = p;
        } else if (key == "wall") {
            CellCode c;
            c.line = n;
            if (w.size() != 4 || !toInt(w[1], c.column) || !toInt(w[2], c.row) || !toInt(w[3], c.code))
                return fail("wall COLUMN ROW CODE");
            src.wallCodes.push_back(c);
        } else if (key == "deco") {
            CellCode c;
            c.line = n;
            if (w.size() != 4 || !toInt(w[1], c.column) || !toInt(w[2], c.row) || !toInt(w[3], c.code))
                return fail("deco COLUMN ROW CODE");
            src.wallDecorations.push_back(c);
        } else if (key == "nodeco") {
            CellRef c;
            c.line = n;
            if (w.size() != 3 || !toInt(w[1], c.column) || !toInt(w[2], c.row)) return fail("nodeco COLUMN ROW");
            src.undecorated.push_back(c);
        } else if (key == "ids") {
            int first = 0;
            if (w.size() != 2 || !toInt(w[1], first) || first <= 0) return fail("ids FIRSTID");
            src.firstId = first;
        } else if (key == "id") {
            IdDecl d;
            d.line = n;
            if (w.size() != 3 || w[1].size() != 1 || !toInt(w[2], d.id) || d.id <= 0) return fail("id SYMBOL ID");
            d.symbol = w[1][0];
            src.ids.push_back(d);
        } else if (key == "stale") {
            StaleDecl d;
            d.line = n;
            // The number is parsed only when the word is not "none", and must then be positive. A
            // typed value can therefore not be mistaken for the negative marker set below.
            if (w.size() != 4 || w[1].size() != 1 || (w[2] != "switch" && w[2] != "partner") ||
                (w[3] != "none" && (!toInt(w[3], d.value) || d.value <= 0)))
                return fail("stale LASERSYMBOL switch|partner ID|none");
            d.symbol = w[1][0];
            d.partner = w[2] == "partner";
            if (w[3] == "none") d.value = -4;
            src.stale.push_back(d);
        } else {
            return fail("unknown line \"" + key + "\"");
        }
    }
    if (inBoard) return fail("board without its \"end\"");
    // Group, level and goal start at -1, so a negative value here means the line was absent or
    // gave a negative number.
    if (src.group < 0 || src.level < 0) return fail("no \"level GROUP LEVEL\" line");
    if (src.movesGoal < 0) return fail("no \"goal MOVES\" line");
    if (src.rows.empty()) return fail("no board");
    return src;
}

}  // namespace leveldesign
