#include "core/vbelt.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace vantrel;
using namespace vantrel::vbelt;

namespace {

// The perimeter of the convex hull of two circles, from many points on each: the length of an
// open belt, found without the belt-length formula.
double HullPerimeter(double c, double d1, double d2)
{
    std::vector<std::pair<double, double>> pts;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n;
        pts.emplace_back(d1 / 2 * std::cos(a), d1 / 2 * std::sin(a));
        pts.emplace_back(c + d2 / 2 * std::cos(a), d2 / 2 * std::sin(a));
    }
    std::sort(pts.begin(), pts.end());
    const auto cross = [](auto o, auto a, auto b) {
        return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
    };
    std::vector<std::pair<double, double>> hull(2 * pts.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0)
            --k;
        hull[k++] = pts[i];
    }
    for (std::size_t i = pts.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0)
            --k;
        hull[k++] = pts[i];
    }
    double p = 0;
    for (std::size_t i = 1; i < k; ++i)
        p += std::hypot(hull[i].first - hull[i - 1].first, hull[i].second - hull[i - 1].second);
    return p;
}

Sheave Fixed(const char* section, float pd, float od, const char* bore, const char* part)
{
    return {"FIXED", section, pd, pd, od, bore, "", part, pd};
}

}  // namespace

TEST(VBelt, ExactBeltLengthIsTheHullOfTheTwoSheaves)
{
    struct Case {
        double c, d1, d2;
    };
    const Case cases[] = {{8.84, 3.75, 3.75}, {8.84, 3.55, 10.75}, {12.23, 2.8, 18.75}, {20, 5, 6}, {9.95, 18.75, 3.2}};
    for (const Case& c : cases) {
        const auto l = BeltLength(c.c, c.d1, c.d2);
        ASSERT_TRUE(l.has_value());
        EXPECT_NEAR(*l, HullPerimeter(c.c, c.d1, c.d2), 1e-4) << c.c << " " << c.d1 << " " << c.d2;
    }
    // Equal sheaves: two spans and one full circumference.
    EXPECT_DOUBLE_EQ(*BeltLength(10, 4, 4), 20 + M_PI * 4);
}

TEST(VBelt, BeltLengthNeedsRoomForTheSheaves)
{
    EXPECT_FALSE(BeltLength(0, 3, 3).has_value());
    EXPECT_FALSE(BeltLength(-5, 3, 3).has_value());
    EXPECT_FALSE(BeltLength(2, 3, 10).has_value());  // C below (D - d) / 2
    EXPECT_FALSE(BeltLength(NAN, 3, 3).has_value());
    EXPECT_FALSE(BeltLength(INFINITY, 3, 3).has_value());
}

TEST(VBelt, PitchLengthOfTheWorkedExample)
{
    // Pitch diameters 3 and 6 in (A belts in BK36 and BK70) at C = 8.84 in, and the same sheaves'
    // B pitch diameters 3.4 and 6.4 in: the open-belt closed form evaluated by hand (python3):
    // phi = asin(3 / 17.68) = 0.170512; 17.68 cos(phi) + 4.5 pi + 3 phi = 32.0723.
    EXPECT_NEAR(*BeltLength(8.84, 3, 6), 32.0723, 5e-5);
    EXPECT_NEAR(*BeltLength(8.84, 3.4, 6.4), 33.3289, 5e-5);
}

TEST(VBelt, BeltNumbersFollowTheStandardDatumLengths)
{
    // Standard length designations and datum (pitch) lengths of classical V-belts, ANSI/RMA IP-20
    // table as printed in Machinery's Handbook: the number of a belt of that pitch length, and back.
    struct Case {
        const char* section;
        int number;
        double pitchLength;
    };
    const Case cases[] = {
        {"A", 26, 27.3},   {"A", 31, 32.3},   {"A", 128, 129.3}, {"B", 35, 36.8},   {"B", 210, 211.8},
        {"B", 240, 240.3}, {"B", 300, 300.3}, {"C", 51, 53.9},   {"C", 210, 212.9}, {"C", 240, 240.9},
        {"C", 270, 270.9}, {"D", 120, 123.3}, {"D", 210, 213.3}, {"D", 240, 240.8}, {"D", 660, 660.8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BeltNumber(c.section, c.pitchLength), c.number) << c.section << " " << c.pitchLength;
        EXPECT_NEAR(PitchLengthOfBelt(c.section, c.number).value_or(0), c.pitchLength, 1e-9)
            << c.section << c.number;
    }
}

