#include "core/vbelt.h"

#include "core/fieldstream.h"
#include "core/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace vantrel::vbelt {

namespace {

// The fields of one line of text.
std::vector<std::string> LineFields(std::string_view line)
{
    std::vector<std::string> fields;
    FieldReader reader(line);
    while (auto f = reader.Next())
        fields.emplace_back(f->value);
    return fields;
}

// The text's lines, without their line ends.
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = pos;
        while (end < text.size() && !IsLineEnd(text[end]))
            ++end;
        lines.push_back(text.substr(pos, end - pos));
        pos = SkipLineEnd(text, end);
    }
    return lines;
}

std::string Padded(std::string text, std::size_t width, bool right)
{
    if (text.size() >= width)
        return text;
    if (right)
        text.insert(0, width - text.size(), ' ');
    else
        text.append(width - text.size(), ' ');
    return text;
}

// The catalogue's numbers are single-precision, as shown in the lists.
float Single(std::string_view text) { return ToNumber(text); }

}  // namespace

std::vector<Sheave> ParseCatalogue(std::string_view text)
{
    std::vector<Sheave> out;
    const auto lines = Lines(text);
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const auto f = LineFields(lines[i]);
        if (f.size() < 8)
            continue;
        Sheave s{f[0], f[1], Single(f[2]), Single(f[3]), Single(f[4]), f[5], f[6], f[7]};
        s.pdm = (s.pd1 + s.pd2) / 2.0f;
        out.push_back(std::move(s));
    }
    return out;
}

bool IsCandidate(const Sheave& s, std::string_view type, std::string_view section, std::string_view shaft)
{
    return s.type == type && s.section == section && (s.bore == shaft || s.bore == "H" || s.bore == "-");
}

double DrivenSpeed(float driverPd, double driverRpm, float drivenPd)
{
    return static_cast<double>(driverPd) * driverRpm / static_cast<double>(drivenPd);
}

std::string ListLine(double rpm, float driverPd, float drivenPd)
{
    std::string line = Padded(FormatNumber(rpm, "#"), 4, true);
    line.append("  ");
    line.append(Padded(GeneralText(driverPd), 8, false));
    line.append(Padded(GeneralText(drivenPd), 5, false));
    return line;
}

LinePds ReadListLine(std::string_view line)
{
    // The speed, then the two diameters, separated by blanks (a speed of five or more digits
    // shifts the columns, so the words are read rather than the character positions).
    std::istringstream words{std::string(line)};
    std::string rpm, driver, driven;
    words >> rpm >> driver >> driven;
    return {ToNumber(driver), ToNumber(driven)};
}

