// Voltage drop against published worked examples and the AWG definition of the gauge table.
#include "core/voltage_drop.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <gtest/gtest.h>

using namespace vantrel::voltage_drop;

TEST(VoltageDrop, PublishedExamples)
{
    // The NEC's voltage drop formula VD = 2 K I L / CM with K = 12.9 (copper at 75 C) and the
    // area of 10 AWG from Chapter 9, Table 8 (10380 cmil): 30 A over 150 ft drops 11.19 V (11.185), 4.66 %
    // of 240 V (the usual handbook example of the NEC's informational notes on 3 % and 5 %).
    const auto vd = Drop(false, 12.9, 30, 150, 10380);
    ASSERT_TRUE(vd);
    EXPECT_NEAR(*vd, 11.19, 0.01);  // 11.185 V, published rounded
    EXPECT_NEAR(*PercentDrop(*vd, 240), 4.66, 0.005);
    // Three phase: the same load drops sqrt 3 / 2 of that.
    EXPECT_NEAR(*Drop(true, 12.9, 30, 150, 10380) / *vd, std::sqrt(3.0) / 2, 1e-12);

}

namespace {

ConductorTable Shipped(const char* file)
{
    std::ifstream in(std::filesystem::path(VANTREL_SOURCE_DIR) / "data" / file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return ReadConductorTable(text.str());
}

}  // namespace

TEST(VoltageDrop, ShippedWireTablesMatchTheNecTables)
{
    // NFPA 70 Chapter 9, Table 8: solid uncoated copper and aluminium, area in cmil and DC
    // resistance in ohm per 1000 ft at 75 C.
    struct Row {
        const char* gauge;
        double cmil, copper, aluminium;
    };
    const Row table8[] = {{"14", 4110, 3.07, 5.06}, {"12", 6530, 1.93, 3.18}, {"10", 10380, 1.21, 2.00},
                          {"8", 16510, 0.764, 1.26}};
    const ConductorTable cu = Shipped("COPRWIRE.dat");
    const ConductorTable al = Shipped("alumWIRE.dat");
    ASSERT_TRUE(cu.ok()) << cu.error;
    ASSERT_TRUE(al.ok()) << al.error;
    for (const Row& r : table8) {
        const Conductor* c = cu.Find(r.gauge);
        const Conductor* a = al.Find(r.gauge);
        ASSERT_TRUE(c && a) << r.gauge;
        EXPECT_NEAR(c->circularMils / r.cmil, 1.0, 0.002) << r.gauge;
        EXPECT_NEAR(c->ohms75 / r.copper, 1.0, 0.005) << r.gauge;  // the table gives three digits
        EXPECT_NEAR(a->ohms75 / r.aluminium, 1.0, 0.005) << r.gauge;
    }
    // Chapter 9, Table 9 (alternating current, 75 C, uncoated copper in PVC conduit): 14 AWG 3.1
    // and 10 AWG 1.2 ohm per 1000 ft; its worked use, 10 AWG carrying 30 A over 150 ft on 240 V
    // single phase, drops 2 x 30 x 150 x 1.2 / 1000 = 10.8 V.  At these sizes the reactance is
    // a few percent of the resistance, so the DC figure is within the table's two digits.
    EXPECT_NEAR(cu.Find("14")->ohms75, 3.1, 0.05);
    EXPECT_NEAR(cu.Find("10")->ohms75, 1.2, 0.05);
    const Conductor& ten = *cu.Find("10");
    const auto vd = Drop(false, Resistivity(ten.circularMils, ten.ohms75), 30, 150, ten.circularMils);
    ASSERT_TRUE(vd);
    EXPECT_NEAR(*vd, 10.8, 0.2);

    // Resistivity: annealed copper of 100 % IACS is 1/58 ohm mm2/m at 20 C = 10.371 ohm-cmil/ft,
    // EC aluminium 61 % of that conductivity.
    EXPECT_NEAR(cu.Resistivity(false), 10.371, 0.005);
    EXPECT_NEAR(al.Resistivity(false), 10.371 / 0.61, 0.01);

    // The list: kcmil sizes first, then AWG thickest first; the gauges follow ASTM B258,
    // d(n) = 0.005 in x 92^((36 - n) / 39), area (1000 d)^2 cmil.
    ASSERT_FALSE(cu.rows.empty());
    EXPECT_EQ(cu.rows.front().gauge, "1000 kcmil");
    EXPECT_EQ(cu.rows.back().gauge, "40");
    for (int n = -3; n <= 40; ++n) {
        const std::string name = n < 0 ? std::string(static_cast<std::size_t>(1 - n), '0') : std::to_string(n);
        const Conductor* c = cu.Find(name);
        ASSERT_TRUE(c) << name;
        const double cmil = std::pow(5.0 * std::pow(92.0, (36.0 - n) / 39.0), 2);
        EXPECT_NEAR(c->circularMils / cmil, 1.0, 0.002) << name;
    }
}

TEST(VoltageDrop, WireTableFaults)
{
    // A table with the wrong headings, a row that is no conductor, a table cut short.
    EXPECT_FALSE(ReadConductorTable("src\ntitle\n3,3,2,1\n1,1,1\n0,0,0\nSize,Area,Weight\n\"\",cmil,lb\n"
                                    "12 AWG,6530,19.8\n")
                     .ok());
    const ConductorTable bad = ReadConductorTable(
        "src\ntitle\n4,4,2,1\n1,1,1,1\n0,0,0,0\nSize,Area,R at 20 C,R at 75 C\n\"\",cmil,Ohm/1000 ft,"
        "Ohm/1000 ft\n12 AWG,6530,1.588,1.932\n12 ga,6530,x,1.932\n");
    EXPECT_FALSE(bad.ok());
    EXPECT_TRUE(bad.rows.empty());
    EXPECT_NE(bad.error.find("12 ga"), std::string::npos);
    EXPECT_FALSE(ReadConductorTable("src\ntitle\n4,4,2,1\n1,1,1,1\n").ok());
    const ConductorTable ok = ReadConductorTable(
        "src\ntitle\n5,4,2,1\n1,1,1,1\n0,0,0,0\nSize,Area,R at 20 C,R at 75 C\n\"\",cmil,Ohm/1000 ft,"
        "Ohm/1000 ft\n2/0 AWG,133100,0.07793,0.09478\n250 kcmil,250000,0.04148,0.05045\n14 AWG,4107,2.525,3.071\n");
    ASSERT_TRUE(ok.ok()) << ok.error;
    ASSERT_EQ(ok.rows.size(), 3u);
    EXPECT_EQ(ok.rows[0].gauge, "250 kcmil");
    EXPECT_EQ(ok.rows[1].gauge, "00");
    EXPECT_EQ(ok.rows[2].gauge, "14");
    EXPECT_FALSE(ok.Find("2/0 AWG"));
}

TEST(VoltageDrop, NothingToDivideBy)
{
    EXPECT_FALSE(ResistancePer1000Ft(10.579, 0));
    EXPECT_FALSE(Drop(false, 10.579, 20, 100, 0));
    EXPECT_FALSE(Drop(false, 10.579, -20, 100, 6530));
    EXPECT_FALSE(Drop(false, 10.579, 20, -100, 6530));
    EXPECT_FALSE(PercentDrop(5, 0));
    EXPECT_NEAR(*Drop(false, 10.579, 0, 100, 6530), 0.0, 0);
}
