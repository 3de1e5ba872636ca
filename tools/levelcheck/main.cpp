// quillop-levelcheck: checks level definitions against the content rules and the level
// facts (tools/leveldata/*.json), or writes the facts of our own levels.
//
//   quillop-levelcheck --data FILE... [--dir DIR] [--allow-missing | --allow-missing-in G...]
//   quillop-levelcheck --data FILE... [--dir DIR] --write-facts FILE [NAME...]
//
// Without --dir it checks the definitions embedded in the game; with it, the files
// group<G>level<L>.txt in DIR. Exit status 0 when nothing is broken.
#include <algorithm>
#include <map>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "board/level_loader.h"
#include "board/level_name.h"
#include "definition_reading.h"
#include "fact_writer.h"
#include "level_facts.h"
#include "level_set_check.h"
#include "tools/common/text_file.h"
#include "tools/solver/solver.h"

namespace {

// Accepts one to three digits and nothing else: "12" gives 12 and "007" gives 7, while "-1",
// "1234" and an empty text give no value. The length limit keeps std::stoi from overflowing.
std::optional<int> episodeNumber(const std::string& text) {
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return std::stoi(text);
}

// Status 2 stands for a wrong call or a failed file access, apart from the 1 that reports findings
// or inconsistent data.
int usage() {
    std::cerr << "usage: quillop-levelcheck --data FILE [--data FILE...] [--dir DIR]\n"
                 "                          [--allow-missing | --allow-missing-in G...]\n"
                 "       quillop-levelcheck --data FILE... [--dir DIR] --write-facts FILE [NAME...]\n";
    return 2;
}

// Writes the rows of our own levels into `file`: those that have no row yet, and those
// named. Each row states what its level holds and what the solver found.
int writeFacts(const std::filesystem::path& file, const levelcheck::LevelFactsFile& facts,
               const std::vector<levelcheck::DefinitionSource>& sources, const std::set<std::string>& names) {
    using namespace levelcheck;
    const auto text = tools::readTextFile(file);
    if (!text) {
        std::cerr << file.string() << ": cannot be read\n";
        return 2;
    }
    nlohmann::ordered_json root = nlohmann::ordered_json::parse(*text);
    // Starts from the rows already in the file, so those not recomputed are written back with
    // their values. The map key also sorts the output by group, then level.
    std::map<std::pair<int, int>, nlohmann::ordered_json> rows;
    for (const auto& r : root["levels"]) rows[{r["group"].get<int>(), r["level"].get<int>()}] = r;
    int written = 0, failed = 0;
    for (const auto& source : sources) {
        const auto name = board::parseRoutineName(source.name);
        if (!name) continue;
        const bool own = std::any_of(facts.sets.begin(), facts.sets.end(), [&](const LevelSetFacts& s) {
            return s.rules == RuleSet::own && s.covers(name->group, name->level);
        });
        // A level outside our own sets is passed over even when named. Within them, a level
        // without a row is always computed, and one with a row only when its name was given.
        if (!own || (facts.find(name->group, name->level) && !names.count(source.name))) continue;
        Findings f(levelPlace(name->group, name->level));
        const auto data = readDefinition(source, f);
        board::Board start;
        // The test for data comes first because loadLevel dereferences it. A failure skips this
        // level only and leaves any row it already has in the map.
        if (!data || !board::loadLevel(start, *data, board::LoadContext{})) {
            for (const auto& x : f.list()) std::cout << x.text() << "\n";
            ++failed;
            continue;
        }
        solver::SolveOptions options;
        // The row records the number of explored states as well as the moves, so the search has to
        // go on past the first solution.
        options.exploreAll = true;
        options.maxStates = 5'000'000;
        const solver::SolveResult solved = solver::solve(start, options);
        // A search stopped by the state limit gives a count that is too low to record, so it fails
        // even if a solution was found.
        if (!solved.complete || !solved.solvable) {
            std::cout << f.where() << ": " << (solved.complete ? "cannot be finished" : "too many positions to count") << "\n";
            ++failed;
            continue;
        }
        rows[{name->group, name->level}] = factsRowOf(name->group, name->level, *data, solved.moves, solved.statesExplored);
        ++written;
    }
    // The text is put together by hand so that each episode and each level row takes one line,
    // which dumping the whole document would not give. Just the format, the episodes and the
    // levels are carried over.
    std::string out = "{\n  \"format\": " + root["format"].dump() + ",\n  \"episodes\": [\n";
    for (std::size_t i = 0; i < root["episodes"].size(); ++i) out += (i ? ",\n    " : "    ") + root["episodes"][i].dump();
    out += "\n  ],\n  \"levels\": [\n";
    bool first = true;
    for (const auto& [key, row] : rows) {
        out += (first ? "    " : ",\n    ") + row.dump();
        first = false;
    }
    out += "\n  ]\n}\n";
    // Opening truncates the file, so this comes after all levels are solved and the whole text is
    // built in memory.
    std::ofstream file_out(file, std::ios::binary | std::ios::trunc);
    file_out << out;
    // Closing flushes the buffer, so the test after it also catches a write that fails only at
    // that point.
    file_out.close();
    if (!file_out) {
        std::cerr << file.string() << ": cannot be written\n";
        return 2;
    }
    std::cout << written << " rows written to " << file.string() << ", " << failed << " levels without a row\n";
    // The other rows have been written even when this returns 1.
    return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace levelcheck;
    std::vector<std::filesystem::path> dataFiles;
    std::string dir;
    bool allowMissing = false;
    std::set<int> missingAllowedIn;   // episodes whose definitions may be missing
    std::optional<std::filesystem::path> factsOut;
    std::set<std::string> factsFor;
    // Each option that takes a value requires a following argument; without one it falls through
    // to the usage text. Level names are accepted only after --write-facts, since factsOut must be
    // set by then.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--data" && i + 1 < argc) dataFiles.emplace_back(argv[++i]);
        else if (a == "--dir" && i + 1 < argc) dir = argv[++i];
        else if (a == "--allow-missing") allowMissing = true;
        else if (a == "--allow-missing-in" && i + 1 < argc && episodeNumber(argv[i + 1]))
            missingAllowedIn.insert(*episodeNumber(argv[++i]));
        else if (a == "--write-facts" && i + 1 < argc) factsOut = argv[++i];
        else if (factsOut && board::isRoutineName(a)) factsFor.insert(a);
        else return usage();
    }
    if (dataFiles.empty()) return usage();
    // The file to be written must be among those read, because its sets decide which levels are
    // our own and its rows which are already done. It is added only if absent, since a level given
    // twice is a problem.
    if (factsOut && std::find(dataFiles.begin(), dataFiles.end(), *factsOut) == dataFiles.end()) dataFiles.push_back(*factsOut);

