"""Unit conversion list of the unit conversions window.

Writes: Conversion_Factors.dat
Run from anywhere: python3 data/tools/gen_conversions.py

Record (no free line in this file): from-unit, to-unit, factor, offset, direction flag, note.
With flag -1 the window computes  to = from x factor + offset;  with flag 0 it computes
to = (from - offset) / factor.  Every definition "1 A = f B (+ offset)" is written twice:
A -> B with flag -1 and B -> A with flag 0 and the same factor, so that an exact factor stays
exact in both directions.  The last field (not used by the window) says whether the factor is
exact or rounded.

Method and sources: factors are built from the exact definitions of NIST SP 811 (2008)
Appendix B and the SI Brochure (9th ed.):
  1 in = 0.0254 m, 1 lb = 0.45359237 kg, standard gravity 9.80665 m/s2 (so 1 lbf =
  4.4482216152605 N and 1 kgf = 9.80665 N), 1 Btu(IT) = 1055.05585262 J, 1 cal(IT) = 4.1868 J,
  1 cal(th) = 4.184 J, 1 U.S. gal = 231 in3 = 3.785411784 L, 1 imperial gal = 4.54609 L,
  1 atm = 101325 Pa, 1 bar = 100000 Pa, 1 hp = 550 ft lbf/s, 1 metric hp = 75 kgf m/s,
  1 nautical mile = 1852 m, conventional mercury and water columns (13595.1 kg/m3 and
  1000 kg/m3 under standard gravity), temperature scales by their defining offsets.
Products and quotients of these are computed exactly with fractions; a result that is not a
terminating decimal (or involves pi) is written to 15 significant figures and marked
"rounded".
"""

import math
import os
from decimal import Decimal, getcontext
from fractions import Fraction as F

from recordfile import write_lines

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.dirname(HERE)

NAME_WIDTH = 50
getcontext().prec = 40

# exact base definitions (SI units)
M_IN = F('0.0254')
M_FT = 12 * M_IN
M_YD = 3 * M_FT
M_MI = 5280 * M_FT
KG_LB = F('0.45359237')
G0 = F('9.80665')
N_LBF = KG_LB * G0
J_BTU = F('1055.05585262')
J_CAL = F('4.1868')
J_CAL_TH = F('4.184')
M3_GAL = 231 * M_IN ** 3
M3_IMP_GAL = F('4.54609') / 1000
PA_PSI = N_LBF / M_IN ** 2
J_FTLBF = M_FT * N_LBF
W_HP = 550 * J_FTLBF
PA_MMHG = F('13.5951') * G0          # conventional millimetre of mercury (13595.1 kg/m3)
PA_MMH2O = G0                         # conventional millimetre of water (1000 kg/m3)
PI = 'pi'                             # marker: factor involves pi

