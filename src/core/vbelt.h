// Single V-belt drives between a motor and a driven shaft: the stock sheave catalogue, the
// search for the sheave pair whose driven speed comes closest to the wanted one, belt length,
// sheave clearance, belt number and the horsepower one belt carries.  Inches and rpm.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::vbelt {

// One record of the sheave catalogue (a sheave, or a bushing when type is "BUSHING").
struct Sheave {
    std::string type;     // "FIXED", "VARIABLE" or "BUSHING"
    std::string section;  // "A", "B"
    float pd1 = 0;        // smallest pitch diameter, in
    float pd2 = 0;        // largest pitch diameter, in (equal to pd1 for a fixed sheave)
    float od = 0;         // outside diameter, in
    std::string bore;     // shaft size text, "H" for a sheave that takes an H bushing, or "-" where the
                          // catalogue's stock bores are not listed (offered for any shaft)
    std::string keyway;
    std::string part;
    float pdm = 0;        // mean pitch diameter (pd1 + pd2) / 2, by which sheaves are listed
};

// The catalogue text: two heading lines, then one record of eight comma-separated fields a
// line.  Lines with fewer fields are skipped.
std::vector<Sheave> ParseCatalogue(std::string_view text);

// A sheave that can go on a shaft: its type and section as asked, its bore the shaft, "H" or
// not listed ("-").
bool IsCandidate(const Sheave& s, std::string_view type, std::string_view section, std::string_view shaft);

// Driven speed n = PD(driver) N1 / PD(driven), the diameters as single-precision values.
double DrivenSpeed(float driverPd, double driverRpm, float drivenPd);

// A line of the combination list: speed in 4 places, two spaces, driver PD in 8, driven PD in 5.
std::string ListLine(double rpm, float driverPd, float drivenPd);
// The driver and driven pitch diameters read back from a list line (characters 6-12, 14-19).
struct LinePds {
    float driver = 0;
    float driven = 0;
};
LinePds ReadListLine(std::string_view line);

struct SearchInput {
    const std::vector<Sheave>* catalogue = nullptr;
    std::string driverType = "FIXED";
    std::string section = "A";
    std::string driverShaft;
    std::string drivenShaft;
    double driverRpm = 0;  // N1
    double wantedRpm = 0;  // N2
    int driverLock = 0;    // record number from 1; 0 unlocked
    int drivenLock = 0;
    bool fromList = false; // started by a click on a line of the list: no lines are added
};

struct SearchResult {
    std::vector<std::string> lines;  // the combination list's new lines
    int driver = 0;                  // chosen records, numbered from 1; 0 when none
    int driven = 0;
    double rpm = 0;                  // driven speed of the chosen pair
    double best = 1000;              // its difference from the wanted speed (1000: none within 1000)
    bool found() const { return driver > 0 && driven > 0 && (best < 1000 || bothLocked); }
    bool bothLocked = false;
    std::size_t unlisted = 0;  // pairs within the list window beyond the first kMaxListLines
};

inline constexpr double kListWindow = 100;   // pairs closer than this are listed
inline constexpr double kNoMatch = 1000;     // pairs must come closer than this to be chosen
inline constexpr std::size_t kMaxListLines = 2000;  // a search lists at most this many pairs

// The search over the catalogue's candidates, in file order; ties go to the later pair.
SearchResult Search(const SearchInput& in);

// The record (from 1) of the side's candidates whose PDm equals v, the last such one; 0 when none.
int LockAt(const std::vector<Sheave>& catalogue, float v, std::string_view type, std::string_view section,
           std::string_view shaft);

// The last bushing record for a shaft, its part number; empty when there is none.
std::string BushingFor(const std::vector<Sheave>& catalogue, std::string_view shaft);

// Exact open-belt length (Machinery's Handbook, "Belt length"): with phi = asin((D - d) / 2C),
// L = 2C cos(phi) + pi (D + d) / 2 + phi (D - d).  On the sheaves' pitch diameters it is the belt's
// pitch length.  Nothing when C is not above (D - d) / 2.
std::optional<double> BeltLength(double center, double d1, double d2);
// The usual approximation 2C + 1.57 (D + d) + (D - d)^2 / 4C (the belt makers' drive manuals).
double BeltLengthApprox(double center, double d1, double d2);
// Clearance between the rims: C - D1/2 - D2/2, on the outside diameters.
double Clearance(double center, double od1, double od2);

// Classical V-belt lengths (ANSI/RMA IP-20 table of standard datum lengths, as in Machinery's
// Handbook, "Classical V-belts"): a belt is numbered by its inside length in inches and its pitch
// length is longer by 1.3 in (A), 1.8 (B), 2.9 (C) or 3.3 (D); B, C and D belts numbered 240 and
// up are longer than their number by 0.3, 0.9 and 0.8 in.  Nothing for another section.
std::optional<double> PitchLengthOfBelt(std::string_view section, int number);
// The belt number shown when there is no belt length.
inline constexpr int kNoBelt = -2;
// The belt number of the section whose pitch length is nearest the drive's (a whole inch, halves
// up); kNoBelt for a length too short for a belt number of 1, not finite or of no sensible size,
// or another section.  Its part number is 107000 + k.
int BeltNumber(std::string_view section, double pitchLength);
std::string BeltNumberText(std::string_view section, int k);

// Motor frames: the driver shaft and frame class; nothing for another frame.
struct Frame {
    const char* shaft;
    int frameClass;
};
std::optional<Frame> MotorFrame(std::string_view frame);
// Centre distance of a motor base by frame class and driven shaft; nothing when not in the table.
std::optional<double> CenterDistance(int frameClass, std::string_view drivenShaft);

// Rating constants of a belt section (the classical V-belt horsepower formula).
struct Rating {
    std::string section;
    double k1 = 0, k2 = 0, k3 = 0, k4 = 0;
    double s4 = 0, s3 = 0, s2 = 0, s1 = 0, s0 = 0;
};
// Records of ten fields a line: the section, then K1..K4, S4..S0.  Other lines are skipped.
std::vector<Rating> ParseRatings(std::string_view text);
// The first record of the section, else the last record; nothing when there are none.
std::optional<Rating> RatingFor(const std::vector<Rating>& ratings, std::string_view section);

// Horsepower one belt carries, corrected for arc of contact and belt length (classical V-belt
// formula of the belt standard, with the arc-of-contact and length factors fitted to its tables):
// small pitch diameter d, large D, speed n of the faster shaft, centre distance C.  Nothing when
// C, d or D is not above 0 or the result is not finite.
std::optional<double> HorsepowerPerBelt(const Rating& k, double d, double bigD, double rpm, double center);

}  // namespace vantrel::vbelt
