// The calculation report: for a window of each area (one with a chart, one with a figure, one
// with a warning showing), in both unit systems and in a light and a dark palette, the PDF read
// back by the system's PDF tools holds every input and result with its caption and unit, the
// unit system, the program's version and the help topic's method as text, on at most two
// pages, with the window's picture; "PDF and HTML" writes both; a failed write leaves no file;
// every calculator window offers the report and the reference windows do not.
#include "app/registry.h"
#include "automation/Input.h"
#include "core/helpfile.h"
#include "framework/AppState.h"
#include "framework/HelpViewer.h"
#include "framework/ToolWindow.h"
#include "framework/Windows.h"
#include "gui_test_support.h"
#include "printing/Report.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

vantrel::testing::ScriptedPerson person;
QTemporaryDir home;

// Where the reports are written; VANTREL_REPORTS keeps them in a folder of one's choice, with
// every page as a PNG beside them, to be looked at.
QString reportFolder()
{
    const QString kept = qEnvironmentVariable("VANTREL_REPORTS");
    if (!kept.isEmpty()) {
        QDir().mkpath(kept);
        return kept;
    }
    return home.path();
}

QString run(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Blanks of every kind as one space.
QString simplified(QString text)
{
    return text.replace(QChar(0x00a0), QLatin1Char(' ')).simplified();
}

// The text without blanks: a line broken in a narrow column, or after a hyphen, reads the same.
QString compact(QString text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.remove(blanks);
}

struct Step {
    enum Kind { Set, Enter, Click } kind;
    const char* control;
    const char* text = "";
};

struct Case {
    const char* window;
    std::vector<Step> us, si;  // the steps that give the window its inputs and results
    bool picture = false;      // a figure or chart shows
    bool warning = false;      // a warning note shows
    const char* absent = nullptr;  // a text of the help topic that describes another window
};

const Case kCases[] = {
    // Mechanical: power and torque.
    {"HP_TORQUE",
     {{Step::Set, "TORQUE", "1200"}, {Step::Set, "RPM", "1750"}, {Step::Enter, "RPM"}},
     {{Step::Set, "TORQUE", "135"}, {Step::Set, "RPM", "1750"}, {Step::Enter, "RPM"}}},
    // Structural: a beam case with its figure.
    {"Beam_Calc",
     {{Step::Set, "txt_E", "29000000"}, {Step::Set, "txt_I", "100"}, {Step::Set, "txt_Z", "20"},
      {Step::Set, "Text(0)", "120"}, {Step::Set, "Text(1)", "1000"}, {Step::Set, "Text(2)", "30"},
      {Step::Click, "btn_calculate"}},
     {{Step::Set, "txt_E", "200000"}, {Step::Set, "txt_I", "41620000"}, {Step::Set, "txt_Z", "327740"},
      {Step::Set, "Text(0)", "3000"}, {Step::Set, "Text(1)", "4500"}, {Step::Set, "Text(2)", "750"},
      {Step::Click, "btn_calculate"}},
     true},
    // Structural: columns at the window's defaults, where the formula chosen is used outside its
    // range: a warning shows beside the results.
    {"columns2", {{Step::Click, "btn_calc"}}, {{Step::Click, "btn_calc"}}, false, true},
    // Geometry: the figure solvers make their boxes themselves, outside a field table.
    {"Areas", {{Step::Set, "T(0)", "2"}, {Step::Enter, "T(0)"}}, {{Step::Set, "T(0)", "50"}, {Step::Enter, "T(0)"}}, true},
    {"TRIANGLE",
     {{Step::Set, "A", "3"}, {Step::Set, "B", "4"}, {Step::Set, "C", "5"}, {Step::Click, "Command4"}},
     {{Step::Set, "A", "3"}, {Step::Set, "B", "4"}, {Step::Set, "C", "5"}, {Step::Click, "Command4"}},
     true},
    // Fluids: blower wheels, with the chart of the wheel chosen (a test wheel of the data folder).
    {"BLOWERS",
     {{Step::Set, "txt_cfm", "1000"}, {Step::Set, "TXT_STATIC", "1"}, {Step::Enter, "TXT_STATIC"}},
     {{Step::Set, "txt_cfm", "0.5"}, {Step::Set, "TXT_STATIC", "500"}, {Step::Enter, "TXT_STATIC"}},
     true},
    // HVAC: pressure drop through a duct.
    {"Duct_Size",
     {{Step::Set, "txt_dia", "12"}, {Step::Set, "txt_flow", "1000"}, {Step::Enter, "txt_flow"}},
     {{Step::Set, "txt_dia", "300"}, {Step::Set, "txt_flow", "0.5"}, {Step::Enter, "txt_flow"}}},
    // Thermal: heat loss from an insulated pipe.
    {"Insulated_Pipes", {{Step::Set, "txt_pipe_length", "100"}, {Step::Click, "btn_calc"}},
     {{Step::Set, "txt_pipe_length", "30"}, {Step::Click, "btn_calc"}}},
    // Electrical: voltage drop, with lists and options.
    {"voltage_drop", {{Step::Set, "txt_amps", "20"}, {Step::Click, "btn_calc"}},
     {{Step::Set, "txt_amps", "20"}, {Step::Click, "btn_calc"}}},
    // Mathematics: free fall.
    {"Free_Fall", {{Step::Click, "btn_Solve"}}, {{Step::Click, "btn_Solve"}}},
    // Two calculators that share a help topic, each with its own section of it.
    {"Psychro", {}, {}, false, false, "P from the altitude table"},
    {"Psychro_2", {}, {}, false, false, "saturation pressure by the Magnus form"},
    // A warning beside the result: a temperature beyond the regression's range.
    {"Heat_Index",
     {{Step::Set, "txt_temperature", "150"}, {Step::Set, "txt_humidity", "50"}, {Step::Click, "Command1"}},
     {{Step::Set, "txt_temperature", "65"}, {Step::Set, "txt_humidity", "50"}, {Step::Click, "Command1"}},
     false, true},
};

vantrel::ToolWindow* openWithSteps(const Case& c, vantrel::Units units)
{
    vantrel::app().setUnitSystem(units == vantrel::Units::SI ? QStringLiteral("SI") : QStringLiteral("US"));
    auto* window = qobject_cast<vantrel::ToolWindow*>(vantrel::windows::open(QString::fromLatin1(c.window)));
    if (!window)
        return nullptr;
    window->show();
    QApplication::processEvents();
    for (const Step& s : units == vantrel::Units::SI ? c.si : c.us) {
        QWidget* control = window->findChild<QWidget*>(QString::fromLatin1(s.control));
        EXPECT_NE(control, nullptr) << c.window << " " << s.control;
        if (!control)
            continue;
        switch (s.kind) {
        case Step::Set: qobject_cast<QLineEdit*>(control)->setText(QString::fromUtf8(s.text)); break;
        case Step::Enter:
            control->setFocus();
            vantrel::input::keyClick(control, Qt::Key_Return);
            break;
        case Step::Click: vantrel::input::mouseClick(control, Qt::LeftButton); break;
        }
        QApplication::processEvents();
    }
    return window;
}

QAction* reportAction(QWidget* window)
{
    for (QAction* a : window->actions())
        if (a->text() == QLatin1String("Report..."))
            return a;
    return nullptr;
}

// The method text of a window's help topic, as the lines a reader sees.
QStringList methodLines(const vantrel::ToolWindow& window)
{
    const vantrel::help::Topics topics = vantrel::readHelpTopics();
    const auto it = topics.find(window.helpTopic());
    if (it == topics.end())
        return {};
    std::vector<std::string> leftOut;
    for (const QString& h : window.property(vantrel::kHelpSectionsOfOthers).toStringList())
        leftOut.push_back(h.toStdString());
    QTextDocument doc;
    doc.setHtml(QString::fromStdString(vantrel::help::MethodHtml(it->second, leftOut)));
    QStringList lines;
    for (const QString& line : doc.toPlainText().split(QLatin1Char('\n')))
        if (!simplified(line).isEmpty())
            lines << simplified(line);
    return lines;
}

struct Written {
    QString text;  // the PDF's text, the footers taken out, blanks as one space
    int pages = 0;
    int images = 0;
};

Written readBack(const QString& pdf, const QString& window)
{
    Written w;
    // In the order drawn: the lines of a table cell stay together.
    QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                                     pdf, QStringLiteral("-")});
    // The footers of the pages, where a page break cuts a paragraph.
    const QRegularExpression footer(QStringLiteral("Vantrel \\S+ · %1 · [^\\n]*\\n|Page \\d+ of \\d+|\\f").arg(window));
    text.remove(footer);
    w.text = compact(text);
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    w.pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
    const QStringList images = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    w.images = std::max<int>(0, static_cast<int>(images.size()) - 2);  // two header lines
    return w;
}

