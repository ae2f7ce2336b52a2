// Comma-separated values as RFC 4180 describes them: fields separated by commas, records by
// line breaks, a field that holds a comma, a quote or a line break enclosed in quotes with its
// quotes doubled.  Text is UTF-8 throughout; a byte order mark at the start is skipped.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::csv {

using Record = std::vector<std::string>;

struct Table {
    std::vector<Record> records;
    std::vector<int> lines;  // the line of the file where each record starts, from 1
    std::vector<bool> blank; // the record's line holds nothing at all (not even "")
};

struct ParseError {
    int line;  // from 1
    std::string what;
};

// Reads every record.  Line breaks may be CR LF, LF or CR; a line break inside quotes belongs
// to the field.  A blank line at the end of the text is no record.  Fails on a quote left open
// or text after a closing quote (the line where the quote opened, or of the text after it).
std::optional<Table> Parse(std::string_view text, ParseError* error = nullptr);

// One field as it is written: quoted where it holds a comma, quote, CR or LF, or leading or
// trailing blanks.
std::string Field(std::string_view text);
// A record as it is written, ended by CR LF.
std::string Line(const Record& record);

}  // namespace vantrel::csv
