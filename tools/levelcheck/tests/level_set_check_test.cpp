/*
 * Checks what checkLevelSet reports over a whole episode, given table rows, definitions and the
 * episodes whose definitions may be missing. oneEpisode supplies fifteen rows and
 * fifteenDefinitions the matching sources. The tests then leave out definitions, change the egg
 * total, or add a duplicate and a stray.
 */
#include <string>

#include <gtest/gtest.h>

#include "level_fixture.h"
#include "level_set_check.h"

namespace levelcheck::test {
namespace {

// One episode of fifteen copies of the valid fixture, 15 eggs in all.
LevelFactsFile oneEpisode() {
    LevelFactsFile facts;
    LevelSetFacts e;
    e.episode = 0;
    // One egg in each of the fifteen copies.
    e.totals["eggs"] = 15;
    facts.sets.push_back(e);
    for (int level = 0; level < 15; ++level) {
        LevelFacts row = validFacts();
        row.level = level;
        facts.levels.push_back(row);
    }
    return facts;
}

std::vector<DefinitionSource> fifteenDefinitions() {
    std::vector<DefinitionSource> sources;
    for (int level = 0; level < 15; ++level) {
        Fixture f = validFixture();
        // The level number goes only into the routine name, so the fifteen texts are alike and the
        // names alone match them to their rows.
        f.level = level;
        sources.push_back(f.source());
    }
    return sources;
}

TEST(LevelSetCheck, NoDefinitionsYetPassesWhenMissingOnesAreAllowed) {
    // The last argument lists the episodes allowed to have gaps. The egg total of 15 raises no
    // finding either, although no level was read.
    const auto report = checkLevelSet(oneEpisode(), {}, {0});
    EXPECT_TRUE(report.findings.empty()) << allText(report.findings);
    EXPECT_EQ(report.levelsChecked, 0);
    EXPECT_EQ(report.levelsMissing, 15);
}

TEST(LevelSetCheck, MissingDefinitionsFailOtherwise) {
    const auto report = checkLevelSet(oneEpisode(), {}, {});
    // Exactly one finding for each level, with none added for the egg total.
    ASSERT_EQ(report.findings.size(), 15u);
    EXPECT_EQ(report.findings[0].text(), "group 0 level 0: definition: expected present, found missing");
}

TEST(LevelSetCheck, CompleteEpisodePasses) {
    const auto report = checkLevelSet(oneEpisode(), fifteenDefinitions(), {});
    EXPECT_TRUE(report.findings.empty()) << allText(report.findings);
    EXPECT_EQ(report.levelsChecked, 15);
}

TEST(LevelSetCheck, EpisodeEggTotalIsChecked) {
    LevelFactsFile facts = oneEpisode();
    facts.sets[0].totals["eggs"] = 16;
    const auto report = checkLevelSet(facts, fifteenDefinitions(), {});
    // The definitions are valid in themselves, so the raised total is the only thing left to
    // report.
    ASSERT_EQ(report.findings.size(), 1u) << allText(report.findings);
    EXPECT_EQ(report.findings[0].text(), "episode 0: eggs over the levels (collectibles): expected 16, found 15");
}

TEST(LevelSetCheck, ALevelWithoutATableRowAndADuplicateAreReported) {
    auto sources = fifteenDefinitions();
    // A second source named group0level3. The standard lets push_back take an element of the same
    // vector, even when the vector has to grow.
    sources.push_back(sources[3]);
    Fixture stray = validFixture();
    // The rows are all of group 0, so nothing in the tables matches this one.
    stray.group = 7;
    sources.push_back(stray.source());
    const std::string text = allText(checkLevelSet(oneEpisode(), sources, {}).findings);
    EXPECT_NE(text.find("group 0 level 3: definition: expected one, found two"), std::string::npos) << text;
    EXPECT_NE(text.find("group 7 level 0: table row: expected a row in the data file"), std::string::npos) << text;
}

}  // namespace
}  // namespace levelcheck::test
