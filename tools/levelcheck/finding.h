/*
 * Carries the mismatches a check finds, each as a place, a fact and two texts, so that a checker
 * can go on after the first one and report them together. One collector serves one place, whose
 * name it copies into each finding it adds.
 */
#pragma once
#include <string>
#include <vector>

namespace levelcheck {

// One broken fact: "<where>: <fact>: expected <expected>, found <found>".
struct Finding {
    std::string where;      // "group 0 level 3", "episode 1", "all levels", "data file"
    std::string fact;
    std::string expected;
    std::string found;

    std::string text() const { return where + ": " + fact + ": expected " + expected + ", found " + found; }
};

// Collects the findings of one place.
class Findings {
public:
    explicit Findings(std::string where) : where_(std::move(where)) {}
    void add(std::string fact, std::string expected, std::string found) {
        list_.push_back({where_, std::move(fact), std::move(expected), std::move(found)});
    }
    // Both values are turned into text only when they differ, so each type needs == against the
    // other and a fitting str.
    template <class A, class B>
    void expectEqual(const std::string& fact, const A& expected, const B& found) {
        if (!(expected == found)) add(fact, str(expected), str(found));
    }
    const std::vector<Finding>& list() const { return list_; }
    bool empty() const { return list_.empty(); }
    const std::string& where() const { return where_; }

    static std::string str(const std::string& s) { return s; }
    static std::string str(const char* s) { return s; }
    static std::string str(bool b) { return b ? "yes" : "no"; }
    // Numbers land here; a bool takes the overload above and reads "yes" or "no" instead of 1 or
    // 0.
    template <class N>
    static std::string str(const N& n) { return std::to_string(n); }

private:
    std::string where_;
    std::vector<Finding> list_;
};

inline std::string levelPlace(int group, int level) {
    return "group " + std::to_string(group) + " level " + std::to_string(level);
}

}  // namespace levelcheck
