// Writes a save file from a JSON object of key to number or text (the form `dump save`
// writes), through the platform's store, so tests can start the game from any save.
//   save_file_tool IN.json OUT.bin
#include <fstream>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/kv_store.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: save_file_tool IN.json OUT.bin\n";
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
