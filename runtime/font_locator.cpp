/*
 * Asks fontconfig for the installed font closest to a pattern and returns its file, its face index
 * and whether the family is the one requested. Fontconfig is set up on the first lookup, and one
 * mutex covers each lookup from parsing to clean-up.
 */
#include "runtime/font_locator.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <mutex>

namespace rt {

namespace {

std::string lower(std::string s) {
    // Going through unsigned char keeps bytes above 127, as in UTF-8 names, valid for tolower.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

FcConfig* config() {
    // loaded once for the process; fontconfig keeps it for the run
    static FcConfig* cfg = [] {
        FcInit();
        std::atexit(FcFini);   // hand fontconfig's caches back at exit
        return FcConfigGetCurrent();
    }();
    return cfg;
}

std::mutex& fcMutex() {
    static std::mutex m;
    return m;
}

}  // namespace

std::optional<FontFile> locateFont(std::string_view pattern) {
    std::lock_guard<std::mutex> lock(fcMutex());
    const std::string pat(pattern);
    FcPattern* p = FcNameParse(reinterpret_cast<const FcChar8*>(pat.c_str()));
    if (!p) return std::nullopt;
    FcConfig* cfg = config();
    // Both substitutions must come before the match: they add the configured rules and fill in
    // what the pattern leaves open.
    FcConfigSubstitute(cfg, p, FcMatchPattern);
    FcDefaultSubstitute(p);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(cfg, p, &result);
    std::optional<FontFile> out;
    if (match) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
            FontFile f;
            // The string belongs to match, so it is copied before the pattern is destroyed.
            f.path = reinterpret_cast<const char*>(file);
            int index = 0;
            if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) f.index = index;
            // the requested family is the pattern's text before the first ':' or ','
            const std::string wanted = lower(pat.substr(0, pat.find_first_of(":,")));
            // A pattern without a family, such as ":bold", accepts any font as exact.
            f.exact = wanted.empty();
            FcChar8* fam = nullptr;
            // A font can carry several family names, so each is compared: "DejaVu Sans:bold" looks
            // for "dejavu sans". The first one is reported.
            for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &fam) == FcResultMatch; ++i) {
                if (i == 0) f.family = reinterpret_cast<const char*>(fam);
                if (lower(reinterpret_cast<const char*>(fam)) == wanted) f.exact = true;
            }
            out = std::move(f);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(p);
    return out;
}

}  // namespace rt