namespace {

// The search over every driver and driven candidate, as if each pair were tried in turn (driver
// by driver, each with the driven sheaves in file order): the pair closest to the wanted speed,
// the later pair on a tie, and a line for each pair within kListWindow.  The driven speed
// PD1 N1 / PD2 falls as PD2 grows, so the driven sheaves are sorted by diameter once and each
// driver finds its closest and its listed sheaves by bisection: n log n rather than n squared.
// Sheaves whose diameter is not a positive number, and any search with a speed that is not,
// are tried pair by pair.
template <typename DriverOk, typename DrivenOk>
void SearchAllPairs(const std::vector<Sheave>& cat, const SearchInput& in, const DriverOk& driverOk,
                    const DrivenOk& drivenOk, SearchResult& r)
{
    struct Group {
        float pdm;
        std::vector<int> records;  // from 1, ascending
    };
    std::vector<Group> groups;  // driven candidates of one diameter, diameters ascending
    std::vector<int> odd;       // driven candidates tried pair by pair
    const bool speedsOk = std::isfinite(in.driverRpm) && in.driverRpm > 0 && std::isfinite(in.wantedRpm) &&
                          in.wantedRpm > 0;
    {
        std::vector<int> sorted;
        for (int j = 1; j <= static_cast<int>(cat.size()); ++j) {
            if (!drivenOk(cat[j - 1]))
                continue;
            const float d = cat[j - 1].pdm;
            (speedsOk && std::isfinite(d) && d > 0 ? sorted : odd).push_back(j);
        }
        std::stable_sort(sorted.begin(), sorted.end(), [&cat](int a, int b) { return cat[a - 1].pdm < cat[b - 1].pdm; });
        for (int j : sorted) {
            if (groups.empty() || groups.back().pdm != cat[j - 1].pdm)
                groups.push_back({cat[j - 1].pdm, {}});
            groups.back().records.push_back(j);
        }
    }
    const auto diffOf = [&](int i, int j) -> std::optional<double> {
        const double n = DrivenSpeed(cat[i - 1].pdm, in.driverRpm, cat[j - 1].pdm);
        if (!std::isfinite(n))
            return std::nullopt;
        const double diff = std::fabs(n - in.wantedRpm);
        if (!std::isfinite(diff))
            return std::nullopt;
        return diff;
    };
    std::vector<int> listed;
    for (int i = 1; i <= static_cast<int>(cat.size()); ++i) {
        if (!driverOk(cat[i - 1]))
            continue;
        double best = std::numeric_limits<double>::infinity();
        int bestJ = 0;
        listed.clear();
        const auto tryPair = [&](int j) {
            const auto diff = diffOf(i, j);
            if (!diff)
                return;
            if (*diff < kListWindow)
                listed.push_back(j);
            if (*diff < best || (*diff == best && j > bestJ)) {
                best = *diff;
                bestJ = j;
            }
        };
        const float d = cat[i - 1].pdm;
        if (!(std::isfinite(d) && d > 0 && speedsOk)) {
            for (const Group& g : groups)
                for (int j : g.records)
                    tryPair(j);
        } else {
            // The first group whose speed falls below a bound (speeds fall as the index rises).
            const auto below = [&](double bound) {
                return static_cast<std::size_t>(
                    std::partition_point(groups.begin(), groups.end(),
                                         [&](const Group& g) {
                                             return DrivenSpeed(d, in.driverRpm, g.pdm) >= bound;
                                         }) -
                    groups.begin());
            };
            const std::size_t cross = below(in.wantedRpm);
            const std::size_t from = below(in.wantedRpm + kListWindow);
            const std::size_t to = std::min(groups.size(), below(in.wantedRpm - kListWindow) + 1);
            // The closest speeds are either side of the crossing; the listed ones lie in
            // [from, to), tried with one group to spare on each side.
            std::size_t lo = std::min({cross > 0 ? cross - 1 : 0, from > 0 ? from - 1 : 0});
            std::size_t hi = std::min(groups.size(), std::max(cross + 1, to + 1));
            for (std::size_t g = lo; g < hi; ++g)
                for (int j : groups[g].records)
                    tryPair(j);
        }
        for (int j : odd)
            tryPair(j);
        std::sort(listed.begin(), listed.end());
        for (int j : listed)
            if (r.lines.size() >= kMaxListLines)
                ++r.unlisted;
            else
                r.lines.push_back(ListLine(DrivenSpeed(cat[i - 1].pdm, in.driverRpm, cat[j - 1].pdm), cat[i - 1].pdm,
                                       cat[j - 1].pdm));
        if (bestJ > 0 && best <= r.best) {
            r.best = best;
            r.driver = i;
            r.driven = bestJ;
            r.rpm = DrivenSpeed(cat[i - 1].pdm, in.driverRpm, cat[bestJ - 1].pdm);
        }
    }
}

}  // namespace

SearchResult Search(const SearchInput& in)
{
    SearchResult r;
    if (in.catalogue == nullptr)
        return r;
    const auto& cat = *in.catalogue;
    const auto driverOk = [&](const Sheave& s) { return IsCandidate(s, in.driverType, in.section, in.driverShaft); };
    const auto drivenOk = [&](const Sheave& s) { return IsCandidate(s, "FIXED", in.section, in.drivenShaft); };
    const auto consider = [&](int i, int j, bool listAll) {
        const double n = DrivenSpeed(cat[i - 1].pdm, in.driverRpm, cat[j - 1].pdm);
        if (!std::isfinite(n))
            return;
        const double diff = std::fabs(n - in.wantedRpm);
        if (!std::isfinite(diff))
            return;
        if (listAll || diff < kListWindow)
            r.lines.push_back(ListLine(n, cat[i - 1].pdm, cat[j - 1].pdm));
        if (diff <= r.best) {
            r.best = diff;
            r.driver = i;
            r.driven = j;
            r.rpm = n;
        }
    };
    const int count = static_cast<int>(cat.size());
    const bool driverLocked = in.driverLock > 0 && in.driverLock <= count;
    const bool drivenLocked = in.drivenLock > 0 && in.drivenLock <= count;
    if (driverLocked && drivenLocked) {
        if (!in.fromList)
            r.lines = {" ", "Both PD's locked in:", " ", "No combinations checked."};
        r.bothLocked = true;
        r.driver = in.driverLock;
        r.driven = in.drivenLock;
        const double n = DrivenSpeed(cat[r.driver - 1].pdm, in.driverRpm, cat[r.driven - 1].pdm);
        r.rpm = std::isfinite(n) ? n : 0;
        r.best = std::isfinite(n) ? std::fabs(n - in.wantedRpm) : kNoMatch;
        if (!std::isfinite(r.best))
            r.best = kNoMatch;
        return r;
    }
    if (driverLocked) {
        for (int j = 1; j <= count; ++j)
            if (drivenOk(cat[j - 1]))
                consider(in.driverLock, j, !in.fromList);
    } else if (drivenLocked) {
        for (int i = 1; i <= count; ++i)
            if (driverOk(cat[i - 1]))
                consider(i, in.drivenLock, !in.fromList);
    } else {
        SearchAllPairs(cat, in, driverOk, drivenOk, r);
    }
    if (r.best >= kNoMatch) {
        r.driver = r.driven = 0;
        r.rpm = 0;
    }
    return r;
}

