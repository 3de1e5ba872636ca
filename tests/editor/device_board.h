#pragma once
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "board/device_editing.h"
#include "board/level_data.h"
#include "board/level_definition.h"
#include "board/level_loader.h"
#include "editor/level_export.h"
#include "editor_fixture.h"

// A board with every kind of device, its links and pairs made by the devices' own presses,
// and the export of a board with its ids renumbered by order, so that two boards that
// differ only in their devices' identities give the same text.

namespace editor::test {

// A file's lines without their line ends.
inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// The definition's text with every id renumbered in record order.
inline std::string renumbered(board::LevelData d) {
    std::map<int, int> ids;
    auto own = [&ids](int& id) { id = ids.emplace(id, static_cast<int>(ids.size()) + 1).first->second; };
    auto ref = [&ids](int& id) {
        if (id == board::noId) return;
        const auto it = ids.find(id);
        id = it == ids.end() ? -99 : it->second;
    };
    for (auto& r : d.switches) own(r.id);
    for (auto& r : d.exits) own(r.id);
    for (auto& r : d.regularDoors) own(r.id);
    for (auto& r : d.laserHeads) own(r.id);
    for (auto& r : d.holes) own(r.id);
    for (auto& r : d.switches)
        for (int& id : r.linkInfo) ref(id);
    for (auto& r : d.exits) ref(r.switchId);
    for (auto& r : d.regularDoors) ref(r.switchId);
    for (auto& r : d.laserHeads) {
        ref(r.switchId);
        ref(r.partnerId);
    }
    for (auto& r : d.holes) ref(r.partnerId);
    return board::writeLevelDefinition(d);
}

class DeviceBoard : public EditorBoard {
protected:
    static constexpr board::EditKeys plain{};
    static constexpr board::EditKeys shifted{false, true, false};

    void press(board::DeviceKind kind, int index, int button = 1, board::EditKeys keys = plain) {
        board::devicePress(b, g, {kind, index}, button, keys);
    }
    // A link from the switch to the device, drawn by a press on each.
    void link(int sw, board::DeviceKind kind, int index) {
        press(board::DeviceKind::Switch, sw);
        press(kind, index);
    }
    // Two laser heads paired by their Shift presses, the first one waiting.
    void pairLaserHeads(int first, int second) {
        press(board::DeviceKind::LaserHead, first, 1, shifted);
        press(board::DeviceKind::LaserHead, second, 1, shifted);
    }
    // Two holes paired by their presses.
    void pairHoles(int first, int second) {
        press(board::DeviceKind::Hole, first);
        press(board::DeviceKind::Hole, second);
    }
    // Two holes dropped on the cells and paired.
    void dropHolePair(int c1, int r1, int c2, int r2) {
        const int first = static_cast<int>(b.holes.size());
        drop(board::cellHole, c1, r1);
        drop(board::cellHole, c2, r2);
        pairHoles(first, first + 1);
    }

    // A one-shot switch driving two closed doors; a held switch driving a laser pair; an exit
    // switch and the exit; two hole pairs; a moving door, a one-way arrow, a snake, an egg, and
    // a one-shot switch that drives nothing.
    void buildDevices() {
        using namespace board;
        drop(itemSwitch, 3, 3);
        drop(cellRegularDoorClosed, 6, 3);
        drop(cellRegularDoorClosed, 7, 3);
        link(0, DeviceKind::RegularDoor, 0);
        link(0, DeviceKind::RegularDoor, 1);

        drop(itemSwitchHold, 3, 6);
        drop(cellLaserHeadUp, 6, 6);
        drop(cellLaserHeadUp, 10, 6);
        press(DeviceKind::LaserHead, 0);   // fires right
        for (int k = 0; k < 3; ++k) press(DeviceKind::LaserHead, 1);   // fires left
        pairLaserHeads(0, 1);
        link(1, DeviceKind::LaserHead, 1);

        drop(itemSwitchExit, 3, 9);
        drop(cellExitClosed, 6, 9);
        for (int c : {12, 14}) drop(cellHole, c, 2);
        for (int c : {12, 14}) drop(cellHole, c, 4);
        pairHoles(0, 1);
        pairHoles(2, 3);
        drop(cellDoorMoveOpen, 20, 5);
        drop(ownArrow(dirRight), 20, 7);
        drop(cellHead, 20, 12);
        drop(74, 19, 12);
        drop(cellEgg, 24, 12);
        drop(itemSwitch, 25, 10);
    }

    std::string renumberedExport() const { return renumbered(exportedLevel(b, s)); }
};

// A level built in the editor: R slides over a one-shot switch that opens the door ahead of
// the last move, U takes the egg and presses the exit switch, L passes the door into the exit.
class ExportedLevel : public DeviceBoard {
protected:
    void SetUp() override {
        using namespace board;
        DeviceBoard::SetUp();
        ASSERT_TRUE(resizeBoard(b, s, 12, 7));
        buildEmptyBoard(b);
        drop(cellHead, 2, 5);
        drop(74, 1, 5);
        drop(itemSwitch, 6, 5);
        drop(cellRegularDoorClosed, 8, 1);
        link(0, DeviceKind::RegularDoor, 0);
        drop(cellEgg, 10, 4);
        drop(itemSwitchExit, 10, 3);
        drop(cellExitClosed, 5, 1);
        // off the way: a laser pair on a held switch and a hole pair
        drop(cellLaserHeadUp, 1, 3);
        drop(cellLaserHeadUp, 4, 3);
        press(DeviceKind::LaserHead, 0);
        for (int k = 0; k < 3; ++k) press(DeviceKind::LaserHead, 1);
        pairLaserHeads(1, 0);
        drop(itemSwitchHold, 2, 2);
        link(2, DeviceKind::LaserHead, 0);
        dropHolePair(6, 2, 8, 3);
        s.moveSet = 3;
    }

    // The export as the game builds it from levels/ or --level-file.
    board::Board played() const {
        using namespace board;
        DefinitionError error;
        const auto def = LevelDefinition::parse(exportText(b, s), "exported.txt", &error);
        Board out;
        EXPECT_TRUE(def) << error.message();
        if (def) {
            EXPECT_TRUE(loadLevel(out, *def, LoadContext{}, &error)) << error.message();
        }
        return out;
    }
};

}  // namespace editor::test