    std::vector<Finding> problems;
    const LevelFactsFile facts = readLevelFacts(dataFiles, problems);
    // Inconsistent tables end the run in both modes, before a definition is read or a file
    // written.
    if (!problems.empty()) {
        for (const auto& p : problems) std::cout << p.text() << "\n";
        std::cout << "the data files are inconsistent: " << problems.size() << " problems\n";
        return 1;
    }

    std::vector<DefinitionSource> sources;
    if (dir.empty()) {
        sources = embeddedDefinitions();
    } else {
        std::error_code ec;
        // With the error code passed, a directory that cannot be opened gives an empty range
        // instead of an exception; the loop is then skipped and the error reported below it.
        for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
            if (entry.path().extension() != ".txt") continue;
            const std::string name = entry.path().stem().string();
            if (!board::isRoutineName(name)) continue;
            const auto text = tools::readTextFile(entry.path());
            if (!text) {
                std::cout << entry.path().string() << ": cannot be read\n";
                return 1;
            }
            sources.push_back({name, entry.path().string(), *text});
        }
        if (ec) {
            std::cerr << "directory " << dir << ": " << ec.message() << "\n";
            return 2;
        }
        // Directory order is unspecified, so sorting makes the output repeatable. Names compare as
        // text: group1level10 comes before group1level2.
        std::sort(sources.begin(), sources.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    }

    // This has to come before the filter below, which drops or keeps sources for the check alone;
    // levels without a row are the very ones to be written.
    if (factsOut) return writeFacts(*factsOut, facts, sources, factsFor);

    // Levels that no data file covers (the bonus level) are named and passed over; one of
    // our own sets without its row yet is a finding.
    std::erase_if(sources, [&](const DefinitionSource& s) {
        const auto name = board::parseRoutineName(s.name);
        if (!name || facts.find(name->group, name->level)) return false;
        // A source kept here has no row, and checkLevelSet turns that into its "table row"
        // finding.
        if (std::any_of(facts.sets.begin(), facts.sets.end(), [&](const LevelSetFacts& set) { return set.covers(name->group, name->level); }))
            return false;
        std::cout << s.origin << ": skipped, no table row\n";
        return true;
    });

    // Allowing all absences amounts to allowing each episode that has a row, added to those named
    // singly.
    if (allowMissing)
        for (const auto& row : facts.levels) missingAllowedIn.insert(row.group);
    const LevelSetReport report = checkLevelSet(facts, sources, missingAllowedIn);
    for (const auto& f : report.findings) std::cout << f.text() << "\n";
    const auto& d = report.departures;
    std::cout << report.levelsChecked << " levels checked, " << report.levelsMissing << " missing"
              << (report.levelsMissing && !missingAllowedIn.empty() ? " (allowed)" : "") << ", " << report.findings.size() << " findings\n"
              << "departures: " << d.plainWalls << " plain and " << d.mismatchedRoundWalls << " mismatched walls of "
              << d.innerWalls << " inner walls; " << d.undecoratedDeviceCells << " device and " << d.undecoratedFloorCells
              << " floor cells without their decoration; " << d.decorationsUnderInnerWalls << " inner and "
              << d.decorationsUnderRingWalls << " ring walls decorated\n";
    // Absent levels of allowed episodes add no finding, so a run with those alone still ends with
    // 0.
    return report.findings.empty() ? 0 : 1;
}
