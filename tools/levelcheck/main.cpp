// quillop-levelcheck: checks level definitions against the content rules and the episode
// tables (tools/leveldata/episodes0-3.json).
//
//   quillop-levelcheck --data FILE... [--dir DIR] [--allow-missing | --allow-missing-in G...]
//
// Without --dir it checks the definitions embedded in the game; with it, the files
// group<G>level<L>.txt in DIR. Exit status 0 when nothing is broken.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <set>

#include "board/level_name.h"
#include "definition_reading.h"
#include "level_facts.h"
#include "level_set_check.h"
#include "tools/common/text_file.h"

namespace {

std::optional<int> episodeNumber(const std::string& text) {
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return std::stoi(text);
}

int usage() {
    std::cerr << "usage: quillop-levelcheck --data FILE [--data FILE...] [--dir DIR]\n"
                 "                          [--allow-missing | --allow-missing-in G...]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace levelcheck;
    std::vector<std::filesystem::path> dataFiles;
    std::string dir;
    bool allowMissing = false;
    std::set<int> missingAllowedIn;   // episodes whose definitions may be missing
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--data" && i + 1 < argc) dataFiles.emplace_back(argv[++i]);
        else if (a == "--dir" && i + 1 < argc) dir = argv[++i];
        else if (a == "--allow-missing") allowMissing = true;
        else if (a == "--allow-missing-in" && i + 1 < argc && episodeNumber(argv[i + 1]))
            missingAllowedIn.insert(*episodeNumber(argv[++i]));
        else return usage();
    }
    if (dataFiles.empty()) return usage();

    std::vector<Finding> problems;
    const LevelFactsFile facts = readLevelFacts(dataFiles, problems);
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
        std::sort(sources.begin(), sources.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    }

    // Episodes the data file does not cover (the bonus level) are named and passed over.
    std::erase_if(sources, [&](const DefinitionSource& s) {
        const auto name = board::parseRoutineName(s.name);
        if (!name || facts.find(name->group, name->level)) return false;
        std::cout << s.origin << ": skipped, no table row\n";
        return true;
    });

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
    return report.findings.empty() ? 0 : 1;
}