// Every page as a PNG beside the PDF, to be looked at.
void keepPages(const QString& pdf)
{
    if (qEnvironmentVariableIsEmpty("VANTREL_REPORTS"))
        return;
    QString stem = pdf;
    stem.chop(4);
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"), pdf, stem});
}

struct Param {
    Case c;
    vantrel::Units units;
    bool dark;
};
void PrintTo(const Param& p, std::ostream* out)
{
    *out << p.c.window << (p.units == vantrel::Units::SI ? " SI" : " US") << (p.dark ? " dark" : " light");
}

class ReportOfWindow : public ::testing::TestWithParam<Param> {};

TEST_P(ReportOfWindow, HoldsEveryValueTheUnitsAndTheMethodAsText)
{
    const Param& p = GetParam();
    const QPalette before = QApplication::palette();
    if (p.dark)
        QApplication::setPalette(vantrel::testing::darkPalette());
    QPointer<vantrel::ToolWindow> window = openWithSteps(p.c, p.units);
    ASSERT_TRUE(window) << p.c.window;
    const std::vector<vantrel::ToolWindow::ShownValue> shown = window->shownValues();
    ASSERT_FALSE(shown.empty());

    const QString pdf = QDir(reportFolder())
                            .filePath(QStringLiteral("%1_%2_%3.pdf")
                                          .arg(QString::fromLatin1(p.c.window),
                                               p.units == vantrel::Units::SI ? QStringLiteral("SI") : QStringLiteral("US"),
                                               p.dark ? QStringLiteral("dark") : QStringLiteral("light")));
    QFile::remove(pdf);
    person.outcomes = {pdf};
    person.requests.clear();
    QAction* action = reportAction(window);
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->isEnabled());
    action->trigger();
    QApplication::processEvents();

    ASSERT_EQ(person.requests.size(), 1);
    EXPECT_EQ(person.requests[0].kind, vantrel::DialogKind::Save);
    EXPECT_EQ(person.requests[0].title, QStringLiteral("Save Report"));
    EXPECT_EQ(person.requests[0].proposed, QDir(home.path()).filePath(QStringLiteral("Documents/%1.pdf").arg(QString::fromLatin1(p.c.window))));
    ASSERT_TRUE(QFile::exists(pdf));
    keepPages(pdf);

    const Written w = readBack(pdf, QString::fromLatin1(p.c.window));
    EXPECT_GE(w.pages, 1);
    EXPECT_LE(w.pages, 2) << "a report of one or two pages";
    EXPECT_TRUE(w.text.contains(compact(window->windowTitle()))) << "the caption";
    EXPECT_TRUE(w.text.contains(p.units == vantrel::Units::SI ? QStringLiteral("SImetricunits")
                                                              : QStringLiteral("U.S.customaryunits")));
    EXPECT_TRUE(w.text.contains(QStringLiteral("Vantrel") + vantrel::kAppVersion));
    EXPECT_TRUE(w.text.contains(QRegularExpression(QStringLiteral("Date\\d{4}-\\d\\d-\\d\\d\\d\\d:\\d\\d")))) << "the date";
    bool warned = false;
    for (const auto& v : shown) {
        const bool note = v.kind == vantrel::ToolWindow::ShownValue::Kind::Note;
        // A row: its caption, value and unit, one after the other; a warning: its text.
        const QString row = note ? compact(v.value) : compact(v.caption + v.value + v.unit);
        EXPECT_TRUE(w.text.contains(row)) << p.c.window << ": <" << v.caption.toStdString() << " | "
                                          << v.value.toStdString() << " | " << v.unit.toStdString() << "> is missing";
        warned = warned || note;
    }
    EXPECT_EQ(warned, p.c.warning) << "the warning note showing";
    if (p.c.warning) {
        EXPECT_TRUE(w.text.contains(QStringLiteral("Warnings")));
    }
    const QStringList method = methodLines(*window);
    ASSERT_FALSE(method.isEmpty()) << "the help topic's method";
    for (const QString& line : method)
        EXPECT_TRUE(w.text.contains(compact(line))) << p.c.window << ": the method line <" << line.toStdString() << "> is missing";
    if (p.c.absent) {
        EXPECT_FALSE(w.text.contains(compact(QString::fromUtf8(p.c.absent)))) << "another window's section";
    }
    if (p.c.picture) {
        EXPECT_GE(w.images, 1) << "the window's picture";
    }

    // The window keeps its own palette.
    EXPECT_EQ(window->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
    window->close();
    QApplication::processEvents();
    QApplication::setPalette(before);
}

