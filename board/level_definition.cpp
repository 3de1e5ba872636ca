/*
 * Reads the text of a level definition, a switch over phase numbers, into a list of phases with
 * their field assignments, and later replays a chosen phase into an owner's fields. Lexer cuts the
 * text into tokens, and Parser pulls them one at a time, checks the grammar and builds the phases.
 * The list is sorted by number once, after parsing, and lookups depend on that. A failure travels
 * back as a false result, with the file, line and reason filled in where it was found. Limits that
 * depend on the board are left to the owner.
 */
#include "board/level_definition.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>
#include <unordered_map>

namespace board {

namespace {

// indexes is the number of subscripts the field takes: 0 for growMode, 1 for myX, 2 for gameGrid.
struct FieldInfo {
    DefinitionField field;
    const char* name;
    int indexes;
};

// Parsing, fieldName and fieldIndexCount all read this table; a field without a row here is
// refused as unknown.
constexpr std::array<FieldInfo, 19> kFields{{
    {DefinitionField::growMode, "growMode", 0},
    {DefinitionField::gameSizeY, "gameSizeY", 0},
    {DefinitionField::gameSizeX, "gameSizeX", 0},
    {DefinitionField::collectibles, "collectibles", 0},
    {DefinitionField::movesGoal, "movesGoal", 0},
    {DefinitionField::length, "length", 0},
    {DefinitionField::myDirection, "myDirection", 0},
    {DefinitionField::myX, "myX", 1},
    {DefinitionField::myY, "myY", 1},
    {DefinitionField::gameGrid, "gameGrid", 2},
    {DefinitionField::bgGrid, "bgGrid", 2},
    {DefinitionField::xSpot, "xSpot", 0},
    {DefinitionField::ySpot, "ySpot", 0},
    {DefinitionField::info1, "info1", 0},
    {DefinitionField::info2, "info2", 0},
    {DefinitionField::info3, "info3", 0},
    {DefinitionField::info4, "info4", 0},
    {DefinitionField::info5, "info5", 0},
    {DefinitionField::linkInfo, "linkInfo", 1},
}};

const FieldInfo* findField(std::string_view name) {
    for (const FieldInfo& f : kFields)
        if (name == f.name) return &f;
    return nullptr;
}

enum class Tok { Ident, Number, Punct, End };

// text points into the source, so it is good only while that text lives; number is set for Number
// tokens only.
struct Token {
    Tok kind = Tok::End;
    std::string_view text;
    long long number = 0;
    int line = 1;
};

// Splits the text into words, whole numbers (with an optional minus) and punctuation.
class Lexer {
public:
    Lexer(std::string_view text) : text_(text) {}

    // Reaching the end is not a failure: it returns true with an End token. False means a
    // character or number that cannot be read, with the reason in error.
    bool next(Token& t, std::string& error) {
        while (pos_ < text_.size()) {
            const char ch = text_[pos_];
            if (ch == '\n') {
                ++line_;
                ++pos_;
            } else if (ch == ' ' || ch == '\t' || ch == '\r') {
                ++pos_;
            } else {
                break;
            }
        }
        t = Token{};
        t.line = line_;
        if (pos_ >= text_.size()) return true;
        const std::size_t start = pos_;
        const char ch = text_[pos_];
        // The casts are needed because isalpha and its relatives are undefined for negative char
        // values.
        if (std::isalpha(static_cast<unsigned char>(ch)) || ch == '_') {
            while (pos_ < text_.size() &&
                   (std::isalnum(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '_'))
                ++pos_;
            t.kind = Tok::Ident;
            t.text = text_.substr(start, pos_ - start);
            return true;
        }
        if (std::isdigit(static_cast<unsigned char>(ch)) || ch == '-') {
            bool negative = ch == '-';
            if (negative) ++pos_;
            // The minus must touch its digits: -5 is one token, while a minus followed by a space
            // is an error.
            if (pos_ >= text_.size() || !std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
                error = "'-' without a number";
                return false;
            }
            long long v = 0;
            while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
                v = v * 10 + (text_[pos_] - '0');
                // Tested after each digit, so v cannot overflow and the number fits an int, which
                // the casts in Parser rely on. 2147483647 passes and 2147483648 does not, with or
                // without a minus.
                if (v > std::numeric_limits<int>::max()) {
                    error = "number out of range";
                    return false;
                }
                ++pos_;
            }
            t.kind = Tok::Number;
            t.text = text_.substr(start, pos_ - start);
            t.number = negative ? -v : v;
            return true;
        }
        if (std::string_view("{}[](),;:=").find(ch) != std::string_view::npos) {
            ++pos_;
            t.kind = Tok::Punct;
            t.text = text_.substr(start, 1);
            return true;
        }
        error = std::string("unexpected character '") + ch + "'";
        return false;
    }

