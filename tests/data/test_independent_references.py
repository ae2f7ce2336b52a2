"""PERIODIC.DAT and Conversion_Factors.dat against references that share no code or data with
their generators: the atomic weights and isotope lists of the `periodictable` package, and
every conversion factor against GNU units, each to the precision the file itself states.

Both come from the Debian packages python3-periodictable and units, which the CI install step
provides: with CI set, a missing one fails the test; elsewhere its checks are skipped.

Run: python3 tests/data/test_independent_references.py
"""
import csv
import math
import os
import re
import shutil
import subprocess
import sys
import unittest

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
DATA = os.path.join(ROOT, 'data')
IN_CI = os.environ.get('CI', '').strip().lower() not in ('', '0', 'false', 'no')

try:
    import periodictable
except ImportError:          # Debian installs it for the system interpreter only
    sys.path.append('/usr/lib/python3/dist-packages')
    try:
        import periodictable
    except ImportError:
        periodictable = None

UNITS = shutil.which('units')


def require(available, what):
    if available:
        return
    if IN_CI:
        raise AssertionError('%s is missing, but the CI install step provides it' % what)
    raise unittest.SkipTest('%s is not installed: these checks are skipped' % what)


def records(name):
    """[(line number, fields)] of a record file: commas, double-quoted fields, CR LF."""
    with open(os.path.join(DATA, name), encoding='utf-8', newline='') as f:
        text = f.read()
    lines = text[:-2].split('\r\n') if text.endswith('\r\n') else text.split('\r\n')
    return [(n, fields) for n, fields in
            enumerate(csv.reader(lines, skipinitialspace=True, strict=True), start=1)]


# ------------------------------------------------------------------ atomic weights
# Relative allowance for elements whose IUPAC standard atomic weight was revised after the table
# the package carries (IUPAC 1999 with the 2001 changes) by more than the old stated
# uncertainty.  Each allowance is the size of the revision, so either value passes and anything
# further off does not.
REVISED_WEIGHT = {
    30: 4.5e-4,    # Zn: 65.409(4) -> 65.38(2), IUPAC 2007
    78: 3.5e-5,    # Pt: 195.078(2) -> 195.084(9), IUPAC 2005
    90: 2.0e-6,    # Th: 232.0381(1) -> 232.0377(4), IUPAC 2013
}
# Longest-lived isotopes identified only after 1998, in the decay chains of elements 114 and
# up: the package's isotope lists come from the 1995 mass evaluation and end below them.
LATER_ISOTOPES = {104: 267, 105: 268, 106: 271, 107: 274, 109: 276}


def package_uncertainties():
    """{Z: standard uncertainty of the package's atomic weight}, from its '1.00794(7)' text."""
    out = {}
    for line in getattr(periodictable.mass, 'massdata', '').splitlines():
        z = int(line.split('-', 1)[0])
        m = re.match(r'^\d+\.(\d+)\((\d+)\)$', line.rsplit(',', 1)[1])
        if m:
            out[z] = int(m.group(2)) * 10.0 ** -len(m.group(1))
    return out


