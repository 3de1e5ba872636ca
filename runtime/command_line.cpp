/*
 * Turns argv into a CommandLine through a table of options, each with its name, its value names
 * for the usage text and a handler. The constructor fills the table with the runtime's own
 * options, whose handlers write to the CommandLine; options added later get a handler that sees
 * just their values. Parsing looks up each argument, collects as many values as the option names
 * and runs the handler at once, so options take effect in command-line order and the first failure
 * ends the run.
 */
#include "runtime/command_line.h"

#include <charconv>
#include <cstdio>
#include <ctime>
#include <sstream>

namespace rt {

namespace {

// The whole text must be digits: from_chars takes no leading space or plus sign, and no minus for
// an unsigned type. The end-pointer test refuses "12x", and a number too large for 64 bits fails
// through ec. On false, v may already hold the digits read so far, so callers use it only on true.
bool parseWhole(const std::string& s, std::uint64_t& v) {
    if (s.empty()) return false;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && ptr == s.data() + s.size();
}

bool parseInt(std::string_view s, int& v) {
    if (s.empty()) return false;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && ptr == s.data() + s.size();
}

}  // namespace

bool parseSize(const std::string& text, int& w, int& h) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    int a = 0, b = 0;
    // For "1280x720" the x is at 4, giving "1280" and "720". A second x, as in "1x2x3", stays in
    // the right half and fails there. The results go to a and b first, so w and h keep their
    // values when the text is refused.
    if (!parseInt(std::string_view(text).substr(0, x), a) || !parseInt(std::string_view(text).substr(x + 1), b))
        return false;
    if (a < 1 || b < 1 || a > 16384 || b > 16384) return false;
    w = a;
    h = b;
    return true;
}

std::optional<std::int64_t> parseLocalDateTime(const std::string& text) {
    // exactly YYYY-MM-DDTHH:MM:SS
    static const char* shape = "dddd-dd-ddTdd:dd:dd";
    if (text.size() != 19) return std::nullopt;
    for (std::size_t i = 0; i < 19; ++i) {
        const char c = text[i];
        if (shape[i] == 'd' ? (c < '0' || c > '9') : c != shape[i]) return std::nullopt;
    }
    auto num = [&](std::size_t at, std::size_t n) { return std::stoi(text.substr(at, n)); };
    std::tm tm{};
    tm.tm_year = num(0, 4) - 1900;
    tm.tm_mon = num(5, 2) - 1;
    tm.tm_mday = num(8, 2);
    tm.tm_hour = num(11, 2);
    tm.tm_min = num(14, 2);
    tm.tm_sec = num(17, 2);
    // Negative lets mktime work out whether daylight saving applies on that date.
    tm.tm_isdst = -1;
    std::tm check = tm;
    // mktime normalises its argument in place, so it gets a copy to compare with the fields as
    // typed. February 30 comes back as a day in March and is refused. The hour is not compared: 24
    // or more already shifts the day, while an hour skipped by a daylight saving change is
    // accepted as mktime moves it.
    const std::time_t t = std::mktime(&check);
    if (t == static_cast<std::time_t>(-1)) return std::nullopt;
    // mktime quietly moves impossible dates (Feb 30) on; refuse them
    if (check.tm_year != tm.tm_year || check.tm_mon != tm.tm_mon || check.tm_mday != tm.tm_mday ||
        check.tm_min != tm.tm_min || check.tm_sec != tm.tm_sec)
        return std::nullopt;
    return static_cast<std::int64_t>(t);
}

