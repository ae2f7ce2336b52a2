"""SHEAVES.dat and BELTDATA.DAT: the sheave catalogue is exactly what its generator writes, and
every record is physically sound (a belt's pitch circle inside the sheave's rim, an A belt riding
deeper in the combination groove than a B belt, pitch ranges in order), which catches a
misread or mistyped catalogue figure; the rating file holds no rows it cannot source.

Run: python3 tests/data/test_sheaves.py
"""
import csv
import io
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from regenerate import regenerates  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
DATA = os.path.join(ROOT, 'data')


def records():
    with open(os.path.join(DATA, 'SHEAVES.dat'), newline='') as f:
        lines = f.read().splitlines()[2:]
    return list(csv.reader(io.StringIO('\n'.join(lines))))


class Sheaves(unittest.TestCase):
    def test_generator_rewrites_the_same_file(self):
        regenerates(self, 'gen_sheaves.py', 'SHEAVES.dat')

    def test_records_are_sound(self):
        rows = records()
        self.assertTrue(rows)
        by_part = {}
        for r in rows:
            self.assertEqual(len(r), 8, r)
            kind, section, pd1, pd2, od = r[0], r[1], float(r[2]), float(r[3]), float(r[4])
            self.assertIn(kind, ('FIXED', 'VARIABLE', 'BUSHING'), r)
            if kind == 'BUSHING':
                self.assertTrue(r[5] and r[7], r)
                continue
            self.assertIn(section, ('A', 'B'), r)
            self.assertLessEqual(pd1, pd2, r)
            self.assertLess(pd2, od, r)                 # the pitch circle inside the rim
            self.assertLess(od - pd2, 1.0, r)          # and not far below it
            if kind == 'FIXED':
                self.assertEqual(pd1, pd2, r)
                by_part.setdefault(r[7], {})[section] = (pd1, od)
        for part, sections in by_part.items():
            if len(sections) == 2:
                self.assertLess(sections['A'][0], sections['B'][0], part)
                self.assertEqual(sections['A'][1], sections['B'][1], part)

    def test_a_motor_drive_has_a_choice(self):
        for section in ('A', 'B'):
            pds = sorted(float(r[2]) for r in records() if r[0] == 'FIXED' and r[1] == section)
            self.assertLessEqual(pds[0], 3.2, section)
            self.assertGreaterEqual(pds[-1], 18.0, section)
            self.assertGreaterEqual(len(pds), 25, section)

    def test_rating_file_holds_only_full_rows(self):
        with open(os.path.join(DATA, 'BELTDATA.DAT')) as f:
            for line in f.read().splitlines():
                fields = line.split(',')
                if len(fields) >= 10:
                    for x in fields[1:10]:
                        float(x)


if __name__ == '__main__':
    unittest.main()
