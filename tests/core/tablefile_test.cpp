// Table data files: the field rules, the guards against short or absurd files, the writer, and
// every table file shipped in data/.
#include "core/tablefile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace vantrel {
namespace {

std::string WithLineEnds(std::string text, const std::string& lineEnd) {
    std::string out;
    for (char c : text) {
        if (c == '\n') {
            out += lineEnd;
        } else {
            out += c;
        }
    }
    return out;
}

struct ParseCase {
    const char* name;
    const char* text;  // "\n" stands for each line end style in turn
    int rows, cols, fixedRows, fixedCols;
    std::vector<int> widths;
    std::vector<int> alignments;
    std::vector<std::string> cells;
};

const ParseCase kParseCases[] = {
    {"plain", "s\nT\n2,2,1,1\n600,900\n1,7\nA,B\nx,1.5\n",
     2, 2, 1, 1, {600, 900}, {1, 7}, {"A", "B", "x", "1.5"}},
    {"quoted comma shows the comma", "s\nT\n2,2,1,0\n600,600\n4,4\nA,B\n\"1,5\",2\n",
     2, 2, 1, 0, {600, 600}, {4, 4}, {"A", "B", "1,5", "2"}},
    {"unquoted comma shifts every later cell", "s\nT\n2,2,1,0\n600,600\n4,4\nA,B\n1,5,2\n",
     2, 2, 1, 0, {600, 600}, {4, 4}, {"A", "B", "1", "5"}},
    {"blanks: leading skipped, trailing trimmed, kept inside quotes",
     "s\nT\n1,4,0,0\n1,2,3,4\n0,0,0,0\n   a b  ,\" c \",  \"d\"  ,\t e\t\n",
     1, 4, 0, 0, {1, 2, 3, 4}, {0, 0, 0, 0}, {"a b", " c ", "d", "e"}},
    {"empty cells: between commas, quoted, a blank line, a comma before the line end",
     "s\nT\n2,3,0,0\n1,1,1\n0,0,0\n,\"\",x\n\ny,\n",
     2, 3, 0, 0, {1, 1, 1}, {0, 0, 0}, {"", "", "x", "", "y", ""}},
    {"text after a closing quote is dropped; a missing one ends at the line end",
     "s\nT\n1,3,0,0\n1,1,1\n9,9,9\n\"a\"junk,\"b,c\n\"d\n",
     1, 3, 0, 0, {1, 1, 1}, {9, 9, 9}, {"a", "b,c", "d"}},
    {"fields need not follow the line layout; the rest is ignored",
     "s\nT\n2\n1,0\n0,5\n7\nA\n\"\",\"C\"\nnot,a,cell\n",
     2, 1, 0, 0, {5}, {7}, {"A", ""}},
    {"no line end at the end", "s\nT\n1,1,1,1,600,0,Z", 1, 1, 1, 1, {600}, {0}, {"Z"}},
    {"empty table", "s\nT\n0,0,0,0\n", 0, 0, 0, 0, {}, {}, {}},
};

TEST(TableFile, ReadsTheFieldStreamWithAnyLineEnds)
{
    for (const ParseCase& c : kParseCases) {
        for (const std::string lineEnd : {"\r\n", "\n", "\r"}) {
            const TableFileResult r = ParseTableFile(WithLineEnds(c.text, lineEnd));
            SCOPED_TRACE(std::string(c.name) + ", line ends " +
                         (lineEnd == "\r" ? "CR" : lineEnd == "\n" ? "LF" : "CR LF"));
            ASSERT_TRUE(r.ok()) << r.error;
            const TableData& t = r.table;
            EXPECT_EQ(t.source, "s");
            EXPECT_EQ(t.title, "T");
            EXPECT_EQ(t.rows, c.rows);
            EXPECT_EQ(t.cols, c.cols);
            EXPECT_EQ(t.fixedRows, c.fixedRows);
            EXPECT_EQ(t.fixedCols, c.fixedCols);
            EXPECT_EQ(t.widths, c.widths);
            EXPECT_EQ(t.alignments, c.alignments);
            EXPECT_EQ(t.cells, c.cells);
        }
    }
}

TEST(TableFile, HeadingLinesAreWholeLinesAndCellsGoRowByRow)
{
    const TableFileResult r = ParseTableFile(
        "Source: a, b \"c\"\r\n  Title, with comma \r\n2,3,1,1\r\n1,1,1\r\n0,0,0\r\n"
        "a,b,c\r\nd,e,f\r\n");
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.table.source, "Source: a, b \"c\"");
    EXPECT_EQ(r.table.title, "  Title, with comma ");
    EXPECT_EQ(r.table.Cell(0, 2), "c");
    EXPECT_EQ(r.table.Cell(1, 0), "d");
}

