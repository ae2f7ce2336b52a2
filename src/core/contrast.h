// Legibility of coloured text: the relative luminance and contrast ratio of two sRGB colours as
// the Web Content Accessibility Guidelines 2 define them, and the nearest colour to a wanted one
// that reads on a background.
#pragma once

namespace vantrel::colour {

struct Rgb {
    int r = 0;  // 0 .. 255 each
    int g = 0;
    int b = 0;
    bool operator==(const Rgb&) const = default;
};

// The guidelines' least contrast of normal-size text against its background.
inline constexpr double kTextContrast = 4.5;

// Relative luminance, 0 (black) to 1 (white), of the linearised sRGB channels.
double RelativeLuminance(Rgb c);

// (L1 + 0.05) / (L2 + 0.05), the lighter over the darker: 1 (same) to 21 (black on white).
double ContrastRatio(Rgb a, Rgb b);

// `wanted` when it has at least `ratio` against `background`; otherwise `wanted` mixed towards
// white (on a dark background) or black (on a light one), by the least amount that reaches it.
Rgb Readable(Rgb wanted, Rgb background, double ratio = kTextContrast);

}  // namespace vantrel::colour
