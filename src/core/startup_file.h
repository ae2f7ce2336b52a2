// The optional start-up file "vantrel.ini" in the program folder.  Its first line that begins
// with "DATA PATH = " (in any case) names the data folder; other lines are ignored.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

// The folder named by the first "DATA PATH = " line, exactly as written after those twelve
// characters (its case is kept: folder names are case-sensitive on most file systems).
// Nothing when no line names one; a line with nothing after the "= " names nothing.
std::optional<std::string> DataPathFromStartupFile(std::string_view content);

}  // namespace vantrel
