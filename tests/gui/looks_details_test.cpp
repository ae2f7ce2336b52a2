// The looks of particular windows, beyond what the looks test asks of every one: the beam case
// selector's cases legible and walked with the arrow keys, the figure calculators no wider than
// their figures and boxes, the blower chart in the units of its table with the scroll bar's
// point on it, and warning, "finished" and link colours that read in a light and a dark palette.
// With VANTREL_SHOTS set to a folder, the pictures looked at are saved there.
#include "app/registry.h"
#include "core/contrast.h"
#include "framework/HelpViewer.h"
#include "shell/DataPathDialog.h"
#include "automation/Input.h"
#include "framework/AppState.h"
#include "framework/Windows.h"
#include "gui_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QScatterSeries>
#include <QScrollBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QValueAxis>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace {

QWidget* topLevel(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

void saveShot(QWidget* w, const QString& name)
{
    const QString shots = qEnvironmentVariable("VANTREL_SHOTS");
    if (shots.isEmpty())
        return;
    QDir().mkpath(shots);
    w->grab().save(QDir(shots).filePath(name + QStringLiteral(".png")));
}

// Sets the application's font and palette for one test and puts them back after it.
class LookScope {
public:
    LookScope(bool darkLarge) : font_(QApplication::font()), palette_(QApplication::palette())
    {
        if (darkLarge) {
            QFont large = font_;
            large.setPointSize(14);
            QApplication::setFont(large);
            QApplication::setPalette(vantrel::testing::darkPalette());
        }
    }
    ~LookScope()
    {
        QApplication::setFont(font_);
        QApplication::setPalette(palette_);
    }

private:
    QFont font_;
    QPalette palette_;
};

QWidget* openSelector()
{
    QWidget* calc = vantrel::windows::open(QStringLiteral("Beam_Calc"));
    calc->findChild<QAbstractButton*>(QStringLiteral("btn_select"))->click();
    QApplication::processEvents();
    return topLevel(QStringLiteral("Beam_Selector"));
}

void closeAll()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() != QLatin1String("MAINFORM"))
            w->close();
    QApplication::processEvents();
}

// Every case shows its number under its picture, at the window's font, whole: at the normal
// font and at 14 points (which a 200 % scale doubles the same way).
TEST(BeamSelector, EveryCaseShowsItsNumberWhole)
{
    for (bool darkLarge : {false, true}) {
        const LookScope look(darkLarge);
        QWidget* selector = openSelector();
        ASSERT_NE(selector, nullptr);
        const QFont font = QApplication::font();
        for (int n = 1; n <= 32; ++n) {
            const std::string what = (darkLarge ? "14pt case " : "case ") + std::to_string(n);
            auto* button = selector->findChild<QPushButton*>(QStringLiteral("Command1(%1)").arg(n));
            ASSERT_NE(button, nullptr) << what;
            auto* label = button->findChild<QLabel*>();
            ASSERT_NE(label, nullptr) << what;
            EXPECT_TRUE(label->isVisible()) << what;
            EXPECT_TRUE(label->text().contains(QString::number(n))) << what;
            EXPECT_EQ(label->font().pointSizeF(), font.pointSizeF()) << what;
            // The text fits its label, and the label its button.
            const QSize needed = label->fontMetrics().size(0, label->text());
            EXPECT_GE(label->width(), needed.width()) << what;
            EXPECT_GE(label->height(), needed.height()) << what;
            EXPECT_TRUE(button->rect().contains(label->geometry())) << what;
            // Under the picture, not over it.
            QWidget* picture = button->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
            for (QWidget* child : button->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (child != label)
                    picture = child;
            ASSERT_NE(picture, nullptr) << what;
            EXPECT_GE(label->geometry().top(), picture->geometry().bottom()) << what;
        }
        saveShot(selector, darkLarge ? QStringLiteral("Beam_Selector_dark_14pt") : QStringLiteral("Beam_Selector"));
        closeAll();
    }
}

TEST(BeamSelector, ArrowKeysMoveAlongRowsAndColumns)
{
    QWidget* selector = openSelector();
    ASSERT_NE(selector, nullptr);
    QApplication::setActiveWindow(selector);
    struct Step {
        int from;
        Qt::Key key;
        int to;
    } const steps[] = {
        {1, Qt::Key_Right, 2},  {2, Qt::Key_Down, 6},   {6, Qt::Key_Left, 5},   {5, Qt::Key_Up, 1},
        {4, Qt::Key_Down, 8},   {8, Qt::Key_Left, 7},   {31, Qt::Key_Up, 27},   {27, Qt::Key_Right, 28},
        // The edges hold: no wrapping to the next row or round to the top.
        {1, Qt::Key_Left, 1},   {1, Qt::Key_Up, 1},     {4, Qt::Key_Right, 4},  {8, Qt::Key_Right, 8},
        {5, Qt::Key_Left, 5},   {29, Qt::Key_Down, 29}, {32, Qt::Key_Down, 32}, {32, Qt::Key_Right, 32},
    };
    for (const Step& s : steps) {
        auto* from = selector->findChild<QPushButton*>(QStringLiteral("Command1(%1)").arg(s.from));
        from->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), from);
        vantrel::input::keyClick(from, s.key);
        QApplication::processEvents();
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Command1(%1)").arg(s.to))
            << "from case " << s.from << " key " << s.key;
    }
    // Enter chooses the case that has the focus.
    auto* seven = selector->findChild<QPushButton*>(QStringLiteral("Command1(7)"));
    seven->setFocus();
    vantrel::input::keyClick(seven, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(selector->isVisible());
    QWidget* calc = topLevel(QStringLiteral("Beam_Calc"));
    ASSERT_NE(calc, nullptr);
    EXPECT_TRUE(calc->findChild<QLabel*>(QStringLiteral("lbl_description"))->text().contains(QStringLiteral("increasing uniformly to one end")))
        << calc->findChild<QLabel*>(QStringLiteral("lbl_description"))->text().toStdString();
    closeAll();
}

