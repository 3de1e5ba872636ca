/*
 * Indexes a table of embedded level texts by name and parses a text when it is first asked for,
 * keeping either the definition or the reason it failed, so that later lookups give the same
 * answer without another parse.
 */
#include "board/level_library.h"

#include "levels/level_files.h"

namespace board {

LevelLibrary::LevelLibrary(const quillop::EmbeddedFile* table) {
    for (const quillop::EmbeddedFile* f = table; f && f->name; ++f) entries_[f->name].file = f;
}

LevelLibrary& LevelLibrary::shipped() {
    static LevelLibrary library(quillop_level_files);
    return library;
}

const LevelDefinition* LevelLibrary::find(std::string_view name, DefinitionError* error) {
    // Held through the parse too, so two threads asking for one name cannot both fill its entry.
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = entries_.find(name);
    if (it == entries_.end()) {
        if (error) *error = DefinitionError{std::string(name), 0, "no level definition of this name"};
        return nullptr;
    }
    Entry& e = it->second;
    if (!e.parsed) {
        e.parsed = true;
        DefinitionError why;
        auto def = LevelDefinition::parse(std::string_view(e.file->data, e.file->size), e.file->path, &why);
        if (def) e.definition = std::make_unique<LevelDefinition>(std::move(*def));
        else e.error = why;
    }
    if (!e.definition && error) *error = e.error;
    return e.definition.get();
}

// Takes no lock: it reads only the keys, which stay unchanged after construction.
std::vector<std::string> LevelLibrary::names() const {
    std::vector<std::string> out;
    for (const auto& [name, entry] : entries_) out.push_back(name);
    return out;
}

}  // namespace board