std::vector<Param> params()
{
    std::vector<Param> list;
    for (const Case& c : kCases)
        for (const vantrel::Units units : {vantrel::Units::US, vantrel::Units::SI})
            for (const bool dark : {false, true})
                list.push_back({c, units, dark});
    return list;
}

INSTANTIATE_TEST_SUITE_P(Areas, ReportOfWindow, ::testing::ValuesIn(params()), [](const auto& info) {
    const Param& p = info.param;
    return std::string(p.c.window) + (p.units == vantrel::Units::SI ? "_SI" : "_US") + (p.dark ? "_dark" : "_light");
});

// The page of a dark-palette run is the page of a light one: dark text on white.
TEST(ReportLooks, DarkOnWhiteWhateverThePalette)
{
    std::vector<QImage> pages;
    for (const bool dark : {false, true}) {
        const QPalette before = QApplication::palette();
        if (dark)
            QApplication::setPalette(vantrel::testing::darkPalette());
        QPointer<vantrel::ToolWindow> window = openWithSteps(kCases[3], vantrel::Units::US);  // the blower chart
        ASSERT_TRUE(window);
        const QString pdf = QDir(home.path()).filePath(dark ? QStringLiteral("dark.pdf") : QStringLiteral("light.pdf"));
        person.outcomes = {pdf};
        window->report();
        window->close();
        QApplication::processEvents();
        QApplication::setPalette(before);
        const QString stem = pdf.left(pdf.size() - 4);
        run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                                         QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                         QStringLiteral("-singlefile"), pdf, stem});
        pages.push_back(QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32));
        ASSERT_FALSE(pages.back().isNull());
    }
    const QImage& light = pages[0];
    const QImage& dark = pages[1];
    ASSERT_EQ(light.size(), dark.size());
    int white = 0, inked = 0, differ = 0;
    for (int y = 0; y < dark.height(); ++y) {
        for (int x = 0; x < dark.width(); ++x) {
            const QColor c = dark.pixelColor(x, y);
            white += c.lightness() > 240;
            inked += c.lightness() < 120;
            differ += std::abs(c.lightness() - light.pixelColor(x, y).lightness()) > 60;
        }
    }
    const int all = dark.width() * dark.height();
    EXPECT_GT(white, all * 7 / 10) << "a white page";
    EXPECT_GT(inked, all / 200) << "dark text on it";
    EXPECT_LT(differ, all / 1000) << "the dark palette shows on the page";
}

