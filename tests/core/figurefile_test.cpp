// Figure plot files: finding a figure, the pen-command and opcode rules, and laying a figure
// out in a picture box.
#include "core/figurefile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrel::figure {
namespace {

using K = Mark::Kind;

Mark Move(double x, double y, int colour) { return {K::Move, {x, y}, {x, y}, colour}; }
Mark Line(double x1, double y1, double x2, double y2, int colour) {
    return {K::Line, {x1, y1}, {x2, y2}, colour};
}

void ExpectMarksNear(const std::vector<Mark>& actual, const std::vector<Mark>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE("mark " + std::to_string(i));
        EXPECT_EQ(actual[i].kind, expected[i].kind);
        EXPECT_EQ(actual[i].colour, expected[i].colour);
        EXPECT_NEAR(actual[i].from.x, expected[i].from.x, 1e-9);
        EXPECT_NEAR(actual[i].from.y, expected[i].from.y, 1e-9);
        EXPECT_NEAR(actual[i].to.x, expected[i].to.x, 1e-9);
        EXPECT_NEAR(actual[i].to.y, expected[i].to.y, 1e-9);
    }
}

TEST(FigureFile, FindsASectionByItsWholeHeaderLine)
{
    const std::string file =
        "[Case 1]\r\nPA1,1;\r\n[case 02]\r\nPA2,2;\r\n[Case 02] \r\nPA3,3;\r\n[Case 02]\r\nPA4,4;\r\n";
    EXPECT_EQ(FindSection(file, "Case 02"), "PA4,4;\r\n");  // case and trailing blank count
    EXPECT_EQ(FindSection(file, "Case 1"), file.substr(10));
    EXPECT_EQ(FindSection("x\r[A]\rPA1,1;", "A"), "PA1,1;");  // CR-only lines
    EXPECT_EQ(FindSection(file, "Case 03"), std::nullopt);
    EXPECT_EQ(FindSection(file, ""), std::nullopt);
    EXPECT_EQ(FindSection("[]\n1", ""), "1");
}

