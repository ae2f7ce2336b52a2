#include "core/tablefile.h"

#include "core/fieldstream.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

namespace vantrel {

namespace {

// A whole number written with digits only, at most `limit`; nothing otherwise.
std::optional<int> WholeNumber(std::string_view text, int limit) {
    if (text.empty()) return std::nullopt;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > limit) return std::nullopt;
    }
    return static_cast<int>(value);
}

std::string Quoted(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    out += text;
    out += '"';
    return out;
}

std::string ShortForm(std::string_view text) {
    constexpr std::size_t kShown = 20;
    if (text.size() <= kShown) return Quoted(text);
    return Quoted(std::string(text.substr(0, kShown)) + "...");
}

// Reads `count` whole numbers from 0 to `limit` into `out`; an error phrase on failure.
// `what` names one of them ("column width"), `whats` several.
std::string ReadNumbers(FieldReader& reader, int count, int limit, const char* what,
                        const char* whats, std::vector<int>& out) {
    for (int i = 0; i < count; ++i) {
        const std::optional<Field> field = reader.Next();
        if (!field) {
            return "ends after " + std::to_string(i) + " of " + std::to_string(count) + " " +
                   whats;
        }
        const std::optional<int> value = WholeNumber(field->value, limit);
        if (!value) {
            return std::string(what) + " " + std::to_string(i + 1) +
                   " is not a whole number from 0 to " + std::to_string(limit) + ": " +
                   ShortForm(field->value);
        }
        out.push_back(*value);
    }
    return {};
}

TableFileResult Failure(std::string error) {
    TableFileResult result;
    result.error = std::move(error);
    return result;
}

}  // namespace

TableFileResult ParseTableFile(std::string_view text) {
    TableFileResult result;
    TableData& t = result.table;

    // Lines 1 and 2.
    const auto lineEnd = [&](std::size_t from) {
        std::size_t end = from;
        while (end < text.size() && !IsLineEnd(text[end])) ++end;
        return end;
    };
    const std::size_t sourceEnd = lineEnd(0);
    if (sourceEnd >= text.size()) return Failure("ends before its title line");
    t.source = text.substr(0, sourceEnd);
    const std::size_t titleBegin = SkipLineEnd(text, sourceEnd);
    const std::size_t titleEnd = lineEnd(titleBegin);
    t.title = text.substr(titleBegin, titleEnd - titleBegin);

    FieldReader reader(text.substr(SkipLineEnd(text, titleEnd)));

    // The four counts.
    std::vector<int> counts;
    std::string error = ReadNumbers(reader, 4, kMaxTableCells, "count", "counts", counts);
    if (!error.empty()) return Failure(error);
    t.rows = counts[0];
    t.cols = counts[1];
    t.fixedRows = counts[2];
    t.fixedCols = counts[3];
    const long long cellCount = static_cast<long long>(t.rows) * t.cols;
    if (cellCount > kMaxTableCells) {
        return Failure("has " + std::to_string(t.rows) + " x " + std::to_string(t.cols) +
                       " cells, more than " + std::to_string(kMaxTableCells));
    }
    if (t.fixedRows > t.rows) {
        return Failure("has " + std::to_string(t.fixedRows) + " header rows but only " +
                       std::to_string(t.rows) + " rows");
    }
    if (t.fixedCols > t.cols) {
        return Failure("has " + std::to_string(t.fixedCols) + " header columns but only " +
                       std::to_string(t.cols) + " columns");
    }

    error = ReadNumbers(reader, t.cols, kMaxColumnWidth, "column width", "column widths",
                        t.widths);
    if (!error.empty()) return Failure(error);
    error = ReadNumbers(reader, t.cols, 9, "alignment code", "alignment codes",
                        t.alignments);
    if (!error.empty()) return Failure(error);

    // No reserve from the counts alone: a short file must not cost a huge allocation.
    const std::size_t cells = static_cast<std::size_t>(cellCount);
    t.cells.reserve(std::min(cells, text.size()));
    for (std::size_t i = 0; i < cells; ++i) {
        const std::optional<Field> field = reader.Next();
        if (!field) {
            return Failure("ends after " + std::to_string(i) + " of " + std::to_string(cells) +
                           " cells");
        }
        t.cells.emplace_back(field->value);
    }
    return result;
}

TableFileResult LoadTableFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Failure("cannot be opened");
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) return Failure("cannot be read");
    return ParseTableFile(content.str());
}

std::string FormatTableFile(const TableData& table) {
    const auto field = [](const std::string& text) {
        // A cell read from quotes keeps its quotes doubled, so one that starts with a quote goes
        // back into quotes to read back the same.
        const bool needsQuotes = text.empty() || text.find(',') != std::string::npos ||
                                 IsFieldBlank(text.front()) || IsFieldBlank(text.back()) || text.front() == '"';
        return needsQuotes ? Quoted(text) : text;
    };
    const auto numbers = [](const std::vector<int>& values) {
        std::string line;
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i > 0) line += ',';
            line += std::to_string(values[i]);
        }
        return line;
    };

    std::string out = table.source + "\r\n" + table.title + "\r\n";
    out += std::to_string(table.rows) + ',' + std::to_string(table.cols) + ',' +
           std::to_string(table.fixedRows) + ',' + std::to_string(table.fixedCols) + "\r\n";
    out += numbers(table.widths) + "\r\n";
    out += numbers(table.alignments) + "\r\n";
    const std::size_t cols = table.cols > 0 ? static_cast<std::size_t>(table.cols) : 1;
    for (std::size_t i = 0; i < table.cells.size(); ++i) {
        out += field(table.cells[i]);
        out += (i + 1) % cols == 0 ? "\r\n" : ",";
    }
    return out;
}

}  // namespace vantrel
