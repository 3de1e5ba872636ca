#pragma once
#include <string>

// The sprite names of the six board styles and the six snake skins.

namespace board {

inline constexpr int styleCount = 6;

// The board style of an episode (the bonus level, episode 100, has style 4).
constexpr int boardStyleOf(int group) { return ((group % styleCount) + styleCount) % styleCount; }

struct StyleSprites {
    std::string wall, corner, background, topBar, floor;
};
// Style t, 0 to 5: "spr_wall<t>", "spr_corner<t>", "spr_levelBg<t>", "spr_topBar<t>", and the
// floor of its parity ("spr_floor0" for even styles, "spr_floor1" for odd).
StyleSprites styleSprites(int t);

struct SkinSprites {
    std::string head, body1, body2, curved1, curved2, tail1, tail2;
};
// Skin s, 0 to 5: "spr_skin<s>Head", "spr_skin<s>Body1" ...
SkinSprites skinSprites(int s);

}  // namespace board