// The figure calculators are as wide as their option list, figure and boxes: the buttons along
// the bottom do not widen them.
TEST(FigureWindows, SizedToTheirContent)
{
    for (const char* name : {"Areas", "Volumes_of_Solids"})
        for (const char* units : {"US", "SI"})
            for (bool darkLarge : {false, true}) {
                const LookScope look(darkLarge);
                const std::string what = std::string(name) + " " + units + (darkLarge ? " 14pt" : "");
                vantrel::app().setUnitSystem(QString::fromLatin1(units));
                QWidget* w = vantrel::windows::open(QString::fromLatin1(name));
                ASSERT_NE(w, nullptr) << what;
                QApplication::processEvents();
                int contentRight = 0, buttonsRight = 0;
                for (QWidget* child : w->findChildren<QWidget*>()) {
                    if (!child->isVisibleTo(w) || child->parentWidget() != w)
                        continue;
                    const int right = child->geometry().right();
                    (qobject_cast<QPushButton*>(child) ? buttonsRight : contentRight) =
                        std::max(qobject_cast<QPushButton*>(child) ? buttonsRight : contentRight, right);
                }
                const int margin = w->width() - 1 - contentRight;
                EXPECT_LE(margin, 3 * w->style()->pixelMetric(QStyle::PM_LayoutRightMargin) + 4)
                    << what << ": " << w->width() << " px wide for content ending at " << contentRight;
                EXPECT_LE(buttonsRight, w->width()) << what;
                saveShot(w, QString::fromStdString(what).replace(QLatin1Char(' '), QLatin1Char('_')));
                w->close();
                QApplication::processEvents();
            }
}

// A catalogue of one wheel (SP = 2 - 1e-6 q^2 in H2O, power 0.0001 q + 0.1 hp at 1725 rpm), in
// both unit systems' files, in a data folder of the test's own.
class BlowerCatalogue {
public:
    BlowerCatalogue() : dataPath_(vantrel::app().dataPath())
    {
        for (const char* name : {"BLOWERS.dat", "BLOWERS2.dat"}) {
            QFile f(dir_.filePath(QString::fromLatin1(name)));
            if (f.open(QIODevice::WriteOnly))
                f.write("Test wheels\r\nTest 254 x 203,0,0,-0.000001,0,2,0,0,0,0.0001,0.1\r\n");
        }
        vantrel::app().setDataPath(dir_.path());
    }
    ~BlowerCatalogue() { vantrel::app().setDataPath(dataPath_); }

private:
    QTemporaryDir dir_;
    QString dataPath_;
};

template <class Series>
Series* seriesNamed(QChart* chart, const QString& name)
{
    for (QAbstractSeries* s : chart->series())
        if (s->name() == name)
            if (auto* typed = qobject_cast<Series*>(s))
                return typed;
    return nullptr;
}

