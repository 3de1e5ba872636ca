#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rt {

// What the command line asked for.
struct CommandLine {
    bool headless = false;
    std::string dataDir;                     // --data-dir DIR
    std::optional<std::uint64_t> seed;       // --seed N
    std::optional<std::int64_t> now;         // --now YYYY-MM-DDTHH:MM:SS, as Unix seconds (read as local time)
    std::string script;                      // --script FILE
    std::string settings;                    // --settings FILE
    int screenWidth = 1280, screenHeight = 720;   // --size WxH: the headless screen, the window's size
    bool sizeGiven = false;
};

// The runtime's options plus any the game adds. Unknown options, missing or malformed
// values and stray arguments are errors with a message that names them.
class OptionParser {
public:
    // reads the option's values; returns an error text, empty when they are fine
    using Handler = std::function<std::string(const std::vector<std::string>& values)>;

    OptionParser();
    // e.g. add("--level", {"G", "L"}, "start at episode G, level L", handler)
    void add(const std::string& name, std::vector<std::string> valueNames, const std::string& help, Handler h);

    enum class Result { Run, Help, Error };
    Result parse(int argc, const char* const* argv, CommandLine& out, std::string* error) const;
    std::string usage(const std::string& program) const;

private:
    using Builtin = std::function<std::string(const std::vector<std::string>&, CommandLine&)>;
    struct Option {
        std::string name;
        std::vector<std::string> valueNames;
        std::string help;
        Builtin handler;
    };
    void addBuiltin(const std::string& name, std::vector<std::string> valueNames, const std::string& help, Builtin h);
    std::vector<Option> options_;
};

// "1280x720" -> 1280, 720 (each 1 to 16384)
bool parseSize(const std::string& text, int& w, int& h);
// "2024-05-01T08:30:00" as local time -> Unix seconds
std::optional<std::int64_t> parseLocalDateTime(const std::string& text);

}  // namespace rt
