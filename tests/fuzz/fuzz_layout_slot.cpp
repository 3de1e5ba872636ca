// Feeds arbitrary bytes to the layout slot reader, as a damaged or hand-edited slot file
// would reach it: it must refuse or accept, never crash, hang or read out of bounds. A file
// it accepts loads into the editor's board, and that board saves to a file that reads and
// loads back to the same file again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "board/board.h"
#include "board/board_globals.h"
#include "editor/editor_board.h"
#include "editor/layout_slot.h"

namespace {

// The text a fresh editor saves after loading `text`, or nothing when it is refused.
bool loadAndSave(std::string_view text, std::string& saved) {
    const auto slot = editor::readLayoutSlot(text, nullptr);
    if (!slot) return false;
    board::Board b;
    board::BoardGlobals g;
    editor::EditorState s;
    editor::newEditorBoard(b, g, s);
    editor::resetBoardState(b, g, s);
    editor::applyLayoutSlot(b, g, s, *slot);
    saved = editor::writeLayoutSlot(b, s);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string once;
    if (!loadAndSave(text, once)) return 0;
    std::string again;
    if (!loadAndSave(once, again) || again != once) std::abort();
    return 0;
}
