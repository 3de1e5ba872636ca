/*
 * Lets the play-test's result decide whether the held tool acts, and runs the devices last in
 * either case.
 */
#include "editor/editor_step.h"

#include "board/device_rules.h"
#include "editor/drag_tools.h"
#include "editor/play_test.h"

namespace editor {

void editorStep(board::Board& b, board::BoardGlobals& g, EditorState& s, const board::PointerSample& pointer) {
    if (playTestFrame(b, g, pointer)) createExtra(b, g, s, pointer.x, pointer.y);
    board::runDevices(b);
}

}  // namespace editor
