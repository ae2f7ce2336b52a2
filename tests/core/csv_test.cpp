// Reading and writing comma-separated values: the quoting rules of RFC 4180, the line breaks
// of the files engineers bring, and what is refused.
#include "core/csv.h"

#include <gtest/gtest.h>

namespace vantrel::csv {
namespace {

struct ReadCase {
    const char* name;
    std::string_view text;
    std::vector<Record> records;
};

const ReadCase kReadCases[] = {
    {"plain CR LF", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
    {"LF and no final break", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
    {"old Mac CR", "a,b\rc,d\r", {{"a", "b"}, {"c", "d"}}},
    {"byte order mark", "\xEF\xBB\xBFTORQUE,RPM\n1,2\n", {{"TORQUE", "RPM"}, {"1", "2"}}},
    {"empty fields", ",,\n", {{"", "", ""}}},
    {"quoted comma", "\"1,5\",x\n", {{"1,5", "x"}}},
    {"doubled quote", "\"say \"\"hi\"\"\",x\n", {{"say \"hi\"", "x"}}},
    {"line break in quotes", "\"two\r\nlines\",x\n", {{"two\r\nlines", "x"}}},
    {"empty quoted field", "\"\",x\n", {{"", "x"}}},
    {"blanks kept", " a , b \n", {{" a ", " b "}}},
    {"UTF-8 text", "Länge (mm),µm\n", {{"Länge (mm)", "µm"}}},
    {"blank line inside", "a\n\nb\n", {{"a"}, {""}, {"b"}}},
};

TEST(Csv, ReadsRecords)
{
    for (const ReadCase& c : kReadCases) {
        ParseError error{};
        const auto table = Parse(c.text, &error);
        ASSERT_TRUE(table) << c.name << ": " << error.what;
        EXPECT_EQ(table->records, c.records) << c.name;
    }
}

// A line that holds nothing is blank; a line of "" is a record of one empty field (a one-column
// table's empty cell), which a batch run must not skip as a blank line.
TEST(Csv, BlankLinesAreToldFromAnEmptyQuotedField)
{
    const auto table = Parse("h\n\n\"\"\n,\nx\n");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->records, (std::vector<Record>{{"h"}, {""}, {""}, {"", ""}, {"x"}}));
    EXPECT_EQ(table->blank, (std::vector<bool>{false, true, false, false, false}));
}

TEST(Csv, RecordsKnowTheirLine)
{
    const auto table = Parse("h\n\"a\nb\"\nc\n");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->lines, (std::vector<int>{1, 2, 4}));
}

TEST(Csv, RefusesMalformedQuoting)
{
    const struct {
        std::string_view text;
        int line;
    } cases[] = {
        {"a,\"open\n", 1},
        {"a\nb,\"x\"y\n", 2},
        {"a\nb\nab\"c\",d\n", 3},
    };
    for (const auto& c : cases) {
        ParseError error{};
        EXPECT_FALSE(Parse(c.text, &error)) << c.text;
        EXPECT_EQ(error.line, c.line) << c.text;
        EXPECT_FALSE(error.what.empty());
    }
}

// Whatever a field holds, writing it and reading it back gives it again.
TEST(Csv, WrittenRecordsReadBack)
{
    const Record record{"plain", "1,5", "\"quoted\"", "two\nlines", "cr\rlf\r\n", "", " blank ",
                        "Länge", "trailing,", "\"", ","};
    const std::string text = Line(record) + Line({"second", "row"});
    const auto table = Parse(text);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->records.size(), 2u);
    EXPECT_EQ(table->records[0], record);
    EXPECT_EQ(table->records[1], (Record{"second", "row"}));
}

TEST(Csv, QuotesOnlyWhereNeeded)
{
    EXPECT_EQ(Line({"HP", "1.00", "x y"}), "HP,1.00,x y\r\n");
    EXPECT_EQ(Field("a\"b"), "\"a\"\"b\"");
    EXPECT_EQ(Field(" a"), "\" a\"");
}

}  // namespace
}  // namespace vantrel::csv
