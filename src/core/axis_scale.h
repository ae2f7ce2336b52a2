// Round numbers for chart axes: a tick step of 1, 2, 2.5 or 5 times a power of ten, and a range
// of whole steps that holds the values, so that every tick reads as a round number in either
// unit system (a 3048 mm span ticks at 0, 500, 1000 ..., never at 762 or 914.5).
#pragma once

namespace vantrel::axis {

struct Scale {
    double min = 0.0;   // a whole number of steps
    double max = 1.0;   // a whole number of steps
    double step = 0.2;  // 1, 2, 2.5 or 5 times a power of ten
    int decimals = 1;   // the decimals a tick label needs to show the step exactly
};

// The smallest round step that divides `span` into at most `maxSteps` intervals; 1 for a span
// that is not a positive finite number.
double NiceStep(double span, int maxSteps);

// The decimals that show every multiple of a round step exactly (0.25 needs 2, 2.5 one, 25 none).
int StepDecimals(double step);

// A range of whole round steps holding lo..hi in at most `maxSteps` intervals.  A flat range
// (lo == hi) is widened around its value; values that are not finite give 0 .. 1.
Scale NiceScale(double lo, double hi, int maxSteps);

// Round ticks over a range whose ends are fixed (a beam's span): the step of NiceScale, the
// range lo..hi as given.
Scale RoundTicks(double lo, double hi, int maxSteps);

}  // namespace vantrel::axis
