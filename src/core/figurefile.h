// Figure plot files: the line drawings of the beam case calculator, areas of plane figures and
// volumes of solids, read at run time from files holding many named figures.
//
// A figure starts after a line "[name]" (whole line, case-sensitive).  Two formats:
//
// * Pen commands (beam cases in "beams.dat", solids in "Volumes.plt"): the one line after the
//   header is a list of commands, each ended by ";" (text after the last ";" is ignored; at most
//   1000 commands).  "PAx,y" plots to (x, y) (both read with ToNumber: a missing comma gives
//   y = 0); "SPn" selects pen n (the command's last character); "PU" lifts the pen; "PD" lowers
//   it with the selected pen.  Other commands are ignored.
// * Opcodes (plane figures in "MAIN.PLT"): everything after the header is a stream of numbers
//   separated by commas, blanks or line ends: 3 x y moves to a point, 4 x y draws a line to a
//   point, 5 p selects a pen, 8 selects green, 1/6/7 take one number that is ignored, 2 ends
//   the figure; any other number is ignored.
//
// Reading gives a Figure: its marks in drawing units (y upwards) and its extent from 0 to the
// largest x and y.  Laying it out in a picture box gives the same marks in twips, y downwards,
// ready to paint.  Colours are indices into the classic 16-colour palette (PaletteColour).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::figure {

struct Point {
    double x = 0.0;
    double y = 0.0;
    bool operator==(const Point&) const = default;
};

// A move of the lifted pen to `to` (then `from` equals `to`), which draws nothing, or a line
// from `from` to `to` in a palette colour.  A move keeps the colour the pen had, so that a
// figure's marks say where the pen went and in which colour, drawn or not.
struct Mark {
    enum class Kind { Move, Line };
    Kind kind = Kind::Move;
    Point from;
    Point to;
    int colour = 0;
    bool operator==(const Mark&) const = default;
};

struct Figure {
    std::vector<Mark> marks;  // in drawing order
    double maxX = 0.0;        // largest x and y of the figure's points, at least 0
    double maxY = 0.0;
};

// The colour index each pen (0 to 9) draws in, or kNoColour: selecting such a pen leaves the
// current colour as it was.
inline constexpr int kNoColour = -1;
using PenTable = std::array<int, 10>;
// Beam cases: pen 1 black, 2 light red, 4 light blue, 6 grey.
inline constexpr PenTable kBeamCasePens = {kNoColour, 0, 12, kNoColour, 9,
                                           kNoColour, 8, kNoColour, kNoColour, kNoColour};
// Solids: pen 1 black, 2 light red, 6 grey.
inline constexpr PenTable kSolidPens = {kNoColour, 0, 12, kNoColour, kNoColour,
                                        kNoColour, 8, kNoColour, kNoColour, kNoColour};

// Most commands read from one pen-command figure line.
inline constexpr std::size_t kMaxPenCommands = 1000;

// The text after the line "[name]", or nothing when no line is exactly that.
std::optional<std::string_view> FindSection(std::string_view fileText, std::string_view name);

// The figure of one pen-command line.  It starts with a move to (0, 0) in grey; pen up and black.
Figure PenFigure(std::string_view commands, const PenTable& pens);

// The pen-command figure of the section `name`; nothing when the file has no such section (the
// caller shows its not-found message).  A header on the file's last line gives an empty figure.
std::optional<Figure> ReadPenFigure(std::string_view fileText, std::string_view name,
                                    const PenTable& pens);

// The figure of an opcode stream, read up to its end opcode 2 or the end of the text.  Black at
// the start; a line before any point starts at (0, 0).
Figure OpcodeFigure(std::string_view stream);

// The opcode figure of the section `name`; nothing when the file has no such section (no
// message is shown for it).
std::optional<Figure> ReadOpcodeFigure(std::string_view fileText, std::string_view name);

// A picture box for a pen-command figure, in twips.
struct PenBox {
    double width = 0.0;
    double height = 0.0;
    double margin = 0.0;                    // 400 for beam cases, 100 for solids
    bool leftOffsetIncludesMargin = true;  // true for beam cases, false for solids
};

// The marks of a pen-command figure in the box, in twips with y downwards: scaled to fit within
// the margins keeping its proportions, centred along the direction with room to spare.  Empty
// when the figure has no extent in x or in y, or the box leaves no room.
std::vector<Mark> LayOutPenFigure(const Figure& figure, const PenBox& box);

// The marks of an opcode figure in a box of `width` x `height` twips, y downwards: 1.5 twips per
// drawing unit, centred; a figure larger than the box starts at its top or left edge.
std::vector<Mark> LayOutOpcodeFigure(const Figure& figure, double width, double height);

// Pen n in an opcode figure: 1 black, 2 to 8 the light colours 9 to 15, 9 grey, 10 and above
// black; 0 or less keeps `current`.
int OpcodePenColour(double pen, int current);

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    bool operator==(const Rgb&) const = default;
};

// The classic 16-colour palette (0 black, 2 green, 8 grey, 9 to 15 the light colours);
// indices outside 0..15 give black.
Rgb PaletteColour(int index);

}  // namespace vantrel::figure
