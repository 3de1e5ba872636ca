#pragma once
#include "board/entities/board_owner.h"
#include "editor/editor_state.h"
#include "editor/entities/editor_prompts.h"

namespace editor::entities {

// `Creator`, the level editor's controller: while it exists it owns the board (the global
// `creator` is 1), and the devices' own presses are its linking, pairing, turning and pick-up
// tools. Its step runs the play-test, the drag tools and the devices; its pointer handlers arm
// the tools, edit cells and drop the hand's item; its keys are the commands, the files and the
// play-test's arrows, and Backspace leaves for the main menu. It keeps the editor's 1408 x 792
// view and font while it lives.
class Creator final : public board::entities::BoardOwner {
public:
    const char* typeName() const override { return "Creator"; }
    // Stands still while a prompt or a waiting message is open.
    bool editing() const override;

    void onCreate() override;
    void onDestroy() override;
    void onStep() override;
    void onGlobalPointerPressed(const rt::PointerEvent& e) override;
    void onGlobalPointerReleased(const rt::PointerEvent& e) override;
    void onKeyPressed(rt::Key key) override;
    void onAsync(const rt::AsyncEvent& e) override;
    void onDraw() override;

    EditorState& state() { return state_; }
    const EditorState& state() const { return state_; }
    // The editor's questions; their answers arrive as asynchronous events.
    EditorPrompts& prompts() { return prompts_; }

    // What a new board and every load start from (resetBoardState), with every device entity
    // and effect gone and board style 0 applied.
    void resetBoard();
    // Every level piece goes, the game's view comes back and the main menu opens.
    void leave();
    // The snake entries of the palette take the editor's current snake sprites.
    void refreshPalette();

private:
    EditorState state_;
    EditorPrompts prompts_;
};

// The view the editor fits the display to, and its font.
inline constexpr double viewWidth = 1408;
inline constexpr double viewHeight = 792;
inline constexpr int fontSlot = 5;

}  // namespace editor::entities
