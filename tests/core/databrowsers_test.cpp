// The record files of the screw thread, periodic chart, unit conversion and sheet metal
// windows: what a good, short or garbled file gives; the chart's layout and families; the
// clipboard text of an element; the conversion and sheet metal arithmetic.
#include "core/databrowsers.h"

#include "core/numbers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

namespace vantrel::browsers {
namespace {

// ---- reading records ---------------------------------------------------------------------

struct ScrewCase {
    const char* name;
    std::string text;
    std::size_t records;
    const char* error;  // "" when the file reads whole
};

const std::string kRec1 = "#4,0.1120,40,48,#43 (0.0890),#42 (0.0935),1/4 (0.2500),0.289";
const std::string kRec2 = "1/4,0.2500,20,28,#7 (0.2010),#3 (0.2130),7/16 (0.4375),0.505";

const ScrewCase kScrewCases[] = {
    {"CR LF lines", "free\r\n" + kRec1 + "\r\n" + kRec2 + "\r\n", 2, ""},
    {"LF lines, no line end at the end", "free\n" + kRec1 + "\n" + kRec2, 2, ""},
    {"blank lines after the last record", "free\r\n" + kRec1 + "\r\n\r\n\r\n", 1, ""},
    {"a record across two lines", "free\n#4,0.1120,40,48\n#43 (0.0890),#42 (0.0935),1/4 (0.2500),0.289\n", 1, ""},
    {"short last record keeps the complete ones", "free\n" + kRec1 + "\n5/16,0.3125,18\n", 1,
     "ends in the middle of record 2 (3 of 8 fields)"},
    {"only the free line", "free\r\n", 0, "holds no records"},
    {"empty file", "", 0, "ends before its first record"},
    {"no line end after the free line", "free", 0, "ends before its first record"},
};

TEST(ScrewThreads, RecordsAndFaults)
{
    for (const ScrewCase& c : kScrewCases) {
        SCOPED_TRACE(c.name);
        const ScrewFile f = ParseScrewThreads(c.text);
        EXPECT_EQ(f.threads.size(), c.records);
        EXPECT_EQ(f.error, c.error);
    }
}

TEST(ScrewThreads, FieldsAreKeptAsWritten)
{
    const ScrewFile f = ParseScrewThreads("free line, with a comma\n" + kRec1 + "\n\"1,2\", 7 ,a,b,c,d,e,f\n");
    ASSERT_TRUE(f.ok()) << f.error;
    ASSERT_EQ(f.threads.size(), 2u);
    EXPECT_EQ(f.threads[0], (ScrewThread{"#4", "0.1120", "40", "48", "#43 (0.0890)", "#42 (0.0935)",
                                         "1/4 (0.2500)", "0.289"}));
    EXPECT_EQ(f.threads[1].size, "1,2");
    EXPECT_EQ(f.threads[1].majorDiameter, "7");
}

// ---- numbers in files and in boxes -------------------------------------------------------

TEST(Numbers, FileNumbers)
{
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"1.8", 1.8}, {" -459.67 ", -459.67}, {"+32", 32.0}, {".5", 0.5}, {"1E-3", 0.001},
        {"0", 0.0}, {"", std::nullopt}, {"abc", std::nullopt}, {"1.8x", std::nullopt},
        {"inf", std::nullopt}, {"nan", std::nullopt}, {"-", std::nullopt}, {"--1", std::nullopt},
        {"1e999", std::nullopt}, {"1,000", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseFileNumber(c.text), c.value) << c.text;
}

TEST(Numbers, BoxValuesFollowTheNumberRulesAtDoublePrecision)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"100", 100.0},
        {"0.1", 0.1},  // the double nearest 0.1, not the single-precision one
        {"37.7777777777778", 37.7777777777778},
        {" 1,250.5 ", 1250.5},
        {"+2.5e+3", 2500.0},
        {" .5", 0.5},
        {"-7", -7.0},
        {"", 0.0}, {"abc", 0.0}, {"-", 0.0}, {".", 0.0}, {"1e39", 0.0}, {"12abc", 0.0},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadValue(c.text), c.value) << c.text;
}

// ---- periodic chart ----------------------------------------------------------------------

std::string ElementRecord(int z) {
    std::string r = std::to_string(z) + ",S" + std::to_string(z) + ",Name" + std::to_string(z);
    for (int i = 3; i < kElementFields; ++i) r += ",f" + std::to_string(i);
    return r + "\r\n";
}