OptionParser::OptionParser() {
    addBuiltin("--headless", {}, "run without a window or sound device", [](const auto&, CommandLine& c) {
        c.headless = true;
        return std::string();
    });
    addBuiltin("--data-dir", {"DIR"}, "the user data folder", [](const auto& v, CommandLine& c) {
        c.dataDir = v[0];
        return std::string();
    });
    addBuiltin("--seed", {"N"}, "seed of the random generator", [](const auto& v, CommandLine& c) {
        std::uint64_t n = 0;
        if (!parseWhole(v[0], n)) return "--seed needs a whole number, not '" + v[0] + "'";
        c.seed = n;
        return std::string();
    });
    addBuiltin("--now", {"YYYY-MM-DDTHH:MM:SS"}, "the local date and time at start", [](const auto& v, CommandLine& c) {
        auto t = parseLocalDateTime(v[0]);
        if (!t) return "--now needs a date and time as YYYY-MM-DDTHH:MM:SS, not '" + v[0] + "'";
        c.now = *t;
        return std::string();
    });
    addBuiltin("--script", {"FILE"}, "run the driver script FILE (with a window too)", [](const auto& v, CommandLine& c) {
        c.script = v[0];
        return std::string();
    });
    addBuiltin("--settings", {"FILE"}, "settings of the simulated services", [](const auto& v, CommandLine& c) {
        c.settings = v[0];
        return std::string();
    });
    addBuiltin("--size", {"WxH"}, "headless: the screen display scaling sees (default 1280x720); else the window's size",
               [](const auto& v, CommandLine& c) {
                   if (!parseSize(v[0], c.screenWidth, c.screenHeight))
                       return "--size needs WIDTHxHEIGHT such as 1280x720, not '" + v[0] + "'";
                   // Tells an explicit --size 1280x720 from the same default values.
                   c.sizeGiven = true;
                   return std::string();
               });
}

void OptionParser::addBuiltin(const std::string& name, std::vector<std::string> valueNames, const std::string& help,
                              Builtin h) {
    // A name already in the table is replaced where it stands, so names stay unique, the newer
    // handler wins and the usage order is kept.
    for (Option& o : options_)
        if (o.name == name) {
            o = {name, std::move(valueNames), help, std::move(h)};
            return;
        }
    options_.push_back({name, std::move(valueNames), help, std::move(h)});
}

void OptionParser::add(const std::string& name, std::vector<std::string> valueNames, const std::string& help,
                       Handler h) {
    addBuiltin(name, std::move(valueNames), help,
               [h = std::move(h)](const std::vector<std::string>& v, CommandLine&) { return h(v); });
}

OptionParser::Result OptionParser::parse(int argc, const char* const* argv, CommandLine& out,
                                         std::string* error) const {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return Result::Error;
    };
    for (int i = 1; i < argc; ++i) {
        // Starts at 1 because argv[0] is the program.
        const std::string arg = argv[i];
        // Ends parsing at once: later arguments go unchecked, though an error in an earlier one
        // has already been returned.
        if (arg == "--help" || arg == "-h") return Result::Help;
        const Option* opt = nullptr;
        for (const Option& o : options_)
            if (o.name == arg) opt = &o;
        if (!opt) {
            if (arg.rfind("-", 0) == 0) return fail("unknown option " + arg + " (--help lists the options)");
            return fail("unexpected argument '" + arg + "' (--help lists the options)");
        }
        std::vector<std::string> values;
        for (std::size_t k = 0; k < opt->valueNames.size(); ++k) {
            if (i + 1 >= argc) {
                std::string need;
                for (const auto& n : opt->valueNames) need += " " + n;
                return fail(arg + " needs" + need);
            }
            // The next argument is taken as the value whatever it looks like, so "--data-dir
            // --headless" names a folder and leaves headless off.
            values.emplace_back(argv[++i]);
        }
        // On an error, out keeps what the earlier options stored in it.
        if (std::string why = opt->handler(values, out); !why.empty()) return fail(why);
    }
    return Result::Run;
}

std::string OptionParser::usage(const std::string& program) const {
    std::ostringstream s;
    s << "usage: " << program << " [options]\n";
    for (const Option& o : options_) {
        std::string left = "  " + o.name;
        for (const auto& n : o.valueNames) left += " " + n;
        s << left;
        // Pads the left column to 34 characters; a longer one still gets the single space below
        // before its help.
        for (std::size_t pad = left.size(); pad < 34; ++pad) s << ' ';
        s << " " << o.help << "\n";
    }
    s << "  --help                             this list\n";
    return s.str();
}

}  // namespace rt