// The curve's value at x, along its straight pieces.
double curveAt(const QLineSeries* curve, double x)
{
    const auto points = curve->points();
    for (qsizetype i = 1; i < points.size(); ++i)
        if (x <= points[i].x() + 1e-12) {
            const QPointF a = points[i - 1], b = points[i];
            return b.x() == a.x() ? b.y() : a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x());
        }
    return points.isEmpty() ? NAN : points.back().y();
}

double number(QWidget* w, const char* box)
{
    return w->findChild<QLineEdit*>(QString::fromLatin1(box))->text().toDouble();
}

// The power axis speaks the unit of the table's power column, and its curve passes through the
// table's values; the scroll bar's point is marked where its boxes say.
TEST(BlowerChart, PowerInTheTablesUnitAndTheScrollBarsPointMarked)
{
    const BlowerCatalogue catalogue;
    struct Case {
        const char* units;
        const char* powerTitle;
        const char* powerName;
        double flowTolerance, powerTolerance;  // half the last shown digit of the boxes and rows
    } const cases[] = {
        {"SI", "Power (kW)", "kW", 0.005, 0.0005},
        {"US", "Power (hp)", "HP", 0.5, 0.005},
    };
    for (bool darkLarge : {false, true})
    for (const Case& c : cases) {
        const LookScope look(darkLarge);
        vantrel::app().setUnitSystem(QString::fromLatin1(c.units));
        QWidget* w = vantrel::windows::open(QStringLiteral("BLOWERS"));
        ASSERT_NE(w, nullptr) << c.units;
        QApplication::processEvents();
        QChart* chart = w->findChild<QChartView*>(QStringLiteral("GraphLite1"))->chart();
        QValueAxis* powerAxis = nullptr;
        for (QAbstractAxis* axis : chart->axes(Qt::Vertical))
            if (axis->alignment() == Qt::AlignRight)
                powerAxis = qobject_cast<QValueAxis*>(axis);
        ASSERT_NE(powerAxis, nullptr) << c.units;
        EXPECT_EQ(powerAxis->titleText(), QString::fromLatin1(c.powerTitle)) << c.units;
        auto* power = seriesNamed<QLineSeries>(chart, QString::fromLatin1(c.powerName));
        ASSERT_NE(power, nullptr) << c.units;
        // Every row: flow, static pressure, power.
        auto* rows = w->findChild<QListWidget*>(QStringLiteral("List1"));
        ASSERT_GT(rows->count(), 3) << c.units;
        for (int i = 0; i < rows->count(); ++i) {
            const QStringList cells = rows->item(i)->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            ASSERT_EQ(cells.size(), 3) << c.units << " row " << i;
            const double flow = cells[0].toDouble(), kw = cells[2].toDouble();
            EXPECT_NEAR(curveAt(power, flow), kw, c.powerTolerance + 0.02 * kw)
                << c.units << " row " << rows->item(i)->text().toStdString();
            EXPECT_LE(kw, powerAxis->max()) << c.units;
        }
        // The scroll bar's point follows it.
        auto* scroll = w->findChild<QScrollBar*>(QStringLiteral("HScroll1"));
        auto* line = seriesNamed<QLineSeries>(chart, QStringLiteral("Scroll bar"));
        ASSERT_NE(line, nullptr) << c.units;
        double lastX = -1;
        for (double at : {0.2, 0.5, 0.9}) {
            scroll->setValue(static_cast<int>(at * scroll->maximum()));
            QApplication::processEvents();
            ASSERT_EQ(line->count(), 2) << c.units;
            const double x = line->at(0).x();
            EXPECT_EQ(line->at(1).x(), x) << c.units << ": a vertical line";
            EXPECT_NE(x, lastX) << c.units << ": the mark moves with the scroll bar";
            lastX = x;
            EXPECT_NEAR(x, number(w, "TXT_NEW_CFM"), c.flowTolerance) << c.units << " at " << at;
            // A mark on the power curve at the power the box reads.
            bool marked = false;
            for (QAbstractSeries* s : chart->series())
                if (auto* dots = qobject_cast<QScatterSeries*>(s); dots && dots->count() == 1 &&
                    dots->at(0).x() == x &&
                    std::abs(dots->at(0).y() - number(w, "TXT_NEW_HP")) <= c.powerTolerance)
                    marked = true;
            EXPECT_TRUE(marked) << c.units << " at " << at << ": power " << number(w, "TXT_NEW_HP");
        }
        saveShot(w, QStringLiteral("BLOWERS_%1%2").arg(QString::fromLatin1(c.units),
                                                       darkLarge ? QStringLiteral("_dark_14pt") : QString()));
        w->close();
        QApplication::processEvents();
    }
}