std::string PeriodicText(int count) {
    std::string text = "source\r\nheadings,of,columns\r\n";
    for (int z = 1; z <= count; ++z) text += ElementRecord(z);
    return text;
}

TEST(Periodic, ShortMisnumberedAndOverlongFiles)
{
    const struct {
        const char* name;
        std::string text;
        std::size_t elements;
        const char* error;
    } cases[] = {
        {"all 110", PeriodicText(110), 110, ""},
        {"records after element 110 are ignored", PeriodicText(112), 110, ""},
        {"ends early", PeriodicText(26), 26, "ends after 26 of 110 elements"},
        {"a short element", PeriodicText(4) + "5,B,Boron,10.81\r\n", 4,
         "ends in the middle of element 5 (4 of 18 fields)"},
        {"an element out of place", PeriodicText(2) + ElementRecord(4), 2,
         "has \"4\" where element 3 belongs"},
        {"one free line only", "source\r\n", 0, "ends before its first element"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PeriodicFile f = ParsePeriodic(c.text);
        EXPECT_EQ(f.elements.size(), c.elements);
        EXPECT_EQ(f.error, c.error);
        for (std::size_t i = 0; i < f.elements.size(); ++i)
            ASSERT_EQ(f.elements[i][kSymbol], std::string("S").append(std::to_string(i + 1)));
    }
}

TEST(Periodic, ClipboardTextLabelsTabsValuesAndUnits)
{
    Element iron;
    iron.fields = {"26", "Fe", "Iron", "55.845", "2861", "1538", "0.802", "7.874", "+2, +3",
                   "[Ar] 3d6 4s2", "8 (VIII)", "Period 4", "Body-centered cubic",
                   "Transition metal; solid at 25 C.", "0.449", "340", "13.8", "0.0993"};
    const std::string deg = "\xC2\xB0";
    EXPECT_EQ(ElementClipboardText(iron),
              "Chemical Name\t\tIron\r\n"
              "Chemical Symbol\tFe\r\n"
              "Atomic Weight\t\t55.845\r\n"
              "Atomic Number\t\t26\r\n"
              "Group\t\t\t8 (VIII)\r\n"
              "Density\t\t\t7.874  g/cc\r\n"
              "Crystal Structure\tBody-centered cubic\r\n"
              "Thermal Conductivity\t0.802  W/cm-K\r\n"
              "Electrical Conductivity\t0.0993  10^6/cm-ohm\r\n"
              "Melting Point\t\t1538  " + deg + "C\r\n"
              "Boiling Point\t\t2861  " + deg + "C\r\n"
              "Specific Heat\t\t0.449  J/g-K\r\n"
              "Heat of Vaporization\t340  kJ/mol\r\n"
              "Heat of Fusion\t\t13.8  kJ/mol\r\n"
              "Electronic Configuration\t[Ar] 3d6 4s2\r\n"
              "Valance\t\t+2, +3\r\n"
              "Description\t\tTransition metal; solid at 25 C.\r\n");
}

TEST(Periodic, ChartPlaces)
{
    const struct {
        int z;
        ChartCell cell;
    } cases[] = {
        {1, {0, 0}},   {2, {0, 17}},  {3, {1, 0}},   {4, {1, 1}},   {5, {1, 12}},  {10, {1, 17}},
        {11, {2, 0}},  {13, {2, 12}}, {18, {2, 17}}, {19, {3, 0}},  {21, {3, 2}},  {36, {3, 17}},
        {37, {4, 0}},  {54, {4, 17}}, {55, {5, 0}},  {56, {5, 1}},  {57, {kLanthanideRow, 2}},
        {71, {kLanthanideRow, 16}},   {72, {5, 3}},  {86, {5, 17}}, {87, {6, 0}},  {88, {6, 1}},
        {89, {kActinideRow, 2}},      {103, {kActinideRow, 16}},    {104, {6, 3}}, {110, {6, 9}},
        {0, {-1, -1}}, {111, {-1, -1}},
    };
    for (const auto& c : cases) EXPECT_EQ(ChartCellOf(c.z), c.cell) << c.z;
}

TEST(Periodic, EveryElementHasACellOfItsOwn)
{
    std::set<std::pair<int, int>> used;
    for (int z = 1; z <= kElementCount; ++z) {
        const ChartCell c = ChartCellOf(z);
        ASSERT_TRUE(c.row >= 0 && c.row <= kActinideRow && c.col >= 0 && c.col <= 17) << z;
        EXPECT_TRUE(used.insert({c.row, c.col}).second) << "element " << z << " shares a cell";
        const bool series = (z >= 57 && z <= 71) || (z >= 89 && z <= 103);
        EXPECT_EQ(c.row >= kLanthanideRow, series) << z;
    }
}

TEST(Periodic, Families)
{
    const struct {
        int z;
        Family family;
    } cases[] = {
        {1, Family::Nonmetal},           {2, Family::NobleGas},     {3, Family::AlkaliMetal},
        {4, Family::AlkalineEarthMetal}, {5, Family::Metalloid},    {9, Family::Halogen},
        {13, Family::PostTransitionMetal}, {26, Family::TransitionMetal}, {57, Family::Lanthanide},
        {71, Family::Lanthanide},        {84, Family::Metalloid},   {85, Family::Halogen},
        {89, Family::Actinide},          {103, Family::Actinide},   {110, Family::TransitionMetal},
    };
    for (const auto& c : cases) EXPECT_EQ(FamilyOf(c.z), c.family) << c.z;
}

// ---- unit conversions --------------------------------------------------------------------

TEST(Conversions, RecordsAndFaults)
{
    const struct {
        const char* name;
        const char* text;
        std::size_t records;
        const char* error;
    } cases[] = {
        {"good", "inch,centimeter,2.54,0,-1,exact\r\ncentimeter,inch,2.54,0,0,exact\r\n", 2, ""},
        {"text factor", "a,b,1,0,-1,x\r\nc,d,abc,0,-1,x\r\n", 1,
         "has a factor that is not a number in record 2: \"abc\""},
        {"zero factor", "a,b,0,0,0,x\n", 0, "has a factor of zero in record 1"},
        {"text offset", "a,b,1,,-1,x\n", 0, "has an offset that is not a number in record 1: \"\""},
        {"other flag", "a,b,1,0,1,x\n", 0, "has a direction flag other than -1 or 0 in record 1: \"1\""},
        {"short", "a,b,1,0,-1,x\nc,d,1\n", 1, "ends in the middle of record 2 (3 of 6 fields)"},
        {"empty", "", 0, "holds no records"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ConversionFile f = ParseConversions(c.text);
        EXPECT_EQ(f.factors.size(), c.records);
        EXPECT_EQ(f.error, c.error);
    }
}

TEST(Conversions, UnitNamesAreFiftyCharacters)
{
    EXPECT_EQ(FixedUnitName("inch"), "inch" + std::string(46, ' '));
    EXPECT_EQ(FixedUnitName(std::string(60, 'x')), std::string(50, 'x'));
    // Characters, not bytes: 49 letters and a degree sign fill the field exactly.
    const std::string degree = std::string(49, 'd') + "\xC2\xB0";
    EXPECT_EQ(FixedUnitName(degree), degree);
    EXPECT_EQ(FixedUnitName(degree + "more"), degree);

    ConversionFactor c;
    c.from = "degree Celsius (C)";
    c.to = "kelvin (K)";
    const std::string entry = ConversionEntry(c);
    EXPECT_EQ(entry.size(), 1u + 50 + 3 + 50);
    EXPECT_EQ(entry.substr(0, 20), " degree Celsius (C) ");
    EXPECT_EQ(entry.substr(51, 14), " | kelvin (K) ");
}

TEST(Conversions, BothDirectionsWithOffsets)
{
    const auto factor = [](double f, double offset, bool multiply) {
        ConversionFactor c;
        c.factor = f;
        c.offset = offset;
        c.multiply = multiply;
        return c;
    };
    const struct {
        const char* name;
        ConversionFactor c;
        double left, right;
    } cases[] = {
        {"C to F, flag -1", factor(1.8, 32, true), 100, 212},
        {"F to C, flag 0", factor(1.8, 32, false), 212, 100},
        {"F to K, flag 0 with a negative offset", factor(1.8, -459.67, false), 32, 273.15},
        {"C to K", factor(1, 273.15, true), -273.15, 0},
        {"inch to cm", factor(2.54, 0, true), 10, 25.4},
        {"cm to inch", factor(2.54, 0, false), 25.4, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(ConvertForward(c.c, c.left), c.right, 1e-12);
        EXPECT_NEAR(ConvertBack(c.c, c.right), c.left, 1e-12);
    }
}

TEST(Conversions, ShownResultConvertsBackToTheStartingValue)
{
    // 100 F to C shows 37.7777777777778; that text read back and converted gives 100 again.
    ConversionFactor fToC;
    fToC.factor = 1.8;
    fToC.offset = 32;
    fToC.multiply = false;
    for (const char* start : {"100", "98.6", "-40", "451"}) {
        const std::string shown = GeneralText(ConvertForward(fToC, ReadValue(start)));
        EXPECT_EQ(GeneralText(ConvertBack(fToC, ReadValue(shown))), start) << shown;
    }
}

// ---- sheet metal -------------------------------------------------------------------------

TEST(SheetMetal, RecordsAndFaults)
{
    const std::string rec = "10,0.1345,5.6250,0.1382,5.7813,0.1406,5.8526,0.1019,1.4380\r\n";
    const SheetFile good = ParseSheetMetal("free\r\n" + rec);
    ASSERT_TRUE(good.ok()) << good.error;
    ASSERT_EQ(good.gauges.size(), 1u);
    EXPECT_EQ(good.gauges[0].gauge, "10");
    EXPECT_EQ(good.gauges[0].thicknessOf(SheetMaterial::GalvanizedSteel), 0.1382);
    EXPECT_EQ(good.gauges[0].weightOf(SheetMaterial::Aluminum), 1.4380);

    const SheetFile bad = ParseSheetMetal("free\r\n" + rec + "11,0.1196,5.0,0.1233,heavy,0.125,5.2,0.09,1.28\r\n");
    EXPECT_EQ(bad.gauges.size(), 1u);
    EXPECT_EQ(bad.error, "has a value that is not a number in record 2: \"heavy\"");
}

TEST(SheetMetal, AreaForATotal)
{
    EXPECT_EQ(SheetTotalWeight(2.5, 6.875), 17.1875);
    EXPECT_EQ(SheetAreaForTotal(13.75, 6.875), 2.0);
    // Nothing to solve for: no total, a negative total, no weight.
    EXPECT_EQ(SheetAreaForTotal(0, 6.875), std::nullopt);
    EXPECT_EQ(SheetAreaForTotal(-5, 6.875), std::nullopt);
    EXPECT_EQ(SheetAreaForTotal(5, 0), std::nullopt);
}

// ---- the shipped files -------------------------------------------------------------------

std::filesystem::path DataDir() {
    if (const char* dir = std::getenv("VANTREL_DATA_DIR"); dir && *dir) return dir;
    return std::filesystem::path(VANTREL_SOURCE_DIR) / "data";
}

std::string Shipped(const char* name) {
    const auto text = ReadWholeFile((DataDir() / name).string());
    EXPECT_TRUE(text) << name;
    return text.value_or("");
}

TEST(ShippedFiles, ReadWhole)
{
    for (const char* name : {"screwthd.dat", "screwmet.dat"}) {
        const ScrewFile f = ParseScrewThreads(Shipped(name));
        EXPECT_TRUE(f.ok()) << name << ": " << f.error;
        EXPECT_GT(f.threads.size(), 10u) << name;
    }
    const ConversionFile conversions = ParseConversions(Shipped("Conversion_Factors.dat"));
    EXPECT_TRUE(conversions.ok()) << conversions.error;
    const SheetFile sheets = ParseSheetMetal(Shipped("sheetmtl.dat"));
    EXPECT_TRUE(sheets.ok()) << sheets.error;

    const PeriodicFile periodic = ParsePeriodic(Shipped("PERIODIC.DAT"));
    ASSERT_TRUE(periodic.ok()) << periodic.error;
    ASSERT_EQ(periodic.elements.size(), static_cast<std::size_t>(kElementCount));
    // The tile colours agree with the families the file describes.
    for (int z = 1; z <= kElementCount; ++z) {
        const std::string& description = periodic.elements[static_cast<std::size_t>(z - 1)][kDescription];
        EXPECT_EQ(description.rfind(FamilyName(FamilyOf(z)), 0), 0u) << z << ": " << description;
    }
}

TEST(ShippedFiles, AMissingFileIsNothing)
{
    EXPECT_EQ(ReadWholeFile("/nonexistent folder/none.dat"), std::nullopt);
}

}  // namespace
}  // namespace vantrel::browsers