# (from, to, factor, offset): 1 from = factor to + offset (to = from x factor + offset)
DEFINITIONS = [
    # length
    ('inch (in)', 'millimeter (mm)', M_IN * 1000, 0),
    ('inch (in)', 'centimeter (cm)', M_IN * 100, 0),
    ('inch (in)', 'meter (m)', M_IN, 0),
    ('foot (ft)', 'meter (m)', M_FT, 0),
    ('foot (ft)', 'inch (in)', F(12), 0),
    ('yard (yd)', 'meter (m)', M_YD, 0),
    ('yard (yd)', 'foot (ft)', F(3), 0),
    ('mile (mi)', 'kilometer (km)', M_MI / 1000, 0),
    ('mile (mi)', 'foot (ft)', F(5280), 0),
    ('nautical mile (nmi)', 'kilometer (km)', F('1.852'), 0),
    ('nautical mile (nmi)', 'mile (mi)', F(1852) / M_MI, 0),
    ('mil (0.001 in)', 'micrometer (um)', M_IN * 10 ** 6 / 1000, 0),
    ('mil (0.001 in)', 'millimeter (mm)', M_IN, 0),
    ('micrometer (micron) (um)', 'millimeter (mm)', F(1, 1000), 0),
    ('angstrom', 'nanometer (nm)', F(1, 10), 0),
    ('fathom', 'meter (m)', 6 * M_FT, 0),
    # area
    ('square inch (in2)', 'square millimeter (mm2)', (M_IN * 1000) ** 2, 0),
    ('square inch (in2)', 'square centimeter (cm2)', (M_IN * 100) ** 2, 0),
    ('square foot (ft2)', 'square meter (m2)', M_FT ** 2, 0),
    ('square foot (ft2)', 'square inch (in2)', F(144), 0),
    ('square yard (yd2)', 'square meter (m2)', M_YD ** 2, 0),
    ('acre', 'square meter (m2)', 43560 * M_FT ** 2, 0),
    ('acre', 'hectare (ha)', 43560 * M_FT ** 2 / 10000, 0),
    ('acre', 'square foot (ft2)', F(43560), 0),
    ('square mile (mi2)', 'square kilometer (km2)', (M_MI / 1000) ** 2, 0),
    ('hectare (ha)', 'square meter (m2)', F(10000), 0),
    ('circular mil (cmil)', 'square millimeter (mm2)', (PI, (M_IN * 1000 / 1000) ** 2 / 4), 0),
    ('kcmil (MCM)', 'square millimeter (mm2)', (PI, 1000 * (M_IN * 1000 / 1000) ** 2 / 4), 0),
    # volume
    ('cubic inch (in3)', 'cubic centimeter (cm3)', (M_IN * 100) ** 3, 0),
    ('cubic inch (in3)', 'cubic millimeter (mm3)', (M_IN * 1000) ** 3, 0),
    ('cubic foot (ft3)', 'cubic meter (m3)', M_FT ** 3, 0),
    ('cubic foot (ft3)', 'liter (L)', M_FT ** 3 * 1000, 0),
    ('cubic foot (ft3)', 'gallon (U.S.)', M_FT ** 3 / M3_GAL, 0),
    ('cubic yard (yd3)', 'cubic meter (m3)', M_YD ** 3, 0),
    ('gallon (U.S.)', 'liter (L)', M3_GAL * 1000, 0),
    ('gallon (U.S.)', 'cubic meter (m3)', M3_GAL, 0),
    ('gallon (U.S.)', 'cubic inch (in3)', F(231), 0),
    ('gallon (imperial)', 'liter (L)', M3_IMP_GAL * 1000, 0),
    ('gallon (imperial)', 'gallon (U.S.)', M3_IMP_GAL / M3_GAL, 0),
    ('quart (U.S. liquid)', 'liter (L)', M3_GAL * 1000 / 4, 0),
    ('pint (U.S. liquid)', 'liter (L)', M3_GAL * 1000 / 8, 0),
    ('fluid ounce (U.S.)', 'milliliter (mL)', M3_GAL * 10 ** 6 / 128, 0),
    ('barrel (oil) 42 U.S. gal', 'liter (L)', 42 * M3_GAL * 1000, 0),
    ('barrel (oil) 42 U.S. gal', 'cubic meter (m3)', 42 * M3_GAL, 0),
    ('acre-foot', 'cubic meter (m3)', 43560 * M_FT ** 3, 0),
    ('liter (L)', 'cubic meter (m3)', F(1, 1000), 0),
    # mass
    ('pound (lb)', 'kilogram (kg)', KG_LB, 0),
    ('ounce (avoirdupois) (oz)', 'gram (g)', KG_LB * 1000 / 16, 0),
    ('grain (gr)', 'milligram (mg)', KG_LB * 10 ** 6 / 7000, 0),
    ('ton (short) 2000 lb', 'kilogram (kg)', 2000 * KG_LB, 0),
    ('ton (short) 2000 lb', 'tonne (t)', 2 * KG_LB, 0),
    ('ton (long) 2240 lb', 'kilogram (kg)', 2240 * KG_LB, 0),
    ('tonne (t)', 'kilogram (kg)', F(1000), 0),
    ('slug', 'kilogram (kg)', N_LBF / M_FT, 0),
    ('slug', 'pound (lb)', N_LBF / M_FT / KG_LB, 0),
    # force
    ('pound-force (lbf)', 'newton (N)', N_LBF, 0),
    ('kip (1000 lbf)', 'kilonewton (kN)', N_LBF, 0),
    ('ounce-force (ozf)', 'newton (N)', N_LBF / 16, 0),
    ('kilogram-force (kgf)', 'newton (N)', G0, 0),
    ('kilogram-force (kgf)', 'pound-force (lbf)', G0 / N_LBF, 0),
    ('ton-force (short)', 'kilonewton (kN)', 2 * N_LBF, 0),
    ('dyne', 'newton (N)', F(1, 10 ** 5), 0),
    # pressure and stress
    ('pound per square inch (psi)', 'kilopascal (kPa)', PA_PSI / 1000, 0),
    ('pound per square inch (psi)', 'bar', PA_PSI / 10 ** 5, 0),
    ('pound per square inch (psi)', 'pascal (Pa)', PA_PSI, 0),
    ('ksi (1000 psi)', 'megapascal (MPa)', PA_PSI / 1000, 0),
    ('pound per square foot (psf)', 'pascal (Pa)', N_LBF / M_FT ** 2, 0),
    ('atmosphere (standard) (atm)', 'kilopascal (kPa)', F('101.325'), 0),
    ('atmosphere (standard) (atm)', 'pound per square inch (psi)', 101325 / PA_PSI, 0),
    ('atmosphere (standard) (atm)', 'bar', F('1.01325'), 0),
    ('bar', 'kilopascal (kPa)', F(100), 0),
    ('megapascal (MPa)', 'newton per square mm (N/mm2)', F(1), 0),
    ('kgf per square cm (kgf/cm2)', 'kilopascal (kPa)', G0 * 10, 0),
    ('kgf per square cm (kgf/cm2)', 'pound per square inch (psi)', G0 * 10 ** 4 / PA_PSI, 0),
    ('millimeter of mercury (mmHg) conventional', 'pascal (Pa)', PA_MMHG, 0),
    ('torr', 'pascal (Pa)', F(101325, 760), 0),
    ('inch of mercury (inHg) conventional', 'kilopascal (kPa)', PA_MMHG * F('25.4') / 1000, 0),
    ('inch of mercury (inHg) conventional', 'pound per square inch (psi)', PA_MMHG * F('25.4') / PA_PSI, 0),
    ('inch of water (inH2O) conventional', 'pascal (Pa)', PA_MMH2O * F('25.4'), 0),
    ('foot of water (ftH2O) conventional', 'kilopascal (kPa)', PA_MMH2O * F('304.8') / 1000, 0),
    ('foot of water (ftH2O) conventional', 'pound per square inch (psi)', PA_MMH2O * F('304.8') / PA_PSI, 0),
    ('millimeter of water (mmH2O) conventional', 'pascal (Pa)', PA_MMH2O, 0),
    # energy
    ('Btu (IT)', 'joule (J)', J_BTU, 0),
    ('Btu (IT)', 'kilojoule (kJ)', J_BTU / 1000, 0),
    ('Btu (IT)', 'foot pound-force (ft lbf)', J_BTU / J_FTLBF, 0),
    ('Btu (IT)', 'kilocalorie (IT) (kcal)', J_BTU / (J_CAL * 1000), 0),
    ('kilowatt hour (kWh)', 'megajoule (MJ)', F('3.6'), 0),
    ('kilowatt hour (kWh)', 'Btu (IT)', 3600000 / J_BTU, 0),
    ('horsepower hour (hp h)', 'kilowatt hour (kWh)', W_HP / 1000, 0),
    ('therm (100000 Btu IT)', 'megajoule (MJ)', J_BTU / 10, 0),
    ('calorie (IT) (cal)', 'joule (J)', J_CAL, 0),
    ('calorie (thermochemical)', 'joule (J)', J_CAL_TH, 0),
    ('kilocalorie (IT) (kcal)', 'kilojoule (kJ)', J_CAL, 0),
    ('foot pound-force (ft lbf)', 'joule (J)', J_FTLBF, 0),
    ('erg', 'joule (J)', F(1, 10 ** 7), 0),
    # power
    ('horsepower (hp) 550 ft lbf/s', 'watt (W)', W_HP, 0),
    ('horsepower (hp) 550 ft lbf/s', 'kilowatt (kW)', W_HP / 1000, 0),
    ('horsepower (metric) (PS)', 'watt (W)', 75 * G0, 0),
    ('horsepower (electric)', 'watt (W)', F(746), 0),
    ('Btu (IT) per hour (Btu/h)', 'watt (W)', J_BTU / 3600, 0),
    ('ton of refrigeration (12000 Btu/h)', 'kilowatt (kW)', 12000 * J_BTU / 3600 / 1000, 0),
    ('ton of refrigeration (12000 Btu/h)', 'Btu (IT) per hour (Btu/h)', F(12000), 0),
    ('foot pound-force per second', 'watt (W)', J_FTLBF, 0),
    ('kilocalorie (IT) per hour', 'watt (W)', J_CAL * 1000 / 3600, 0),
    # torque and bending moment
    ('pound-force foot (lbf ft)', 'newton meter (N m)', J_FTLBF, 0),
    ('pound-force inch (lbf in)', 'newton meter (N m)', N_LBF * M_IN, 0),
    ('ounce-force inch (ozf in)', 'newton millimeter (N mm)', N_LBF / 16 * M_IN * 1000, 0),
    ('kip foot (kip ft)', 'kilonewton meter (kN m)', J_FTLBF, 0),
    ('kilogram-force meter (kgf m)', 'newton meter (N m)', G0, 0),
    # velocity
    ('foot per second (ft/s)', 'meter per second (m/s)', M_FT, 0),
    ('foot per minute (ft/min)', 'meter per second (m/s)', M_FT / 60, 0),
    ('mile per hour (mph)', 'kilometer per hour (km/h)', M_MI / 1000, 0),
    ('mile per hour (mph)', 'meter per second (m/s)', M_MI / 3600, 0),
    ('knot (kn)', 'kilometer per hour (km/h)', F('1.852'), 0),
    ('knot (kn)', 'meter per second (m/s)', F(1852, 3600), 0),
    ('meter per second (m/s)', 'kilometer per hour (km/h)', F('3.6'), 0),
    # acceleration
    ('standard gravity (g0)', 'meter per second squared', G0, 0),
    ('foot per second squared (ft/s2)', 'meter per second squared', M_FT, 0),
    # flow
    ('gallon (U.S.) per minute (gpm)', 'liter per minute (L/min)', M3_GAL * 1000, 0),
    ('gallon (U.S.) per minute (gpm)', 'liter per second (L/s)', M3_GAL * 1000 / 60, 0),
    ('gallon (U.S.) per minute (gpm)', 'cubic meter per hour (m3/h)', M3_GAL * 60, 0),
    ('cubic foot per minute (cfm)', 'cubic meter per hour (m3/h)', M_FT ** 3 * 60, 0),
    ('cubic foot per minute (cfm)', 'liter per second (L/s)', M_FT ** 3 * 1000 / 60, 0),
    ('cubic foot per second (cfs)', 'cubic meter per second (m3/s)', M_FT ** 3, 0),
    ('pound per hour (lb/h)', 'kilogram per hour (kg/h)', KG_LB, 0),
    ('pound per second (lb/s)', 'kilogram per second (kg/s)', KG_LB, 0),
    # density and specific volume
    ('pound per cubic foot (lb/ft3)', 'kilogram per cubic meter', KG_LB / M_FT ** 3, 0),
    ('pound per cubic inch (lb/in3)', 'gram per cubic centimeter', KG_LB * 1000 / (M_IN * 100) ** 3, 0),
    ('pound per gallon (U.S.) (lb/gal)', 'kilogram per liter (kg/L)', KG_LB / (M3_GAL * 1000), 0),
    ('gram per cubic centimeter (g/cm3)', 'kilogram per cubic meter', F(1000), 0),
    ('cubic foot per pound (ft3/lb)', 'cubic meter per kilogram', M_FT ** 3 / KG_LB, 0),
    # heat
    ('Btu per pound (Btu/lb)', 'kilojoule per kilogram (kJ/kg)', J_BTU / KG_LB / 1000 * F(1), 0),
    ('Btu per pound deg F', 'kilojoule per kilogram kelvin', J_BTU / KG_LB / 1000 * F(9, 5), 0),
    ('Btu per hour foot deg F', 'watt per meter kelvin (W/(m K))', J_BTU / 3600 / M_FT * F(9, 5), 0),
    ('Btu inch per hour sq ft deg F', 'watt per meter kelvin (W/(m K))',
     J_BTU / 3600 * M_IN / M_FT ** 2 * F(9, 5), 0),
    ('Btu per hour sq ft deg F', 'watt per sq meter kelvin', J_BTU / 3600 / M_FT ** 2 * F(9, 5), 0),
    ('Btu per hour sq ft (Btu/(h ft2))', 'watt per square meter (W/m2)', J_BTU / 3600 / M_FT ** 2, 0),
    ('R-value (h ft2 deg F/Btu)', 'RSI (m2 K/W)', M_FT ** 2 * 3600 / J_BTU * F(5, 9), 0),
    ('Btu per cubic foot (Btu/ft3)', 'kilojoule per cubic meter', J_BTU / M_FT ** 3 / 1000, 0),
    ('Btu per kilowatt hour (heat rate)', 'kilojoule per kilowatt hour', J_BTU / 1000, 0),
    # viscosity
    ('centipoise (cP)', 'millipascal second (mPa s)', F(1), 0),
    ('poise (P)', 'pascal second (Pa s)', F(1, 10), 0),
    ('pound-force second per sq ft', 'pascal second (Pa s)', N_LBF / M_FT ** 2, 0),
    ('pound per foot second (lb/(ft s))', 'pascal second (Pa s)', KG_LB / M_FT, 0),
    ('centistokes (cSt)', 'square millimeter per second', F(1), 0),
    ('stokes (St)', 'square centimeter per second', F(1), 0),
    ('square foot per second (ft2/s)', 'square meter per second', M_FT ** 2, 0),
    # section and mass properties
    ('inch to the fourth (in4)', 'millimeter to the fourth (mm4)', (M_IN * 1000) ** 4, 0),
    ('inch to the fourth (in4)', 'centimeter to the fourth (cm4)', (M_IN * 100) ** 4, 0),
    ('pound square foot (lb ft2)', 'kilogram square meter (kg m2)', KG_LB * M_FT ** 2, 0),
    ('pound per foot (lb/ft)', 'kilogram per meter (kg/m)', KG_LB / M_FT, 0),
    ('pound per square foot (mass) (lb/ft2)', 'kilogram per square meter', KG_LB / M_FT ** 2, 0),
    ('pound-force per inch (lbf/in)', 'newton per millimeter (N/mm)', N_LBF / (M_IN * 1000), 0),
    ('kip per foot (kip/ft)', 'kilonewton per meter (kN/m)', N_LBF / M_FT, 0),
    # angle and rotation
    ('degree (angle)', 'radian (rad)', (PI, F(1, 180)), 0),
    ('revolution (rev)', 'degree (angle)', F(360), 0),
    ('revolution per minute (rpm)', 'radian per second (rad/s)', (PI, F(2, 60)), 0),
    ('grad (gon)', 'degree (angle)', F(9, 10), 0),
    ('degree (angle)', 'minute of arc', F(60), 0),
    # light, economy, time
    ('footcandle (fc)', 'lux (lx)', 1 / M_FT ** 2, 0),
    ('mile per gallon (U.S.) (mpg)', 'kilometer per liter (km/L)', M_MI / 1000 / (M3_GAL * 1000), 0),
    ('hour (h)', 'second (s)', F(3600), 0),
    ('day (d)', 'hour (h)', F(24), 0),
    # temperature (offsets) and temperature differences
    ('degree Celsius (C)', 'degree Fahrenheit (F)', F(9, 5), F(32)),
    ('degree Celsius (C)', 'kelvin (K)', F(1), F('273.15')),
    ('degree Celsius (C)', 'degree Rankine (R)', F(9, 5), F('491.67')),
    ('degree Fahrenheit (F)', 'degree Rankine (R)', F(1), F('459.67')),
    ('kelvin (K)', 'degree Fahrenheit (F)', F(9, 5), F('-459.67')),
    ('kelvin (K)', 'degree Rankine (R)', F(9, 5), 0),
    ('temperature difference deg C or K', 'temperature difference deg F or R', F(9, 5), 0),
]


