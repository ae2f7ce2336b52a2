#include "core/startup_file.h"

#include <cctype>

namespace vantrel {

std::optional<std::string> DataPathFromStartupFile(std::string_view content)
{
    static constexpr std::string_view kKey = "DATA PATH = ";
    while (!content.empty()) {
        const auto nl = content.find('\n');
        std::string_view line = content.substr(0, nl);
        content = nl == std::string_view::npos ? std::string_view() : content.substr(nl + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.size() <= kKey.size())
            continue;
        bool match = true;
        for (size_t i = 0; i < kKey.size() && match; ++i)
            match = std::toupper(static_cast<unsigned char>(line[i])) == kKey[i];
        if (match)
            return std::string(line.substr(kKey.size()));
    }
    return std::nullopt;
}

}  // namespace vantrel