// The sheet's text as the person gave it: markup in a caption or a value is shown, not obeyed;
// a value too long for its column is cut with its length said; a window without a help topic
// says so; a window of boxes that are inputs and results at once has one table.
TEST(ReportSheet, TextAsGivenLongValuesCutMissingTopicSaid)
{
    using Kind = vantrel::ToolWindow::ShownValue::Kind;
    vantrel::report::Sheet sheet;
    sheet.title = QStringLiteral("Beams <&> Columns");
    sheet.window = QStringLiteral("beams");
    sheet.topic = 4242;
    sheet.inputs = {{QStringLiteral("Load <P>"), QStringLiteral("1 & 2"), QStringLiteral("lb"), Kind::Input},
                    {QStringLiteral("Digits"), QString(5000, QLatin1Char('9')), QString(), Kind::Input}};
    sheet.warnings = {QStringLiteral("Outside <range>")};
    const QString page = vantrel::report::html(sheet, vantrel::report::Pictures::Embedded);
    for (const char* shown : {"Beams &lt;&amp;&gt; Columns", "Load &lt;P&gt;", "1 &amp; 2", "Outside &lt;range&gt;",
                              "(5000 characters)", "<h2>Inputs and results</h2>", "has no topic 4242"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(shown))) << shown;
    EXPECT_FALSE(page.contains(QString(61, QLatin1Char('9'))));
    EXPECT_FALSE(page.contains(QStringLiteral("<h2>Results</h2>")));

    sheet.results = {{QStringLiteral("Stress"), QStringLiteral("900"), QStringLiteral("psi"), Kind::Result}};
    const QString split = vantrel::report::html(sheet, vantrel::report::Pictures::Embedded);
    EXPECT_TRUE(split.contains(QStringLiteral("<h2>Inputs</h2>")));
    EXPECT_TRUE(split.contains(QStringLiteral("<h2>Results</h2>")));
}