TEST(VBelt, BeltNumbersBetweenStandardLengths)
{
    struct Case {
        const char* section;
        double pitchLength;
        int number;
    };
    const Case cases[] = {
        {"A", 32.072, 31},   // the worked example: 30.77 to the nearest inch
        {"B", 33.329, 32},   // the same sheaves with a B belt
        {"A", 32.79, 31},    {"A", 32.8, 32},    // halves go up
        {"B", 239.9, 238},   // B238 (239.8) is nearer than B240 (240.3)
        {"B", 240.2, 240},   // B240 (240.3) is nearer than B238 (239.8)
        {"D", 245.0, 244},   // long D belts: 0.8 in over their number
        {"A", 0, kNoBelt},   {"A", -5, kNoBelt},  {"A", 1.5, kNoBelt},  // no length, or too short
        {"A", NAN, kNoBelt}, {"B", 1e39, kNoBelt}, {"E", 50, kNoBelt},   // or a section without a rule
    };
    for (const Case& c : cases)
        EXPECT_EQ(BeltNumber(c.section, c.pitchLength), c.number) << c.section << " " << c.pitchLength;
    EXPECT_FALSE(PitchLengthOfBelt("Z", 30).has_value());
}

TEST(VBelt, BeltNumberTexts)
{
    EXPECT_EQ(BeltNumberText("A", 31), " A 31");
    EXPECT_EQ(BeltNumberText("B", 44), " B 44");
    EXPECT_EQ(BeltNumberText("A", kNoBelt), " A-2");
}

TEST(VBelt, MotorFramesAndCentreDistances)
{
    struct Case {
        const char* frame;
        const char* shaft;      // driver shaft the frame selects
        const char* driven;
        double center;          // 0: none
    };
    const Case cases[] = {
        {"182T", "1-1/8", "2", 11.94},
        {"56", "5/8", "1", 8.84},
        {"48", "1/2", "2-1/4", 10.19},
        {"215T", "1-3/8", "1-7/16", 11.36},
        {"145T", "7/8", "1-3/16", 0},  // driven shaft not in the table
    };
    for (const Case& c : cases) {
        const auto f = MotorFrame(c.frame);
        ASSERT_TRUE(f.has_value()) << c.frame;
        EXPECT_STREQ(f->shaft, c.shaft);
        const auto cd = CenterDistance(f->frameClass, c.driven);
        EXPECT_EQ(cd.value_or(0), c.center) << c.frame << " " << c.driven;
    }
    EXPECT_FALSE(MotorFrame("99Z").has_value());
    EXPECT_FALSE(CenterDistance(5, "1").has_value());
}

TEST(VBelt, CatalogueRecords)
{
    const auto cat = ParseCatalogue("heading\r\nheading 2\r\n"
                                    "FIXED,A,3,3,3.75,H,in bushing,BK36\r\n"
                                    "VARIABLE,A,2.7,4.1,4.15,5/8,3/16,\"VP, 1 groove\"\r\n"
                                    "short,line\r\n"
                                    "BUSHING,,0,0,0,5/8,,H-5/8\r\n");
    ASSERT_EQ(cat.size(), 3u);
    EXPECT_FLOAT_EQ(cat[1].pdm, 3.4f);
    EXPECT_EQ(cat[1].part, "VP, 1 groove");
    EXPECT_TRUE(IsCandidate(cat[0], "FIXED", "A", "1-1/8"));  // an H sheave fits every shaft
    EXPECT_FALSE(IsCandidate(cat[0], "FIXED", "B", "1"));
    EXPECT_TRUE(IsCandidate(cat[1], "VARIABLE", "A", "5/8"));
    // A sheave whose stock bores the catalogue does not list is offered for any shaft.
    EXPECT_TRUE(IsCandidate(Fixed("A", 4, 4.5, "-", "x"), "FIXED", "A", "1-3/8"));
    EXPECT_FALSE(IsCandidate(Fixed("A", 4, 4.5, "5/8", "y"), "FIXED", "A", "1"));
    EXPECT_FALSE(IsCandidate(cat[1], "VARIABLE", "A", "3/4"));
    EXPECT_EQ(BushingFor(cat, "5/8"), "H-5/8");
    EXPECT_EQ(BushingFor(cat, "3/4"), "");
    EXPECT_TRUE(ParseCatalogue("").empty());
}

TEST(VBelt, ListLinesAndReadingThemBack)
{
    EXPECT_EQ(ListLine(1725, 3, 3), "1725  3       3    ");
    EXPECT_EQ(ListLine(862.4, 3.5f, 7), " 862  3.5     7    ");
    EXPECT_EQ(ListLine(12345, 10.5f, 18.4f), "12345  10.5    18.4 ");
    for (const char* line : {"1725  3       3    ", "12345  10.5    18.4 "}) {
        const LinePds pds = ReadListLine(line);
        EXPECT_GT(pds.driver, 0) << line;
        EXPECT_GT(pds.driven, 0) << line;
    }
    EXPECT_FLOAT_EQ(ReadListLine("12345  10.5    18.4 ").driven, 18.4f);
}

