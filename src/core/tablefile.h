// The table data files shown by the table viewer (*.dat).
//
//   line 1   free text (where the values come from), skipped by the viewer
//   line 2   the table title
//   then a stream of fields (core/fieldstream.h), in this order:
//     rows R, columns C, fixed (header) rows, fixed (header) columns
//     C column widths in twips
//     C alignment codes (0 left-top ... 8 right-bottom, 9 general)
//     R x C cell texts, row by row, header rows and columns included
//   anything after the last cell is ignored
//
// Line ends may be CR LF, LF or CR.  The reader checks what the file promises: a file that ends
// early or has a bad count gives an error and no table, never a partly filled one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

struct TableData {
    std::string source;  // line 1
    std::string title;   // line 2 (the viewer's caption adds one blank)
    int rows = 0;
    int cols = 0;
    int fixedRows = 0;
    int fixedCols = 0;
    std::vector<int> widths;         // twips, one per column
    std::vector<int> alignments;     // 0..9, one per column
    std::vector<std::string> cells;  // rows * cols texts, row by row

    // The cell at (row, col); both must be in range.
    const std::string& Cell(int row, int col) const {
        return cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(cols) +
                     static_cast<std::size_t>(col)];
    }
    bool operator==(const TableData&) const = default;
};

struct TableFileResult {
    TableData table;    // filled only when ok()
    std::string error;  // what is wrong, phrased to follow the file's name:
                        // "ends after 12 of 40 cells", "cannot be opened"
    bool ok() const { return error.empty(); }
};

// Guards against absurd counts: no table holds more cells than this (nor more rows or columns),
// and no column is wider than kMaxColumnWidth twips.
inline constexpr int kMaxTableCells = 1'000'000;
inline constexpr int kMaxColumnWidth = 1'000'000;

// Reads a whole table file held in memory.
TableFileResult ParseTableFile(std::string_view text);

// Reads the table file at `path` (error "cannot be opened" when it cannot be read).
TableFileResult LoadTableFile(const std::string& path);

// The file text of a table: CR LF line ends, the counts on one line, the widths on the next, the
// alignment codes on the next, then one table row per line.  A cell is written in double quotes
// when it holds a comma, starts or ends with a blank or a double quote, or is empty, so that it
// reads back intact.  The quotes a cell holds must come in pairs when it needs quotes (as in a
// cell read from quotes, which keeps them doubled), and no text (cells, source, title) can hold
// a line end.
std::string FormatTableFile(const TableData& table);

}  // namespace vantrel
