"""BLOWERS.dat and BLOWERS2.dat: both catalogues are exactly what data/tools/blowers_fit.py writes
from the published points in data/tools/blower_tables/, whose first line names their source
(the Modelica Buildings Library's records of backward-inclined double-width fans); the fitting
tool refuses a wheel it cannot fit.  How closely each shipped wheel follows its published points
is checked in tests/core/blowers_test.cpp, through the program's own curves.

Run: python3 tests/data/test_blowers.py
"""
import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from regenerate import regenerates, DATA  # noqa: E402

TOOL = os.path.join(DATA, 'tools', 'blowers_fit.py')


class Blowers(unittest.TestCase):
    def test_generator_rewrites_the_same_files(self):
        regenerates(self, 'blowers_fit.py', 'BLOWERS.dat', 'BLOWERS2.dat')

    def test_heading_names_the_source(self):
        with open(os.path.join(DATA, 'BLOWERS.dat'), newline='') as f:
            heading = f.readline()
        self.assertIn('Modelica Buildings Library', heading)
        self.assertIn('lbl-srg/modelica-buildings', heading)

    def test_a_users_table_in_us_units(self):
        # Four points are too few for the quartics; a fifth makes a catalogue line of the wheel.
        head = 'my wheels\nwheel,wheel (SI name),rpm,flow cfm,static pressure in H2O,power hp\n'
        points = ['W1,W1 si,1725,%d,%g,%g\n' % (q, 2 - 1e-6 * q * q, 0.1 + 1e-4 * q)
                  for q in (200, 400, 600, 800, 1000)]
        with tempfile.TemporaryDirectory() as tables, tempfile.TemporaryDirectory() as out:
            with open(os.path.join(tables, 'mine.csv'), 'w') as f:
                f.write(head + ''.join(points[:4]))
            short = subprocess.run([sys.executable, TOOL, out, '--tables', tables], capture_output=True, text=True)
            self.assertNotEqual(short.returncode, 0)
            with open(os.path.join(tables, 'mine.csv'), 'w') as f:
                f.write(head + ''.join(points))
            subprocess.run([sys.executable, TOOL, out, '--tables', tables], check=True, capture_output=True)
            for name, wheel in (('BLOWERS.dat', 'W1'), ('BLOWERS2.dat', 'W1 si')):
                with open(os.path.join(out, name), newline='') as f:
                    lines = f.read().split('\r\n')
                fields = lines[1].split(',')
                self.assertEqual(fields[0], wheel)
                # SP = 2 - 1e-6 q^2, power 0.1 + 1e-4 q: the quartics are these polynomials.
                values = [float(v) for v in fields[1:]]
                for got, want in zip(values, [0, 0, -1e-6, 0, 2, 0, 0, 0, 1e-4, 0.1, 200]):
                    self.assertAlmostEqual(got, want, places=9)


if __name__ == '__main__':
    unittest.main()