TEST(VBelt, SearchRules)
{
    // Driver 1725 rpm; driven sheaves chosen to give known speeds.
    const std::vector<Sheave> cat = {
        Fixed("A", 4, 4.5, "5/8", "D4"),     // 1: the driver (the only sheave for 5/8)
        Fixed("A", 8, 8.5, "1", "N8"),       // 2: 862.5 rpm
        Fixed("A", 7.2, 7.7, "1", "N72"),    // 3: 958.3 rpm
        Fixed("A", 6.5, 7, "1", "N65"),      // 4: 1061.5 rpm
        Fixed("B", 4, 4.5, "H", "B4"),       // 5: other section
    };
    SearchInput in;
    in.catalogue = &cat;
    in.driverShaft = "5/8";
    in.drivenShaft = "1";
    in.driverRpm = 1725;

    struct Case {
        double wanted;
        int driver, driven;   // chosen records
        std::size_t lines;    // lines listed
    };
    const Case cases[] = {
        {900, 1, 2, 2},    // 862.5 is closer than 958.3 (37.5 against 58.3)
        {911, 1, 3, 2},    // 958.3 is closer (47.3 against 48.5)
        {1160, 1, 4, 1},   // 1061.5 is 98.5 away: listed; 958.3 201.7 away: not listed
        {3000, 0, 0, 0},   // nothing within 1000 rpm
    };
    for (const Case& c : cases) {
        in.wantedRpm = c.wanted;
        const SearchResult r = Search(in);
        EXPECT_EQ(r.driver, c.driver) << c.wanted;
        EXPECT_EQ(r.driven, c.driven) << c.wanted;
        EXPECT_EQ(r.found(), c.driver > 0) << c.wanted;
        EXPECT_EQ(r.lines.size(), c.lines) << c.wanted;
    }
    // The same pair twice: the later one is chosen.
    std::vector<Sheave> twice = cat;
    twice.push_back(Fixed("A", 8, 8.6, "1", "N8b"));  // 6
    in.catalogue = &twice;
    in.wantedRpm = 862.5;
    EXPECT_EQ(Search(in).driven, 6);

    // A pair exactly 100 rpm away is not listed but still chosen.
    in.catalogue = &cat;
    in.wantedRpm = 862.5 + 100;
    SearchResult r = Search(in);
    EXPECT_EQ(r.driven, 3);  // 958.3 is closer
    in.wantedRpm = 862.5 - 100;
    r = Search(in);
    EXPECT_EQ(r.driven, 2);
    EXPECT_TRUE(r.lines.empty());

    // Driver locked: every driven candidate is listed, however far.
    in.driverLock = 1;
    in.wantedRpm = 5000;
    r = Search(in);
    EXPECT_EQ(r.lines.size(), 3u);
    EXPECT_FALSE(r.found());
    // ... but not when the search comes from a click on the list.
    in.fromList = true;
    EXPECT_TRUE(Search(in).lines.empty());
    // Both locked: the pair as locked, with the notice unless from the list.
    in.drivenLock = 3;
    r = Search(in);
    EXPECT_TRUE(r.lines.empty());
    EXPECT_TRUE(r.found());
    in.fromList = false;
    r = Search(in);
    ASSERT_EQ(r.lines.size(), 4u);
    EXPECT_EQ(r.lines[1], "Both PD's locked in:");
    EXPECT_NEAR(r.rpm, 4 * 1725 / 7.2, 1e-3);
}

TEST(VBelt, LocksTakeTheLastMatchingCandidate)
{
    const std::vector<Sheave> cat = {Fixed("A", 4, 4.5, "H", "a"), Fixed("A", 4, 4.6, "H", "b"),
                                     Fixed("B", 4, 4.6, "H", "c"), Fixed("A", 5, 5.5, "H", "d")};
    EXPECT_EQ(LockAt(cat, 4, "FIXED", "A", "1"), 2);
    EXPECT_EQ(LockAt(cat, 4.1f, "FIXED", "A", "1"), 0);
    EXPECT_EQ(LockAt(cat, 4, "VARIABLE", "A", "1"), 0);
}

TEST(VBelt, SearchSurvivesAbsurdSpeeds)
{
    const std::vector<Sheave> cat = {Fixed("A", 4, 4.5, "H", "a"), Fixed("A", 8, 8.5, "H", "b")};
    SearchInput in;
    in.catalogue = &cat;
    for (double n1 : {-1725.0, 1e38, double(INFINITY), double(NAN)}) {
        in.driverRpm = n1;
        in.wantedRpm = 900;
        const SearchResult r = Search(in);
        EXPECT_FALSE(r.found()) << n1;
        for (const auto& line : r.lines)
            EXPECT_EQ(line.find("nan"), std::string::npos);
    }
}

