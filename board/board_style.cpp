/*
 * Builds sprite names by joining fixed text and a number.
 */
#include "board/board_style.h"

namespace board {

StyleSprites styleSprites(int t) {
    const std::string n = std::to_string(t);
    // Style 3 gives "spr_wall3" and, being odd, "spr_floor1".
    return {"spr_wall" + n, "spr_corner" + n, "spr_levelBg" + n, "spr_topBar" + n,
            t % 2 == 0 ? "spr_floor0" : "spr_floor1"};
}

SkinSprites skinSprites(int s) {
    const std::string p = "spr_skin" + std::to_string(s);
    // Skin 2 gives "spr_skin2Head"; the order must match SkinSprites.
    return {p + "Head", p + "Body1", p + "Body2", p + "Curved1", p + "Curved2", p + "Tail1", p + "Tail2"};
}

}  // namespace board