TEST(TableFile, ShortOrBadFilesGiveAnErrorAndNoTable)
{
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"", "ends before its title line"},
        {"only the source line", "ends before its title line"},
        {"s\r\nT", "ends after 0 of 4 counts"},
        {"s\r\nT\r\n2,2,1\r\n", "ends after 3 of 4 counts"},
        {"s\r\nT\r\n2,-2,1,1\r\n", "count 2 is not a whole number from 0 to 1000000: \"-2\""},
        {"s\r\nT\r\n2,2,one,1\r\n", "count 3 is not a whole number from 0 to 1000000: \"one\""},
        {"s\r\nT\r\n2.5,2,1,1\r\n", "count 1 is not a whole number"},
        {"s\r\nT\r\n99999999999999999999,2,1,1\r\n", "count 1 is not a whole number"},
        {"s\r\nT\r\n1001,1000,1,1\r\n", "has 1001 x 1000 cells, more than 1000000"},
        {"s\r\nT\r\n2,2,3,1\r\n", "has 3 header rows but only 2 rows"},
        {"s\r\nT\r\n2,2,1,3\r\n", "has 3 header columns but only 2 columns"},
        {"s\r\nT\r\n2,2,1,1\r\n600\r\n", "ends after 1 of 2 column widths"},
        {"s\r\nT\r\n2,2,1,1\r\n600,1000001\r\n",
         "column width 2 is not a whole number from 0 to 1000000"},
        {"s\r\nT\r\n2,2,1,1\r\n600,600\r\n1,10\r\n",
         "alignment code 2 is not a whole number from 0 to 9"},
        {"s\r\nT\r\n2,2,1,1\r\n600,600\r\n1,7\r\nA,B\r\nx\r\n", "ends after 3 of 4 cells"},
        // Counts promising a million cells in a tiny file: an error, not a huge allocation.
        {"s\r\nT\r\n1000,1000,0,0\r\n", "ends after 0 of 1000 column widths"},
    };
    for (const Case& c : cases) {
        const TableFileResult r = ParseTableFile(c.text);
        EXPECT_FALSE(r.ok()) << c.text;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.text << " gave: " << r.error;
        EXPECT_EQ(r.table.cells.size(), 0u) << c.text;
    }
}

TEST(TableFile, WriterQuotesWhatNeedsQuotesAndReadsBack)
{
    TableData t;
    t.source = "Source: hand made";
    t.title = "Awkward cells";
    t.rows = 2;
    t.cols = 3;
    t.fixedRows = 1;
    t.fixedCols = 0;
    t.widths = {600, 1200, 900};
    t.alignments = {1, 7, 9};
    t.cells = {"Size", "Load, lb", "", " 1/2", "6'' long", "x\t"};
    const std::string text = FormatTableFile(t);
    EXPECT_EQ(text,
              "Source: hand made\r\nAwkward cells\r\n2,3,1,0\r\n600,1200,900\r\n1,7,9\r\n"
              "Size,\"Load, lb\",\"\"\r\n\" 1/2\",6'' long,\"x\t\"\r\n");
    const TableFileResult back = ParseTableFile(text);
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_EQ(back.table, t);

    // A cell read from quotes that begin with a doubled quote (""""""a reads as the cell """")
    // is written in quotes again and reads back the same (found by fuzzing).
    const TableFileResult quoted = ParseTableFile("s\r\nt\r\n1,2,0,0\r\n9,9\r\n0,0\r\n\"\"\"\"\"\"a,2\r\n");
    ASSERT_TRUE(quoted.ok()) << quoted.error;
    EXPECT_EQ(quoted.table.cells.front(), "\"\"\"\"");
    const TableFileResult again = ParseTableFile(FormatTableFile(quoted.table));
    ASSERT_TRUE(again.ok()) << again.error;
    EXPECT_EQ(again.table, quoted.table);
}

TEST(TableFile, LoadNamesAFileThatCannotBeOpened)
{
    const TableFileResult r = LoadTableFile("/nonexistent folder/none.dat");
    EXPECT_EQ(r.error, "cannot be opened");
}

// ---- the shipped table files ---------------------------------------------------------------

std::filesystem::path DataDir() {
#ifdef VANTREL_DATA_DIR
    return VANTREL_DATA_DIR;
#else
    if (const char* dir = std::getenv("VANTREL_DATA_DIR"); dir && *dir) return dir;
    return std::filesystem::path(VANTREL_SOURCE_DIR) / "data";
#endif
}

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A table file has four whole numbers on its third line; other files in data/ (the help file,
// figure files) are not table files.
bool IsTableFile(const std::string& text) {
    static const std::regex fourInts(R"(^\s*\d+\s*,\s*\d+\s*,\s*\d+\s*,\s*\d+\s*$)");
    std::istringstream lines(text);
    std::string line;
    for (int i = 0; i < 3; ++i) {
        if (!std::getline(lines, line)) return false;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return std::regex_match(line, fourInts);
}

TEST(TableFile, EveryShippedTableFileReadsExactly)
{
    const std::filesystem::path dir = DataDir();
    ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
    int tables = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::string ext = entry.path().extension().string();
        for (char& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (!entry.is_regular_file() || ext != ".dat") continue;
        const std::string text = FileText(entry.path());
        if (!IsTableFile(text)) continue;
        ++tables;
        SCOPED_TRACE(entry.path().filename().string());
        const TableFileResult r = ParseTableFile(text);
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_FALSE(r.table.title.empty());
        // The files are written one table row per line with CR LF ends, quoting only where
        // needed: writing what was read must give the file back byte for byte, so every
        // count, width, code and cell was read as written and nothing follows the last cell.
        EXPECT_EQ(FormatTableFile(r.table), text);
    }
    EXPECT_GT(tables, 0) << "no table files in " << dir;
}

}  // namespace
}  // namespace vantrel
