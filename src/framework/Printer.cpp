#include "framework/Printer.h"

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
    }
    return printer;
}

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

}  // namespace vantrel::printer
