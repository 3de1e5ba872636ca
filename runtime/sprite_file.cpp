/*
 * Reads a sprite's name and frame count from its file name, and finds or replaces the drawing size
 * in SVG text. The SVG part searches plain text without an XML parse: the root's opening tag is
 * located first, then attributes are looked up inside that tag alone. Resizing relies on the size
 * reader, so a text with no readable size cannot be resized. Nothing is kept between calls.
 */
#include "runtime/sprite_file.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <utility>

namespace rt {

std::optional<SpriteFileName> parseSpriteFileName(std::string_view f) {
    constexpr std::string_view ext = ".svg";
    if (f.size() <= ext.size() || f.substr(f.size() - ext.size()) != ext) return std::nullopt;
    std::string_view stem = f.substr(0, f.size() - ext.size());
    SpriteFileName out{std::string(stem), 1};
    // The last "_strip" counts, and only with a plain number after it: "hero_strip4" gives "hero"
    // with 4 frames. "hero_strip0", "hero_strip4b", a number too large for int, or nothing before
    // "_strip" keeps the whole stem as the name, with one frame.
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

// where attribute `name` sits inside the tag text: the whole `name="value"` and the value
struct AttributeSpan {
    std::size_t begin = 0, end = 0;             // name to closing quote, inclusive
    std::size_t valueBegin = 0, valueEnd = 0;
};

std::optional<AttributeSpan> findAttribute(std::string_view tag, std::string_view name) {
    std::size_t pos = 0;
    while ((pos = tag.find(name, pos)) != std::string_view::npos) {
        // White space must stand before the name, or a search for "width" would match inside
        // "stroke-width".
        const bool startOk = pos > 0 && std::isspace(static_cast<unsigned char>(tag[pos - 1]));
        std::size_t i = pos + name.size();
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (startOk && i < tag.size() && tag[i] == '=') {
            ++i;
            while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
            if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
                const char q = tag[i];
                const std::size_t end = tag.find(q, i + 1);
                if (end != std::string_view::npos) return AttributeSpan{pos, end + 1, i + 1, end};
            }
        }
        pos += name.size();
    }
    return std::nullopt;
}

// value of attribute `name` inside the tag text, or empty
std::string attribute(std::string_view tag, std::string_view name) {
    const auto a = findAttribute(tag, name);
    return a ? std::string(tag.substr(a->valueBegin, a->valueEnd - a->valueBegin)) : std::string();
}

// the root element's opening tag, from "<svg" up to (not including) its '>'
std::optional<std::pair<std::size_t, std::size_t>> rootTag(std::string_view text) {
    // A longer element name that starts the same way, such as "<svgfoo", is passed over.
    std::size_t at = text.find("<svg");
    while (at != std::string_view::npos && at + 4 < text.size() &&
           !std::isspace(static_cast<unsigned char>(text[at + 4])) && text[at + 4] != '>')
        at = text.find("<svg", at + 4);
    if (at == std::string_view::npos) return std::nullopt;
    const std::size_t end = text.find('>', at);
    if (end == std::string_view::npos) return std::nullopt;
    return std::pair{at, end};
}

std::string pixelText(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

// a length in px or without unit; 0 for anything else (percentages, em, ...)
double pixels(const std::string& v) {
    if (v.empty()) return 0;
    char* end = nullptr;
    const double d = std::strtod(v.c_str(), &end);
    std::string_view unit(end);
    while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back()))) unit.remove_suffix(1);
    // Testing !(d > 0) refuses NaN along with zero and negatives.
    if (!(d > 0) || (!unit.empty() && unit != "px")) return 0;
    return d;
}

}  // namespace

std::optional<SvgSize> readSvgSize(std::string_view text) {
    const auto root = rootTag(text);
    if (!root) return std::nullopt;
    std::string_view tag = text.substr(root->first, root->second - root->first);
    SvgSize s{pixels(attribute(tag, "width")), pixels(attribute(tag, "height"))};
    if (s.width > 0 && s.height > 0) return s;
    // Reached when at least one side is missing or not in pixels. All four viewBox numbers must
    // parse; the last two are its width and height.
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
    // Positive sides also keep the divisions below from dividing by zero: width 100 alone with
    // viewBox "0 0 200 50" gives 100 x 25.
    if (!(v[2] > 0 && v[3] > 0)) return std::nullopt;
    // only one side declared: keep the viewBox's aspect
    if (s.width > 0) return SvgSize{s.width, s.width * v[3] / v[2]};
    if (s.height > 0) return SvgSize{s.height * v[2] / v[3], s.height};
    return SvgSize{v[2], v[3]};
}

std::optional<std::string> svgSizedTo(std::string_view text, int pixelWidth, int pixelHeight) {
    const auto root = rootTag(text);
    const auto size = readSvgSize(text);
    if (!root || !size || pixelWidth < 1 || pixelHeight < 1) return std::nullopt;
    std::string tag(text.substr(root->first, root->second - root->first));
    std::string viewBox = attribute(tag, "viewBox");
    // The old size has to live on as a viewBox before width and height are replaced: 10 x 20
    // becomes "0 0 10 20". Without it the drawing would not stretch to the new size.
    if (viewBox.empty()) viewBox = "0 0 " + pixelText(size->width) + " " + pixelText(size->height);
    // Every earlier copy goes, because an XML element may not carry the same attribute twice.
    for (const char* name : {"width", "height", "viewBox", "preserveAspectRatio"})
        while (const auto a = findAttribute(tag, name)) tag.erase(a->begin, a->end - a->begin);
    const bool selfClosing = !tag.empty() && tag.back() == '/';
    // The slash of a self-closing tag must stay last, so it comes off while the attributes are
    // appended.
    if (selfClosing) tag.pop_back();
    tag += " width=\"" + std::to_string(pixelWidth) + "\" height=\"" + std::to_string(pixelHeight) + "\" viewBox=\"" +
           viewBox + "\" preserveAspectRatio=\"none\"";
    if (selfClosing) tag += '/';
    std::string out(text.substr(0, root->first));
    out += tag;
    out += text.substr(root->second);
    return out;
}

}  // namespace rt
