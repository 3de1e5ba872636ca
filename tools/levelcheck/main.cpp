// quillop-levelcheck: checks level definitions against the content rules and the episode
// tables (tools/leveldata/episodes0-3.json).
//
//   quillop-levelcheck --data FILE [--dir DIR] [--allow-missing]
//
// Without --dir it checks the definitions embedded in the game; with it, the files
// group<G>level<L>.txt in DIR. Exit status 0 when nothing is broken.
#include <algorithm>
#include <filesystem>
#include <iostream>

#include "board/level_name.h"
#include "definition_reading.h"
#include "level_facts.h"
#include "level_set_check.h"
#include "tools/common/text_file.h"

namespace {

int usage() {
    std::cerr << "usage: quillop-levelcheck --data FILE [--dir DIR] [--allow-missing]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace levelcheck;
    std::string dataPath, dir;
    bool allowMissing = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--data" && i + 1 < argc) dataPath = argv[++i];
        else if (a == "--dir" && i + 1 < argc) dir = argv[++i];
        else if (a == "--allow-missing") allowMissing = true;
        else return usage();
    }
    if (dataPath.empty()) return usage();

    const auto json = tools::readTextFile(dataPath);
    if (!json) {
        std::cerr << "data file " << dataPath << ": cannot be read\n";
        return 2;
    }
    std::vector<Finding> problems;
    const LevelFactsFile facts = parseLevelFacts(*json, problems);
    checkLevelFacts(facts, problems);
    if (!problems.empty()) {
        for (const auto& p : problems) std::cout << p.text() << "\n";
        std::cout << "the data file " << dataPath << " is inconsistent: " << problems.size() << " problems\n";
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

    const LevelSetReport report = checkLevelSet(facts, sources, allowMissing);
    for (const auto& f : report.findings) std::cout << f.text() << "\n";
    const auto& d = report.departures;
    std::cout << report.levelsChecked << " levels checked, " << report.levelsMissing << " missing"
              << (allowMissing ? " (allowed)" : "") << ", " << report.findings.size() << " findings\n"
              << "departures: " << d.plainWalls << " plain and " << d.mismatchedRoundWalls << " mismatched walls of "
              << d.innerWalls << " inner walls; " << d.undecoratedDeviceCells << " device and " << d.undecoratedFloorCells
              << " floor cells without their decoration; " << d.decorationsUnderInnerWalls << " inner and "
              << d.decorationsUnderRingWalls << " ring walls decorated\n";
    return report.findings.empty() ? 0 : 1;
}
