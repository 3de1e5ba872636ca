/*
 * Sends level traces through the interpreter and checks what comes back. asText writes a fixture's
 * trace as definition text, traceDefinition reads it, and sameTrace compares the result with the
 * trace it began from. In the first test the result also goes through decodeTrace, the content
 * rules and the table row. The others leave phases unanswered, spoil one value, break the syntax
 * or vary the routine name.
 */
#include <string>

#include <gtest/gtest.h>

#include "content_rules.h"
#include "definition_adapter.h"
#include "level_fixture.h"
#include "table_row_rules.h"
#include "trace_decoder.h"

namespace levelcheck::test {
namespace {

// The trace written out in the export text form, one phase to a line.
std::string asText(const LevelTrace& t) {
    std::string s = "switch phase {\n";
    for (const auto& p : t.phases) {
        s += "case " + std::to_string(p.phase) + ":";
        for (const auto& a : p.assignments) {
            s += a.field;
            if (!a.index.empty()) {
                s += "[" + std::to_string(a.index[0]);
                // No index is written for a plain field, one for a list as in myX[0], two for a
                // grid as in gameGrid[6,11].
                if (a.index.size() > 1) s += "," + std::to_string(a.index[1]);
                s += "]";
            }
            s += "=" + std::to_string(a.value) + ";";
        }
        s += p.returned ? "return(" + std::to_string(*p.returned) + ");\n" : "break;\n";
    }
    return s + "}";
}

bool sameTrace(const LevelTrace& a, const LevelTrace& b) {
    // The sizes must agree first, because the loop uses a's positions to index b. loaderRefusal
    // takes no part in the comparison, so callers check it themselves.
    if (a.phases.size() != b.phases.size()) return false;
    for (std::size_t i = 0; i < a.phases.size(); ++i) {
        const auto &p = a.phases[i], &q = b.phases[i];
        if (p.phase != q.phase || p.assignments != q.assignments || p.returned != q.returned) return false;
    }
    return true;
}

TEST(DefinitionAdapter, TheInterpreterGivesBackEveryPhase) {
    const LevelTrace want = validFixture().trace();
    std::string error;
    const auto got = traceDefinition({"group0level0", "fixture.txt", asText(want)}, error);
    ASSERT_TRUE(got.has_value()) << error;
    EXPECT_TRUE(sameTrace(want, *got));
    // A streamed message is evaluated only when its check fails, so the optional is read only when
    // it holds a reason. The same protects front() on the findings below.
    EXPECT_FALSE(got->loaderRefusal.has_value()) << *got->loaderRefusal;

    Findings f("group 0 level 0");
    const auto content = decodeTrace(*got, f);
    ASSERT_TRUE(content.has_value());
    DepartureTally tally;
    checkContentRules(*content, validFacts(), f, tally);
    checkTableRow(*content, validFacts(), f);
    EXPECT_TRUE(f.empty()) << f.list().front().text();
}

TEST(DefinitionAdapter, UnansweredPhasesAreLeftOut) {
    Fixture fx = validFixture();
    fx.answerHoleCount = false;
    std::string error;
    const auto got = traceDefinition({"group0level0", "fixture.txt", asText(fx.trace())}, error);
    ASSERT_TRUE(got.has_value()) << error;
    // The hole count and the two hole records are phases 17 to 19 of the fixture, so the trace
    // ends at 16.
    EXPECT_EQ(got->phases.back().phase, 16);
}

TEST(DefinitionAdapter, WhatTheLoaderCannotReadIsKept) {
    LevelTrace t = validFixture().trace();
    t.phases[1].assignments.back().value = 999;   // no cell code
    std::string error;
    const auto got = traceDefinition({"group0level0", "fixture.txt", asText(t)}, error);
    ASSERT_TRUE(got.has_value()) << error;
    ASSERT_TRUE(got->loaderRefusal.has_value());
    EXPECT_NE(got->loaderRefusal->find("999"), std::string::npos) << *got->loaderRefusal;
}

TEST(DefinitionAdapter, AMalformedDefinitionGivesTheInterpretersReason) {
    std::string error;
    // The case ends with neither break nor return.
    EXPECT_FALSE(traceDefinition({"group0level0", "bad.txt", "switch phase {\ncase 0:growMode=0;\n}"}, error).has_value());
    EXPECT_NE(error.find("bad.txt:"), std::string::npos) << error;
}

TEST(DefinitionAdapter, RoutineNames) {
    int g = -1, l = -1;
    EXPECT_TRUE(parseDefinitionName("group3level14", g, l));
    EXPECT_EQ(g, 3);
    EXPECT_EQ(l, 14);
    // Refused in turn: a leading zero, a missing level number, a trailing character and another
    // prefix.
    EXPECT_FALSE(parseDefinitionName("group03level1", g, l));
    EXPECT_FALSE(parseDefinitionName("group3level", g, l));
    EXPECT_FALSE(parseDefinitionName("group3level1x", g, l));
    EXPECT_FALSE(parseDefinitionName("levelInfo0", g, l));
}

}  // namespace
}  // namespace levelcheck::test