int LockAt(const std::vector<Sheave>& catalogue, float v, std::string_view type, std::string_view section,
           std::string_view shaft)
{
    int lock = 0;
    for (std::size_t i = 0; i < catalogue.size(); ++i)
        if (IsCandidate(catalogue[i], type, section, shaft) && catalogue[i].pdm == v)
            lock = static_cast<int>(i) + 1;
    return lock;
}

std::string BushingFor(const std::vector<Sheave>& catalogue, std::string_view shaft)
{
    std::string part;
    for (const Sheave& s : catalogue)
        if (s.type == "BUSHING" && s.bore == shaft)
            part = s.part;
    return part;
}

std::optional<double> BeltLength(double c, double d1, double d2)
{
    const double big = std::max(d1, d2), small = std::min(d1, d2);
    if (!(c > 0) || !(small >= 0) || !(c > (big - small) / 2.0))
        return std::nullopt;
    const double phi = std::asin((big - small) / (2.0 * c));
    const double l = 2.0 * c * std::cos(phi) + M_PI * (big + small) / 2.0 + phi * (big - small);
    if (!std::isfinite(l))
        return std::nullopt;
    return l;
}

double BeltLengthApprox(double c, double d1, double d2)
{
    return 2.0 * c + 1.57 * (d1 + d2) + (d2 - d1) * (d2 - d1) / (4.0 * c);
}

double Clearance(double c, double od1, double od2) { return c - od1 / 2.0 - od2 / 2.0; }

namespace {

// Pitch length less belt number, short and long belts of a section (IP-20); the long allowance
// applies from belt number kLongBelt.
struct LengthAllowance {
    const char* section;
    double shortBelt, longBelt;
};
constexpr LengthAllowance kAllowances[] = {{"A", 1.3, 1.3}, {"B", 1.8, 0.3}, {"C", 2.9, 0.9}, {"D", 3.3, 0.8}};
constexpr int kLongBelt = 240;

const LengthAllowance* AllowanceOf(std::string_view section)
{
    for (const LengthAllowance& a : kAllowances)
        if (section == a.section)
            return &a;
    return nullptr;
}

// To the nearest whole number, halves up; a half short by no more than rounding error (32.8 - 1.3)
// counts as a half.
int HalfUp(double x) { return static_cast<int>(std::floor(x + 0.5 + 1e-9)); }

}  // namespace

std::optional<double> PitchLengthOfBelt(std::string_view section, int number)
{
    const LengthAllowance* a = AllowanceOf(section);
    if (a == nullptr)
        return std::nullopt;
    return number + (number >= kLongBelt ? a->longBelt : a->shortBelt);
}

int BeltNumber(std::string_view section, double pitchLength)
{
    const LengthAllowance* a = AllowanceOf(section);
    if (a == nullptr || !std::isfinite(pitchLength) || !(pitchLength > 0) || pitchLength > 1e6)
        return kNoBelt;
    // The short-belt rule holds below kLongBelt, the long-belt one from it; the short allowance is
    // never the smaller, so a long-belt number below kLongBelt leaves only the short-belt one.
    const int shortNumber = HalfUp(pitchLength - a->shortBelt);
    const int longNumber = HalfUp(pitchLength - a->longBelt);
    if (shortNumber < 1)
        return kNoBelt;
    if (longNumber < kLongBelt)
        return shortNumber;
    if (shortNumber >= kLongBelt)
        return longNumber;
    // Both in their ranges: the one whose pitch length is nearer; on a tie (C238 and C240 are both
    // 240.9 in) the long belt, the one of the standard's lengths.
    const double shortMiss = std::fabs(pitchLength - (shortNumber + a->shortBelt));
    const double longMiss = std::fabs(pitchLength - (longNumber + a->longBelt));
    return longMiss <= shortMiss + 1e-9 ? longNumber : shortNumber;
}

