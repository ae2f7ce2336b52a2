#include "core/voltage_drop.h"

#include "core/tablefile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vantrel::voltage_drop {

namespace {

// "4/0 AWG" -> "0000", "12 AWG" -> "12", "250 kcmil" as it stands; nothing for another text.
std::optional<std::string> GaugeText(const std::string& size)
{
    constexpr std::string_view awg = " AWG";
    if (size.size() > awg.size() && size.ends_with(awg)) {
        const std::string n = size.substr(0, size.size() - awg.size());
        if (n.size() == 3 && n[1] == '/' && n[2] == '0' && n[0] >= '1' && n[0] <= '9')
            return std::string(static_cast<std::size_t>(n[0] - '0'), '0');
        if (!n.empty() && n.find_first_not_of("0123456789") == std::string::npos)
            return n;
        return std::nullopt;
    }
    if (size.ends_with(" kcmil") && size.find_first_not_of("0123456789") == size.size() - 6 && size.size() > 6)
        return size;
    return std::nullopt;
}

std::optional<double> PositiveNumber(const std::string& text)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    const double v = std::strtod(begin, &end);
    if (end == begin || *end != '\0' || !std::isfinite(v) || v <= 0)
        return std::nullopt;
    return v;
}

}  // namespace

ConductorTable ReadConductorTable(std::string_view fileText)
{
    ConductorTable out;
    const TableFileResult file = ParseTableFile(fileText);
    if (!file.ok()) {
        out.error = file.error;
        return out;
    }
    const TableData& t = file.table;
    if (t.fixedRows < 2 || t.cols < 1) {
        out.error = "has no heading and unit rows";
        return out;
    }
    const auto column = [&t](std::string_view heading, std::string_view unit) {
        for (int c = 0; c < t.cols; ++c)
            if (t.Cell(0, c) == heading && t.Cell(1, c) == unit)
                return c;
        return -1;
    };
    const int area = column("Area", "cmil");
    const int r20 = column("R at 20 C", "Ohm/1000 ft");
    const int r75 = column("R at 75 C", "Ohm/1000 ft");
    if (area < 0 || r20 < 0 || r75 < 0) {
        out.error = "has no columns of area (cmil) and resistance at 20 C and 75 C (Ohm/1000 ft)";
        return out;
    }
    for (int r = t.fixedRows; r < t.rows; ++r) {
        const auto gauge = GaugeText(t.Cell(r, 0));
        const auto cm = PositiveNumber(t.Cell(r, area));
        const auto a = PositiveNumber(t.Cell(r, r20));
        const auto b = PositiveNumber(t.Cell(r, r75));
        if (!gauge || !cm || !a || !b) {
            out.rows.clear();
            out.error = "has a row that is no conductor: \"" + t.Cell(r, 0) + "\"";
            return out;
        }
        out.rows.push_back({*gauge, *cm, *a, *b});
    }
    if (out.rows.empty()) {
        out.error = "holds no conductor";
        return out;
    }
    std::stable_sort(out.rows.begin(), out.rows.end(),
                     [](const Conductor& x, const Conductor& y) { return x.circularMils > y.circularMils; });
    return out;
}

const Conductor* ConductorTable::Find(std::string_view gauge) const
{
    for (const Conductor& c : rows)
        if (c.gauge == gauge)
            return &c;
    return nullptr;
}

double ConductorTable::Resistivity(bool at75) const
{
    if (rows.empty())
        return 0;
    std::vector<double> k;
    k.reserve(rows.size());
    for (const Conductor& c : rows)
        k.push_back(voltage_drop::Resistivity(c.circularMils, c.Ohms(at75)));
    std::nth_element(k.begin(), k.begin() + static_cast<std::ptrdiff_t>(k.size() / 2), k.end());
    return k[k.size() / 2];
}

const std::vector<const char*>& Voltages()
{
    static const std::vector<const char*> list{"12",  "24",  "48",   "90",   "115",  "120",  "127",
                                               "180", "200", "208",  "230",  "240",  "277",  "380",
                                               "400", "415", "440",  "460",  "480",  "575",  "600",
                                               "1200", "2300", "2400", "4160", "4800", "6900", "13800"};
    return list;
}

double Resistivity(double circularMils, double ohmsPer1000Ft) { return circularMils * ohmsPer1000Ft / 1000.0; }

std::optional<double> ResistancePer1000Ft(double k, double circularMils)
{
    if (circularMils == 0)
        return std::nullopt;
    return 1000.0 * k / circularMils;
}

double PhaseFactor(bool threePhase) { return threePhase ? std::sqrt(3.0) : 2.0; }

std::optional<double> Drop(bool threePhase, double k, double amperes, double feet, double circularMils)
{
    if (circularMils <= 0 || feet < 0 || amperes < 0 || k < 0)
        return std::nullopt;
    return PhaseFactor(threePhase) * k * amperes * feet / circularMils;
}

std::optional<double> PercentDrop(double drop, double volts)
{
    if (volts == 0)
        return std::nullopt;
    return 100.0 * drop / volts;
}

}  // namespace vantrel::voltage_drop