TEST(FigureFile, PenCommands)
{
    struct Case {
        const char* name;
        const char* line;
        std::vector<Mark> marks;  // drawing units; every figure starts with the grey move to the origin
        double maxX, maxY;
    };
    const Case cases[] = {
        {"lines in the selected pen's colour; a move with the pen up keeps the colour",
         "SP1;PD;PA100,0;PA100,50;PU;PA0,50;",
         {Move(0, 0, 8), Line(0, 0, 100, 0, 0), Line(100, 0, 100, 50, 0), Move(0, 50, 0)}, 100, 50},
        {"pen down before any pen is selected draws no line, only moves", "PD;PA10,10;",
         {Move(0, 0, 8), Move(10, 10, 0)}, 10, 10},
        {"a last command without its \";\" is lost", "SP2;PD;PA10,20;PA30,40",
         {Move(0, 0, 8), Line(0, 0, 10, 20, 12)}, 10, 20},
        {"selecting a pen while down changes nothing until the next PD",
         "SP4;PD;PA5,5;SP6;PA10,5;PD;PA10,0;",
         {Move(0, 0, 8), Line(0, 0, 5, 5, 9), Line(5, 5, 10, 5, 9), Line(10, 5, 10, 0, 8)}, 10, 5},
        {"a pen missing from the table keeps the colour but still draws",
         "SP2;PD;PA1,1;SP3;PD;PA2,2;",
         {Move(0, 0, 8), Line(0, 0, 1, 1, 12), Line(1, 1, 2, 2, 12)}, 2, 2},
        {"coordinates by ToNumber; bad or partial plot commands",
         "PA5;PAx,3;PA;pa1,1;PA 2,2;PA-4,-6;SP;PU;PD;XX;;",
         {Move(0, 0, 8), Move(5, 0, 0), Move(0, 3, 0), Move(2, 2, 0), Move(-4, -6, 0)}, 5, 3},
        {"pen number is the last character", "SP12;PD;PA1,1;SPx;PD;PA2,2;",
         {Move(0, 0, 8), Line(0, 0, 1, 1, 12), Move(2, 2, 12)}, 2, 2},
        {"no commands", "", {Move(0, 0, 8)}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Figure f = PenFigure(c.line, kBeamCasePens);
        EXPECT_EQ(f.marks, c.marks);
        EXPECT_EQ(f.maxX, c.maxX);
        EXPECT_EQ(f.maxY, c.maxY);
    }
}

TEST(FigureFile, PenTablesDifferBetweenCallers)
{
    // Pen 4 is light blue for beam cases and absent for solids.
    const char* line = "SP2;PD;PA1,0;SP4;PD;PA1,1;";
    EXPECT_EQ(PenFigure(line, kBeamCasePens).marks.back().colour, 9);
    EXPECT_EQ(PenFigure(line, kSolidPens).marks.back().colour, 12);
}

TEST(FigureFile, AtMostAThousandPenCommands)
{
    std::string line;
    for (int i = 0; i < 999; ++i) line += i % 2 ? "PA1,1;" : "XX;";
    const Figure f = PenFigure(line + "PA2,3;PA9,9;", kBeamCasePens);
    EXPECT_EQ(f.maxX, 2);
    EXPECT_EQ(f.maxY, 3);
}

TEST(FigureFile, ReadsOnlyTheLineAfterThePenSectionHeader)
{
    const std::string file = "[Cone]\r\nPA1,1;\r\n[Cube]\r\nPA5,5;\r\nPA50,50;\r\n[Last]";
    const std::optional<Figure> cube = ReadPenFigure(file, "Cube", kSolidPens);
    ASSERT_TRUE(cube);
    EXPECT_EQ(cube->maxX, 5);
    EXPECT_FALSE(ReadPenFigure(file, "Sphere", kSolidPens));
    const std::optional<Figure> last = ReadPenFigure(file, "Last", kSolidPens);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->marks.size(), 1u);  // just the move to the origin, and nothing to scale
}

TEST(FigureFile, PenFigureScalesToFitTheBoxWithinItsMargins)
{
    const Figure f = PenFigure("SP1;PD;PA100,0;PA100,50;PU;PA0,50;", kBeamCasePens);
    // Beam case box 8220 x 2445 twips, margin 400: sx = 7420/100 = 74.2, sy = 1645/50 = 32.9,
    // so s = 32.9, centred across: offX = (7420 - 3290)/2 + 400 = 2465, and it fills the height.
    ExpectMarksNear(LayOutPenFigure(f, {8220, 2445, 400, true}),
                    {Move(2465, 2045, 8), Line(2465, 2045, 5755, 2045, 0),
                     Line(5755, 2045, 5755, 400, 0), Move(2465, 400, 0)});
    // A tall box: s = sx = 10, left offset 0 for solids, centred down: offY = (1800 - 500)/2.
    ExpectMarksNear(LayOutPenFigure(f, {1200, 2000, 100, false}),
                    {Move(0, 1250, 8), Line(0, 1250, 1000, 1250, 0), Line(1000, 1250, 1000, 750, 0),
                     Move(0, 750, 0)});
    // The same with the margin in the left offset.
    EXPECT_EQ(LayOutPenFigure(f, {1200, 2000, 100, true})[0].to.x, 100);
}

TEST(FigureFile, PenFigureWithoutExtentOrRoomDrawsNothing)
{
    EXPECT_TRUE(LayOutPenFigure(PenFigure("SP1;PD;PA100,0;", kBeamCasePens),
                                {8220, 2445, 400, true}).empty());
    EXPECT_TRUE(LayOutPenFigure(PenFigure("SP1;PD;PA0,10;", kBeamCasePens),
                                {8220, 2445, 400, true}).empty());
    EXPECT_TRUE(LayOutPenFigure(PenFigure("PA10,10;", kBeamCasePens),
                                {700, 700, 400, true}).empty());
}

