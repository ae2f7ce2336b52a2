#include "framework/Printer.h"

#include "framework/AppState.h"

#include "framework/Dialogs.h"

#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace vantrel::printer {

QPrinter& current()
{
    static QPrinter printer(QPrinter::HighResolution);
    static bool initialised = false;
    if (!initialised) {
        initialised = true;
        if (QPrinterInfo::availablePrinterNames().isEmpty())
            printer.setOutputFormat(QPrinter::PdfFormat);
        // The paper follows the unit system: Letter for U.S. units, A4 for SI.
        printer.setPageSize(paper(app().units()));
    }
    return printer;
}

QPageSize paper(Units units) { return QPageSize(units == Units::SI ? QPageSize::A4 : QPageSize::Letter); }

QStringList names()
{
    QStringList list = QPrinterInfo::availablePrinterNames();
    list << kPdfPrinter;
    return list;
}

bool select(const QString& nameOrPdfPath)
{
    QPrinter& p = current();
    if (nameOrPdfPath == kPdfPrinter || nameOrPdfPath.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        p.setOutputFormat(QPrinter::PdfFormat);
        if (nameOrPdfPath != kPdfPrinter)
            p.setOutputFileName(nameOrPdfPath);
        return true;
    }
    if (!QPrinterInfo::availablePrinterNames().contains(nameOrPdfPath))
        return false;
    p.setOutputFormat(QPrinter::NativeFormat);
    p.setPrinterName(nameOrPdfPath);
    return true;
}

QString currentName()
{
    QPrinter& p = current();
    return p.outputFormat() == QPrinter::PdfFormat ? kPdfPrinter : p.printerName();
}

namespace {
bool printPdf(QWidget* parent, QPrinter& printer, const QString& proposedPdf, const PagePainter& paint)
{
    const auto file = dialogs::saveFile(parent, {QStringLiteral("Print to PDF"), dialogs::inDocuments(proposedPdf),
                                                 kPdfFilter, dialogs::inDocuments(QString())});
    if (!file)
        return false;
    printer.setOutputFileName(*file);
    return dialogs::writeFile(parent, *file, [&printer, &paint](QIODevice& out) {
        QPdfWriter writer(&out);
        writer.setCreator(QStringLiteral("Vantrel"));
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        return paint(writer);
    });
}
}  // namespace

bool print(QWidget* parent, const QString& proposedPdf, const PagePainter& paint)
{
    QPrinter& printer = current();
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return printPdf(parent, printer, proposedPdf, paint);
    if (!paint(printer)) {
        dialogs::message(parent, MsgIcon::Warning,
                         QStringLiteral("The printer \"%1\" could not be started.").arg(printer.printerName()));
        return false;
    }
    return true;
}

}  // namespace vantrel::printer
