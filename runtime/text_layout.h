#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Splits UTF-8 text into lines: at every '\n', and, when maxWidth > 0, greedily at spaces
// and between CJK characters so that no line is wider than maxWidth (a single word wider
// than that keeps a line of its own). `width` measures a candidate line.
std::vector<std::string> breakLines(std::string_view utf8, double maxWidth,
                                    const std::function<double(const std::string&)>& width);

// Next code point of UTF-8 text from byte i (advancing i); malformed bytes read as U+FFFD.
char32_t nextCodePoint(std::string_view s, std::size_t& i);

}  // namespace rt
