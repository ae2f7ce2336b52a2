// Choices made here where the figure rules leave room:
//
// * A pen-command figure whose largest x or y is 0 has no scale: nothing is drawn, not even the
//   origin move.  So is one whose box leaves no room inside its margins.
// * An opcode line (4) before any point (3) starts at the drawing's (0, 0).
// * An opcode whose operands are cut off by the end of the text is dropped.
// * Opcodes are matched on their numeric value: "3", "3.0" and "+3" are opcode 3, "3.5" is no
//   opcode at all; a text that is no number reads as 0 (ToNumber).  A pen number is rounded to
//   the nearest whole number.
#include "core/figurefile.h"

#include "core/fieldstream.h"
#include "core/numbers.h"

#include <algorithm>
#include <cmath>

namespace vantrel::figure {

namespace {

constexpr int kGrey = 8;
constexpr int kGreen = 2;
constexpr double kOpcodeTwipsPerUnit = 1.5;

std::string_view LineAt(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && !IsLineEnd(text[end])) ++end;
    return text.substr(from, end - from);
}

// The numbers of an opcode stream, one at a time.
class NumberStream {
public:
    explicit NumberStream(std::string_view text) : text_(text) {}

    std::optional<double> Next() {
        const auto separator = [](char c) { return c == ',' || IsFieldBlank(c) || IsLineEnd(c); };
        while (pos_ < text_.size() && separator(text_[pos_])) ++pos_;
        if (pos_ >= text_.size()) return std::nullopt;
        const std::size_t begin = pos_;
        while (pos_ < text_.size() && !separator(text_[pos_])) ++pos_;
        return static_cast<double>(ToNumber(text_.substr(begin, pos_ - begin)));
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

std::optional<std::string_view> FindSection(std::string_view fileText, std::string_view name) {
    std::size_t pos = 0;
    while (pos < fileText.size()) {
        const std::string_view line = LineAt(fileText, pos);
        pos = SkipLineEnd(fileText, pos + line.size());
        if (line.size() == name.size() + 2 && line.front() == '[' && line.back() == ']' &&
            line.substr(1, name.size()) == name) {
            return fileText.substr(pos);
        }
    }
    return std::nullopt;
}

Figure PenFigure(std::string_view commands, const PenTable& pens) {
    struct Command {
        enum class Op { Plot, SelectPen, PenUp, PenDown } op;
        Point at;
        int pen = 0;
    };

    std::vector<Command> list;
    std::size_t begin = 0;
    for (std::size_t count = 0; count < kMaxPenCommands; ++count) {
        const std::size_t end = commands.find(';', begin);
        if (end == std::string_view::npos) break;
        const std::string_view c = commands.substr(begin, end - begin);
        begin = end + 1;
        if (c.size() > 2 && c.substr(0, 2) == "PA") {
            const std::string_view rest = c.substr(2);
            const std::size_t comma = rest.find(',');
            Point p;
            p.x = ToNumber(rest.substr(0, comma));
            if (comma != std::string_view::npos) p.y = ToNumber(rest.substr(comma + 1));
            list.push_back({Command::Op::Plot, p, 0});
        } else if (c.size() >= 2 && c.substr(0, 2) == "SP") {
            const char last = c.back();
            const int pen = last >= '0' && last <= '9' ? last - '0' : 0;
            list.push_back({Command::Op::SelectPen, {}, pen});
        } else if (c == "PU") {
            list.push_back({Command::Op::PenUp, {}, 0});
        } else if (c == "PD") {
            list.push_back({Command::Op::PenDown, {}, 0});
        }
    }

    Figure figure;
    for (const Command& c : list) {
        if (c.op != Command::Op::Plot) continue;
        figure.maxX = std::max(figure.maxX, c.at.x);
        figure.maxY = std::max(figure.maxY, c.at.y);
    }

    Point current;
    figure.marks.push_back({Mark::Kind::Move, current, current, kGrey});
    int penState = 0;  // 0 is up
    int selectedPen = 0;
    int colour = 0;
    for (const Command& c : list) {
        switch (c.op) {
            case Command::Op::SelectPen:
                selectedPen = c.pen;
                break;
            case Command::Op::PenUp:
                penState = 0;
                break;
            case Command::Op::PenDown:
                penState = selectedPen;
                break;
            case Command::Op::Plot:
                break;
        }
        if (pens[static_cast<std::size_t>(penState)] != kNoColour) {
            colour = pens[static_cast<std::size_t>(penState)];
        }
        if (c.op == Command::Op::Plot) {
            if (penState != 0) {
                figure.marks.push_back({Mark::Kind::Line, current, c.at, colour});
            } else {
                figure.marks.push_back({Mark::Kind::Move, c.at, c.at, colour});
            }
            current = c.at;
        }
    }
    return figure;
}

std::optional<Figure> ReadPenFigure(std::string_view fileText, std::string_view name,
                                    const PenTable& pens) {
    const std::optional<std::string_view> section = FindSection(fileText, name);
    if (!section) return std::nullopt;
    return PenFigure(LineAt(*section, 0), pens);
}

int OpcodePenColour(double pen, int current) {
    if (!(pen > 0)) return current;
    const long long p = SafeRound(pen);
    if (p <= 0) return current;
    if (p == 1) return 0;
    if (p == 9) return kGrey;
    return p > 8 ? 0 : static_cast<int>(7 + p);
}

Figure OpcodeFigure(std::string_view stream) {
    Figure figure;
    NumberStream numbers(stream);
    Point current;
    int colour = 0;
    const auto point = [&]() -> std::optional<Point> {
        const std::optional<double> x = numbers.Next();
        const std::optional<double> y = x ? numbers.Next() : std::nullopt;
        if (!y) return std::nullopt;
        figure.maxX = std::max(figure.maxX, *x);
        figure.maxY = std::max(figure.maxY, *y);
        return Point{*x, *y};
    };
    while (const std::optional<double> opcode = numbers.Next()) {
        if (*opcode == 2) break;
        if (*opcode == 3 || *opcode == 4) {
            const std::optional<Point> p = point();
            if (!p) break;
            if (*opcode == 3) {
                figure.marks.push_back({Mark::Kind::Move, *p, *p, colour});
            } else {
                figure.marks.push_back({Mark::Kind::Line, current, *p, colour});
            }
            current = *p;
        } else if (*opcode == 5) {
            const std::optional<double> pen = numbers.Next();
            if (!pen) break;
            colour = OpcodePenColour(*pen, colour);
        } else if (*opcode == 8) {
            colour = kGreen;
        } else if (*opcode == 1 || *opcode == 6 || *opcode == 7) {
            if (!numbers.Next()) break;
        }
    }
    return figure;
}

std::optional<Figure> ReadOpcodeFigure(std::string_view fileText, std::string_view name) {
    const std::optional<std::string_view> section = FindSection(fileText, name);
    if (!section) return std::nullopt;
    return OpcodeFigure(*section);
}

std::vector<Mark> LayOutPenFigure(const Figure& figure, const PenBox& box) {
    if (!(figure.maxX > 0) || !(figure.maxY > 0)) return {};
    const double m = box.margin;
    const double availableWidth = box.width - 2 * m;
    const double availableHeight = box.height - 2 * m;
    const double sx = availableWidth / figure.maxX;
    const double sy = availableHeight / figure.maxY;
    const double left = box.leftOffsetIncludesMargin ? m : 0.0;
    double s = 0;
    double offX = 0;
    double offY = 0;
    if (sx < sy) {
        s = sx;
        offX = left;
        offY = (availableHeight - s * figure.maxY) / 2;
    } else {
        s = sy;
        offX = (availableWidth - s * figure.maxX) / 2 + left;
    }
    if (!(s > 0) || !std::isfinite(s)) return {};

    const auto place = [&](Point p) {
        return Point{offX + s * p.x, box.height - m - offY - s * p.y};
    };
    std::vector<Mark> out;
    out.reserve(figure.marks.size());
    for (const Mark& mark : figure.marks) {
        out.push_back({mark.kind, place(mark.from), place(mark.to), mark.colour});
    }
    return out;
}

std::vector<Mark> LayOutOpcodeFigure(const Figure& figure, double width, double height) {
    const double s = kOpcodeTwipsPerUnit;
    const double offX = std::max(0.0, (width - s * figure.maxX) / 2);
    const double offY = std::max(0.0, (height - s * figure.maxY) / 2);
    const auto place = [&](Point p) {
        return Point{offX + s * p.x, offY + s * (figure.maxY - p.y)};
    };
    std::vector<Mark> out;
    out.reserve(figure.marks.size());
    for (const Mark& mark : figure.marks) {
        out.push_back({mark.kind, place(mark.from), place(mark.to), mark.colour});
    }
    return out;
}

Rgb PaletteColour(int index) {
    static constexpr Rgb kPalette[16] = {
        {0, 0, 0},       {0, 0, 128},     {0, 128, 0},   {0, 128, 128},
        {128, 0, 0},     {128, 0, 128},   {128, 128, 0}, {192, 192, 192},
        {128, 128, 128}, {0, 0, 255},     {0, 255, 0},   {0, 255, 255},
        {255, 0, 0},     {255, 0, 255},   {255, 255, 0}, {255, 255, 255},
    };
    if (index < 0 || index > 15) return {};
    return kPalette[index];
}

}  // namespace vantrel::figure