class AtomicWeights(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        require(periodictable is not None, 'the periodictable Python package '
                '(Debian python3-periodictable)')
        cls.recs = records('PERIODIC.DAT')[2:]
        cls.unc = package_uncertainties()

    def test_elements_1_to_110_in_order(self):
        self.assertEqual([int(r[0]) for _, r in self.recs], list(range(1, 111)))
        for n, r in self.recs:
            with self.subTest(line=n):
                self.assertEqual(len(r), 18)
                self.assertEqual(r[1], periodictable.elements[int(r[0])].symbol)

    def test_atomic_weight(self):
        for n, r in self.recs:
            z, text = int(r[0]), r[3]
            el = periodictable.elements[z]
            with self.subTest(line=n, element=r[1]):
                bracket = re.match(r'^\[(\d+)\]$', text)
                if bracket:
                    a, isotopes = int(bracket.group(1)), list(el.isotopes)
                    ok = a in isotopes or abs(a - el.mass) <= 1 or \
                        (LATER_ISOTOPES.get(z) == a and a > max(isotopes))
                    self.assertTrue(ok, 'PERIODIC.DAT line %d (%s): mass number %d is no known '
                                    'isotope (package: %s) and not within 1 of the package '
                                    'mass %g' % (n, r[1], a, isotopes, el.mass))
                    continue
                self.assertRegex(text, r'^\d+(\.\d+)?$', 'line %d: atomic weight' % n)
                decimals = len(text.partition('.')[2])
                tol = 0.5 * 10.0 ** -decimals + self.unc.get(z, 0.0) + \
                    REVISED_WEIGHT.get(z, 0.0) * el.mass
                self.assertLessEqual(abs(float(text) - el.mass), tol,
                                     'PERIODIC.DAT line %d (%s): %s, package %r, tolerance %.3g'
                                     % (n, r[1], text, el.mass, tol))


# ------------------------------------------------------------------ conversion factors
# Unit names of Conversion_Factors.dat as GNU units expressions.  Names whose GNU meaning
# changes with the locale (gallon, ton, fluidounce, gpm) are avoided: usgallon, brgallon,
# shortton, longton and usfluidounce are fixed.  btu_IT and cal_IT are named outright (GNU
# `calorie` is the thermochemical one).  The acre is the international-foot acre (intacre).
GNU = {
    'acre': 'intacre',
    'acre-foot': 'intacre ft',
    'angstrom': 'angstrom',
    'atmosphere (standard) (atm)': 'atm',
    'bar': 'bar',
    'barrel (oil) 42 U.S. gal': 'petroleumbarrel',
    'Btu (IT)': 'btu_IT',
    'Btu (IT) per hour (Btu/h)': 'btu_IT/hr',
    'Btu inch per hour sq ft deg F': 'btu_IT inch/(hr ft^2 degF)',
    'Btu per cubic foot (Btu/ft3)': 'btu_IT/ft^3',
    'Btu per hour foot deg F': 'btu_IT/(hr ft degF)',
    'Btu per hour sq ft (Btu/(h ft2))': 'btu_IT/(hr ft^2)',
    'Btu per hour sq ft deg F': 'btu_IT/(hr ft^2 degF)',
    'Btu per kilowatt hour (heat rate)': 'btu_IT/kWh',
    'Btu per pound (Btu/lb)': 'btu_IT/lb',
    'Btu per pound deg F': 'btu_IT/(lb degF)',
    'calorie (IT) (cal)': 'cal_IT',
    'calorie (thermochemical)': 'cal_th',
    'centimeter (cm)': 'cm',
    'centimeter to the fourth (cm4)': 'cm^4',
    'centipoise (cP)': 'centipoise',
    'centistokes (cSt)': 'centistokes',
    'circular mil (cmil)': 'circularmil',
    'cubic centimeter (cm3)': 'cm^3',
    'cubic foot (ft3)': 'ft^3',
    'cubic foot per minute (cfm)': 'ft^3/min',
    'cubic foot per pound (ft3/lb)': 'ft^3/lb',
    'cubic foot per second (cfs)': 'ft^3/s',
    'cubic inch (in3)': 'inch^3',
    'cubic meter (m3)': 'm^3',
    'cubic meter per hour (m3/h)': 'm^3/hr',
    'cubic meter per kilogram': 'm^3/kg',
    'cubic meter per second (m3/s)': 'm^3/s',
    'cubic millimeter (mm3)': 'mm^3',
    'cubic yard (yd3)': 'yd^3',
    'day (d)': 'day',
    'degree (angle)': 'degree',
    'degree Celsius (C)': 'tempC',
    'degree Fahrenheit (F)': 'tempF',
    'degree Rankine (R)': 'tempR',
    'dyne': 'dyne',
    'erg': 'erg',
    'fathom': 'fathom',
    'fluid ounce (U.S.)': 'usfluidounce',
    'foot (ft)': 'ft',
    'foot of water (ftH2O) conventional': 'ft water',
    'foot per minute (ft/min)': 'ft/min',
    'foot per second (ft/s)': 'ft/s',
    'foot per second squared (ft/s2)': 'ft/s^2',
    'foot pound-force (ft lbf)': 'ft lbf',
    'foot pound-force per second': 'ft lbf/s',
    'footcandle (fc)': 'footcandle',
    'gallon (imperial)': 'brgallon',
    'gallon (U.S.)': 'usgallon',
    'gallon (U.S.) per minute (gpm)': 'usgallon/min',
    'grad (gon)': 'gon',
    'grain (gr)': 'grain',
    'gram (g)': 'gram',
    'gram per cubic centimeter': 'gram/cm^3',
    'gram per cubic centimeter (g/cm3)': 'gram/cm^3',
    'hectare (ha)': 'hectare',
    'horsepower (electric)': 'electrichorsepower',
    'horsepower (hp) 550 ft lbf/s': 'horsepower',
    'horsepower (metric) (PS)': 'metrichorsepower',
    'horsepower hour (hp h)': 'horsepower hr',
    'hour (h)': 'hr',
    'inch (in)': 'inch',
    'inch of mercury (inHg) conventional': 'inHg',
    'inch of water (inH2O) conventional': 'inH2O',
    'inch to the fourth (in4)': 'inch^4',
    'joule (J)': 'J',
    'kcmil (MCM)': '1000 circularmil',          # GNU spells it `mcm`; written out here
    'kelvin (K)': 'tempK',
    'kgf per square cm (kgf/cm2)': 'kgf/cm^2',
    'kilocalorie (IT) (kcal)': 'kilocal_IT',
    'kilocalorie (IT) per hour': 'kilocal_IT/hr',
    'kilogram (kg)': 'kg',
    'kilogram per cubic meter': 'kg/m^3',
    'kilogram per hour (kg/h)': 'kg/hr',
    'kilogram per liter (kg/L)': 'kg/liter',
    'kilogram per meter (kg/m)': 'kg/m',
    'kilogram per second (kg/s)': 'kg/s',
    'kilogram per square meter': 'kg/m^2',
    'kilogram square meter (kg m2)': 'kg m^2',
    'kilogram-force (kgf)': 'kgf',
    'kilogram-force meter (kgf m)': 'kgf m',
    'kilojoule (kJ)': 'kJ',
    'kilojoule per cubic meter': 'kJ/m^3',
    'kilojoule per kilogram (kJ/kg)': 'kJ/kg',
    'kilojoule per kilogram kelvin': 'kJ/(kg K)',
    'kilojoule per kilowatt hour': 'kJ/kWh',
    'kilometer (km)': 'km',
    'kilometer per hour (km/h)': 'km/hr',
    'kilometer per liter (km/L)': 'km/liter',
    'kilonewton (kN)': 'kN',
    'kilonewton meter (kN m)': 'kN m',
    'kilonewton per meter (kN/m)': 'kN/m',
    'kilopascal (kPa)': 'kPa',
    'kilowatt (kW)': 'kW',
    'kilowatt hour (kWh)': 'kWh',
    'kip (1000 lbf)': 'kip',
    'kip foot (kip ft)': 'kip ft',
    'kip per foot (kip/ft)': 'kip/ft',
    'knot (kn)': 'knot',
    'ksi (1000 psi)': 'ksi',
    'liter (L)': 'liter',
    'liter per minute (L/min)': 'liter/min',
    'liter per second (L/s)': 'liter/s',
    'lux (lx)': 'lux',
    'megajoule (MJ)': 'MJ',
    'megapascal (MPa)': 'MPa',
    'meter (m)': 'm',
    'meter per second (m/s)': 'm/s',
    'meter per second squared': 'm/s^2',
    'micrometer (micron) (um)': 'micron',
    'micrometer (um)': 'micrometer',
    'mil (0.001 in)': 'mil',
    'mile (mi)': 'mile',
    'mile per gallon (U.S.) (mpg)': 'mile/usgallon',
    'mile per hour (mph)': 'mile/hr',
    'milligram (mg)': 'milligram',
    'milliliter (mL)': 'milliliter',
    'millimeter (mm)': 'mm',
    'millimeter of mercury (mmHg) conventional': 'mmHg',
    'millimeter of water (mmH2O) conventional': 'mmH2O',
    'millimeter to the fourth (mm4)': 'mm^4',
    'millipascal second (mPa s)': 'mPa s',
    'minute of arc': 'arcmin',
    'nanometer (nm)': 'nm',
    'nautical mile (nmi)': 'nauticalmile',
    'newton (N)': 'N',
    'newton meter (N m)': 'N m',
    'newton millimeter (N mm)': 'N mm',
    'newton per millimeter (N/mm)': 'N/mm',
    'newton per square mm (N/mm2)': 'N/mm^2',
    'ounce (avoirdupois) (oz)': 'ounce',
    'ounce-force (ozf)': 'ounce force',
    'ounce-force inch (ozf in)': 'ounce force inch',
    'pascal (Pa)': 'Pa',
    'pascal second (Pa s)': 'Pa s',
    'pint (U.S. liquid)': 'uspint',
    'poise (P)': 'poise',
    'pound (lb)': 'lb',
    'pound per cubic foot (lb/ft3)': 'lb/ft^3',
    'pound per cubic inch (lb/in3)': 'lb/inch^3',
    'pound per foot (lb/ft)': 'lb/ft',
    'pound per foot second (lb/(ft s))': 'lb/(ft s)',
    'pound per gallon (U.S.) (lb/gal)': 'lb/usgallon',
    'pound per hour (lb/h)': 'lb/hr',
    'pound per second (lb/s)': 'lb/s',
    'pound per square foot (mass) (lb/ft2)': 'lb/ft^2',
    'pound per square foot (psf)': 'lbf/ft^2',
    'pound per square inch (psi)': 'psi',
    'pound square foot (lb ft2)': 'lb ft^2',
    'pound-force (lbf)': 'lbf',
    'pound-force foot (lbf ft)': 'lbf ft',
    'pound-force inch (lbf in)': 'lbf inch',
    'pound-force per inch (lbf/in)': 'lbf/inch',
    'pound-force second per sq ft': 'lbf s/ft^2',
    'quart (U.S. liquid)': 'usquart',
    'R-value (h ft2 deg F/Btu)': 'hr ft^2 degF/btu_IT',
    'radian (rad)': 'radian',
    'radian per second (rad/s)': 'radian/s',
    'revolution (rev)': 'rev',
    'revolution per minute (rpm)': 'rev/min',
    'RSI (m2 K/W)': 'm^2 K/W',
    'second (s)': 's',
    'slug': 'slug',
    'square centimeter (cm2)': 'cm^2',
    'square centimeter per second': 'cm^2/s',
    'square foot (ft2)': 'ft^2',
    'square foot per second (ft2/s)': 'ft^2/s',
    'square inch (in2)': 'inch^2',
    'square kilometer (km2)': 'km^2',
    'square meter (m2)': 'm^2',
    'square meter per second': 'm^2/s',
    'square mile (mi2)': 'mile^2',
    'square millimeter (mm2)': 'mm^2',
    'square millimeter per second': 'mm^2/s',
    'square yard (yd2)': 'yd^2',
    'standard gravity (g0)': 'gravity',
    'stokes (St)': 'stokes',
    'temperature difference deg C or K': 'degC',
    'temperature difference deg F or R': 'degF',
    # GNU `therm` is the U.S. therm (1.054804e8 J); this one is 100000 Btu (IT) by its name
    'therm (100000 Btu IT)': '100000 btu_IT',
    'ton (long) 2240 lb': 'longton',
    'ton (short) 2000 lb': 'shortton',
    'ton of refrigeration (12000 Btu/h)': 'tonrefrigeration',
    'ton-force (short)': 'shortton force',
    'tonne (t)': 'tonne',
    'torr': 'torr',
    'watt (W)': 'W',
    'watt per meter kelvin (W/(m K))': 'W/(m K)',
    'watt per sq meter kelvin': 'W/(m^2 K)',
    'watt per square meter (W/m2)': 'W/m^2',
    'yard (yd)': 'yd',
}
FUNCTIONS = {'tempC', 'tempF'}     # GNU units' temperature scales with an offset
POINTS = (1.0, 1000.0)             # two points fix both factor and offset of each record


def have(x, unit):
    return '%s(%r)' % (unit, x) if unit in FUNCTIONS else '%r (%s)' % (x, unit)


def units_env():
    env = {k: v for k, v in os.environ.items()
           if k not in ('UNITSFILE', 'MYUNITSFILE', 'UNITS_SYSTEM', 'UNITS_ENGLISH')}
    env['LC_ALL'] = 'C'
    return env


def gnu_units(queries):
    """{(have, want): float or the error text}.  One process for all; if any query fails (the
    answers would no longer line up) each is asked alone to name the bad one."""
    cmd = [UNITS, '-f', '', '-t', '-o', '%.17g']   # default data file only, no personal one

    def number(text):
        try:
            return float(text.strip())
        except ValueError:
            return text.strip() or 'no answer'
    stdin = ''.join('%s\n%s\n' % q for q in queries)
    out = subprocess.run(cmd, input=stdin, capture_output=True, text=True, env=units_env(),
                         timeout=60).stdout.splitlines()
    values = [number(line) for line in out]
    if len(values) == len(queries) and all(isinstance(v, float) for v in values):
        return dict(zip(queries, values))
    return {q: number(subprocess.run(cmd + ['--', q[0], q[1]], capture_output=True, text=True,
                                     env=units_env(), timeout=60).stdout) for q in queries}


def tolerance(note):
    """Relative tolerance stated by a record's note."""
    if note.startswith('exact'):
        # an exact decimal read as a double and GNU units' double arithmetic: a few 1e-16
        return 1e-12
    m = re.match(r'^rounded to (\d+) digits', note)
    if m:
        # rounding to N significant digits is off by at most 5e-N relative (leading digit 1);
        # 1e-(N-1) leaves room for the double arithmetic on both sides
        return 10.0 ** -(int(m.group(1)) - 1)
    raise ValueError('note says neither exact nor rounded: %r' % note)


class ConversionFactors(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        require(UNITS, 'GNU units (Debian package units, command units)')
        cls.recs = records('Conversion_Factors.dat')

    def test_every_unit_name_has_an_expression(self):
        names = {r[k] for _, r in self.recs for k in (0, 1)}
        self.assertEqual(sorted(names - set(GNU)), [], 'unit names missing from GNU')
        self.assertEqual(sorted(set(GNU) - names), [], 'GNU entries no record uses')

    def test_factor_and_offset_against_gnu_units(self):
        queries = [(have(x, GNU[r[0]]), GNU[r[1]]) for _, r in self.recs
                   if len(r) == 6 and r[0] in GNU and r[1] in GNU for x in POINTS]
        ref = gnu_units(list(dict.fromkeys(queries)))
        for n, r in self.recs:
            with self.subTest(line=n, conversion=r[:2]):
                self.assertEqual(len(r), 6, 'line %d: %r' % (n, r))
                src, dst, factor, offset, flag, note = r
                self.assertTrue(src in GNU and dst in GNU, 'line %d: unit without a GNU '
                                'units expression' % n)
                factor, offset, rel = float(factor), float(offset), tolerance(note)
                self.assertIn(flag, ('-1', '0'))
                for x in POINTS:
                    got = x * factor + offset if flag == '-1' else (x - offset) / factor
                    q = (have(x, GNU[src]), GNU[dst])
                    want = ref[q]
                    self.assertIsInstance(want, float, 'GNU units: %s -> %s: %s'
                                          % (q[0], q[1], want))
                    self.assertTrue(math.isclose(got, want, rel_tol=rel),
                                    'Conversion_Factors.dat line %d: %g %s -> %s: file gives '
                                    '%.17g (factor %s, offset %s, flag %s), GNU units %.17g '
                                    '(%s -> %s); relative tolerance %g'
                                    % (n, x, src, dst, got, r[2], r[3], flag, want, q[0],
                                       q[1], rel))


if __name__ == '__main__':
    unittest.main()
