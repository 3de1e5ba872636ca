// quillop-levelbuild: turns hand-drawn level layouts into level definitions.
//
//   quillop-levelbuild --out DIR LAYOUT...          writes DIR/group<G>level<L>.txt
//   quillop-levelbuild --check --out DIR LAYOUT...  fails if a written file would differ
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>

#include "board/level_name.h"
#include "layout_build.h"
#include "layout_source.h"
#include "tools/common/text_file.h"

// Handles each layout on its own, so one bad file does not stop the rest. Returns 2 for wrong
// usage, 1 if a layout failed or a checked file differed, and 0 otherwise.
int main(int argc, char** argv) {
    bool check = false;
    std::string out;
    std::vector<std::string> layouts;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An "--out" without a following word matches neither option branch and, since it starts
        // with a dash, ends in the usage message.
        if (a == "--check") check = true;
        else if (a == "--out" && i + 1 < argc) out = argv[++i];
        else if (!a.empty() && a[0] != '-') layouts.push_back(a);
        else {
            std::cerr << "usage: quillop-levelbuild [--check] --out DIR LAYOUT...\n";
            return 2;
        }
    }
    if (out.empty()) {
        std::cerr << "usage: quillop-levelbuild [--check] --out DIR LAYOUT...\n";
        return 2;
    }
    int failures = 0;
    // Names already produced in this run. Two layouts of the same group and level would write the
    // same file, so the second counts as a failure.
    std::set<std::string> written;
    for (const auto& path : layouts) {
        const auto text = tools::readTextFile(path);
        if (!text) {
            std::cerr << path << ": cannot be read\n";
            ++failures;
            continue;
        }
        // Shared by both stages: whichever fails fills it, and building is skipped when parsing
        // has failed.
        leveldesign::LayoutError error;
        const auto source = leveldesign::parseLayoutSource(*text, error);
        const auto data = source ? leveldesign::buildLevel(*source, error) : std::nullopt;
        if (!data) {
            std::cerr << path << ":" << error.line << ": " << error.reason << "\n";
            ++failures;
            continue;
        }
        const std::string name = board::routineName(source->group, source->level);
        if (!written.insert(name).second) {
            std::cerr << path << ": a second layout of " << name << "\n";
            ++failures;
            continue;
        }
        const std::string definition = board::writeLevelDefinition(*data);
        const auto target = std::filesystem::path(out) / (name + ".txt");
        // Check mode compares contents and never writes.
        if (check) {
            const auto present = tools::readTextFile(target);
            if (!present) {
                std::cerr << target.string() << ": missing; " << path << " gives it\n";
                ++failures;
            } else if (*present != definition) {
                std::cerr << target.string() << ": differs from what " << path << " gives\n";
                ++failures;
            }
            continue;
        }
        // Binary mode keeps line endings as generated.
        std::ofstream file(target, std::ios::binary | std::ios::trunc);
        file << definition;
        // Closing first flushes the buffer, so a late write error shows up in the test below.
        file.close();
        if (!file) {
            std::cerr << target.string() << ": cannot be written\n";
            ++failures;
        }
    }
    std::cout << layouts.size() << " layouts, " << failures << " failures\n";
    return failures ? 1 : 0;
}
