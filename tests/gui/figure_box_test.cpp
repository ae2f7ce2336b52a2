// Figures drawn from figure files into a picture box: the colours land where the layout puts
// them, and a missing section leaves the box blank with the caller's message.
#include "framework/AppState.h"
#include "framework/Dialogs.h"
#include "framework/FigureBox.h"
#include "gui_test_support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class FigureBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QFile f(dir.filePath(QStringLiteral("figs.dat")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Case 01]\r\nSP1;PD;PA100,0;PA100,50;PU;PA0,50;\r\n[Other]\r\nSP2;PD;PA10,10;\r\n"
                "[SQUARE]\r\n5,2,3,0,0,4,100,0,4,100,100,2\r\n"
                "[MOVES]\r\n3,0,0,3,100,100,4,100,50,2\r\n");
        f.close();
        vantrel::app().setDataPath(dir.path());
        vantrel::dialogs::setStandIn(&person);
    }
    void TearDown() override { vantrel::dialogs::setStandIn(nullptr); }

    QTemporaryDir dir;
    vantrel::testing::QuietPerson person;
};

QImage render(QWidget& w)
{
    QImage image(w.size(), QImage::Format_RGB32);
    w.render(&image);
    return image;
}

TEST_F(FigureBoxTest, PenFigureIsScaledIntoTheBoxAndDrawnInPenColours)
{
    // 8220 x 2445 twips with a 400 twip margin: the height decides the scale.
    vantrel::FigureBox box(QStringLiteral("Picture1"), QSize(548, 163), nullptr);
    ASSERT_TRUE(box.drawPenFigure(QStringLiteral("figs.dat"), QStringLiteral("Case 01"), 400, true,
                                  vantrel::figure::kBeamCasePens, QStringLiteral("not found")));
    ASSERT_FALSE(box.marks().empty());
    const QImage image = render(box);
    // The first segment, black, runs along the bottom margin: y = 2445 - 400 twips.
    const int y = static_cast<int>((2445 - 400) / 15.0);
    const QColor mid = image.pixelColor(box.width() / 2, y);
    EXPECT_LT(mid.lightness(), 100) << "expected the black base line at y " << y;
    EXPECT_TRUE(person.messages.isEmpty());
}

TEST_F(FigureBoxTest, MissingSectionLeavesTheBoxBlankWithTheCallersMessage)
{
    vantrel::FigureBox box(QStringLiteral("Picture1"), QSize(200, 100), nullptr);
    EXPECT_FALSE(box.drawPenFigure(QStringLiteral("figs.dat"), QStringLiteral("Case 99"), 100, false,
                                   vantrel::figure::kSolidPens, QStringLiteral("Data for figure not found")));
    EXPECT_TRUE(box.marks().empty());
    EXPECT_EQ(person.messages, QStringList{QStringLiteral("Data for figure not found")});
    // An opcode figure that is missing draws nothing and says nothing.
    EXPECT_FALSE(box.drawOpcodeFigure(QStringLiteral("figs.dat"), QStringLiteral("CIRCLE")));
    EXPECT_EQ(person.messages.size(), 1);
    // A file in neither folder reads as a missing section.
    EXPECT_FALSE(box.drawPenFigure(QStringLiteral("none.dat"), QStringLiteral("Case 01"), 100, false,
                                   vantrel::figure::kSolidPens, QStringLiteral("gone")));
}

TEST_F(FigureBoxTest, OpcodeFigureIsCentredAtOneAndAHalfTwipsAUnit)
{
    vantrel::FigureBox box(QStringLiteral("Picture1"), QSize(200, 100), nullptr);
    ASSERT_TRUE(box.drawOpcodeFigure(QStringLiteral("figs.dat"), QStringLiteral("SQUARE")));
    ASSERT_FALSE(box.marks().empty());
    // 100 units = 150 twips = 10 pixels, centred in 200 x 100 pixels; pen 2 is light blue.
    const QImage image = render(box);
    const QColor edge = image.pixelColor(105, 45);
    EXPECT_GT(edge.blue(), edge.red() + 80);
    EXPECT_GT(edge.blue(), edge.green() + 80);
}

// Where the pen is lifted and moved, the paper stays blank: no dot at the point it moved to, nor
// at the origin where every pen figure starts.
TEST_F(FigureBoxTest, APenUpMoveDrawsNothing)
{
    struct Case {
        const char* what;
        bool opcode;
        const char* section;
        QPoint moved;  // pixels: where the pen went up, away from every line
    } const cases[] = {
        // 8220 x 2445 twips, margin 400: PU;PA0,50 ends at (2465, 400) twips.
        {"pen commands: PU then PA", false, "Case 01", QPoint(164, 27)},
        // 100 units = 150 twips = 10 pixels, centred in 200 x 100: (0, 0) is at (95, 55).
        {"opcodes: a point moved to and left", true, "MOVES", QPoint(95, 55)},
    };
    for (const Case& c : cases) {
        vantrel::FigureBox box(QStringLiteral("Picture1"), c.opcode ? QSize(200, 100) : QSize(548, 163), nullptr);
        const QString section = QString::fromLatin1(c.section);
        ASSERT_TRUE(c.opcode ? box.drawOpcodeFigure(QStringLiteral("figs.dat"), section)
                             : box.drawPenFigure(QStringLiteral("figs.dat"), section, 400, true,
                                                 vantrel::figure::kBeamCasePens, QStringLiteral("not found")))
            << c.what;
        const QImage image = render(box);
        const QColor paper = image.pixelColor(1, 1);
        int marked = 0;
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = -3; dy <= 3; ++dy)
                marked += image.pixelColor(c.moved + QPoint(dx, dy)) != paper;
        EXPECT_EQ(marked, 0) << c.what << ": pixels drawn around the pen-up point";
        // The figure itself is drawn: a line is somewhere.
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ink += image.pixelColor(x, y) != paper;
        EXPECT_GT(ink, 3) << c.what;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    return vantrel::testing::runWindowTests(argc, argv, nullptr);
}