    int line() const { return line_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

std::string describe(const Token& t) {
    if (t.kind == Tok::End) return "the end of the text";
    return "'" + std::string(t.text) + "'";
}

// Recursive descent with one token of look-ahead. tok_ is the next token not yet consumed;
// expectPunct, expectWord and number move past it only when it matches.
class Parser {
public:
    Parser(std::string_view text, const std::string& file) : lex_(text), file_(file) {}

    bool run(std::vector<LevelDefinition::Phase>& phases, DefinitionError* error) {
        error_ = error;
        if (!advance()) return false;
        if (!expectWord("switch")) return false;
        if (tok_.kind != Tok::Ident) return fail(tok_.line, "expected the phase parameter's name after 'switch'");
        if (!advance()) return false;
        if (!expectPunct("{")) return false;
        std::unordered_map<int, int> firstLine;   // phase number -> line of its case
        while (!isPunct("}")) {
            if (tok_.kind == Tok::End) return fail(tok_.line, "missing '}' at the end of the definition");
            LevelDefinition::Phase phase;
            if (!parseCase(phase)) return false;
            // emplace leaves the first entry in place on a repeat, so seen gives the earlier line
            // for the message.
            const auto [seen, added] = firstLine.emplace(phase.number, phase.line);
            if (!added)
                return fail(phase.line, "phase " + std::to_string(phase.number) + " is answered twice (first at line " +
                                            std::to_string(seen->second) + ")");
            phases.push_back(std::move(phase));
        }
        if (!advance()) return false;
        if (tok_.kind != Tok::End) return fail(tok_.line, "text after the closing '}': " + describe(tok_));
        // Cases may stand in any order in the text, but phase() finds them by binary search on the
        // number.
        std::sort(phases.begin(), phases.end(),
                  [](const LevelDefinition::Phase& a, const LevelDefinition::Phase& b) { return a.number < b.number; });
        return true;
    }

private:
    // Returns false so that a caller can report and leave in one statement; the caller's error
    // pointer may be null.
    bool fail(int line, const std::string& reason) {
        if (error_) *error_ = DefinitionError{file_, line, reason};
        return false;
    }

    bool advance() {
        std::string why;
        if (!lex_.next(tok_, why)) return fail(lex_.line(), why);
        return true;
    }

    bool isPunct(std::string_view p) const { return tok_.kind == Tok::Punct && tok_.text == p; }
    bool isWord(std::string_view w) const { return tok_.kind == Tok::Ident && tok_.text == w; }

    bool expectPunct(std::string_view p) {
        if (!isPunct(p)) return fail(tok_.line, "expected '" + std::string(p) + "', found " + describe(tok_));
        return advance();
    }
    bool expectWord(std::string_view w) {
        if (!isWord(w)) return fail(tok_.line, "expected '" + std::string(w) + "', found " + describe(tok_));
        return advance();
    }
    bool number(long long& v, const char* what) {
        if (tok_.kind != Tok::Number) return fail(tok_.line, std::string("expected ") + what + ", found " + describe(tok_));
        v = tok_.number;
        return advance();
    }

    // Reads from the word case up to the closing break or return. case 2:return(3); gives result
    // 3, while break leaves result unset, which answer() turns into 0. Assignments may come before
    // either ending.
    bool parseCase(LevelDefinition::Phase& phase) {
        phase.line = tok_.line;
        if (!expectWord("case")) return false;
        long long n = 0;
        // Saved because number() moves tok_ on, perhaps to a later line.
        const int numberLine = tok_.line;
        if (!number(n, "a phase number")) return false;
        if (n < 0) return fail(numberLine, "negative phase number");
        phase.number = static_cast<int>(n);
        if (!expectPunct(":")) return false;
        const std::string name = "phase " + std::to_string(phase.number);
        while (true) {
            if (isWord("break")) {
                if (!advance()) return false;
                return expectPunct(";");
            }
            if (isWord("return")) {
                if (!advance() || !expectPunct("(")) return false;
                long long v = 0;
                if (!number(v, "a count")) return false;
                if (!expectPunct(")") || !expectPunct(";")) return false;
                phase.result = static_cast<int>(v);
                return true;
            }
            // Tested before parseAssignment, which would call case an unknown field instead of
            // naming the phase that lacks its ending.
            if (isWord("case") || isPunct("}") || tok_.kind == Tok::End)
                return fail(tok_.line, name + " does not end with 'break;' or 'return(...);'");
            Assignment a;
            if (!parseAssignment(a)) return false;
            // Phase 0 is run before the board has a size, so it must not reach the snake, the
            // grids or the record fields.
            if (phase.number == 0 && !isHeaderField(a.field))
                return fail(a.line, std::string("phase 0 may write only the header, not '") + fieldName(a.field) + "'");
            phase.assignments.push_back(a);
        }
    }

    // gameGrid[2,5]=7; gives index0 2, index1 5 and value 7, while myX[4]=1; leaves index1 at 0.
    // Only negative indexes are refused here, as the upper limits depend on the owner.
    bool parseAssignment(Assignment& a) {
        a.line = tok_.line;
        if (tok_.kind != Tok::Ident) return fail(tok_.line, "expected a field name, found " + describe(tok_));
        const FieldInfo* f = findField(tok_.text);
        if (!f) return fail(tok_.line, "unknown field '" + std::string(tok_.text) + "'");
        a.field = f->field;
        if (!advance()) return false;
        if (f->indexes > 0) {
            if (!isPunct("[")) return fail(tok_.line, std::string("'") + f->name + "' needs an index");
            if (!advance()) return false;
            long long i = 0, j = 0;
            if (!number(i, "an index")) return false;
            if (f->indexes == 2) {
                if (!expectPunct(",")) return false;
                if (!number(j, "a column")) return false;
            }
            if (!expectPunct("]")) return false;
            if (i < 0 || j < 0) return fail(a.line, std::string("negative index of '") + f->name + "'");
            a.index0 = static_cast<int>(i);
            a.index1 = static_cast<int>(j);
        } else if (isPunct("[")) {
            return fail(tok_.line, std::string("'") + f->name + "' takes no index");
        }
        if (!expectPunct("=")) return false;
        long long v = 0;
        if (!number(v, "a value")) return false;
        a.value = static_cast<int>(v);
        return expectPunct(";");
    }

    Lexer lex_;
    const std::string& file_;
    Token tok_;
    DefinitionError* error_ = nullptr;
};

}  // namespace

const char* fieldName(DefinitionField f) {
    for (const FieldInfo& i : kFields)
        if (i.field == f) return i.name;
    return "";
}

int fieldIndexCount(DefinitionField f) {
    for (const FieldInfo& i : kFields)
        if (i.field == f) return i.indexes;
    return 0;
}

// A new header field must be listed here too, or parseCase refuses it in phase 0.
bool isHeaderField(DefinitionField f) {
    return f == DefinitionField::growMode || f == DefinitionField::gameSizeY || f == DefinitionField::gameSizeX ||
           f == DefinitionField::collectibles || f == DefinitionField::movesGoal;
}

std::optional<LevelDefinition> LevelDefinition::parse(std::string_view text, const std::string& file,
                                                      DefinitionError* error) {
    // Checked before any parsing, so the limit bounds the work and memory one text can cost.
    if (text.size() > largestDefinitionText) {
        if (error)
            *error = DefinitionError{file, 1, "the definition is " + std::to_string(text.size()) + " bytes; at most " +
                                                  std::to_string(largestDefinitionText) + " are read"};
        return std::nullopt;
    }
    LevelDefinition def;
    def.file_ = file;
    Parser parser(text, file);
    if (!parser.run(def.phases_, error)) return std::nullopt;
    return def;
}

// The pointer leads into phases_, so it is good only while this definition lives unchanged.
const LevelDefinition::Phase* LevelDefinition::phase(int number) const {
    auto it = std::lower_bound(phases_.begin(), phases_.end(), number,
                               [](const Phase& p, int n) { return p.number < n; });
    return it != phases_.end() && it->number == number ? &*it : nullptr;
}

// Replays in text order, so with an owner that stores what it is given the last write to a field
// wins. A missing phase, a break and return(0) all give 0; a caller that must tell them apart asks
// phase() first.
int LevelDefinition::answer(int number, PhaseFields& owner) const {
    const Phase* p = phase(number);
    if (!p) return 0;
    for (const Assignment& a : p->assignments) owner.assign(a);
    return p->result.value_or(0);
}

}  // namespace board
