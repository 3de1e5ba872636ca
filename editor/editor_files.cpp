/*
 * Names the editor's files and finds, counts or removes them by probing which names exist.
 */
#include "editor/editor_files.h"

#include "platform/text_files.h"

namespace editor {

std::string slotFileName(long long slot) { return "levelCreator" + std::to_string(slot) + ".txt"; }

std::string exportFileName(int number) { return "levelInfo" + std::to_string(number) + ".txt"; }

bool slotSaved(const platform::TextFiles& files, int slot) { return files.exists(slotFileName(slot)); }

bool removeSlotFile(platform::TextFiles& files, long long slot) { return files.remove(slotFileName(slot)); }

// A gap is filled first: with files 0, 1 and 3 the result is 2.
int nextExportNumber(const platform::TextFiles& files) {
    int n = 0;
    while (files.exists(exportFileName(n))) ++n;
    return n;
}

// A file that cannot be deleted ends the run, and the later ones stay.
void removeExports(platform::TextFiles& files) {
    for (int n = 0; files.exists(exportFileName(n)); ++n)
        if (!files.remove(exportFileName(n))) break;
}

}  // namespace editor
