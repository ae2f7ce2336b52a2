// The program's current printer, chosen by "Set Printer" or the page set-up window and used
// for all later printing.  "Print to PDF" is always one of the choices.
#pragma once

#include <QString>
#include <QStringList>

class QPrinter;

namespace vantrel::printer {

inline const QString kPdfPrinter = QStringLiteral("Print to PDF");

QPrinter& current();
// The installed printers followed by "Print to PDF".
QStringList names();
// Selects a printer by name; "Print to PDF", or a path ending in ".pdf" (which also names the
// output file), selects PDF output.  False for an unknown name.
bool select(const QString& nameOrPdfPath);
QString currentName();

}  // namespace vantrel::printer
