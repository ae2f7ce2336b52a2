#include "core/page_layout.h"

#include "core/numbers.h"

#include <algorithm>
#include <cmath>

namespace vantrel::page {

Placement Layout(const Request& r)
{
    Placement p;
    p.scalePercent = r.scalePercent > 0 ? r.scalePercent : 100.0;
    p.width = r.sourceWidth * p.scalePercent / 100.0;
    p.height = r.sourceHeight * p.scalePercent / 100.0;
    const bool usable = r.sourceWidth > 0 && r.sourceHeight > 0 && r.pageWidth > 0 && r.pageHeight > 0;
    if (r.fitToPage && usable) {
        const double allowance = r.forPrint ? 0.0 : kPreviewFitAllowance;
        if (p.width / r.pageWidth >= p.height / r.pageHeight) {
            p.width = r.pageWidth - allowance;
            p.height = r.sourceHeight * p.width / r.sourceWidth;
            p.fittedPercent = static_cast<int>(SafeRound(std::trunc(p.width / r.sourceWidth * 100.0)));
        } else {
            p.height = r.pageHeight - allowance;
            p.width = r.sourceWidth * p.height / r.sourceHeight;
            p.fittedPercent = static_cast<int>(SafeRound(std::trunc(p.height / r.sourceHeight * 100.0)));
        }
    }
    p.topMarginInches = (r.header && r.topMarginInches < 0.5) ? 0.5 : r.topMarginInches;
    if (r.centre) {
        p.x = (r.pageWidth - p.width) / 2.0;
        p.y = (r.pageHeight - p.height) / 2.0;
    } else {
        p.y = static_cast<double>(SafeRound(p.topMarginInches * 1440.0));
        p.x = r.fitToPage ? 0.0 : static_cast<double>(SafeRound(r.leftMarginInches * 1440.0));
    }
    return p;
}

int FitPercent(const Request& r)
{
    if (!(r.sourceWidth > 0 && r.sourceHeight > 0))
        return 100;
    const double top = std::max(r.header ? 0.5 : 0.0, r.topMarginInches) * 1440.0;
    const double left = r.leftMarginInches * 1440.0;
    const double roomX = r.pageWidth - 2 * left, roomY = r.pageHeight - 2 * top;
    if (!(roomX > 0 && roomY > 0))
        return 1;
    const double percent = 100.0 * std::min(roomX / (r.sourceWidth * kPrintFactor), roomY / (r.sourceHeight * kPrintFactor));
    if (!std::isfinite(percent) || percent >= 100)
        return 100;
    return std::max(1, static_cast<int>(std::floor(percent)));
}

double MarginUp(double inches) { return inches + 0.1; }

double MarginDown(double inches) { return inches >= 0.1 ? inches - 0.1 : 0.0; }

}  // namespace vantrel::page
