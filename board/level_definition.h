#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/definition_error.h"

// A level definition in the text form that the editor's export writes:
//
//   switch phase {
//   case 0:growMode=0;gameSizeY=7;...;break;
//   case 1:length=3;...;gameGrid[0,0]=105;...
//   break;
//   case 2:return(1);
//   ...
//   }
//
// Parsed once; each phase then runs its assignments into the calling entity.

namespace board {

// The fields a phase may write.
enum class DefinitionField {
    growMode, gameSizeY, gameSizeX, collectibles, movesGoal,
    length, myDirection, myX, myY, gameGrid, bgGrid,
    xSpot, ySpot, info1, info2, info3, info4, info5, linkInfo,
};

const char* fieldName(DefinitionField f);
// How many indexes the field takes: 0, 1 (myX[i]) or 2 (gameGrid[r,c]).
int fieldIndexCount(DefinitionField f);
bool isHeaderField(DefinitionField f);

// Far above the largest board's export (about 40 kB): anything longer is refused unread.
inline constexpr std::size_t largestDefinitionText = 1024 * 1024;

struct Assignment {
    DefinitionField field = DefinitionField::growMode;
    int index0 = 0, index1 = 0;
    int value = 0;
    int line = 0;
};

// The entity a phase writes into.
class PhaseFields {
public:
    virtual ~PhaseFields() = default;
    virtual void assign(const Assignment& a) = 0;
};

class LevelDefinition {
public:
    struct Phase {
        int number = 0;
        int line = 0;   // of its "case"
        std::vector<Assignment> assignments;
        std::optional<int> result;   // a count phase's return
    };

    // The definition, or nothing and the reason (with its line) in *error.
    static std::optional<LevelDefinition> parse(std::string_view text, const std::string& file,
                                                DefinitionError* error);

    // Runs the phase into `owner` and answers its count; 0 for a phase without a count and
    // for one that the definition does not answer.
    int answer(int phase, PhaseFields& owner) const;

    const Phase* phase(int number) const;
    const std::vector<Phase>& phases() const { return phases_; }   // by number
    const std::string& file() const { return file_; }

private:
    std::string file_;
    std::vector<Phase> phases_;
};

}  // namespace board