// "PDF and HTML": a name ending in .html writes the HTML page there and the PDF beside it, the
// picture embedded in the page.
TEST(ReportFiles, PdfAndHtmlWritesBothUnderOneName)
{
    QPointer<vantrel::ToolWindow> window = openWithSteps(kCases[3], vantrel::Units::US);
    ASSERT_TRUE(window);
    const QString htmlPath = QDir(home.path()).filePath(QStringLiteral("blower sheet.html"));
    person.outcomes = {htmlPath};
    window->report();
    const QString pdfPath = QDir(home.path()).filePath(QStringLiteral("blower sheet.pdf"));
    ASSERT_TRUE(QFile::exists(pdfPath));
    QFile file(htmlPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(page.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    EXPECT_TRUE(page.contains(QStringLiteral("data:image/png;base64,")));
    for (const auto& v : window->shownValues())
        EXPECT_TRUE(page.contains(v.value.toHtmlEscaped())) << v.caption.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("U.S. customary units")));
    window->close();
    QApplication::processEvents();

    struct NameCase {
        const char* chosen;
        const char* pdf;
        const char* html;
    };
    const NameCase names[] = {
        {"/d/a.pdf", "/d/a.pdf", ""},           {"/d/a", "/d/a.pdf", ""},
        {"/d/a.html", "/d/a.pdf", "/d/a.html"}, {"/d/a.b.HTM", "/d/a.b.pdf", "/d/a.b.HTM"},
        {"/d/a.PDF", "/d/a.PDF", ""},
    };
    for (const NameCase& n : names) {
        const vantrel::report::Files f = vantrel::report::filesFor(QString::fromLatin1(n.chosen));
        EXPECT_EQ(f.pdf, QString::fromLatin1(n.pdf)) << n.chosen;
        EXPECT_EQ(f.html, QString::fromLatin1(n.html)) << n.chosen;
    }
}

