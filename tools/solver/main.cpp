// quillop-solve: the fewest swipes that finish a level, found with the game's own rules.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "board/level_library.h"
#include "board/level_loader.h"
#include "tools/common/text_file.h"
#include "tools/solver/solver.h"

namespace {

// Exit statuses of main; the usage text spells out the same numbers, so change both together.
constexpr int kSolved = 0, kNoSolution = 1, kBadInput = 2, kCutShort = 3;

void usage() {
    std::fprintf(stderr,
                 "usage: quillop-solve [--json] [--threads N] [--max-states N] LEVEL\n"
                 "  LEVEL is a level name (group0level0), --level G L, or --file PATH of a\n"
                 "  definition in the export form. Every standing position reachable from\n"
                 "  the start is explored, up to --max-states.\n"
                 "exit status: 0 solved, 1 no solution, 2 bad input, 3 state limit reached\n");
}

// Takes a non-negative decimal number that fills the whole argument: strtoll must stop at the
// terminator, so "12x" and "-1" are refused. out is written even when the result is false.
bool parseCount(const char* text, long long& out) {
    char* end = nullptr;
    out = std::strtoll(text, &end, 10);
    return end && *end == '\0' && out >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    bool json = false;
    solver::SolveOptions options;
    std::string name, file;
    int group = -1, level = -1;
    // Each option checks its own values inside its condition. One with a missing or malformed
    // value, such as "--threads x" or "--max-states 0", therefore matches no branch and, since it
    // starts with '-', ends in the final else as bad input.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        long long n = 0;
        if (a == "--json") {
            json = true;
        } else if (a == "--threads" && i + 1 < argc && parseCount(argv[i + 1], n)) {
            options.threads = static_cast<unsigned>(n);
            ++i;
        } else if (a == "--max-states" && i + 1 < argc && parseCount(argv[i + 1], n) && n > 0) {
            options.maxStates = static_cast<std::size_t>(n);
            ++i;
        } else if (a == "--level" && i + 2 < argc) {
            long long g = 0, l = 0;
            if (!parseCount(argv[i + 1], g) || !parseCount(argv[i + 2], l)) {
                usage();
                return kBadInput;
            }
            group = static_cast<int>(g);
            level = static_cast<int>(l);
            // The numbers become a level name here, so --level shares the library lookup with a
            // name given directly. group and level are kept as well, for the load context.
            name = board::routineName(group, level);
            i += 2;
        } else if (a == "--file" && i + 1 < argc) {
            file = argv[++i];
        } else if (a == "--help" || a == "-h") {
            usage();
            return kSolved;
        } else if (!a.empty() && a[0] != '-' && name.empty()) {
            name = a;
        } else {
            usage();
            return kBadInput;
        }
    }
    // Exactly one source is needed: the two sides are equal when both a name and a file were
    // given, or neither.
    if (name.empty() == file.empty()) {
        usage();
        return kBadInput;
    }

    board::Board b;
    board::DefinitionError error;
    board::LoadContext ctx;
    // group is still -1 unless --level was used; a plain name or a file loads with the default
    // context.
    if (group >= 0) {
        ctx.group = group;
        ctx.level = level;
    }
    if (!file.empty()) {
        const auto text = tools::readTextFile(file);
        if (!text) {
            std::fprintf(stderr, "%s: cannot be read\n", file.c_str());
            return kBadInput;
        }
        auto def = board::LevelDefinition::parse(*text, file, &error);
        if (!def || !board::loadLevel(b, *def, ctx, &error)) {
            std::fprintf(stderr, "%s\n", error.message().c_str());
            return kBadInput;
        }
        name = file;
    } else {
        const board::LevelDefinition* def = board::LevelLibrary::shipped().find(name, &error);
        if (!def || !board::loadLevel(b, *def, ctx, &error)) {
            // An error with a line number formats itself through message(). Without one, the level
            // name is put in front of the bare reason.
            std::fprintf(stderr, "%s\n", error.line ? error.message().c_str() : (name + ": " + error.reason).c_str());
            return kBadInput;
        }
    }

    // Keeps the search going after a finish, until the frontier is empty or the state limit is
    // hit. That lets statesExplored stand for every reachable position, and lets "no solution" and
    // "not every egg" count as proven when the search completes.
    options.exploreAll = true;
    const solver::SolveResult r = solver::solve(b, options);
    if (json) {
        // Figures that do not exist are written as null, so a reader never sees the -1 defaults.
        // positionsReachable is null after a cut-short search because the count is then only a
        // lower bound.
        nlohmann::json out = {
            {"level", name},
            {"solvable", r.solvable},
            {"moves", r.solvable ? nlohmann::json(r.moves) : nlohmann::json(nullptr)},
            {"sequence", r.sequence},
            {"eggs", r.eggs},
            {"allEggsPossible", r.allEggsPossible},
            {"allEggsMoves", r.allEggsPossible ? nlohmann::json(r.allEggsMoves) : nlohmann::json(nullptr)},
            {"allEggsSequence", r.allEggsSequence},
            {"statesExplored", r.statesExplored},
            {"positionsReachable", r.complete ? nlohmann::json(r.statesExplored) : nlohmann::json(nullptr)},
            {"endlessSlides", r.loops},
            {"complete", r.complete},
        };
        std::cout << out.dump() << "\n";
    } else {
        std::cout << "level: " << name << "\n";
        if (r.solvable) {
            std::cout << "fewest moves: " << r.moves << "\nsequence: " << r.sequence << "\n";
        } else {
            std::cout << "fewest moves: none (the level cannot be finished)\n";
        }
        if (r.allEggsPossible) {
            std::cout << "fewest moves with every egg (" << r.eggs << "): " << r.allEggsMoves
                      << "\nsequence with every egg: " << r.allEggsSequence << "\n";
        }
        std::cout << "every egg can be taken: " << (r.allEggsPossible ? "yes" : "no") << "\n";
        // The same counter under two labels: only a complete search may call it the number of
        // reachable positions.
        if (r.complete) std::cout << "standing positions reachable: " << r.statesExplored << "\n";
        else std::cout << "states explored: " << r.statesExplored << "\n";
        if (r.loops) std::cout << "endless slides met: " << r.loops << "\n";
        if (!r.complete) std::cout << "search stopped at the state limit: the results are not proven\n";
    }
    // Tested before solvable, so a search that met the limit exits with 3 even if it had already
    // found and printed a finish.
    if (!r.complete) return kCutShort;
    return r.solvable ? kSolved : kNoSolution;
}
