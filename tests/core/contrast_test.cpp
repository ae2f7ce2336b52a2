// Contrast of text colours, against the ratios the accessibility guidelines publish.
#include "core/contrast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace vantrel::colour {
namespace {

TEST(Contrast, PublishedRatios)
{
    struct Case {
        const char* what;
        Rgb a, b;
        double ratio;
    } const cases[] = {
        {"black on white", {0, 0, 0}, {255, 255, 255}, 21.0},
        {"the same colour", {120, 40, 200}, {120, 40, 200}, 1.0},
        {"#777777 on white, just short of 4.5", {0x77, 0x77, 0x77}, {255, 255, 255}, 4.48},
        {"#767676 on white, the lightest grey that passes", {0x76, 0x76, 0x76}, {255, 255, 255}, 4.54},
        {"pure red on white", {255, 0, 0}, {255, 255, 255}, 4.00},
        {"pure blue on white", {0, 0, 255}, {255, 255, 255}, 8.59},
        {"pure blue on black, a dark link on a dark page", {0, 0, 255}, {0, 0, 0}, 2.44},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01) << c.what;
        EXPECT_NEAR(ContrastRatio(c.b, c.a), c.ratio, 0.01) << c.what << " (either order)";
    }
}

TEST(Contrast, ReadableKeepsAGoodColourAndMendsAPoorOne)
{
    const Rgb black{0, 0, 0}, dark{0x1e, 0x1e, 0x1e}, light{0xf0, 0xf0, 0xf0}, blue{0, 0, 255}, red{255, 0, 0};
    EXPECT_EQ(Readable(blue, light), blue);
    for (const auto& [wanted, background] : {std::pair{blue, black}, std::pair{blue, dark}, std::pair{red, light},
                                             std::pair{red, dark}, std::pair{Rgb{0xc0, 0x10, 0x10}, dark}}) {
        const Rgb mended = Readable(wanted, background);
        EXPECT_GE(ContrastRatio(mended, background), kTextContrast);
        // Still its own hue: the strongest channel stays the strongest.
        const bool redder = wanted.r > wanted.b;
        EXPECT_EQ(std::max({mended.r, mended.g, mended.b}), redder ? mended.r : mended.b);
    }
}

}  // namespace
}  // namespace vantrel::colour
