#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// What a sprite file's name says: "<name>.svg" is one frame, "<name>_strip<N>.svg" N frames
// laid left to right. Nothing for other files.
struct SpriteFileName {
    std::string name;
    int frames = 1;
};
std::optional<SpriteFileName> parseSpriteFileName(std::string_view fileName);

// The drawing size an SVG declares on its root element (width/height in px or unitless,
// else the viewBox); nothing when it declares neither.
struct SvgSize {
    double width = 0, height = 0;
};
std::optional<SvgSize> readSvgSize(std::string_view svgText);

// The SVG text with its root element asking for exactly pixelWidth x pixelHeight: the declared
// drawing stretched to fill it (a strip then rasterises with its frames on whole pixels).
// Nothing when the text declares no size.
std::optional<std::string> svgSizedTo(std::string_view svgText, int pixelWidth, int pixelHeight);

}  // namespace rt
