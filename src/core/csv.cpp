#include "core/csv.h"

namespace vantrel::csv {

std::optional<Table> Parse(std::string_view text, ParseError* error)
{
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    Table table;
    Record record;
    std::string field;
    int line = 1;
    int recordLine = 1;
    bool quoted = false;      // inside a quoted field
    int quoteLine = 0;        // the line where it began
    bool wasQuoted = false;   // the field just read was quoted (only a separator may follow)
    bool any = false;         // the record has begun
    const auto fail = [&](std::string what) -> std::optional<Table> {
        if (error)
            *error = {line, std::move(what)};
        return std::nullopt;
    };
    const auto endRecord = [&] {
        table.blank.push_back(record.empty() && field.empty() && !wasQuoted && !any);
        record.push_back(std::move(field));
        field.clear();
        table.records.push_back(std::move(record));
        table.lines.push_back(recordLine);
        record.clear();
        wasQuoted = false;
        any = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                    wasQuoted = true;
                }
            } else {
                if (c == '\n' || (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
                    ++line;
                field += c;
            }
            continue;
        }
        if (c == ',') {
            record.push_back(std::move(field));
            field.clear();
            wasQuoted = false;
            any = true;
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            endRecord();
            ++line;
            recordLine = line;
        } else if (wasQuoted) {
            return fail("text after a closing quote");
        } else if (c == '"') {
            if (!field.empty())
                return fail("a quote inside a field that does not begin with one");
            quoted = true;
            quoteLine = line;
            any = true;
        } else {
            field += c;
            any = true;
        }
    }
    if (quoted) {
        line = quoteLine;
        return fail("a quoted field is not closed");
    }
    if (any || !field.empty())
        endRecord();
    return table;
}

std::string Field(std::string_view text)
{
    const bool quote = text.find_first_of(",\"\r\n") != std::string_view::npos
                       || (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!quote)
        return std::string(text);
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::string Line(const Record& record)
{
    std::string out;
    for (std::size_t i = 0; i < record.size(); ++i) {
        if (i)
            out += ',';
        out += Field(record[i]);
    }
    out += "\r\n";
    return out;
}

}  // namespace vantrel::csv
