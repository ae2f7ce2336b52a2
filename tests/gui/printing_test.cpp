// Printing a window: the page set-up window previews and prints the window as it was when Print
// was pressed, whatever another program puts on the clipboard meanwhile; the printout holds
// the window's text as text and no lossy pictures; a PDF is proposed in the documents folder,
// under the printed window's name.
#include "app/registry.h"
#include "automation/Input.h"
#include "framework/AppState.h"
#include "framework/Printer.h"
#include "framework/ToolWindow.h"
#include "framework/Windows.h"
#include "core/tablefile.h"
#include "gui_test_support.h"
#include "pdf_text.h"
#include "printing/PageSetup.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

vantrel::testing::ScriptedPerson person;
QTemporaryDir home;

void click(QWidget* window, const char* name)
{
    auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    vantrel::input::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
}

TEST(PrintWindow, PreviewAndPrintoutShowTheWindowNotWhatTheClipboardHoldsSince)
{
    QWidget* tool = vantrel::windows::open(QStringLiteral("HP_TORQUE"));
    ASSERT_NE(tool, nullptr);
    tool->findChild<QLineEdit*>(QStringLiteral("TORQUE"))->setText(QStringLiteral("1200"));
    auto* rpm = tool->findChild<QLineEdit*>(QStringLiteral("RPM"));
    rpm->setText(QStringLiteral("1750"));
    vantrel::input::keyClick(rpm, Qt::Key_Return);
    ASSERT_EQ(tool->findChild<QLineEdit*>(QStringLiteral("HP"))->text(), QStringLiteral("33.32"));

    click(tool, "Command1");
    QWidget* setup = vantrel::windows::find(QStringLiteral("Page_Setup"));
    ASSERT_NE(setup, nullptr);
    // The capture is on the clipboard, as the window's picture.
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());

    // Another program puts its own picture on the clipboard; the preview is drawn again.
    QImage other(321, 123, QImage::Format_RGB32);
    other.fill(Qt::magenta);
    QGuiApplication::clipboard()->setImage(other);
    click(setup, "btn_apply");
    const QImage preview = setup->findChild<QWidget*>(QStringLiteral("Picture1"))->grab().toImage();
    int magenta = 0, inked = 0;
    for (int y = 0; y < preview.height(); ++y) {
        for (int x = 0; x < preview.width(); ++x) {
            const QColor c = preview.pixelColor(x, y);
            magenta += c == QColor(Qt::magenta);
            inked += c != QColor(Qt::white);
        }
    }
    EXPECT_EQ(magenta, 0) << "the preview shows the clipboard";
    EXPECT_GT(inked, preview.width() * preview.height() / 50) << "the preview shows no window";

    const QString pdfPath = QDir(home.path()).filePath(QStringLiteral("power.pdf"));
    ASSERT_TRUE(vantrel::printer::select(vantrel::printer::kPdfPrinter));
    person.outcomes = {pdfPath};
    person.requests.clear();
    click(setup, "btn_print");

    ASSERT_EQ(person.requests.size(), 1);
    EXPECT_EQ(person.requests[0].kind, vantrel::DialogKind::Save);
    // Proposed under the printed window's own name, not the last document's.
    EXPECT_EQ(person.requests[0].proposed, QDir(home.path()).filePath(QStringLiteral("Documents/HP_TORQUE.pdf")));
    QFile file(pdfPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const vantrel::testing::PdfText pdf(file.readAll());
    ASSERT_EQ(pdf.pageCount(), 1);
    const QString text = pdf.pageText(0);
    for (const char* shown : {"PowerandTorque", "Torque(in-lb)", "1200", "1750", "33.32", "Exit"})
        EXPECT_TRUE(text.contains(QLatin1String(shown))) << shown << " is not printed as text: " << text.toStdString();
    EXPECT_FALSE(pdf.contains("/Width 321")) << "the clipboard's picture is printed";
    EXPECT_FALSE(pdf.contains("/DCTDecode")) << "the printout holds a lossy picture";
    EXPECT_EQ(vantrel::windows::find(QStringLiteral("Page_Setup")), nullptr);
    tool->close();
    QCoreApplication::processEvents();
}

