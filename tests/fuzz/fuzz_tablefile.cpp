// Any bytes as a table file: the reader never crashes, and a table it accepts keeps its
// promises and writes out to a file that reads back as the same table.
#include "core/tablefile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const vantrel::TableFileResult r = vantrel::ParseTableFile(text);
    if (!r.ok()) {
        if (!r.table.cells.empty()) std::abort();
        return 0;
    }
    const vantrel::TableData& t = r.table;
    const auto cols = static_cast<std::size_t>(t.cols);
    if (t.rows < 0 || t.cols < 0 || t.fixedRows > t.rows || t.fixedCols > t.cols) std::abort();
    if (t.widths.size() != cols || t.alignments.size() != cols) std::abort();
    if (t.cells.size() != static_cast<std::size_t>(t.rows) * cols) std::abort();
    if (t.cells.size() > static_cast<std::size_t>(vantrel::kMaxTableCells)) std::abort();
    for (int a : t.alignments) {
        if (a < 0 || a > 9) std::abort();
    }
    for (int w : t.widths) {
        if (w < 0 || w > vantrel::kMaxColumnWidth) std::abort();
    }
    const vantrel::TableFileResult back = vantrel::ParseTableFile(vantrel::FormatTableFile(t));
    if (!back.ok() || !(back.table == t)) std::abort();
    return 0;
}