double contrast(const QColor& a, const QColor& b)
{
    return vantrel::colour::ContrastRatio({a.red(), a.green(), a.blue()}, {b.red(), b.green(), b.blue()});
}

// A label's text colour (a style sheet's "color" first) against the colour behind it.
void expectReadable(const QLabel* label, const std::string& what)
{
    ASSERT_NE(label, nullptr) << what;
    QColor text = label->palette().color(label->foregroundRole());
    const QRegularExpressionMatch sheet =
        QRegularExpression(QStringLiteral("(?:^|[;\\s])color:\\s*(#[0-9a-fA-F]{6})")).match(label->styleSheet());
    if (sheet.hasMatch())
        text = QColor(sheet.captured(1));
    const QColor behind = label->palette().color(label->backgroundRole());
    EXPECT_GE(contrast(text, behind), vantrel::colour::kTextContrast)
        << what << ": " << text.name().toStdString() << " on " << behind.name().toStdString();
}

// Every link of the help viewer's page, in the colour it is drawn in, against the page.
void expectReadableLinks(QTextBrowser* browser, const std::string& what)
{
    const QColor page = browser->palette().color(QPalette::Base);
    int links = 0;
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isAnchor() || format.anchorHref().isEmpty())
                continue;
            ++links;
            const QColor drawn = format.foreground().style() == Qt::NoBrush ? browser->palette().color(QPalette::Link)
                                                                            : format.foreground().color();
            EXPECT_GE(contrast(drawn, page), vantrel::colour::kTextContrast)
                << what << ": link " << it.fragment().text().toStdString() << " " << drawn.name().toStdString()
                << " on " << page.name().toStdString();
        }
    EXPECT_GT(links, 0) << what;
}

// Warnings, the sprocket's "FINISHED" and the help viewer's links read at 4.5:1 or better in a
// light and in a dark palette.
TEST(Contrast, WarningsFinishedAndLinksReadInLightAndDarkPalettes)
{
    for (bool dark : {false, true}) {
        const LookScope look(dark);
        const std::string palette = dark ? "dark: " : "light: ";
        struct Case {
            const char* window;
            const char* label;
        } const cases[] = {
            {"SPROCKET", "SIDE_VIEW_COMPLETED"},  // "WORKING..." and "FINISHED"
            {"SPROCKET", "END_VIEW_COMPLETED"},
            {"torsion", "Label4"},
            {"columns2", "lbl_range_note"},
            {"Psychro", "lbl_warning"},
            {"Rod_Buckling_Calc", nullptr},  // the chosen end factor
        };
        for (const Case& c : cases) {
            QWidget* w = vantrel::windows::open(QString::fromLatin1(c.window));
            ASSERT_NE(w, nullptr) << c.window;
            QApplication::processEvents();
            if (c.label) {
                expectReadable(w->findChild<QLabel*>(QString::fromLatin1(c.label)), palette + c.window + " " + c.label);
            } else {
                int marked = 0;
                for (QLabel* label : w->findChildren<QLabel*>())
                    if (label->styleSheet().contains(QStringLiteral("color"))) {
                        ++marked;
                        expectReadable(label, palette + c.window + " " + label->objectName().toStdString());
                    }
                EXPECT_EQ(marked, 1) << palette << c.window;
            }
            w->close();
            QApplication::processEvents();
        }
        {
            vantrel::DataPathDialog folder(nullptr);
            expectReadable(folder.findChild<QLabel*>(QStringLiteral("Label3")), palette + "Folder_Browser Label3");
        }
        // The help's contents page and a page of search results: links, and nothing but links.
        vantrel::HelpViewer::showTopic(0);
        QWidget* help = vantrel::HelpViewer::existing();
        ASSERT_NE(help, nullptr);
        auto* browser = help->findChild<QTextBrowser*>(QStringLiteral("txt_topic"));
        expectReadableLinks(browser, palette + "help contents");
        auto* search = help->findChild<QLineEdit*>(QStringLiteral("txt_search"));
        search->setText(QStringLiteral("beam"));
        vantrel::input::keyClick(search, Qt::Key_Return);
        QApplication::processEvents();
        expectReadableLinks(browser, palette + "help search");
        saveShot(help, QStringLiteral("HelpViewer_search_%1").arg(dark ? QStringLiteral("dark") : QStringLiteral("light")));
        help->close();
        QApplication::processEvents();
    }
}

const bool registered = (vantrel::registerToolWindows(), true);

}  // namespace

int main(int argc, char** argv)
{
    return vantrel::testing::runQuietly(argc, argv);
}
