"""beams.dat: the figure file of the beam case calculator is exactly what its generator writes,
holds the 32 sections [Case 01] to [Case 32], each one pen-command line of at most 1000 commands
ending in ";", with coordinates of 0 or more, pens 1, 2, 4 and 6 only, and every figure drawing
its beam, a load and a dimension.

Run: python3 tests/data/test_beam_figures.py
"""
import os
import re
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from regenerate import regenerates  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
DATA = os.path.join(ROOT, 'data')


def sections():
    with open(os.path.join(DATA, 'beams.dat'), newline='') as f:
        lines = f.read().splitlines()
    out = {}
    for i, line in enumerate(lines):
        m = re.fullmatch(r'\[(Case \d\d)\]', line)
        if m:
            out[m.group(1)] = lines[i + 1]
    return out


class BeamFigures(unittest.TestCase):
    def test_generator_rewrites_the_same_file(self):
        regenerates(self, 'gen_beam_figures.py', 'beams.dat')

    def test_every_case_has_a_sound_figure(self):
        found = sections()
        self.assertEqual(sorted(found), ['Case %02d' % n for n in range(1, 33)])
        for name, line in found.items():
            self.assertTrue(line.endswith(';'), name)
            commands = line[:-1].split(';')
            self.assertLessEqual(len(commands), 1000, name)
            pens = set()
            for c in commands:
                self.assertNotIn(' ', c, name)
                if c.startswith('PA'):
                    x, y = (float(v) for v in c[2:].split(','))
                    self.assertGreaterEqual(min(x, y), 0, name)
                elif c.startswith('SP'):
                    pens.add(c[2:])
                else:
                    self.assertIn(c, ('PU', 'PD'), name)
            self.assertLessEqual(pens, {'1', '2', '4', '6'}, name)
            # beam and supports in black, loads in red, dimensions in blue
            self.assertLessEqual({'1', '2', '4'}, pens, name)


if __name__ == '__main__':
    unittest.main()
