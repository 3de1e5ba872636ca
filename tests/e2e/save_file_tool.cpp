// Writes a save file from a JSON object of key to number or text (the form `dump save`
// writes), through the platform's store, so tests can start the game from any save; or reads
// one back as that JSON, through the store's own decoder.
//   save_file_tool IN.json OUT.bin
//   save_file_tool --json IN.bin       (the object on stdout; status 1 when IN.bin is not whole)
#include <fstream>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/atomic_file.h"
#include "platform/kv_store.h"

namespace {

int readSave(const char* path) {
    std::string bytes, why;
    if (platform::readWholeFile(path, 64u << 20, bytes, &why) != platform::ReadStatus::Ok) {
        std::cerr << "save_file_tool: cannot read " << path << (why.empty() ? "" : ": " + why) << "\n";
        return 1;
    }
    platform::KeyValueMap map;
    if (!platform::KeyValueStore::decode(bytes, map, &why)) {
        std::cerr << "save_file_tool: " << path << ": " << why << "\n";
        return 1;
    }
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [key, value] : map) {
        if (value.isText())
            j[key] = value.textRef();
        else
            j[key] = value.number();
    }
    // a hand-edited file may hold bytes that are no UTF-8
    std::cout << j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--json") return readSave(argv[2]);
    if (argc != 3) {
        std::cerr << "usage: save_file_tool IN.json OUT.bin | save_file_tool --json IN.bin\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
    if (!in || j.is_discarded() || !j.is_object()) {
        std::cerr << "save_file_tool: " << argv[1] << " is no JSON object\n";
        return 1;
    }
    platform::KeyValueMap map;
    for (const auto& [key, value] : j.items()) {
        if (value.is_number())
            map[key] = rt::Value(value.get<double>());
        else if (value.is_string())
            map[key] = rt::Value(value.get<std::string>());
        else {
            std::cerr << "save_file_tool: " << key << " is neither a number nor a text\n";
            return 1;
        }
    }
    std::string why;
    if (!platform::KeyValueStore::save(argv[2], map, &why)) {
        std::cerr << "save_file_tool: " << why << "\n";
        return 1;
    }
    return 0;
}
