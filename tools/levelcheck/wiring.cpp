/*
 * Works out what each switch other than an exit switch drives, and which laser pairs are left
 * without a switch. Laser heads are first joined into pairs and indexed by head id, so that a
 * switch's link ids can be looked up as doors and as lasers. The result points into the level's
 * switch records, so the level must outlive it.
 */
#include "wiring.h"

#include <algorithm>
#include <map>

#include "board/devices.h"
#include "finding.h"
#include "laser_pairs.h"

namespace levelcheck {

Wiring wiringOf(const board::LevelData& l) {
    // Collects the pairing's findings only to drop them.
    Findings quiet("wiring");
    const auto pairs = findLaserPairs(l, quiet);
    std::map<int, std::size_t> pairOfHead;   // laser id -> pair index
    std::vector<PairSeen> pairSeen;
    for (std::size_t p = 0; p < pairs.size(); ++p) {
        const auto& first = l.laserHeads[pairs[p].first];
        const auto& second = l.laserHeads[pairs[p].second];
        pairOfHead[first.id] = p;
        pairOfHead[second.id] = p;
        pairSeen.push_back({pairs[p].vertical, -1, static_cast<int>(pairs[p].beam.size()),
                            first.partnerId == second.id || second.partnerId == first.id, false});
    }
    std::vector<bool> pairDriven(pairs.size(), false);
    Wiring w;
    for (const auto& s : l.switches) {
        if (s.switchType == board::switchExit) continue;
        SwitchSeen seen{&s, 0, {}, false};
        for (int d : s.linkInfo) {
            if (std::any_of(l.regularDoors.begin(), l.regularDoors.end(), [&](const board::RegularDoorRecord& r) { return r.id == d; }))
                ++seen.doors;
            const auto p = pairOfHead.find(d);
            if (p == pairOfHead.end()) continue;
            pairDriven[p->second] = true;
            // Always finds a head, because the ids in pairOfHead come from this same list.
            const auto head = std::find_if(l.laserHeads.begin(), l.laserHeads.end(),
                                           [&](const board::LaserHeadRecord& r) { return r.id == d; });
            // A copy, so switches that list different heads of one pair each keep their own angle.
            PairSeen ps = pairSeen[p->second];
            ps.listedAngle = head->angle;
            seen.pairs.push_back(ps);
        }
        w.switches.push_back(std::move(seen));
    }
    for (std::size_t p = 0; p < pairs.size(); ++p)
        if (!pairDriven[p]) w.alwaysOn.push_back(pairSeen[p]);
    return w;
}

}  // namespace levelcheck
