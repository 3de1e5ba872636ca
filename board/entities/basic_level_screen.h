#pragma once
#include "board/entities/level_screen.h"

namespace board::entities {

// The level screen the board falls back on while the game has no level screen of its own:
// the style's background around the board with the board's rounded corners cut in, the top
// bar's swatch, the restart after a death and the eggs of a finished level flying off.
class BasicLevelScreen : public LevelScreen {
public:
    void onDestroy() override;
    void onDraw() override;

protected:
    void onLevelOver() override;

private:
    rt::SurfaceId surf_ = rt::kNoSurface;
    bool levelOver_ = false;
};

}  // namespace board::entities