// A report that cannot be written leaves nothing behind, not even a part, and says so; a
// report written before under that name stays as it was.
TEST(ReportFiles, FailedWriteLeavesNoPartialFile)
{
    QPointer<vantrel::ToolWindow> window = openWithSteps(kCases[0], vantrel::Units::US);
    ASSERT_TRUE(window);
    QTemporaryDir folder;
    // The name is taken by a folder: the file cannot replace it.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("taken.pdf")));
    const QStringList failing = {QDir(folder.path()).filePath(QStringLiteral("taken.pdf")),
                                 QDir(folder.path()).filePath(QStringLiteral("no such folder/report.pdf"))};
    for (const QString& path : failing) {
        person.messages.clear();
        person.outcomes = {path};
        window->report();
        EXPECT_EQ(person.messages.size(), 1) << path.toStdString();
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{QStringLiteral("taken.pdf")})
            << path.toStdString();
        EXPECT_TRUE(QFileInfo(QDir(folder.path()).filePath(QStringLiteral("taken.pdf"))).isDir());
    }
    // The HTML page cannot be written where a folder takes its name: the PDF beside it is
    // whole, the page is not there in part.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("both.html")));
    person.messages.clear();
    person.outcomes = {QDir(folder.path()).filePath(QStringLiteral("both.html"))};
    window->report();
    EXPECT_EQ(person.messages.size(), 1);
    EXPECT_TRUE(QFileInfo(QDir(folder.path()).filePath(QStringLiteral("both.html"))).isDir());
    QFile pdf(QDir(folder.path()).filePath(QStringLiteral("both.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().trimmed().endsWith("%%EOF"));
    // Cancelled: nothing is written.
    person.outcomes.clear();
    person.messages.clear();
    window->report();
    EXPECT_TRUE(person.messages.isEmpty());
    window->close();
    QApplication::processEvents();
}

// Every window that shows values in captioned boxes offers the report, in its context menu and
// under Ctrl+R, where it offers Copy Results: the calculators, those whose boxes are made
// outside a field table too; the pure reference windows (table viewers, fixed lists and texts)
// offer neither.
TEST(ReportCommand, EveryCalculatorAndNoReferenceWindow)
{
    const QStringList reference = {QStringLiteral("DISPLAY"),      QStringLiteral("DISPLAY2"),
                                   QStringLiteral("IP_Codes"),     QStringLiteral("Nema_box"),
                                   QStringLiteral("Hazard_Class"), QStringLiteral("OrderofMag"),
                                   QStringLiteral("Conversion_Factors")};
    const QStringList withoutFieldTable = {QStringLiteral("Areas"), QStringLiteral("Volumes_of_Solids"),
                                           QStringLiteral("TRIANGLE")};
    int calculators = 0;
    for (const QString& name : vantrel::windows::names()) {
        vantrel::OpenArgs args;
        if (name == QLatin1String("DISPLAY"))
            args.file = QStringLiteral("Frac_Dec.dat");
        else if (name == QLatin1String("DISPLAY2"))
            args.file = QStringLiteral("ACMOTORS.dat");
        QPointer<QWidget> w = vantrel::windows::open(name, args);
        if (!w)
            continue;
        QAction* report = reportAction(w);
        ASSERT_NE(report, nullptr) << name.toStdString();
        QAction* copy = nullptr;
        for (QAction* a : w->actions())
            if (a->text() == QLatin1String("Copy Results"))
                copy = a;
        ASSERT_NE(copy, nullptr) << name.toStdString();
        EXPECT_EQ(report->isEnabled(), copy->isEnabled()) << name.toStdString();
        EXPECT_EQ(report->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
        if (reference.contains(name)) {
            EXPECT_FALSE(report->isEnabled()) << name.toStdString();
        }
        if (withoutFieldTable.contains(name)) {
            EXPECT_TRUE(report->isEnabled()) << name.toStdString();
        }
        if (report->isEnabled()) {
            ++calculators;
            EXPECT_EQ(w->contextMenuPolicy(), Qt::ActionsContextMenu) << name.toStdString();
        }
        w->close();
        QApplication::processEvents();
    }
    EXPECT_GE(calculators, 50);
}

}  // namespace

int main(int argc, char** argv)
{
    // The documents folder of a home of the test's own.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(QDir(home.path()).filePath(QStringLiteral(".config"))));
    vantrel::registerToolWindows();
    vantrel::report::installReports();
    // A data folder with a test wheel in each blower catalogue (a closed-form curve, not
    // product data: SP = 2 - 1e-6 q^2 in H2O, HP = 0.1 + 1e-4 q); other files come from the
    // program folder.
    const QString data = QDir(home.path()).filePath(QStringLiteral("data"));
    QDir().mkpath(data);
    for (const auto& [file, line] : {std::pair{"BLOWERS.dat", "Test 10 x 8"}, std::pair{"BLOWERS2.dat", "Test 254 x 203"}}) {
        QFile catalogue(QDir(data).filePath(QString::fromLatin1(file)));
        if (!catalogue.open(QIODevice::WriteOnly))
            return 1;
        catalogue.write(QByteArray("Test wheels\r\n") + line + ",0,0,-0.000001,0,2,0,0,0,0.0001,0.1\r\n");
    }
    return vantrel::testing::runWindowTests(argc, argv, &person, data);
}
