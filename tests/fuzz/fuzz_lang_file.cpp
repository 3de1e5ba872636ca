// libFuzzer target: any bytes through the language-file reader, in both line modes, and
// the saved form of what was read must read back to the same entries without errors.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "shell/lang_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (game::LineSplit split : {game::LineSplit::File, game::LineSplit::Download}) {
        std::map<std::string, std::string> first;
        game::readLanguageText(
            bytes, split, [&](std::string k, std::string t) { first[std::move(k)] = std::move(t); },
            [](std::size_t) {});

        const std::string saved = game::writeLanguageText(first);
        std::map<std::string, std::string> again;
        std::size_t invalid = 0;
        game::readLanguageText(
            saved, game::LineSplit::File, [&](std::string k, std::string t) { again[std::move(k)] = std::move(t); },
            [&](std::size_t) { ++invalid; });
        if (again != first || invalid != 0) std::abort();
    }
    return 0;
}