def terminating(fr):
    d = fr.denominator
    for p in (2, 5):
        while d % p == 0:
            d //= p
    return d == 1


def decimal_text(fr, sig=None):
    """Plain decimal text of a Fraction: exact when it terminates, else sig figures."""
    value = Decimal(fr.numerator) / Decimal(fr.denominator)
    if sig is not None:
        exp = math.floor(math.log10(abs(value))) - sig + 1
        value = value.quantize(Decimal(1).scaleb(exp))
    text = format(value.normalize(), 'f')
    return text


def factor_text(factor):
    """(text, note) for a factor given as a Fraction or as (PI, Fraction)."""
    if isinstance(factor, tuple):
        _, rest = factor
        value = Decimal(rest.numerator) / Decimal(rest.denominator) * \
            Decimal('3.14159265358979323846264338327950288')
        return decimal_text(F(value), 15), 'rounded to 15 digits'
    if terminating(factor) and len(decimal_text(factor).replace('.', '').strip('0')) <= 20:
        return decimal_text(factor), 'exact'
    return decimal_text(factor, 15), 'rounded to 15 digits'


def records():
    out = []
    seen = set()
    for src, dst, factor, offset in DEFINITIONS:
        for name in (src, dst):
            assert len(name) <= NAME_WIDTH and ',' not in name and '"' not in name, name
        assert (src, dst) not in seen and (dst, src) not in seen, (src, dst)
        seen.add((src, dst))
        if isinstance(factor, F) and not offset and not terminating(factor) \
                and terminating(1 / factor):
            src, dst, factor = dst, src, 1 / factor     # keep the exact direction
        text, note = factor_text(factor)
        note = note + ' (NIST SP 811 definitions)'
        off = decimal_text(F(offset)) if offset else '0'
        out.append([src, dst, text, off, '-1', note])
        out.append([dst, src, text, off, '0', note])
    out.sort(key=lambda r: (r[0].lower(), r[1].lower()))
    return out


def main():
    write_lines(os.path.join(DATA, 'Conversion_Factors.dat'), records())


if __name__ == '__main__':
    main()
