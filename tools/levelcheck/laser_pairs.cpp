#include "laser_pairs.h"

#include <string>

#include "content_codes.h"

namespace levelcheck {
namespace {

constexpr int kDr[] = {-1, 0, 1, 0};
constexpr int kDc[] = {0, 1, 0, -1};

std::string cellText(const Cell& c) {
    return "(column " + std::to_string(c.column) + ", row " + std::to_string(c.row) + ")";
}

}  // namespace

std::vector<LaserPair> findLaserPairs(const LevelContent& level, Findings& f) {
    std::vector<LaserPair> pairs;
    const auto& lasers = level.lasers;
    auto headAt = [&](int r, int c) -> long {
        for (std::size_t i = 0; i < lasers.size(); ++i)
            if (lasers[i].cell.row == r && lasers[i].cell.column == c) return static_cast<long>(i);
        return -1;
    };
    for (std::size_t i = 0; i < lasers.size(); ++i) {
        const auto& h = lasers[i];
        if (h.angle < 0 || h.angle > 3) continue;   // reported by the record rules
        if (h.angle != 1 && h.angle != 2) continue;   // each pair is walked from its down- or right-firing head
        const int d = static_cast<int>(h.angle);
        std::vector<Cell> between;
        int r = h.cell.row + kDr[d], c = h.cell.column + kDc[d];
        while (level.game.onBoard(r, c) && !code::isLaserHead(level.game.at(r, c))) {
            between.push_back({c, r});
            r += kDr[d];
            c += kDc[d];
        }
        const std::string what = "laser head " + std::to_string(h.id) + " at " + cellText(h.cell);
        if (!level.game.onBoard(r, c)) {
            f.add(what + " firing " + std::string(d == 1 ? "right" : "down"), "a head that fires back", "none before the edge");
            continue;
        }
        const long other = headAt(r, c);
        const int back = (d + 2) % 4;
        if (other < 0 || lasers[static_cast<std::size_t>(other)].angle != back) {
            f.add(what + " faces the head at " + cellText({c, r}), "a head firing " + std::string(back == 3 ? "left" : "up"),
                  other < 0 ? "a head cell without a record" : "angle " + std::to_string(lasers[static_cast<std::size_t>(other)].angle));
            continue;
        }
        pairs.push_back({i, static_cast<std::size_t>(other), d == 2, between});
    }
    // Up- and left-firing heads must each be the far end of a pair found above.
    for (std::size_t i = 0; i < lasers.size(); ++i) {
        const auto& h = lasers[i];
        if (h.angle != 0 && h.angle != 3) continue;
        bool paired = false;
        for (const auto& p : pairs) paired = paired || p.second == i;
        if (!paired)
            f.add("laser head " + std::to_string(h.id) + " at " + cellText(h.cell), "a facing head firing back", "none");
    }
    return pairs;
}

}  // namespace levelcheck
