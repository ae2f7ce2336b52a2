// The calculation report of a tool window: a one- or two-page sheet to file with a design
// review.  It holds the window's caption, the date, the program's version and the unit system,
// the inputs and the results with their units, the warnings the window shows, its pictures and
// charts, and the method (formulas, sources, assumptions) taken from the window's help topic.
//
// The sheet is an HTML text laid out by a QTextDocument and printed to PDF, so its text stays
// text; it is always dark on white.  The same HTML, with its pictures embedded, is the HTML
// page written beside the PDF when the person asks for both.
#pragma once

#include "framework/ToolWindow.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

class QIODevice;

namespace vantrel::report {

// What a sheet holds, gathered from a window when the report is asked for.
struct Sheet {
    QString title;    // the window's caption
    QString window;   // its object name
    QString date;     // "2026-12-13 08:40"
    QString version;  // the program's
    Units units = Units::US;
    std::vector<ToolWindow::ShownValue> inputs, results;
    QStringList warnings;          // the warning notes that show
    std::vector<QImage> pictures;  // the window's pictures and charts, drawn on white
    int topic = 0;                 // the help topic the method comes from
    QString topicTitle;            // empty when the help file has no such topic
    QString methodHtml;            // the topic's method sections (core/helpfile.h)
};

// The sheet of a window as it stands.  A window in a dark palette has its pictures drawn
// in the light palette of the style for the report, and is given its own palette back.
Sheet gather(ToolWindow& window);

// The sheet's HTML.  Pictures are "picture:N" resources of the document that lays it out, or
// embedded in the page (PNG) for an HTML file; the base font size is in points.
enum class Pictures { Resources, Embedded };
QString html(const Sheet& sheet, Pictures pictures, double fontPoints = 10.0, double pictureInches = 3.2);

// Writes the sheet as a PDF document (paper by the sheet's unit system, margins of the
// sheet); false when the painter could not start.  pages receives the number of pages.
bool writePdf(QIODevice& out, const Sheet& sheet, int* pages = nullptr);

// The files a chosen name stands for: a name ending in ".html" (the "PDF and HTML" choice of
// the save dialog) is the HTML page, with the PDF beside it under the same name; any other
// name is the PDF (".pdf" added to a name without a suffix) and no HTML is written.
struct Files {
    QString pdf, html;
};
Files filesFor(const QString& chosen);

// Asks for the file (the window's object name + ".pdf" in the documents folder proposed) and
// writes the report, each file whole or not at all.  False when cancelled or not written.
bool write(ToolWindow& window);

// Makes write() the report of every tool window (Ctrl+R, "Report..." in its context menu).
void installReports();

}  // namespace vantrel::report
