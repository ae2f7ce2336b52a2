// Where a captured window lands on a printed page, in twips (1/1440 inch).
#pragma once

namespace vantrel::page {

// The printout is drawn at this fraction of the laid-out size.
inline constexpr double kPrintFactor = 0.94;
// A fitted preview leaves this much of the page free.
inline constexpr double kPreviewFitAllowance = 30.0;

struct Request {
    double sourceWidth = 0, sourceHeight = 0;  // the captured window, twips
    double pageWidth = 0, pageHeight = 0;      // the printer's page, twips
    double scalePercent = 100;
    double topMarginInches = 0, leftMarginInches = 0;
    bool fitToPage = false;
    bool centre = false;
    bool header = false;
    bool forPrint = false;  // a fitted printout takes the full page side; the preview 30 less
};

struct Placement {
    double x = 0, y = 0;           // top left of the image, twips
    double width = 0, height = 0;  // image size, twips (before the print factor)
    double scalePercent = 100;     // the scale in force (100 when the request's was not positive)
    int fittedPercent = -1;        // whole percent shown after fitting; -1 when not fitted
    double topMarginInches = 0;    // raised to 0.5 when a header is printed
};

Placement Layout(const Request& request);

// The largest whole percent, at most 100, at which the picture (drawn at kPrintFactor of its
// laid-out size) fits on the page inside the margins, the right and bottom ones as wide as the
// left and top ones; 100 when it fits as it is, at least 1.  A window wider than the paper is
// printed whole rather than cut at the page's edge.
int FitPercent(const Request& request);

// The margins of a calculation report on every side.
inline constexpr double kReportMarginInches = 0.75;

// The margin up-down: up adds 0.1 inch; down takes 0.1 off a margin of at least 0.1, else 0.
double MarginUp(double inches);
double MarginDown(double inches);

}  // namespace vantrel::page
