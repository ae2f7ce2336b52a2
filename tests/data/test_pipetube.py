"""PIPETUBE.DAT: the generator rewrites the file exactly; every section has its property record,
four headings and sound size records (O.D. above I.D. above 0, sizes in order); the sections that
are left out are named on the first line; sample rows agree with the published standards, and
the moment of inertia worked from a row's diameters agrees with Mott, Machine Elements in
Mechanical Design, Table A16-6 (schedule 40).

Run: python3 tests/data/test_pipetube.py
"""
import csv
import io
import math
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from regenerate import regenerates  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
DATA = os.path.join(ROOT, 'data')
# The public data sets the generator reads sit beside the checkout where it is generated.
REFERENCE = os.path.normpath(os.path.join(ROOT, '..', 'shared', 'reference'))
FILE = os.path.join(DATA, 'PIPETUBE.DAT')

SECTIONS = ['[ABS PIPE]', '[ALUMINUM PIPE]', '[CPVC PIPE]', '[COPPER PIPE]', '[COPPER REFRIGERATION TUBE]',
            '[COPPER WATER PIPE]', '[POLYETHYLENE PIPE]', '[PVC PIPE]', '[STEEL PIPE]', '[STEEL TUBE]']
LEFT_OUT = {'[COPPER PIPE]': 'B42', '[COPPER REFRIGERATION TUBE]': 'B280'}


def sections():
    with open(FILE, newline='') as f:
        lines = f.read().splitlines()
    out, name = {}, None
    for line in lines[1:]:
        if line.startswith('['):
            name = line
            out[name] = []
        else:
            out[name].append(next(csv.reader(io.StringIO(line))))
    return lines[0], out


# (section, size, type) -> (O.D., I.D.) from the governing standard.
PUBLISHED = {
    ('[STEEL PIPE]', '2', '40'): (2.375, 2.067),      # ASME B36.10M
    ('[STEEL PIPE]', '6', '80'): (6.625, 5.761),
    ('[STEEL PIPE]', '12', 'STD'): (12.75, 12.0),
    ('[COPPER WATER PIPE]', '1/2', 'Type L'): (0.625, 0.545),  # ASTM B88
    ('[COPPER WATER PIPE]', '1', 'Type K'): (1.125, 0.995),
    ('[COPPER WATER PIPE]', '2', 'Type M'): (2.125, 2.009),
    ('[PVC PIPE]', '2', 'Sch 40'): (2.375, 2.067),     # ASTM D1785 (walls of B36.10M sch 40/80)
    ('[PVC PIPE]', '4', 'Sch 80'): (4.5, 3.826),
    ('[ALUMINUM PIPE]', '2', '40'): (2.375, 2.067),
    ('[STEEL TUBE]', '6.625', '0.28'): (6.625, 6.065),  # AISC HSS6.625X0.280
}
# Mott Table A16-6: NPS -> I (in4) of schedule 40.
MOTT_I = {'1': 0.08734, '2': 0.6658, '4': 7.233, '10': 160.7}


class PipeTube(unittest.TestCase):
    @unittest.skipUnless(os.path.isdir(REFERENCE), 'the reference data sets are not beside this checkout')
    def test_generator_rewrites_the_same_file(self):
        regenerates(self, 'gen_pipetube.py', 'PIPETUBE.DAT')

    def test_sections_are_whole_and_sound(self):
        first, table = sections()
        for name in SECTIONS:
            with self.subTest(section=name):
                if name in LEFT_OUT:
                    self.assertNotIn(name, table)
                    self.assertIn(LEFT_OUT[name], first)
                    continue
                rows = table[name]
                props, heads, sizes = rows[0], rows[1], rows[2:]
                self.assertEqual(len(props), 4)
                density, modulus, temp = float(props[1]), float(props[2]), float(props[3])
                self.assertTrue(0.9 < density < 9.0 and 1e5 < modulus < 3e7 and 0 <= temp < 400)
                self.assertEqual(len(heads), 4)
                self.assertGreater(len(sizes), 10)
                last = 0.0
                for r in sizes:
                    self.assertEqual(len(r), 4)
                    od, idia = float(r[2]), float(r[3])
                    self.assertGreater(idia, 0)
                    self.assertGreater(od, idia)
                    self.assertGreaterEqual(od, last)  # sizes in order of diameter
                    last = od

    def test_sample_rows_match_their_standards(self):
        _, table = sections()
        for (name, size, kind), (od, idia) in PUBLISHED.items():
            with self.subTest(section=name, size=size, kind=kind):
                found = [r for r in table[name][2:] if r[0] == size and r[1] == kind]
                self.assertEqual(len(found), 1)
                self.assertAlmostEqual(float(found[0][2]), od, places=3)
                self.assertAlmostEqual(float(found[0][3]), idia, places=3)

    def test_moment_of_inertia_from_the_diameters(self):
        _, table = sections()
        for size, inertia in MOTT_I.items():
            row = [r for r in table['[STEEL PIPE]'][2:] if r[0] == size and r[1] == '40'][0]
            od, idia = float(row[2]), float(row[3])
            self.assertAlmostEqual(math.pi * (od ** 4 - idia ** 4) / 64 / inertia, 1, delta=2e-3)


if __name__ == '__main__':
    unittest.main()
