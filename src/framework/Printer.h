// The program's current printer, chosen by "Set Printer" or the page set-up window and used
// for all later printing.  "Print to PDF" is always one of the choices.
#pragma once

#include "core/units.h"

#include <QPageSize>
#include <QString>
#include <QStringList>
#include <functional>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace vantrel::printer {

inline const QString kPdfPrinter = QStringLiteral("Print to PDF");
inline const QString kPdfFilter = QStringLiteral("PDF files (*.pdf)|*.pdf|All Files (*.*)|*.*");

QPrinter& current();
// The paper of a unit system: Letter for U.S. units, A4 for SI.
QPageSize paper(Units units);
// The installed printers followed by "Print to PDF".
QStringList names();
// Selects a printer by name; "Print to PDF", or a path ending in ".pdf" (which also names the
// output file), selects PDF output.  False for an unknown name.
bool select(const QString& nameOrPdfPath);
QString currentName();

// Draws the pages on a device (a printer or a PDF document of the printer's page layout);
// false when the painter could not start on it.
using PagePainter = std::function<bool(QPagedPaintDevice&)>;

// Prints on the current printer.  With "Print to PDF" the person names the file first
// (proposedPdf in the documents folder is proposed) and the file is written whole or not at all.  False when the person cancelled or the print failed; a failure is told,
// naming the printer or the file.
bool print(QWidget* parent, const QString& proposedPdf, const PagePainter& paint);

}  // namespace vantrel::printer
