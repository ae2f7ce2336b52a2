// What the figure fuzz targets share.
#pragma once

#include <cstddef>
#include <string_view>

// The name of the input's first "[name]" line, or `fallback` when it has none.
inline std::string_view FirstSectionName(std::string_view text, std::string_view fallback) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = pos;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
        const std::string_view line = text.substr(pos, end - pos);
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            return line.substr(1, line.size() - 2);
        }
        pos = end + 1;
    }
    return fallback;
}