std::string BeltNumberText(std::string_view section, int k)
{
    std::string text(1, ' ');
    text.append(section);
    text.push_back(k >= 0 ? ' ' : '-');
    text.append(std::to_string(std::abs(k)));
    return text;
}

std::optional<Frame> MotorFrame(std::string_view frame)
{
    struct Row {
        const char* frame;
        Frame value;
    };
    static constexpr Row kFrames[] = {
        {"48", {"1/2", 1}},      {"56", {"5/8", 2}},      {"143T", {"7/8", 2}},    {"145T", {"7/8", 2}},
        {"182T", {"1-1/8", 3}},  {"184T", {"1-1/8", 3}},  {"213T", {"1-3/8", 4}},  {"215T", {"1-3/8", 4}},
    };
    for (const Row& row : kFrames)
        if (frame == row.frame)
            return row.value;
    return std::nullopt;
}

std::optional<double> CenterDistance(int frameClass, std::string_view drivenShaft)
{
    struct Row {
        const char* shaft;
        double c[4];
    };
    static constexpr Row kTable[] = {
        {"1", {8.82, 8.84, 10.82, 10.86}},        {"1-1/4", {9.32, 9.33, 11.31, 11.36}},
        {"1-7/16", {9.32, 9.33, 11.31, 11.36}},   {"1-1/2", {9.44, 9.45, 11.43, 11.51}},
        {"1-3/4", {9.57, 9.58, 11.56, 11.61}},    {"2", {9.95, 9.96, 11.94, 11.99}},
        {"2-1/4", {10.19, 10.19, 12.19, 12.23}},
    };
    if (frameClass < 1 || frameClass > 4)
        return std::nullopt;
    for (const Row& row : kTable)
        if (drivenShaft == row.shaft)
            return row.c[frameClass - 1];
    return std::nullopt;
}

std::vector<Rating> ParseRatings(std::string_view text)
{
    std::vector<Rating> out;
    for (std::string_view line : Lines(text)) {
        const auto f = LineFields(line);
        if (f.size() < 10 || f[0].empty())
            continue;
        bool numeric = true;
        for (std::size_t i = 1; i < 10; ++i)
            numeric = numeric && !f[i].empty() && ReadsInFull(f[i]);
        if (!numeric)
            continue;
        out.push_back({f[0], ToNumber(f[1]), ToNumber(f[2]), ToNumber(f[3]), ToNumber(f[4]), ToNumber(f[5]),
                       ToNumber(f[6]), ToNumber(f[7]), ToNumber(f[8]), ToNumber(f[9])});
    }
    return out;
}

std::optional<Rating> RatingFor(const std::vector<Rating>& ratings, std::string_view section)
{
    for (const Rating& r : ratings)
        if (r.section == section)
            return r;
    if (ratings.empty())
        return std::nullopt;
    return ratings.back();
}

std::optional<double> HorsepowerPerBelt(const Rating& k, double d, double bigD, double rpm, double c)
{
    if (!(c > 0) || !(d > 0) || !(bigD > 0))
        return std::nullopt;
    // Pitch diameter allowance of the section's belt in the sheave groove.
    double dd = d;
    if (k.section == "A")
        dd = d + 0.172;
    else if (k.section == "B")
        dd = d + 0.3;
    else if (k.section == "C")
        dd = d + 0.4;
    else if (k.section == "D")
        dd = d - 0.2;
    const double r = static_cast<float>(rpm / 1000.0);
    const double g = r * dd;
    const double x = (bigD - d) / c;
    const double ka = 1 - 0.1243 * x - 0.0583 * x * x + 0.0388 * x * x * x - 0.032 * x * x * x * x;
    const double ratio = bigD / d;
    const double s = k.s0 + ratio * (k.s1 + ratio * (k.s2 + ratio * (k.s3 + ratio * k.s4)));
    const double lp = BeltLengthApprox(c, d, bigD);
    if (!(g > 0) || !(lp > 0))
        return std::nullopt;
    const double kl = 0.2175 * std::log(lp) + 0.083;
    const double h = kl * ka * (g * (k.k1 - k.k2 / dd - k.k3 * g * g - k.k4 * std::log10(g)) + r * s);
    if (!std::isfinite(h))
        return std::nullopt;
    return h;
}

}  // namespace vantrel::vbelt
