// quillop-levelcheck: checks level definitions against the content rules and the episode
// tables (tools/leveldata/episodes0-3.json).
//
//   quillop-levelcheck --data FILE [--dir DIR] [--allow-missing]
//
// Without --dir it checks the definitions embedded in the game; with it, the files
// group<G>level<L>.txt in DIR. Exit status 0 when nothing is broken.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "definition_adapter.h"
#include "level_facts.h"
#include "level_set_check.h"

namespace {

bool readFile(const std::filesystem::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return static_cast<bool>(in) || in.eof();
}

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

    std::string json;
    if (!readFile(dataPath, json)) {
        std::cerr << "data file " << dataPath << ": cannot be read\n";
        return 2;
    }
    std::vector<Finding> problems;
    const LevelFactsFile facts = parseLevelFacts(json, problems);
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
            int g, l;
            const std::string name = entry.path().stem().string();
            if (!parseDefinitionName(name, g, l)) continue;
            DefinitionSource s{name, entry.path().string(), {}};
            if (!readFile(entry.path(), s.text)) {
                std::cout << s.origin << ": cannot be read\n";
                return 1;
            }
            sources.push_back(std::move(s));
        }
        if (ec) {
            std::cerr << "directory " << dir << ": " << ec.message() << "\n";
            return 2;
        }
        std::sort(sources.begin(), sources.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    }

    std::vector<LevelTrace> traces;
    std::vector<Finding> unreadable;
    for (const auto& s : sources) {
        int g, l;
        if (!parseDefinitionName(s.name, g, l)) continue;
        if (!facts.find(g, l)) {   // episodes the data file does not cover (the bonus level)
            std::cout << s.origin << ": skipped, no table row\n";
            continue;
        }
        std::string error;
        if (auto trace = traceDefinition(s, error)) {
            trace->group = g;
            trace->level = l;
            trace->source = s.origin;
            traces.push_back(std::move(*trace));
        } else {
            unreadable.push_back({levelPlace(g, l), "definition " + s.origin, "readable by the interpreter", error});
        }
    }

    LevelSetReport report = checkLevelSet(facts, traces, allowMissing);
    report.findings.insert(report.findings.begin(), unreadable.begin(), unreadable.end());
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
