#include "core/page_layout.h"

#include <gtest/gtest.h>

using namespace vantrel::page;

namespace {
Request letter(double w, double h)
{
    Request r;
    r.sourceWidth = w;
    r.sourceHeight = h;
    r.pageWidth = 12240;  // 8.5 in
    r.pageHeight = 15840; // 11 in
    return r;
}
}  // namespace

TEST(PageLayout, HundredPercentPrintsAtThePrintFactor)
{
    Request r = letter(7000, 4000);
    r.forPrint = true;
    const Placement p = Layout(r);
    EXPECT_DOUBLE_EQ(p.width * kPrintFactor, 6580.0);
    EXPECT_EQ(p.fittedPercent, -1);
}

TEST(PageLayout, FitToPageFitsTheWiderSide)
{
    Request r = letter(14000, 7000);
    r.fitToPage = true;
    r.leftMarginInches = 1;  // ignored when fitted
    Placement preview = Layout(r);
    EXPECT_DOUBLE_EQ(preview.width, 12240 - 30);
    EXPECT_DOUBLE_EQ(preview.height, 7000 * (12240.0 - 30) / 14000);
    EXPECT_EQ(preview.fittedPercent, 87);  // 12210 / 14000 = 87.2 %
    EXPECT_DOUBLE_EQ(preview.x, 0);
    r.forPrint = true;
    const Placement print = Layout(r);
    EXPECT_DOUBLE_EQ(print.width, 12240);
    EXPECT_EQ(print.fittedPercent, 87);

    Request tall = letter(1000, 4000);
    tall.fitToPage = true;
    EXPECT_DOUBLE_EQ(Layout(tall).height, 15840 - 30);
}

TEST(PageLayout, CentreIgnoresMarginsAndHeaderRaisesTheTopMargin)
{
    Request r = letter(6000, 3000);
    r.centre = true;
    r.topMarginInches = 2;
    r.leftMarginInches = 2;
    const Placement c = Layout(r);
    EXPECT_DOUBLE_EQ(c.x, (12240 - 6000) / 2.0);
    EXPECT_DOUBLE_EQ(c.y, (15840 - 3000) / 2.0);

    Request h = letter(6000, 3000);
    h.header = true;
    h.topMarginInches = 0.2;
    h.leftMarginInches = 0.25;
    const Placement p = Layout(h);
    EXPECT_DOUBLE_EQ(p.topMarginInches, 0.5);
    EXPECT_DOUBLE_EQ(p.y, 720);
    EXPECT_DOUBLE_EQ(p.x, 360);
}

TEST(PageLayout, BadScaleAndEmptySourceAreSafe)
{
    for (double scale : {0.0, -5.0}) {
        Request r = letter(1000, 1000);
        r.scalePercent = scale;
        EXPECT_DOUBLE_EQ(Layout(r).scalePercent, 100);
    }
    Request empty = letter(0, 0);
    empty.fitToPage = true;
    const Placement p = Layout(empty);
    EXPECT_DOUBLE_EQ(p.width, 0);
    EXPECT_EQ(p.fittedPercent, -1);
}

TEST(PageLayout, MarginSteps)
{
    EXPECT_NEAR(MarginUp(0.0), 0.1, 1e-12);
    EXPECT_DOUBLE_EQ(MarginDown(0.05), 0.0);
    EXPECT_NEAR(MarginDown(0.5), 0.4, 1e-12);
}

// Letter paper is 8.5 x 11 in = 12240 x 15840 twips.  With 0.5 in margins a 10 in wide window
// (14400 twips) drawn at 0.94 of its size must come down to 7.5 / (10 x 0.94) = 79.8 %: 79 %;
// a 5 x 4 in window fits at 100 %; a tall 6 x 20 in window is held by the height, 10 / 18.8 = 53 %.
TEST(PageLayout, FitPercentKeepsTheWindowInsideTheMargins)
{
    struct Case {
        double widthIn, heightIn, marginIn;
        bool header;
        int percent;
    };
    const Case cases[] = {
        {10, 4, 0.5, false, 79}, {5, 4, 0.5, false, 100}, {6, 20, 0.5, false, 53},
        {10, 4, 0, false, 90},       // 8.5 / 9.4 = 90.4 %
        {6, 20, 0.25, true, 53},     // the header keeps the top and bottom at 0.5 in
        {10, 4, 4.5, false, 1},      // no room left between the margins
    };
    for (const Case& c : cases) {
        Request r;
        r.sourceWidth = c.widthIn * 1440;
        r.sourceHeight = c.heightIn * 1440;
        r.pageWidth = 12240;
        r.pageHeight = 15840;
        r.topMarginInches = r.leftMarginInches = c.marginIn;
        r.header = c.header;
        EXPECT_EQ(FitPercent(r), c.percent) << c.widthIn << " x " << c.heightIn;
    }
}
