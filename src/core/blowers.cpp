#include "core/blowers.h"

#include "core/recordlines.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vantrel::blowers {

namespace {

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '"'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '"'))
        s.remove_suffix(1);
    return s;
}

std::optional<double> Number(std::string_view s)
{
    s = Trim(s);
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<Wheel> ParseWheel(std::string_view line)
{
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (true) {
        const size_t comma = line.find(',', start);
        fields.push_back(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    if ((fields.size() != 11 && fields.size() != 12) || Trim(fields[0]).empty())
        return std::nullopt;
    Wheel w;
    w.name = std::string(Trim(fields[0]));
    for (int i = 0; i < 10; ++i) {
        const std::optional<double> v = Number(fields[1 + i]);
        if (!v)
            return std::nullopt;
        (i < 5 ? w.pressure[i] : w.power[i - 5]) = *v;
    }
    w.power[4] = static_cast<float>(w.power[4]);   // d0 is held in single precision
    if (fields.size() == 12) {
        const std::optional<double> first = Number(fields[11]);
        if (!first || *first < 0)
            return std::nullopt;
        w.firstFlow = *first;
    }
    return w;
}

double Quartic(const std::array<double, 5>& c, double q)
{
    return (((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4];
}

}  // namespace

Catalogue ParseCatalogue(std::string_view text)
{
    Catalogue cat;
    ForEachRecordLine(text, [&cat](std::string_view line) {
        if (std::optional<Wheel> w = ParseWheel(line))
            cat.wheels.push_back(std::move(*w));
        else
            ++cat.badLines;
    });
    return cat;
}

double PressureAt1725(const Wheel& w, double q)
{
    return Quartic(w.pressure, q);
}

double PowerAt1725(const Wheel& w, double q)
{
    return Quartic(w.power, q);
}

std::optional<Selection> Select(const Wheel& w, double flow, double sp)
{
    if (!(flow > 0) || !(sp >= 0) || !std::isfinite(flow) || !std::isfinite(sp))
        return std::nullopt;
    const auto system = [&](double q) { return sp * (q / flow) * (q / flow); };
    const auto crossed = [&](double q) { return system(q) > PressureAt1725(w, q); };
    // Coarse: 1, 51, 101 ... 24000.
    double lower = 1;
    double upper = kSearchEnd;
    bool met = false;
    for (double q = 1; q <= kSearchEnd; q += 50) {
        if (crossed(q)) {
            // Already above the wheel's curve at the first flow: the meeting lies below 1 cfm.
            if (q == 1)
                return std::nullopt;
            met = true;
            break;
        }
        if (PressureAt1725(w, q) < 0) {
            upper = q;
            break;
        }
        lower = q;
    }
    if (!met && upper == kSearchEnd)
        return std::nullopt;
    // Medium: whole cfm from the lower limit; the last flow before the meeting is the new limit.
    double q = lower;
    for (; q <= upper && !crossed(q); q += 1)
        lower = q;
    if (!crossed(q))
        return std::nullopt;
    // Fine: hundredths of a cfm, within the last whole step (a few more for rounding).
    q = lower;
    for (int i = 0; i <= 110 && !crossed(q); ++i)
        q += 0.01;
    if (!crossed(q))
        return std::nullopt;
    Selection s{};
    s.q1725 = q;
    s.rpm = kCatalogueRpm * flow / q;
    const double ratio = s.rpm / kCatalogueRpm;
    s.power = PowerAt1725(w, q) * ratio * ratio * ratio;
    // Free delivery: from the lower limit in tenths of a cfm to where the curve reaches zero.
    double free = lower;
    const int steps = static_cast<int>((kSearchEnd - lower) / 0.1) + 1;
    s.freeDeliveryFound = false;
    for (int i = 0; i <= steps; ++i, free += 0.1) {
        if (PressureAt1725(w, free) <= 0) {
            s.freeDeliveryFound = true;
            break;
        }
    }
    if (!s.freeDeliveryFound)
        free = kSearchEnd;
    s.maxFlow = ratio * free;
    s.beforeFirstFlow = q < w.firstFlow;
    return s;
}

double FirstFlowAtSpeed(const Wheel& w, double rpm)
{
    return w.firstFlow * rpm / kCatalogueRpm;
}

double PressureAtSpeed(const Wheel& w, double rpm, double f)
{
    const double ratio = rpm / kCatalogueRpm;
    return ratio * ratio * PressureAt1725(w, f / ratio);
}

double PowerAtSpeed(const Wheel& w, double rpm, double f)
{
    const double ratio = rpm / kCatalogueRpm;
    return ratio * ratio * ratio * PowerAt1725(w, f / ratio);
}

double TableStep(double qMax, Units units)
{
    // A step of so many m3/s, in cfm; the U.S. step as it stands.
    const auto step = [units](double cfm, double m3s) {
        return units == Units::SI ? units::ToUs(units::kAirFlowBlowerM3s, m3s) : cfm;
    };
    if (qMax > 1200)
        return step(50, 0.02) * std::floor(0.5 + qMax / 1200);
    if (qMax > 600)
        return step(50, 0.02);
    if (qMax > 240)
        return step(20, 0.008);
    if (qMax > 120)
        return step(10, 0.004);
    return 5;
}

std::vector<Row> CurveTable(const Wheel& w, const Selection& s, Units units)
{
    std::vector<Row> rows;
    const double step = TableStep(s.maxFlow, units);
    if (!(step > 0) || !std::isfinite(s.maxFlow))
        return rows;
    const double count = std::floor(s.maxFlow / step);
    if (count > 10000)
        return rows;
    const double first = std::min(FirstFlowAtSpeed(w, s.rpm), s.maxFlow);
    if (first > 0)
        rows.push_back({first, PressureAtSpeed(w, s.rpm, first), PowerAtSpeed(w, s.rpm, first)});
    for (int i = static_cast<int>(std::floor(first / step)) + (first > 0 ? 1 : 0); i <= static_cast<int>(count); ++i) {
        const double f = i * step;
        rows.push_back({f, PressureAtSpeed(w, s.rpm, f), PowerAtSpeed(w, s.rpm, f)});
    }
    rows.push_back({s.maxFlow, 0, PowerAtSpeed(w, s.rpm, s.maxFlow)});
    return rows;
}

double AxisStep(double v)
{
    static constexpr double kThresholds[] = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000};
    static constexpr double kSteps[] = {0.2, 0.5, 1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000};
    double step = 0.1;
    for (size_t i = 0; i < std::size(kThresholds); ++i)
        if (v >= kThresholds[i])
            step = kSteps[i];
    return step;
}

double AxisMaximum(double v)
{
    const double step = AxisStep(v);
    return step * (std::floor(v / step) + 1);
}

}  // namespace vantrel::blowers