TEST(FigureFile, OpcodeStream)
{
    struct Case {
        const char* name;
        const char* stream;
        std::vector<Mark> marks;
        double maxX, maxY;
    };
    const Case cases[] = {
        {"points, lines, pens, green; ignored operands; stops at 2",
         "3,10,20 4,30,20\r\n5,2,4,30,0, 8 ,4,10,20,1,99,6,3,7,3,9,4,0,0,2,3,50,50",
         {Move(10, 20, 0), Line(10, 20, 30, 20, 0), Line(30, 20, 30, 0, 9),
          Line(30, 0, 10, 20, 2), Line(10, 20, 0, 0, 2)},
         30, 20},
        {"a line before any point starts at (0, 0)", "4,5,6,2", {Line(0, 0, 5, 6, 0)}, 5, 6},
        {"no end opcode: runs on through the next section", "3,1,1\n[NEXT]\n4,2,2\n",
         {Move(1, 1, 0), Line(1, 1, 2, 2, 0)}, 2, 2},
        {"operands cut off by the end", "3,1,1,4,7", {Move(1, 1, 0)}, 1, 1},
        {"values that are no opcode", "3.5,0,-3,x,3,1,1,2", {Move(1, 1, 0)}, 1, 1},
        {"negative points leave the extent at 0", "3,-5,-5,2", {Move(-5, -5, 0)}, 0, 0},
        {"empty", "", {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Figure f = OpcodeFigure(c.stream);
        EXPECT_EQ(f.marks, c.marks);
        EXPECT_EQ(f.maxX, c.maxX);
        EXPECT_EQ(f.maxY, c.maxY);
    }
    EXPECT_FALSE(ReadOpcodeFigure("[SQUARE]\n3,1,1,2\n", "CIRCLE"));
    const std::optional<Figure> square = ReadOpcodeFigure("[SQUARE]\n3,1,1,2\n", "SQUARE");
    ASSERT_TRUE(square);
    EXPECT_EQ(square->marks, std::vector<Mark>{Move(1, 1, 0)});
}

TEST(FigureFile, OpcodePenColours)
{
    const struct {
        double pen;
        int colour;
    } cases[] = {{1, 0}, {2, 9}, {5, 12}, {8, 15}, {9, 8}, {10, 0}, {12, 0}, {0, 6}, {-1, 6}};
    for (const auto& c : cases) EXPECT_EQ(OpcodePenColour(c.pen, 6), c.colour) << c.pen;
}

TEST(FigureFile, OpcodeFigureIsCentredAtOneAndAHalfTwipsPerUnit)
{
    const Figure f = OpcodeFigure("3,0,0,4,100,40,2");
    ExpectMarksNear(LayOutOpcodeFigure(f, 1000, 1000),
                    {Move(425, 530, 0), Line(425, 530, 575, 470, 0)});
    // Wider and taller than the box: drawn from the top-left corner, not centred.
    ExpectMarksNear(LayOutOpcodeFigure(f, 100, 50), {Move(0, 60, 0), Line(0, 60, 150, 0, 0)});
}

TEST(FigureFile, Palette)
{
    const struct {
        int index;
        Rgb rgb;
    } cases[] = {{0, {0, 0, 0}},       {2, {0, 128, 0}},     {8, {128, 128, 128}},
                 {9, {0, 0, 255}},     {10, {0, 255, 0}},    {11, {0, 255, 255}},
                 {12, {255, 0, 0}},    {13, {255, 0, 255}},  {14, {255, 255, 0}},
                 {15, {255, 255, 255}}, {-1, {0, 0, 0}},     {16, {0, 0, 0}}};
    for (const auto& c : cases) EXPECT_EQ(PaletteColour(c.index), c.rgb) << c.index;
}

}  // namespace
}  // namespace vantrel::figure