// The pages of a PDF as pictures at 50 dots an inch (pdftoppm of the install step); empty when
// the tool is missing.
QList<QImage> rasterise(const QString& pdfPath)
{
    QTemporaryDir out;
    const QString prefix = QDir(out.path()).filePath(QStringLiteral("page"));
    QProcess run;
    run.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"), pdfPath, prefix});
    if (!run.waitForFinished(60000) || run.exitCode() != 0)
        return {};
    QList<QImage> pages;
    QStringList files = QDir(out.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    for (const QString& f : files)
        pages << QImage(QDir(out.path()).filePath(f)).convertToFormat(QImage::Format_RGB32);
    return pages;
}

// Nothing printed touches the paper's edge: a band a quarter inch wide round every page is
// white, and the page holds ink.
void expectInsideThePage(const QString& pdfPath, const std::string& what)
{
    const QList<QImage> pages = rasterise(pdfPath);
    ASSERT_FALSE(pages.isEmpty()) << what << ": no page read back";
    const int band = 50 / 4;
    for (int n = 0; n < pages.size(); ++n) {
        const QImage& page = pages[n];
        int inked = 0, onTheEdge = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                if (qGray(page.pixel(x, y)) > 235)
                    continue;
                ++inked;
                onTheEdge += x < band || y < band || x >= page.width() - band || y >= page.height() - band;
            }
        EXPECT_GT(inked, 100) << what << ", page " << n + 1 << " is blank";
        EXPECT_EQ(onTheEdge, 0) << what << ", page " << n + 1 << ": ink within a quarter inch of the edge";
    }
}

// The widest registered window, printed with the page set-up as it opens, lands inside the
// margins of the page: it is scaled down to fit rather than cut at the paper's edge.
TEST(PrintWindow, TheWidestWindowIsScaledToFitThePage)
{
    QString widest;
    int width = 0;
    for (const QString& name : vantrel::windows::names()) {
        if (name.startsWith(QLatin1String("DISPLAY")) || name == QLatin1String("Page_Setup"))
            continue;
        QWidget* w = vantrel::windows::open(name);
        if (!w)
            continue;
        QCoreApplication::processEvents();
        if (w->width() > width) {
            width = w->width();
            widest = name;
        }
        w->close();
        QCoreApplication::processEvents();
    }
    ASSERT_FALSE(widest.isEmpty());
    QWidget* tool = vantrel::windows::open(widest);
    ASSERT_NE(tool, nullptr);
    QCoreApplication::processEvents();
    vantrel::printToolWindow(tool);
    QCoreApplication::processEvents();
    QWidget* setup = vantrel::windows::find(QStringLiteral("Page_Setup"));
    ASSERT_NE(setup, nullptr) << widest.toStdString();
    const QString pdfPath = QDir(home.path()).filePath(QStringLiteral("widest.pdf"));
    ASSERT_TRUE(vantrel::printer::select(vantrel::printer::kPdfPrinter));
    person.outcomes = {pdfPath};
    click(setup, "btn_print");
    expectInsideThePage(pdfPath, widest.toStdString() + " (" + std::to_string(width) + " px)");
    tool->close();
    QCoreApplication::processEvents();
}

// The widest table of the data folder, printed from the viewer, stays inside the page too.
TEST(PrintTable, TheWidestTableStaysInsideThePage)
{
    QString widest;
    long long twips = 0;
    const QDir data(vantrel::app().programPath());
    for (const QString& f : data.entryList({QStringLiteral("*.dat"), QStringLiteral("*.DAT")}, QDir::Files)) {
        const vantrel::TableFileResult table = vantrel::LoadTableFile(QFile::encodeName(data.filePath(f)).toStdString());
        if (!table.ok())
            continue;
        long long sum = 0;
        for (int w : table.table.widths)
            sum += w;
        if (sum > twips) {
            twips = sum;
            widest = f;
        }
    }
    ASSERT_FALSE(widest.isEmpty());
    QWidget* viewer = vantrel::windows::open(QStringLiteral("DISPLAY"), {.file = widest});
    ASSERT_NE(viewer, nullptr) << widest.toStdString();
    QCoreApplication::processEvents();
    const QString pdfPath = QDir(home.path()).filePath(QStringLiteral("widest-table.pdf"));
    person.outcomes = {vantrel::printer::kPdfPrinter, pdfPath};
    auto* grid = viewer->findChild<QWidget*>(QStringLiteral("Grid1"));
    ASSERT_NE(grid, nullptr);
    vantrel::input::keyClick(grid, Qt::Key_P, Qt::ControlModifier);
    QCoreApplication::processEvents();
    expectInsideThePage(pdfPath, widest.toStdString() + " (" + std::to_string(twips) + " twips)");
    viewer->close();
    QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv)
{
    // The documents folder of a home of the test's own.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(QDir(home.path()).filePath(QStringLiteral(".config"))));
    vantrel::registerToolWindows();
    vantrel::installPrinting();
    return vantrel::testing::runWindowTests(argc, argv, &person);
}