TEST(VBelt, RatingRecordsAndGuards)
{
    const auto none = ParseRatings("No section rows: none could be sourced.\r\n");
    EXPECT_TRUE(none.empty());
    EXPECT_FALSE(RatingFor(none, "A").has_value());
    const auto two = ParseRatings("A,1,2,3,4,5,6,7,8,9\r\nB,9,8,7,6,5,4,3,2,1\r\nbad,x,1,1,1,1,1,1,1,1\r\n");
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(RatingFor(two, "B")->k1, 9);
    EXPECT_EQ(RatingFor(two, "D")->section, "B");  // none matches: the last record
    const Rating k = two[0];
    EXPECT_FALSE(HorsepowerPerBelt(k, 3, 6, 1725, 0).has_value());
    EXPECT_FALSE(HorsepowerPerBelt(k, 0, 6, 1725, 10).has_value());
    EXPECT_FALSE(HorsepowerPerBelt(k, 3, 6, 0, 10).has_value());  // log of zero
}

// The search against every pair tried in turn, on catalogues of many sheaves of repeated,
// near-equal and odd diameters (zero, negative): the same pair chosen, the same lines in the
// same order.
TEST(VBelt, SearchAgreesWithTryingEveryPair)
{
    const auto everyPair = [](const SearchInput& in) {
        SearchResult r;
        const auto& cat = *in.catalogue;
        for (std::size_t i = 1; i <= cat.size(); ++i) {
            if (!IsCandidate(cat[i - 1], in.driverType, in.section, in.driverShaft))
                continue;
            for (std::size_t j = 1; j <= cat.size(); ++j) {
                if (!IsCandidate(cat[j - 1], "FIXED", in.section, in.drivenShaft))
                    continue;
                const double n = static_cast<double>(cat[i - 1].pdm) * in.driverRpm / static_cast<double>(cat[j - 1].pdm);
                const double diff = std::fabs(n - in.wantedRpm);
                if (!std::isfinite(n) || !std::isfinite(diff))
                    continue;
                if (diff < kListWindow)
                    r.lines.push_back(ListLine(n, cat[i - 1].pdm, cat[j - 1].pdm));
                if (diff <= r.best) {
                    r.best = diff;
                    r.driver = static_cast<int>(i);
                    r.driven = static_cast<int>(j);
                }
            }
        }
        if (r.best >= kNoMatch)
            r.driver = r.driven = 0;
        return r;
    };
    unsigned seed = 12345;
    const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 8; };
    for (int round = 0; round < 40; ++round) {
        std::vector<Sheave> cat;
        const int count = 20 + static_cast<int>(next() % 200);
        for (int k = 0; k < count; ++k) {
            float pd = 2.0f + static_cast<float>(next() % 400) * 0.05f;  // many repeats
            if (next() % 23 == 0)
                pd = next() % 2 ? 0.0f : -3.0f;
            Sheave s = Fixed(next() % 5 ? "A" : "B", pd, pd + 0.5f, next() % 3 ? "1" : "-", "P");
            cat.push_back(s);
        }
        SearchInput in;
        in.catalogue = &cat;
        in.driverShaft = "1";
        in.drivenShaft = "1";
        in.driverRpm = 1750;
        in.wantedRpm = 300 + static_cast<double>(next() % 3000);
        const SearchResult fast = Search(in);
        const SearchResult slow = everyPair(in);
        ASSERT_EQ(fast.driver, slow.driver) << round;
        ASSERT_EQ(fast.driven, slow.driven) << round;
        ASSERT_EQ(fast.lines, slow.lines) << round;
        EXPECT_EQ(fast.unlisted, 0u);
    }
}

TEST(VBelt, SearchListsAtMostItsLimit)
{
    std::vector<Sheave> cat;
    for (int k = 0; k < 3000; ++k)
        cat.push_back(Fixed("A", 5.0f + 0.00001f * static_cast<float>(k), 5.5f, "1", "P"));
    SearchInput in;
    in.catalogue = &cat;
    in.driverShaft = in.drivenShaft = "1";
    in.driverRpm = 1750;
    in.wantedRpm = 1750;
    const SearchResult r = Search(in);
    EXPECT_EQ(r.lines.size(), kMaxListLines);
    EXPECT_EQ(r.lines.size() + r.unlisted, 3000u * 3000u);
    EXPECT_TRUE(r.found());
}
