#pragma once
#include <string>

namespace platform {
class TextFiles;
}

// The editor's files in the user data folder: the five layout slots and the level exports.

namespace editor {

inline constexpr int slotCount = 5;

// "levelCreator1.txt" .. "levelCreator5.txt" (any number names a file; only 1 to 5 are slots)
std::string slotFileName(long long slot);
// "levelInfo0.txt", "levelInfo1.txt", ...
std::string exportFileName(int number);

// A slot is saved exactly when its file exists.
bool slotSaved(const platform::TextFiles& files, int slot);

// Deletes "levelCreator<slot>.txt" if it exists; false only when it stays.
bool removeSlotFile(platform::TextFiles& files, long long slot);

// The export's number: the first from 0 that has no file.
int nextExportNumber(const platform::TextFiles& files);

// Deletes the exports from number 0 up to the first gap; those after it stay.
void removeExports(platform::TextFiles& files);

}  // namespace editor
