#pragma once

namespace editor::entities {

class Creator;

// The editor's draw pass, once a frame: the board (each cell's decoration, then its piece),
// the hand's item at the pointer, the marker of a pending link, the info panel and the help
// texts. It also keeps the hand's drop target and counts the snake's bends for the panel.
void drawEditor(Creator& creator);

}  // namespace editor::entities
