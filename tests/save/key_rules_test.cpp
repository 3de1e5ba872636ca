/*
 * Checks how values from a save are forced into what their key may hold. It goes from the inside
 * out: the rule of one key applied to one value, then the repair of a whole map with a line of
 * text for each change, then SaveMap, whose reads and additions must respect the same ranges. A
 * key without a rule keeps its value as stored, and only a read as a whole number bounds it.
 */
#include "save/key_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "save/save_map.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int kIntMax = std::numeric_limits<int>::max();

TEST(KeyRules, AStoredValueIsMadeToFitItsKey) {
    // "used" is the value expected back and "repaired" says whether it differs from what was
    // stored.
    struct Case {
        const char* key;
        rt::Value stored;
        double used;
        bool repaired;
    };
    // Numbers out of range go to the nearest end, so 3e9 eggs become 2147483647 and -5 become 0. A
    // fraction is cut where whole numbers are required, so 2.5 becomes 2. NaN and text have no
    // nearest end and take the key's own fallback, which is 0 for eggs but 1 for launched.
    const Case cases[] = {
        {"eggs", 120, 120, false},
        {"eggs", 3e9, kIntMax, true},   // above what the shown count can hold
        {"eggs", -5, 0, true},
        {"eggs", 2.5, 2, true},
        {"eggs", kNaN, 0, true},
        {"eggs", "many", 0, true},
        {"launched", 1e300, kIntMax, true},
        {"launched", kNaN, 1, true},
        {"launched", -kInf, 1, true},
        {"launched", 0, 1, true},
        {"stars", 541, 540, true},
        {"starsGroup3Level4", -1, -1, false},
        {"starsGroup3Level4", 7, 3, true},
        {"starsGroup3Level4", -9, -1, true},
        {"collectGroup0Level0", 4, 3, true},
        {"timeGroup0Level0", 12.25, 12.25, false},   // seconds keep their fraction
        {"timeGroup0Level0", -1, -1, false},
        {"episode7", 5, 1, true},
        {"achComp65", -1, 0, true},
        {"dailyTime", 20000.75, 20000.75, false},
        {"dailyTime", kInf, 2932896, true},
        // a skin number names a skin: one that is none reads as the first, not the nearest
        {"snakeSkin", 5, 5, false},
        {"snakeSkin", 6, 0, true},
        {"snakeSkin", 2.5, 0, true},
        {"snakeSkin", -1, 0, true},
    };
    for (const Case& c : cases) {
        // Null means the key has no rule, so it must be tested before the rule is dereferenced.
        const save::KeyRule* rule = save::keyRule(c.key);
        ASSERT_NE(rule, nullptr) << c.key;
        const save::Checked got = save::checkValue(*rule, c.stored);
        EXPECT_EQ(got.value, c.used) << c.key << " " << c.stored.text();
        EXPECT_EQ(got.repaired, c.repaired) << c.key << " " << c.stored.text();
    }
}

// Numbered keys have a rule only within their range: achComp65 has one and achComp66 has none.
TEST(KeyRules, KeysWithoutARule) {
    // a text, keys whose absence means something, and the bonus level's, which no launch creates
    for (const char* key : {"language", "collectGroup0Level0Egg0", "starsGroup100Level0", "starsGroup0Level15",
                            "achComp66", "skin6", "nonsense"})
        EXPECT_EQ(save::keyRule(key), nullptr) << key;
}

TEST(KeyRules, RepairsAreMadeInPlaceAndNamed) {
    // Four values need repair. The other four are kept for different reasons: music and stars fit,
    // while language and nonsense have no rule.
    save::Values values{{"eggs", 3e9},          {"launched", kNaN}, {"snakeSkin", 9},     {"music", 0},
                        {"language", "xx"},     {"nonsense", kNaN}, {"stRetry", "lots"}, {"stars", 12}};
    const std::vector<std::string> lines = save::repairValues(values);
    // Each line names the key, the old value, the reason and the replacement, so these texts are
    // part of what is tested. The skin's 9 turns into 0 although 5 is nearer.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "eggs 3000000000 is outside 0 to 2147483647; using 2147483647",
                         "launched NaN is no number; using 1",
                         "snakeSkin 9 is outside 0 to 5; using 0",
                         "stRetry \"lots\" is no number; using 0",
                     }));
    EXPECT_EQ(values.at("eggs"), rt::Value(kIntMax));
    EXPECT_EQ(values.at("launched"), rt::Value(1));
    EXPECT_EQ(values.at("snakeSkin"), rt::Value(0));
    EXPECT_EQ(values.at("stRetry"), rt::Value(0));
    // what has no rule, or fits, is kept as it is
    EXPECT_EQ(values.at("music"), rt::Value(0));
    EXPECT_EQ(values.at("stars"), rt::Value(12));
    EXPECT_EQ(values.at("language"), rt::Value("xx"));
    // NaN is unequal even to itself, so an equality check could not show that it was kept.
    EXPECT_TRUE(std::isnan(values.at("nonsense").number()));
}

TEST(SaveMap, WholeNumbersNeverLeaveWhatTheKeyHolds) {
    // Only the result of integer is checked here, so these cases hold whether a value is bounded
    // when set or when read.
    save::SaveMap s;
    s.set("eggs", 3e9);
    EXPECT_EQ(s.integer("eggs"), kIntMax);
    s.set("launched", kNaN);
    EXPECT_EQ(s.integer("launched"), 1);
    s.set("collectGroup0Level0Egg0", 1e300);   // no rule: the nearest int
    EXPECT_EQ(s.integer("collectGroup0Level0Egg0"), kIntMax);
    s.set("collectGroup0Level0Egg1", kNaN);
    EXPECT_EQ(s.integer("collectGroup0Level0Egg1"), 0);
    EXPECT_EQ(s.integer("starsGroup2Level2"), -1);   // missing: the first-launch value
}

TEST(SaveMap, AddingKeepsTheKeyInItsRange) {
    save::SaveMap s;
    // Subtracting a double keeps the arithmetic out of int; 10 below the limit leaves too little
    // room for the 200 added next.
    s.set("eggs", kIntMax - 10.0);
    s.add("eggs", 200);
    EXPECT_EQ(s.map().at("eggs"), rt::Value(kIntMax));
    s.add("eggs", -100);
    // The surplus of 190 is gone, not remembered: taking 100 away counts from the limit itself.
    EXPECT_EQ(s.map().at("eggs"), rt::Value(kIntMax - 100.0));
    s.add("stMoves", 12);   // missing: counts on from its first-launch value
    EXPECT_EQ(s.map().at("stMoves"), rt::Value(12));
    s.add("nonsense", 1e300);
    s.add("nonsense", 1e300);   // no rule: as it comes
    EXPECT_EQ(s.map().at("nonsense"), rt::Value(2e300));
}

}  // namespace
