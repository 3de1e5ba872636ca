#include "runtime/sprite_file.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <string>

namespace rt {

std::optional<SpriteFileName> parseSpriteFileName(std::string_view f) {
    constexpr std::string_view ext = ".svg";
    if (f.size() <= ext.size() || f.substr(f.size() - ext.size()) != ext) return std::nullopt;
    std::string_view stem = f.substr(0, f.size() - ext.size());
    SpriteFileName out{std::string(stem), 1};
    const std::size_t at = stem.rfind("_strip");
    if (at != std::string_view::npos && at > 0) {
        std::string_view digits = stem.substr(at + 6);
        int n = 0;
        auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        if (!digits.empty() && ec == std::errc() && ptr == digits.data() + digits.size() && n >= 1) {
            out.name = std::string(stem.substr(0, at));
            out.frames = n;
        }
    }
    return out;
}

namespace {

// value of attribute `name` inside the tag text, or empty
std::string attribute(std::string_view tag, std::string_view name) {
    std::size_t pos = 0;
    while ((pos = tag.find(name, pos)) != std::string_view::npos) {
        const bool startOk = pos > 0 && std::isspace(static_cast<unsigned char>(tag[pos - 1]));
        std::size_t i = pos + name.size();
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (startOk && i < tag.size() && tag[i] == '=') {
            ++i;
            while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
            if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
                const char q = tag[i];
                const std::size_t end = tag.find(q, i + 1);
                if (end != std::string_view::npos) return std::string(tag.substr(i + 1, end - i - 1));
            }
        }
        pos += name.size();
    }
    return {};
}

// a length in px or without unit; 0 for anything else (percentages, em, ...)
double pixels(const std::string& v) {
    if (v.empty()) return 0;
    char* end = nullptr;
    const double d = std::strtod(v.c_str(), &end);
    std::string_view unit(end);
    while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back()))) unit.remove_suffix(1);
    if (!(d > 0) || (!unit.empty() && unit != "px")) return 0;
    return d;
}

}  // namespace

std::optional<SvgSize> readSvgSize(std::string_view text) {
    std::size_t at = text.find("<svg");
    while (at != std::string_view::npos && at + 4 < text.size() &&
           !std::isspace(static_cast<unsigned char>(text[at + 4])) && text[at + 4] != '>')
        at = text.find("<svg", at + 4);
    if (at == std::string_view::npos) return std::nullopt;
    const std::size_t end = text.find('>', at);
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view tag = text.substr(at, end - at);
    SvgSize s{pixels(attribute(tag, "width")), pixels(attribute(tag, "height"))};
    if (s.width > 0 && s.height > 0) return s;
    const std::string vb = attribute(tag, "viewBox");
    double v[4];
    const char* p = vb.c_str();
    for (double& x : v) {
        char* e = nullptr;
        x = std::strtod(p, &e);
        if (e == p) return std::nullopt;
        p = e;
        while (*p == ',' || std::isspace(static_cast<unsigned char>(*p))) ++p;
    }
    if (!(v[2] > 0 && v[3] > 0)) return std::nullopt;
    // only one side declared: keep the viewBox's aspect
    if (s.width > 0) return SvgSize{s.width, s.width * v[3] / v[2]};
    if (s.height > 0) return SvgSize{s.height * v[2] / v[3], s.height};
    return SvgSize{v[2], v[3]};
}

}  // namespace rt
